#include "progression/ui/UICurrentTaskTracker.h"

#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestStatus.h"
#include "progression/ui/UIQuestItem.h"

namespace TamrokCode {

void UICurrentTaskTracker::Describe(engine::Schema<UICurrentTaskTracker>& schema) {
    using Self = UICurrentTaskTracker;
    schema.Field("questManager", &Self::questManager)
        .Field("uiQuestItem", &Self::uiQuestItem)
        .Field("oncompletedDelayDuration", &Self::oncompletedDelayDuration)
        .Event("OnQuestCompleted", &Self::OnQuestCompleted)
        .Operation("SetNewQuest", &Self::SetNewQuest);
}

namespace {

/// The first quest of `type` that can still progress and is shown in the quest panel.
Quest::QuestStatus* FirstOpen(QUEST_TYPE type) {
    for (Quest::QuestStatus* status : Quest::QuestClass::GetAllActiveQuestReadyToProgress()) {
        const QuestDataSO* quest = status->questData();
        if (quest && !quest->isHideFromQuestPanel && quest->questType == type) return status;
    }
    return nullptr;
}

}  // namespace

void UICurrentTaskTracker::OnStart() {
    // Until a task is known the row would show its blank template.
    ShowRow(false);
    // A loaded game's task is known as soon as its quests are restored; the later look also finds the
    // quests taken just after the load, and says so when there are none.
    subscriptions_ += Quest::QuestManager::OnQuestStatusesLoaded.Subscribe([this] { ShowCurrentTask(); });
    subscriptions_ += TRSave::OnLoadedAll.Subscribe([this] { SetNewQuestAfter(kLoadedDelay); });
    subscriptions_ += Quest::QuestClass::OnQuestCompleted.Subscribe([this](const QuestDataSO*) {
        OnQuestCompleted.Raise();
        SetNewQuestAfter(oncompletedDelayDuration);
    });
    // A quest taken between completions (a side quest from a talk) shows as soon as it leads.
    subscriptions_ += Quest::QuestClass::OnQuestTaken.Subscribe(
        [this](const QuestDataSO*) { SetNewQuestAfter(oncompletedDelayDuration); });
}

void UICurrentTaskTracker::SetNewQuestAfter(float seconds) {
    pending_ = Start(WaitForSecondsHelper::WaitForSecondsWithCallback(seconds, [this] { SetNewQuest(); }));
}

void UICurrentTaskTracker::SetNewQuest() {
    if (!ShowCurrentTask()) TRNotification::ShowNotification(UIText("Quest Kosong!"), NOTIF_TYPE::BASIC);
}

bool UICurrentTaskTracker::ShowCurrentTask() {
    if (!questManager) questManager = Quest::QuestManager::Current();
    Quest::QuestStatus* task = FirstOpen(QUEST_TYPE::STORY_MAIN_QUEST);
    if (!task) task = FirstOpen(QUEST_TYPE::SIDE_QUEST);
    if (task)
        currentQuestStatus = task->shared_from_this();
    else
        currentQuestStatus.reset();
    if (UIQuestItem* row = uiQuestItem.Get()) row->SetInitial(currentQuestStatus);
    ShowRow(task != nullptr);
    return task != nullptr;
}

void UICurrentTaskTracker::ShowRow(bool shown) {
    UIQuestItem* row = uiQuestItem.Get();
    // Hiding the tracker's own object would stop its timers, and with them its coming back.
    if (row && row->Object().GetComponentInChildren<UICurrentTaskTracker>(true) != this)
        row->Object().SetActive(shown);
}

}  // namespace TamrokCode
