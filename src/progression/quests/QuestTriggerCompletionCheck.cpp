/*
 * Waits for one chosen quest to complete and raises a scene event after a delay.
 */
#include "progression/quests/QuestTriggerCompletionCheck.h"

#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode::Quest {

void QuestTriggerCompletionCheck::Describe(engine::Schema<QuestTriggerCompletionCheck>& schema) {
    using Self = QuestTriggerCompletionCheck;
    schema.Field("questDataSO", &Self::questDataSO)
        .Field("checkInterval", &Self::checkInterval)
        .Event("OnQuestCompletedEvent", &Self::OnQuestCompletedEvent);
}

void QuestTriggerCompletionCheck::OnStart() {
    completed_ = QuestClass::OnQuestCompleted.Subscribe([this](const QuestDataSO* completed) {
        // The announcement carries whichever quest has finished, so the asset pointers are
        // compared. The null test comes first because an unset `questDataSO` could otherwise equal
        // a null announcement.
        if (!completed || completed != questDataSO.Get()) return;
        Run(WaitForSecondsHelper::WaitForSecondsWithCallback(checkInterval,
                                                             [this] { OnQuestCompletedEvent.Raise(); }));
    });
}

}  // namespace TamrokCode::Quest
