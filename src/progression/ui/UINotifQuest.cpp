/*
 * Switches a badge object on or off by asking the quest manager whether a completed quest is still
 * unclaimed. The quest events only prompt the question and their quest is ignored, so no count is
 * kept here that could drift from the manager's state.
 */
#include "progression/ui/UINotifQuest.h"

#include "engine/scene/SceneObject.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestManager.h"

namespace TamrokCode {

void UINotifQuest::Describe(engine::Schema<UINotifQuest>& schema) {
    using Self = UINotifQuest;
    schema.Field("questManager", &Self::questManager)
        .Field("objNotif", &Self::objNotif)
        .Property("IsActiveNotif", &Self::IsActiveNotif)
        .Operation("UpdateNotif", &Self::UpdateNotif);
}

void UINotifQuest::OnStart() {
    if (!questManager) questManager = Quest::QuestManager::Current();
    subscriptions_ +=
        Quest::QuestClass::OnQuestCompleted.Subscribe([this](const QuestDataSO*) { UpdateNotif(); });
    subscriptions_ +=
        Quest::QuestClass::OnQuestClaimed.Subscribe([this](const QuestDataSO*) { UpdateNotif(); });
    // A loaded game may hold completed quests not yet claimed.
    subscriptions_ += Quest::QuestManager::OnQuestStatusesLoaded.Subscribe([this] { UpdateNotif(); });
    // The events report only later changes, so the state that already holds at start is read once
    // here.
    UpdateNotif();
}

void UINotifQuest::UpdateNotif() {
    if (engine::SceneObject* badge = objNotif.Get()) badge->SetActive(IsActiveNotif());
}

bool UINotifQuest::IsActiveNotif() const {
    const Quest::QuestManager* manager = questManager.Get();
    // Without a manager the answer is false, which turns the badge off instead of leaving it as it
    // was.
    return manager && manager->IsAnyCompletedQuestNotClaimedYet();
}

}  // namespace TamrokCode
