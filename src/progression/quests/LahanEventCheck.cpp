/*
 * Looks up one plot by its index in the registry and raises one of two events for its lock state.
 * No earlier state is kept, so the same event can be raised several times in a row, and what is
 * bound to it must bear repetition.
 */
#include "progression/quests/LahanEventCheck.h"

#include "foundation/core/TRSave.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"

namespace TamrokCode::Quest {

void LahanEventCheck::Describe(engine::Schema<LahanEventCheck>& schema) {
    using Self = LahanEventCheck;
    schema.Field("lahanIndexToCheck", &Self::lahanIndexToCheck)
        .Event("OnLahanLocked", &Self::OnLahanLocked)
        .Event("OnLahanUnlocked", &Self::OnLahanUnlocked)
        .Operation("LahanCheckUpdate", &Self::LahanCheckUpdate);
}

void LahanEventCheck::OnEnable() {
    subscriptions_ += KuburanClass::OnNewKavlingUnlocked.Subscribe([this] { LahanCheckUpdate(); });
    // The registry restores the plots in its own load handler, which may come after this one: look
    // once every handler has run.
    subscriptions_ += TRSave::OnLoadedAll.Subscribe([this] {
        loaded_ = Start(WaitForSecondsHelper::WaitForOneFrameWithCallback([this] { LahanCheckUpdate(); }));
    });
    // The subscriptions report later changes only, so the present state is asked for directly.
    LahanCheckUpdate();
}

void LahanEventCheck::OnDisable() {
    subscriptions_.Clear();
}

void LahanEventCheck::LahanCheckUpdate() {
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    // The sign is tested before the cast to size_t below, which would turn -1 into a huge index.
    if (!registry || lahanIndexToCheck < 0) return;
    const auto& plots = registry->Plots();
    if (static_cast<size_t>(lahanIndexToCheck) >= plots.size()) return;
    const LahanChunk* plot = plots[static_cast<size_t>(lahanIndexToCheck)].Get();
    if (!plot) return;
    if (plot->isUnlocked)
        OnLahanUnlocked.Raise();
    else
        OnLahanLocked.Raise();
}

}  // namespace TamrokCode::Quest
