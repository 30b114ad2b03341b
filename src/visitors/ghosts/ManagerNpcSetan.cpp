/*
 * Drives the shared spawn attempt from a per-frame counter instead of the base's timed loop. A
 * separate polling routine keeps isGraveyardUnlock up to date, and CanSpawn reads it at each
 * attempt. HandOver then gives a new ghost its spawner and its points.
 */
#include "visitors/ghosts/ManagerNpcSetan.h"

#include "engine/scene/SceneObject.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "visitors/ghosts/NpcSetan.h"

namespace TamrokCode {

void ManagerNpcSetan::Describe(engine::Schema<ManagerNpcSetan>& schema) {
    schema.Base<ManagerNpcSetanBase>()
        .Field("isGraveyardUnlock", &ManagerNpcSetan::isGraveyardUnlock)
        .Field("posisiSetanMengganggu", &ManagerNpcSetan::posisiSetanMengganggu)
        .Field("isFixSpawnRate", &ManagerNpcSetan::isFixSpawnRate)
        .Field("fixSpawnRate", &ManagerNpcSetan::fixSpawnRate)
        .Field("currentCooldown", &ManagerNpcSetan::currentCooldown)
        .Operation("SetCooldown", &ManagerNpcSetan::SetCooldown)
        .Operation("DetectGraveyardUnlocked", &ManagerNpcSetan::DetectGraveyardUnlocked);
}

void ManagerNpcSetan::OnStart() {
    polling_ = Start(PollUnlock());
}

engine::Routine ManagerNpcSetan::PollUnlock() {
    co_await engine::Seconds(kFirstPollSeconds);
    for (;;) {
        DetectGraveyardUnlocked();
        co_await engine::Seconds(kPollSeconds);
    }
}

void ManagerNpcSetan::OnUpdate(float dt) {
    currentCooldown += dt;
    if (currentCooldown < fixSpawnRate) return;
    // Reset whether or not a ghost is made, so a refused attempt costs a full wait. With a spacing
    // of 120, a plot unlocked at second 130 gets its next attempt at about 240.
    currentCooldown = 0;
    SpawnNpcSetan();
}

void ManagerNpcSetan::SetCooldown(float newTime) {
    // A spacing of zero or less had no wait to keep a share of.
    currentCooldown = fixSpawnRate > 0 ? currentCooldown * newTime / fixSpawnRate : 0;
    // Overwritten only after the line above has used the old spacing: 60 of 120 seconds done, with
    // a new spacing of 40, becomes 20 of 40.
    fixSpawnRate = newTime;
    isFixSpawnRate = true;
}

void ManagerNpcSetan::DetectGraveyardUnlocked() {
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    const LahanChunk* plot = nullptr;
    // No registry, an index outside the list and an empty entry all leave plot null, which counts
    // as locked.
    if (registry && managerIndex >= 0 && managerIndex < static_cast<int>(registry->Plots().size()))
        plot = registry->Plots()[managerIndex].Get();
    isGraveyardUnlock = plot && plot->isUnlocked;
}

bool ManagerNpcSetan::CanSpawn() const {
    return isGraveyardUnlock && ManagerNpcSetanBase::CanSpawn();
}

void ManagerNpcSetan::HandOver(engine::SceneObject& ghost) {
    NpcSetan* setan = ghost.GetComponent<NpcSetan>();
    // A ghost without this component gets no points, but it is still switched on and counted by
    // the base.
    if (!setan) return;
    setan->managerSetan = this;
    setan->posisiDatang = posisiSetanDatang;
    setan->posisiMengganggu = posisiSetanMengganggu;
    setan->posisiPulangKabur = posisiSetanPulangKabur;
}

}  // namespace TamrokCode
