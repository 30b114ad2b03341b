/*
 * Lets dialogue graphs branch on quest state and on the items the player holds. Each condition
 * keeps an asset reference and a setting, and OnCheck puts the question to QuestClass or
 * PlayerInventory at the moment it is called, storing nothing. Validate reports a missing asset,
 * and info builds a short description.
 */
#include "progression/dialogue/QuestConditions.h"

#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestStatus.h"

namespace TamrokCode {

using Quest::QuestClass;

void CheckQuest::Describe(engine::Schema<CheckQuest>& schema) {
    schema.Base<engine::dialogue::ConditionTask>()
        .Field("quest", &CheckQuest::quest)
        .Field("check", &CheckQuest::check);
}

void CheckQuest::Validate(std::vector<std::string>& causes) const {
    if (!quest) causes.push_back("quest: missing: name the quest to ask about");
}

bool CheckQuest::OnCheck(engine::dialogue::GraphContext&) const {
    const QuestDataSO* asked = quest.Get();
    // CLAIMED and TAKEN read flags from this record; the other checks ask QuestClass. A quest
    // without a record answers false to both.
    const Quest::QuestStatus* status = QuestClass::GetQuestStatus(asked);
    switch (check) {
        case QUEST_CHECK::ACTIVE:
            return QuestClass::IsQuestActive(asked);
        case QUEST_CHECK::COMPLETED:
            return QuestClass::IsQuestAlreadyCompleted(asked);
        case QUEST_CHECK::CLAIMED:
            return status && status->isClaimed;
        case QUEST_CHECK::TARGET_ACCOMPLISHED:
            return QuestClass::IsQuestTargetAccomplished(asked);
        case QUEST_CHECK::READY_TO_PROGRESS:
            return QuestClass::IsAlreadyReadyToProgress(asked);
        case QUEST_CHECK::TAKEN:
            return status && status->isActive;
    }
    // Reached only when check holds a number outside the enum.
    return false;
}

// invert only adds the word "not" here; OnCheck returns the plain answer without applying it. A
// value without a name reads as "?".
std::string CheckQuest::info() const {
    const char* name = engine::TypeOfValue<QUEST_CHECK>().enumInfo->NameOf(static_cast<int>(check));
    return std::string(invert ? "not " : "") + (quest ? quest->Path() : std::string("no quest")) + " " +
           (name ? name : "?");
}

void CheckItemAmount::Describe(engine::Schema<CheckItemAmount>& schema) {
    schema.Base<engine::dialogue::ConditionTask>()
        .Field("item", &CheckItemAmount::item)
        .Field("amount", &CheckItemAmount::amount);
}

void CheckItemAmount::Validate(std::vector<std::string>& causes) const {
    if (!item) causes.push_back("item: missing: name the item to count");
}

bool CheckItemAmount::OnCheck(engine::dialogue::GraphContext&) const {
    // The bound is inclusive: with amount 3, holding 2 fails and holding 3 passes.
    return PlayerInventory::GetItemAmount(item.Get()) >= amount;
}

std::string CheckItemAmount::info() const {
    return std::string(invert ? "not " : "") + "holds " + std::to_string(amount) + " of " +
           (item ? item->Path() : std::string("no item"));
}

}  // namespace TamrokCode
