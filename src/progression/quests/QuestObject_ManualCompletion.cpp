/*
 * Completes one active quest on a scene call, directly or through a timer.
 */
#include "progression/quests/QuestObject_ManualCompletion.h"

#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode::Quest {

void QuestObject_ManualCompletion::Describe(engine::Schema<QuestObject_ManualCompletion>& schema) {
    using Self = QuestObject_ManualCompletion;
    schema.Field("QuestDataSO", &Self::QuestDataSO)
        .Field("delayBeforeComplete", &Self::delayBeforeComplete)
        .Operation("CompleteQuest", &Self::CompleteQuest);
}

void QuestObject_ManualCompletion::CompleteQuest() {
    const TamrokCode::QuestDataSO* quest = QuestDataSO.Get();
    if (!QuestClass::IsQuestActive(quest)) return;
    if (delayBeforeComplete == 0) {
        QuestClass::CompleteQuest(quest);
        return;
    }
    // The callback captures the quest pointer and not the component, so it uses the asset chosen
    // at the call. A further call during the wait puts its own task into delayed_.
    delayed_ = Start(WaitForSecondsHelper::WaitForSecondsWithCallback(
        delayBeforeComplete, [quest] { QuestClass::CompleteQuest(quest); }));
}

}  // namespace TamrokCode::Quest
