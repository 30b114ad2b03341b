#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Schema.h"

namespace TamrokCode {
class QuestDataSO;
}

namespace TamrokCode::Quest {

/// One quest's progress record, saved with the game. Its flags only ever turn true during play.
class QuestStatus : public std::enable_shared_from_this<QuestStatus> {
public:
    /// The id prefix of the records the save document keeps under its quest list for achievements;
    /// they are not quests.
    static constexpr std::string_view kAchievementPrefix = "achievement:";

    static void Describe(engine::Schema<QuestStatus>& schema);
    /// The record is an achievement's, not a quest's.
    bool IsAchievementRecord() const { return questID.starts_with(kAchievementPrefix); }

    /// The quest's asset, resolved by `questID` through the quest facade on first use and cached.
    const QuestDataSO* questData();
    /// Stores the asset and copies its id.
    void SetQuestData(const QuestDataSO* data);

    bool IsProgressDone() const { return currentProgress >= targetProgress; }
    bool IsActiveToProgress() const { return isActive && !isCompleted; }
    bool IsActiveOnUI() const { return isActive && !isClaimed; }

    /// Takes the asset, its id, and its amount as the target when it counts an amount (else 0).
    void SetInitialize(const QuestDataSO* data);
    void SetActiveQuest();
    void SetReadyToProgress();
    void CompleteQuest();
    void ClaimReward();
    void SetProgression(int current, int target);
    void IncreaseProgression() { IncreaseProgression(1); }
    void IncreaseProgression(int amount) { SetProgression(currentProgress + amount, targetProgress); }
    /// Copies the saved flags and progress of `saved`, never its cached asset or subscribers.
    void CopyProgressFrom(const QuestStatus& saved);

    std::string questID;
    bool isActive = false;
    bool isReadyToProgress = false;
    bool isCompleted = false;
    bool isClaimed = false;
    /// Never clamped; may exceed the target.
    int currentProgress = 0;
    /// 0 for quests without an amount.
    int targetProgress = 0;
    /// Raised after any flag or progress change; not saved.
    engine::Event<> OnAnyChanged;

private:
    const QuestDataSO* cachedQuestData_ = nullptr;
};

}  // namespace TamrokCode::Quest
