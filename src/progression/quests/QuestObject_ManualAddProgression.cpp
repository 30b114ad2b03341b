/*
 * Passes an amount from a scene call on to one quest.
 */
#include "progression/quests/QuestObject_ManualAddProgression.h"

#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode::Quest {

void QuestObject_ManualAddProgression::Describe(engine::Schema<QuestObject_ManualAddProgression>& schema) {
    using Self = QuestObject_ManualAddProgression;
    schema.Field("QuestDataSO", &Self::QuestDataSO).Operation("AddProgression", &Self::AddProgression);
}

void QuestObject_ManualAddProgression::AddProgression(int amount) {
    // Amounts that arrive while the quest is inactive are dropped, not kept for later;
    // QuestManager::AddProgressQuest itself would accept them.
    if (QuestClass::IsQuestActive(QuestDataSO.Get())) QuestClass::AddProgressQuest(QuestDataSO.Get(), amount);
}

}  // namespace TamrokCode::Quest
