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

void UICurrentTaskTracker::OnStart() {
    subscriptions_ += TRSave::OnLoadedAll.Subscribe([this] {
        pending_ =
            Start(WaitForSecondsHelper::WaitForSecondsWithCallback(kLoadedDelay, [this] { SetNewQuest(); }));
    });
    subscriptions_ += Quest::QuestClass::OnQuestCompleted.Subscribe([this](const QuestDataSO*) {
        OnQuestCompleted.Raise();
        pending_ = Start(WaitForSecondsHelper::WaitForSecondsWithCallback(oncompletedDelayDuration,
                                                                          [this] { SetNewQuest(); }));
    });
}

void UICurrentTaskTracker::SetNewQuest() {
    if (!questManager) questManager = Quest::QuestManager::Current();
    UIQuestItem* row = uiQuestItem.Get();
    for (Quest::QuestStatus* status : Quest::QuestClass::GetAllActiveQuestReadyToProgress()) {
        const QuestDataSO* quest = status->questData();
        if (!quest || quest->isHideFromQuestPanel || quest->questType != QUEST_TYPE::STORY_MAIN_QUEST)
            continue;
        currentQuestStatus = status->shared_from_this();
        if (row) row->SetInitial(currentQuestStatus);
        return;
    }
    currentQuestStatus.reset();
    TRNotification::ShowNotification(UIText("Quest Kosong!"), NOTIF_TYPE::BASIC);
    if (row) row->SetInitial(nullptr);
}

}  // namespace TamrokCode
