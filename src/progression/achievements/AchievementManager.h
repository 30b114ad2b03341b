#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/Currency.h"
#include "progression/achievements/AchievementStatus.h"

namespace TamrokCode {

class AchievementDataSO;
class ItemData;
namespace Quest {
class QuestStatus;
}

/// Keeps the collect counters and one status per achievement, re-evaluates them whenever a counter
/// changes, and completes those that reach their target. Counters count only once the saved game has
/// been restored, so nothing completes (and pays) again at start. Switched off, nothing here reacts.
class AchievementManager : public TRSingleton<AchievementManager> {
public:
    /// Seconds between a load and the refresh of the active flags.
    static constexpr float kRefreshDelay = 0.2f;

    static void Describe(engine::Schema<AchievementManager>& schema);
    void OnStart() override;
    void OnDestroy() override;

    /// One fresh status per asset, in order, and their counters.
    void SetInitialAllStatus(const std::vector<const AchievementDataSO*>& assets);
    /// Both totals 0 and one counter per distinct item of the item achievements.
    void SetInitialStatusProgressCounter(const std::vector<const AchievementDataSO*>& assets);
    void AddCurrencyCollected(Currency gained);
    void AddTRCollected(int amount);
    void AddDiamondCollected(int amount);
    void AddItemCollected(const ItemData* item, int amount);
    void AddSpecificItem(const ItemData* item, int amount);
    /// Every status, in order, takes its counter; those that reach their target complete.
    void UpdateAchievement();
    /// The status of that asset, or nullptr.
    AchievementStatus* GetAchievementStatus(const AchievementDataSO* asset) const;
    void ClaimAchievement(AchievementStatus& status);
    /// Every status's active flag from its requirements.
    void RefreshActiveAchievement();

    /// The records the save document keeps under its quest list, one per achievement; until the
    /// statuses are restored, the achievement records of the last load unchanged.
    std::vector<std::shared_ptr<Quest::QuestStatus>> SavedStatuses() const;
    /// Restores the statuses and counters from the saved quest list (its "achievement:" records); a
    /// missing list starts every achievement afresh.
    bool RestoreFrom(const std::vector<std::shared_ptr<Quest::QuestStatus>>* saved);
    /// The saved game has been restored since the scene started: counters count and evaluate.
    bool IsRestored() const { return restored_; }
    int ClaimedCount() const;

    /// Counts an item by its id; for scene and dialogue bindings.
    void CollectItem(const std::string& itemID, int amount);

    /// A counter changed.
    static inline engine::Event<> OnAddCounter;

    bool isEnable = true;
    int collectedTRTotal = 0;
    int collectedDiamondTotal = 0;
    std::vector<AchievementSpecificItem> collectSpecificItem;
    std::vector<std::shared_ptr<AchievementStatus>> allAchievementStatus;

private:
    void SaveClass_OnLoadedAll();
    void AchievementManager_OnAnyProgress();
    void CurrencyEvent_OnCurrencyIncrease(Currency gained);

    bool restored_ = false;
    engine::Subscriptions subscriptions_;
    engine::Task refresh_;
};

}  // namespace TamrokCode
