#pragma once
// The one door through which the game asks about quests and moves them on. Game code never calls the
// quest manager directly.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {
class QuestDataSO;
class ItemData;
}  // namespace TamrokCode

namespace TamrokCode::Quest {

class QuestStatus;

/// The static quest facade with the three game-wide quest events.
class QuestClass {
public:
    /// A quest was taken.
    static inline engine::Event<const QuestDataSO*> OnQuestTaken;
    /// A quest's completion sequence has finished.
    static inline engine::Event<const QuestDataSO*> OnQuestCompleted;
    /// A quest's reward was claimed.
    static inline engine::Event<const QuestDataSO*> OnQuestClaimed;

    /// Absent for an absent quest or one the manager holds no record of.
    static QuestStatus* GetQuestStatus(const QuestDataSO* quest);
    static bool IsQuestActive(const QuestDataSO* quest);
    static bool IsQuestAlreadyCompleted(const QuestDataSO* quest);
    /// True for an empty list; else true only when every quest of it is completed.
    static bool IsQuestAlreadyCompleted(const std::vector<const QuestDataSO*>& quests);
    static int GetQuestCurrentProgress(const QuestDataSO* quest);
    static int GetQuestTargetProgress(const QuestDataSO* quest);
    static bool IsQuestTargetAccomplished(const QuestDataSO* quest);
    static bool IsAlreadyReadyToProgress(const QuestDataSO* quest);
    /// The quest's name in red mark-up.
    static std::string GetQuestName(const QuestDataSO* quest);
    /// The database's quest of that id; absent, with an error, when it holds none.
    static const QuestDataSO* GetQuestDataSO(const std::string& questID);
    /// The statuses that are active and not completed.
    static std::vector<QuestStatus*> GetAllActiveQuestReadyToProgress();

    /// Takes the quest when it is not active, not completed, has a record, and every requirement is
    /// completed; then raises OnQuestTaken.
    static void ActivateQuest(const QuestDataSO* quest);
    static void AddProgressQuest(const QuestDataSO* quest, int amountProgressToAdd);
    static void SetReadyToProgressQuest(const QuestDataSO* quest);
    /// Completes after the quest's own delay (1 s behind a black screen, else 0).
    static void CompleteQuest(const QuestDataSO* quest);
    static void CompleteQuest(const QuestDataSO* quest, float customDelayTime);
    /// Stops the player's quest guide and starts the manager's completion sequence; OnQuestCompleted
    /// follows when the sequence has marked the quest completed.
    static void CompleteQuest(QuestStatus& status, float delayTime);
    /// A toast instead when the quest is not active.
    static void CompleteQuestWithActiveCheck(const QuestDataSO* quest);
    /// Completes only a quest that a dialogue completes.
    static void EndDialogCompleteQuest(const QuestDataSO* quest);
    /// Completes a quest whose progress has reached its target.
    static void CheckQuestProgressCompletion(const QuestDataSO* quest);
    /// Grants the reward with its pop-up, marks the record claimed, raises OnQuestClaimed. A reward
    /// that cannot be granted leaves the quest unclaimed.
    static void ClaimQuestReward(const QuestDataSO* quest);

    /// Takes `amount` units out of the inventory when the player holds that many.
    static void GiveItem(const ItemData* item, int amount, bool& success);
    static void GiveItemToProgressQuest(const QuestDataSO* quest, int itemAmountToGive);
    static void CheckItemBuyQuestRequirement(const ItemData* itemBought, int amount);
    /// Money gained adds its amount to every active collect quest of its currency.
    static void ProgressQuestCollectCurrency(Currency gained);
    /// Money spent adds its amount to every active spend quest of its currency.
    static void ProgressQuestSpendCurrency(Currency spent);

    /// Placeholders of the give-item graph nodes: each warns.
    static std::string GetItemGiveQuestProgress(const QuestDataSO* quest);
    static void GetItemGiveQuest(const QuestDataSO* quest);
    static void GetItemGiveQuestName(const QuestDataSO* quest);
    static void GetItemGiveTargetInfo(const QuestDataSO* quest);
};

}  // namespace TamrokCode::Quest
