/*
 * Makes ghosts from templates and keeps track of those alive. Both the timed loop and direct
 * callers go through SpawnNpcSetan, which asks CanSpawn, checks the cap, and lets the derived
 * class fill in the ghost through HandOver. The list of references is what the cap is measured
 * against. currentTimer is shared: the loop draws it and the countdown lowers it.
 */
#include "visitors/ghosts/ManagerNpcSetanBase.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode {

void ManagerNpcSetanBase::Describe(engine::Schema<ManagerNpcSetanBase>& schema) {
    schema.Field("isSpawnerActive", &ManagerNpcSetanBase::isSpawnerActive)
        .Field("questRequiredToSpawn", &ManagerNpcSetanBase::questRequiredToSpawn)
        .Field("templateNpcObstacle", &ManagerNpcSetanBase::templateNpcObstacle)
        .Field("positionSpawn", &ManagerNpcSetanBase::positionSpawn)
        .Field("parentSpawnTransform", &ManagerNpcSetanBase::parentSpawnTransform)
        .Field("posisiSetanDatang", &ManagerNpcSetanBase::posisiSetanDatang)
        .Field("posisiSetanPulangKabur", &ManagerNpcSetanBase::posisiSetanPulangKabur)
        .Field("managerIndex", &ManagerNpcSetanBase::managerIndex)
        .Field("currentTimer", &ManagerNpcSetanBase::currentTimer)
        .Field("spawnRate", &ManagerNpcSetanBase::spawnRate)
        .Field("maxSpawnNpc", &ManagerNpcSetanBase::maxSpawnNpc)
        .Field("isCountingDown", &ManagerNpcSetanBase::isCountingDown)
        .Property("jumlahSetanDiScene", &ManagerNpcSetanBase::JumlahSetanDiScene)
        .Operation("SpawnNpcSetan", &ManagerNpcSetanBase::SpawnNpcSetan)
        .Operation("CallTaskSpawnNpcSetan", &ManagerNpcSetanBase::CallTaskSpawnNpcSetan)
        .Operation("StartCountdown", &ManagerNpcSetanBase::StartCountdown);
}

// Asked anew at each attempt, so completing the quest takes effect at the next one without a
// restart.
bool ManagerNpcSetanBase::CanSpawn() const {
    if (!isSpawnerActive) return false;
    const QuestDataSO* quest = questRequiredToSpawn.Get();
    return !quest || Quest::QuestClass::IsQuestAlreadyCompleted(quest);
}

engine::SceneObject* ManagerNpcSetanBase::SpawnNpcSetan() {
    if (!CanSpawn() || templateNpcObstacle.empty()) return nullptr;
    const int index = GetRandom().Range(0, static_cast<int>(templateNpcObstacle.size()));
    if (JumlahSetanDiScene() >= maxSpawnNpc) return nullptr;
    const engine::SceneObject* source = templateNpcObstacle[index].Get();
    if (!source) return nullptr;
    // Without a spawn point the ghost appears at the spawner's own position and rotation.
    const engine::SceneObject* spawn = positionSpawn.Get();
    engine::SceneObject& ghost =
        GetWorld().Instantiate(*source, spawn ? spawn->Position() : Object().Position(),
                               spawn ? spawn->Rotation() : Object().Rotation(), parentSpawnTransform.Get());
    listCurrentSpawnNpc.emplace_back(&ghost);
    HandOver(ghost);
    // The templates are inactive, and so are their copies. Switching the ghost on last means its
    // spawner and points are set before it runs.
    ghost.SetActive(true);
    return &ghost;
}

void ManagerNpcSetanBase::RemoveFromList(const engine::SceneObject& ghost) {
    // Also drops references to ghosts that are already gone, so the list does not keep growing
    // with dead entries.
    std::erase_if(listCurrentSpawnNpc, [&ghost](const engine::Ref<engine::SceneObject>& live) {
        return !live || live.Get() == &ghost;
    });
}

// Dead references are not counted, so a ghost destroyed without RemoveFromList still frees its
// place under the cap.
int ManagerNpcSetanBase::JumlahSetanDiScene() const {
    return static_cast<int>(std::ranges::count_if(
        listCurrentSpawnNpc,
        [](const engine::Ref<engine::SceneObject>& live) { return live.Get() != nullptr; }));
}

void ManagerNpcSetanBase::CallTaskSpawnNpcSetan() {
    countdown_.Cancel();
    // A cancelled countdown does not reach the line that clears this flag, and StartCountdown
    // would then refuse from here on.
    isCountingDown = false;
    ctsTaskSpawnNpc = Start(TaskSpawnNpcSetan());
}

engine::Routine ManagerNpcSetanBase::TaskSpawnNpcSetan() {
    for (;;) {
        // Drawn before OnLoopWait, so an override can already read the coming wait. With the
        // default range it is 5 to 199.
        currentTimer = GetRandom().Range(spawnRate.min, spawnRate.max);
        OnLoopWait();
        // The wait is fixed when it begins; the countdown lowering currentTimer does not shorten
        // it.
        co_await engine::Seconds(currentTimer);
        OnLoopSpawn();
        SpawnNpcSetan();
    }
}

void ManagerNpcSetanBase::StartCountdown() {
    // Two countdowns at once would lower currentTimer twice a second.
    if (isCountingDown) return;
    countdown_ = Start(Countdown());
}

engine::Routine ManagerNpcSetanBase::Countdown() {
    isCountingDown = true;
    for (int left = currentTimer; left >= 0; --left) {
        co_await engine::Seconds(1);
        --currentTimer;
    }
    isCountingDown = false;
}

}  // namespace TamrokCode
