/*
 * Maps a quest to its content fields, checks it at load and resolves its texts. The quest's kind,
 * `questTodo`, decides which other fields matter: a buy quest must name its item, and useAmount
 * tells whether the target applies. Nothing here tracks progress; these are definitions only.
 */
#include "foundation/data/QuestDataSO.h"

#include "engine/scene/Content.h"
#include "foundation/core/LocalizedText.h"

namespace TamrokCode {

void QuestDataSO::Describe(engine::Schema<QuestDataSO>& schema) {
    using Self = QuestDataSO;
    schema.Field("questID", &Self::questID)
        .Field("useLocalizationQuestName", &Self::useLocalizationQuestName)
        .Field("overrideQuestNames", &Self::overrideQuestNames)
        .Field("questName", &Self::questName)
        .Field("useLocalizationQuestDetails", &Self::useLocalizationQuestDetails)
        .Field("overrideQuestDetails", &Self::overrideQuestDetails)
        .Field("questDetails", &Self::questDetails)
        .Field("questRequirement", &Self::questRequirement)
        .Field("isHideFromQuestPanel", &Self::isHideFromQuestPanel)
        .Field("questType", &Self::questType)
        .Field("isShowNotifOnTaken", &Self::isShowNotifOnTaken)
        .Field("isShowNotifOnCompleted", &Self::isShowNotifOnCompleted)
        .Field("isQuickCompleted", &Self::isQuickCompleted)
        .Field("isAnyCompleteDoneFollowAction", &Self::isAnyCompleteDoneFollowAction)
        .Field("isFadeBlack", &Self::isFadeBlack)
        .Field("isTeleportPlayer", &Self::isTeleportPlayer)
        .Field("teleportPosition", &Self::teleportPosition)
        .Field("teleportRoatation", &Self::teleportRoatation)
        .Field("isAutoStartDialog", &Self::isAutoStartDialog)
        .Field("questTodo", &Self::questTodo)
        .Field("questBuyType", &Self::questBuyType)
        .Field("itemData", &Self::itemData)
        .Field("currencyQuest", &Self::currencyQuest)
        .Field("amount", &Self::amount)
        .Field("questReward", &Self::questReward);
}

// Gathers the mistakes and throws them together, so one load shows every problem found in the
// quest.
void QuestDataSO::OnLoaded() {
    std::vector<std::string> mistakes;
    if (questID.empty()) mistakes.push_back(Path() + ": /questID: missing: every quest needs an id");
    // Only buy quests need an item; for the other kinds it may stay unset.
    if (isQuestBuyItem() && !itemData) mistakes.push_back(Path() + ": /itemData: missing: the item to buy");
    // The reward appends its own mistakes to the same list, so this must run before the list is
    // tested.
    questReward.Validate(Path(), "/questReward", mistakes);
    if (!mistakes.empty()) throw engine::ContentError(mistakes);
}

std::string QuestDataSO::GetQuestName() const {
    // The override text has two roles: it is the name itself when localisation is off, and the
    // fallback given to the lookup when it is on.
    return useLocalizationQuestName ? LocalizedText(questName, overrideQuestNames) : overrideQuestNames;
}

std::string QuestDataSO::GetQuestDetails() const {
    return useLocalizationQuestDetails ? LocalizedText(questDetails, overrideQuestDetails)
                                       : overrideQuestDetails;
}

// A BUY_ITEM quest counts towards `amount`, while a DIALOG_COMPLETE quest has no number to reach.
bool QuestDataSO::useAmount() const {
    switch (questTodo) {
        case QUEST_TODO::BUY_ITEM:
        case QUEST_TODO::COLLECT_CURRENCY:
        case QUEST_TODO::SPEND_CURRENCY:
        case QUEST_TODO::MANUAL_ADD_PROGRESSION:
            return true;
        // A kind added to QUEST_TODO lands here and counts as having no target until it is listed
        // above.
        default:
            return false;
    }
}

}  // namespace TamrokCode
