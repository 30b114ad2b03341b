/*
 * Exposes quest and achievement calls as named operations that take asset references and plain
 * numbers. Each method unwraps its reference and forwards to QuestClass, or to AchievementClass
 * for collected items. The class keeps no state, so the operations need no order among themselves,
 * and whatever rules apply to a quest are enforced behind these calls.
 */
#include "progression/dialogue/GraphOperations.h"

#include "foundation/data/ItemData.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/achievements/AchievementClass.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode {

using Quest::QuestClass;

void GraphOperations::Describe(engine::Schema<GraphOperations>& schema) {
    using Self = GraphOperations;
    // Each name is bound to one method, so a method added to the class stays out of the schema
    // until it is listed here too.
    schema.Operation("SetReadyToProgressQuest", &Self::SetReadyToProgressQuest)
        .Operation("AddProgressQuest", &Self::AddProgressQuest)
        .Operation("CompleteQuest", &Self::CompleteQuest)
        .Operation("CompleteQuestAfter", &Self::CompleteQuestAfter)
        .Operation("CompleteQuestWithActiveCheck", &Self::CompleteQuestWithActiveCheck)
        .Operation("EndDialogCompleteQuest", &Self::EndDialogCompleteQuest)
        .Operation("CheckQuestProgressCompletion", &Self::CheckQuestProgressCompletion)
        .Operation("GiveItemToProgressQuest", &Self::GiveItemToProgressQuest)
        .Operation("CheckItemBuyQuestRequirement", &Self::CheckItemBuyQuestRequirement)
        .Operation("GiveItem", &Self::GiveItem)
        .Operation("CollectItem", &Self::CollectItem);
}

void GraphOperations::SetReadyToProgressQuest(engine::AssetRef<QuestDataSO> quest) {
    // What Get returns is passed on as it is, here and in the methods below, so a reference
    // without an asset is for the called class to handle.
    QuestClass::SetReadyToProgressQuest(quest.Get());
}

void GraphOperations::AddProgressQuest(engine::AssetRef<QuestDataSO> quest, int amount) {
    // The amount is forwarded without a range check or a default.
    QuestClass::AddProgressQuest(quest.Get(), amount);
}

void GraphOperations::CompleteQuest(engine::AssetRef<QuestDataSO> quest) {
    QuestClass::CompleteQuest(quest.Get());
}

void GraphOperations::CompleteQuestAfter(engine::AssetRef<QuestDataSO> quest, float delay) {
    // The same QuestClass call as in CompleteQuest with a delay added. It has a method of its own
    // because an overloaded name could not be bound in Describe by a plain member pointer.
    QuestClass::CompleteQuest(quest.Get(), delay);
}

void GraphOperations::CompleteQuestWithActiveCheck(engine::AssetRef<QuestDataSO> quest) {
    QuestClass::CompleteQuestWithActiveCheck(quest.Get());
}

void GraphOperations::EndDialogCompleteQuest(engine::AssetRef<QuestDataSO> quest) {
    QuestClass::EndDialogCompleteQuest(quest.Get());
}

void GraphOperations::CheckQuestProgressCompletion(engine::AssetRef<QuestDataSO> quest) {
    QuestClass::CheckQuestProgressCompletion(quest.Get());
}

void GraphOperations::GiveItemToProgressQuest(engine::AssetRef<QuestDataSO> quest, int amount) {
    QuestClass::GiveItemToProgressQuest(quest.Get(), amount);
}

void GraphOperations::CheckItemBuyQuestRequirement(engine::AssetRef<ItemData> item, int amount) {
    QuestClass::CheckItemBuyQuestRequirement(item.Get(), amount);
}

void GraphOperations::GiveItem(engine::AssetRef<ItemData> item, int amount) {
    // QuestClass reports the outcome through a reference, so a variable is needed for the call.
    // The operation returns nothing, so the graph goes on the same way whether the item was given
    // or not.
    bool success = false;
    QuestClass::GiveItem(item.Get(), amount, success);
}

void GraphOperations::CollectItem(engine::AssetRef<ItemData> item, int amount) {
    // Goes to the achievement side alone: unlike GiveItem, it makes no call to QuestClass.
    AchievementClass::OnCollectItem(item.Get(), amount);
}

}  // namespace TamrokCode
