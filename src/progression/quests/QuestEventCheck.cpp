/*
 * Follows one quest and raises scene events for its state. Three triggers lead to the same check:
 * a finished load after a delay, any quest being taken and any quest being completed. The
 * completed event is latched by flagChecked, while the not-completed event repeats with each
 * check.
 */
#include "progression/quests/QuestEventCheck.h"

#include "foundation/core/TRSave.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode::Quest {

void QuestEventCheck::Describe(engine::Schema<QuestEventCheck>& schema) {
    using Self = QuestEventCheck;
    schema.Field("questDataSO", &Self::questDataSO)
        .Event("OnQuestTakenEvent", &Self::OnQuestTakenEvent)
        .Event("OnQuestNotCompletedYetEvent", &Self::OnQuestNotCompletedYetEvent)
        .Event("OnQuestCompletedEvent", &Self::OnQuestCompletedEvent)
        .Field("flagChecked", &Self::flagChecked)
        .Operation("CheckIfQuestCompleted", &Self::CheckIfQuestCompleted);
}

void QuestEventCheck::OnStart() {
    subscriptions_ += TRSave::OnLoadedAll.Subscribe([this] {
        loaded_ = Start(
            WaitForSecondsHelper::WaitForSecondsWithCallback(kLoadedCheckDelay, [this] { CheckLoaded(); }));
    });
    subscriptions_ += QuestClass::OnQuestTaken.Subscribe([this](const QuestDataSO* taken) {
        if (taken && taken == questDataSO.Get()) OnQuestTakenEvent.Raise();
        // Runs for every quest taken, not just this one, so taking an unrelated quest raises the
        // not-completed event again while this quest is open.
        CheckIfQuestCompleted();
    });
    subscriptions_ +=
        QuestClass::OnQuestCompleted.Subscribe([this](const QuestDataSO*) { CheckIfQuestCompleted(); });
}

// A quest restored as taken is not announced again by the quest manager, so what waits for its taken
// event hears it here.
void QuestEventCheck::CheckLoaded() {
    if (QuestClass::IsQuestActive(questDataSO.Get())) OnQuestTakenEvent.Raise();
    CheckIfQuestCompleted();
}

void QuestEventCheck::CheckIfQuestCompleted() {
    if (QuestClass::IsQuestAlreadyCompleted(questDataSO.Get())) {
        if (flagChecked) return;
        // Set before the event is raised, so a handler that calls this check again returns at the
        // test above.
        flagChecked = true;
        OnQuestCompletedEvent.Raise();
        return;
    }
    OnQuestNotCompletedYetEvent.Raise();
}

}  // namespace TamrokCode::Quest
