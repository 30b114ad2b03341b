#include "progression/quests/QuestObject_GraveyardProgression.h"

#include <algorithm>

#include "foundation/data/QuestDataSO.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/KuburanClass.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestManager.h"

namespace TamrokCode::Quest {

void QuestObject_GraveyardProgression::Describe(engine::Schema<QuestObject_GraveyardProgression>& schema) {
    using Self = QuestObject_GraveyardProgression;
    schema.Field("QuestDataSO", &Self::QuestDataSO)
        .Field("count", &Self::count)
        .Property("Count", &Self::Count)
        .Operation("CheckProgression", &Self::CheckProgression);
}

void QuestObject_GraveyardProgression::OnStart() {
    subscriptions_ += QuestClass::OnQuestTaken.Subscribe([this](const TamrokCode::QuestDataSO* taken) {
        if (taken && taken == QuestDataSO.Get()) CheckProgression();
    });
    subscriptions_ += QuestManager::OnQuestStatusesLoaded.Subscribe([this] { CheckProgression(); });
    subscriptions_ += KuburanClass::OnAnyLahatStateUpdate.Subscribe([this] { CheckProgression(); });
    subscriptions_ += KuburanClass::OnAnyNewPallbearerUnlocked.Subscribe([this] { CheckProgression(); });
    subscriptions_ += KuburanClass::OnNewKavlingUnlocked.Subscribe([this] { CheckProgression(); });
    CheckProgression();
}

int QuestObject_GraveyardProgression::Count() const {
    switch (count) {
        case GRAVEYARD_COUNT::UNLOCKED_LAHAT:
            return static_cast<int>(KuburanClass::GetAllUnlockedLahat().size());
        case GRAVEYARD_COUNT::DIGGED_LAHAT: {
            const std::vector<Interactable_Lahat*> graves = KuburanClass::GetAllUnlockedLahat();
            return static_cast<int>(
                std::count_if(graves.begin(), graves.end(), [](const Interactable_Lahat* grave) {
                    return grave->State() != LAHAT_STATE::LOCKED && grave->State() != LAHAT_STATE::FLAT;
                }));
        }
        case GRAVEYARD_COUNT::UNLOCKED_PALLBEARER:
            return KuburanClass::GetPallbearerUnlockedAmount();
        case GRAVEYARD_COUNT::UNLOCKED_KAVLING:
            return KuburanClass::GetKavlingUnlockedAmount();
    }
    return 0;
}

void QuestObject_GraveyardProgression::CheckProgression() {
    const TamrokCode::QuestDataSO* quest = QuestDataSO.Get();
    if (!QuestClass::IsQuestActive(quest)) return;
    const int lacking = Count() - QuestClass::GetQuestCurrentProgress(quest);
    if (lacking > 0) QuestClass::AddProgressQuest(quest, lacking);
}

}  // namespace TamrokCode::Quest
