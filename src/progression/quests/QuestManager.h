#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestStatus.h"

namespace TamrokCode::Quest {

/// Keeps one status per quest, restores them at load, takes quests whose requirements are done, adds
/// progress and runs the timed completion sequence.
class QuestManager : public TRSingleton<QuestManager> {
public:
    /// Seconds between a load or a completion and the activation pass.
    static constexpr float kActivationDelay = 0.2f;

    static void Describe(engine::Schema<QuestManager>& schema);
    void OnStart() override;
    void OnDestroy() override;

    /// One fresh status per asset, in order.
    void SetInitialAllStatus(const std::vector<const QuestDataSO*>& questDatas);
    /// The first status of that quest's id; none with a warning.
    QuestStatus* GetQuestStatus(const QuestDataSO* questData);
    std::vector<QuestStatus*> GetAllQuestInType(QUEST_TYPE type);
    /// Of that type, active and not claimed.
    std::vector<QuestStatus*> GetActiveQuestInType(QUEST_TYPE type);
    /// Active and not claimed.
    std::vector<QuestStatus*> GetAllActiveQuest();
    /// Active and not completed.
    std::vector<QuestStatus*> GetAllActiveQuestReadyToProgress();
    std::vector<QuestStatus*> GetAllNotTakenQuest();
    bool IsAnyCompletedQuestNotClaimedYet() const;

    /// Progress counts whether or not the quest was taken; a completed quest, or one whose completion is
    /// under way, takes no more.
    void AddProgressQuest(const QuestDataSO* questData, int amount);
    void SetReadyToProgressQuest(const QuestDataSO* questData);
    /// Starts the completion sequence unless one is under way for the quest or it is completed already.
    void CompleteQuest(QuestStatus& status, float delayTime, std::function<void()> onCompleted);
    void CompleteQuest(const QuestDataSO* questData, float delayTime, std::function<void()> onCompleted);
    /// Takes every quest that can be taken.
    void InitializeAllQuestActive();
    /// The fade and teleport of a completion.
    void FadeQuestComplete(const QuestDataSO* questData);
    /// Debug completion: the quest's requirements first, each quest once.
    void CompleteQuestRecursive(const QuestDataSO* quest);
    void CompleteQuestDebug(const QuestDataSO* quest);
    /// The load overlay from the given list, then the activation pass at once.
    void LoadInitialization(const std::vector<std::shared_ptr<QuestStatus>>& saved);
    /// The quest's completion sequence is running.
    bool IsCompleting(const QuestDataSO* questData) const;

    /// Every record the save document keeps under its quest list: the quests' in database order, then
    /// one per achievement.
    std::vector<std::shared_ptr<QuestStatus>> SavedStatuses() const;
    /// Whether the player's quest guide may point for a quest now: not while the keeper carries a
    /// coffin, which the same arrow guides to its grave.
    static bool IsQuestGuideFree();

    /// Raised when a load's records are in place, before the quests it makes takeable are taken.
    static inline engine::Event<> OnQuestStatusesLoaded;

    /// One per quest asset, in database order. Shared with the save document.
    std::vector<std::shared_ptr<QuestStatus>> allQuest;
    engine::Event<> OnQuestCompleteTransitionStart;
    engine::Event<> OnQuestCompleteTransitionFinished;
    /// The debug completion's guard.
    std::set<const QuestDataSO*> completedQuests;

private:
    void SaveClass_OnLoadedAll();
    /// Completes every taken, counted quest that a load left at its target but not completed.
    void CompleteQuestsAtTarget();
    void QuestClass_OnQuestTaken(const QuestDataSO* quest);
    void OnQuestCompleted(const QuestDataSO* quest);
    void QuestClass_OnQuestClaimed(const QuestDataSO* quest);
    /// Copies the saved entries onto the statuses of the same quest; false when the list is missing.
    bool Overlay(const std::vector<std::shared_ptr<QuestStatus>>* saved);
    engine::Routine DelayQuestCompletion(std::shared_ptr<QuestStatus> status, float delayTime,
                                         std::function<void()> onCompleted);

    std::set<std::string> completing_;
    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode::Quest
