/*
 * Compares a count read from the graveyard with the quest's stored progress and adds the
 * difference. Every subscribed event leads to CheckProgression, which asks Count for the present
 * total, so the events carry no amounts and a repeated or missed one does no harm to the sum.
 * Progress is only ever added here, never taken back. Which quest and which count apply is set by
 * the two fields.
 */
#include "progression/quests/QuestObject_GraveyardProgression.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/data/QuestDataSO.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/workers/WorkerManager.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestManager.h"

namespace TamrokCode::Quest {

namespace {
/// Upgraded, and some slot wears a skin other than the one a new grave or an upgrade puts there.
bool IsDressed(const Interactable_Lahat* grave) {
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    // Without the registry there are no defaults to compare with, so no grave counts as dressed.
    if (!registry || grave->Level() < 1) return false;
    // The position in this array is the LahatSkinSlot value, so the order must follow that enum
    // and there must be an entry for each of the kLahatSkinSlotCount slots.
    const ItemData_Skin* defaults[] = {
        registry->defaultSkinLahatBase.Get(),  registry->defaultSkinNisan.Get(),
        registry->defaultSkinGate.Get(),       registry->defaultSkinAccBush_1.Get(),
        registry->defaultSkinAccBush_2.Get(),  registry->defaultSkinAccStatue_1.Get(),
        registry->defaultSkinAccStatue_2.Get()};
    for (int slot = 0; slot < kLahatSkinSlotCount; ++slot) {
        const SkinDataEquipped* equipped = grave->Slot(static_cast<LahatSkinSlot>(slot));
        const ItemData_Skin* worn = equipped ? equipped->CurrentSkin() : nullptr;
        // An empty slot doesn't count as dressed. A level 1 grave that differs only in slot 2
        // returns true on the third pass, where its skin is compared with defaultSkinGate.
        if (worn && worn != defaults[slot]) return true;
    }
    return false;
}
}  // namespace

void QuestObject_GraveyardProgression::Describe(engine::Schema<QuestObject_GraveyardProgression>& schema) {
    using Self = QuestObject_GraveyardProgression;
    schema.Field("QuestDataSO", &Self::QuestDataSO)
        .Field("count", &Self::count)
        .Property("Count", &Self::Count)
        .Operation("CheckProgression", &Self::CheckProgression);
}

void QuestObject_GraveyardProgression::OnStart() {
    // The event reports any quest taken, so it is narrowed to this component's own asset.
    subscriptions_ += QuestClass::OnQuestTaken.Subscribe([this](const TamrokCode::QuestDataSO* taken) {
        if (taken && taken == QuestDataSO.Get()) CheckProgression();
    });
    subscriptions_ += QuestManager::OnQuestStatusesLoaded.Subscribe([this] { CheckProgression(); });
    subscriptions_ += KuburanClass::OnAnyLahatStateUpdate.Subscribe([this] { CheckProgression(); });
    subscriptions_ += KuburanClass::OnAnyNewPallbearerUnlocked.Subscribe([this] { CheckProgression(); });
    subscriptions_ += KuburanClass::OnNewKavlingUnlocked.Subscribe([this] { CheckProgression(); });
    subscriptions_ += KuburanClass::OnAnyLahatUpgraded.Subscribe([this] { CheckProgression(); });
    subscriptions_ += KuburanClass::OnAnyLahatSkinChanged.Subscribe([this] { CheckProgression(); });
    // A hire and a load of the roster both report a change of what is owned.
    if (count == GRAVEYARD_COUNT::HIRED_WORKER)
        subscriptions_ += PlayerInventory::OnAnyItemOwnChanged.Subscribe([this] { CheckProgression(); });
    // Covers a quest that was already active before this component subscribed.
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
                    // Every state other than LOCKED and FLAT counts, so a grave stays counted as
                    // it goes on from dug to filled to covered.
                    return grave->State() != LAHAT_STATE::LOCKED && grave->State() != LAHAT_STATE::FLAT;
                }));
        }
        case GRAVEYARD_COUNT::UNLOCKED_PALLBEARER:
            return KuburanClass::GetPallbearerUnlockedAmount();
        case GRAVEYARD_COUNT::UNLOCKED_KAVLING:
            return KuburanClass::GetKavlingUnlockedAmount();
        case GRAVEYARD_COUNT::DRESSED_LAHAT: {
            const std::vector<Interactable_Lahat*> graves = KuburanClass::GetAllUnlockedLahat();
            return static_cast<int>(std::count_if(graves.begin(), graves.end(), IsDressed));
        }
        case GRAVEYARD_COUNT::HIRED_WORKER: {
            const WorkerManager* roster = WorkerManager::TryGetInstance();
            // A roster that doesn't exist yet counts as 0, which adds nothing and leaves the
            // stored progress alone.
            return roster ? static_cast<int>(roster->workerOwned.size()) : 0;
        }
    }
    // Reached only when the field holds a number outside the enum; such a quest gets no progress.
    return 0;
}

void QuestObject_GraveyardProgression::CheckProgression() {
    const TamrokCode::QuestDataSO* quest = QuestDataSO.Get();
    // An inactive quest gets nothing now, but loses nothing either: the check on OnQuestTaken
    // reads the whole count again.
    if (!QuestClass::IsQuestActive(quest)) return;
    // Wide: a saved progress is read as it stands, however far below zero.
    const int64_t lacking = int64_t{Count()} - QuestClass::GetQuestCurrentProgress(quest);
    // With 5 graves counted and a progress of 3, 2 is added; the next check finds 0 lacking. If
    // the count later drops to 2, lacking is -3 and the progress stays at 5.
    if (lacking > 0) {
        // A progress of -2147483648 with a count of 5 lacks 2147483653, more than an int holds, so
        // 2147483647 is added and a later check adds the rest.
        QuestClass::AddProgressQuest(
            quest, static_cast<int>(std::min<int64_t>(lacking, std::numeric_limits<int>::max())));
        return;
    }
    // A game closed between the last count and its completion comes back with the quest at its target:
    // nothing more will count for it, so it completes now.
    const QuestManager* manager = QuestManager::TryGetInstance();
    // During the timed completion the quest is at its target but not yet completed, and graveyard
    // events can still arrive; IsCompleting keeps them from asking for it again.
    if (quest->isQuickCompleted && QuestClass::IsQuestTargetAccomplished(quest) && manager &&
        !manager->IsCompleting(quest))
        QuestClass::CompleteQuest(quest);
}

}  // namespace TamrokCode::Quest
