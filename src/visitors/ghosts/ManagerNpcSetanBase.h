#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "graveyard/hearse/MobilJenazah.h"

namespace TamrokCode {

class QuestDataSO;

/// What both ghost spawners share: the ghost templates, where ghosts appear and the points handed to
/// each, the cap on ghosts alive, one spawn attempt, and the optional timed loop with its countdown.
class ManagerNpcSetanBase : public engine::Component {
public:
    static void Describe(engine::Schema<ManagerNpcSetanBase>& schema);

    /// One attempt: nothing while spawning is not allowed (`CanSpawn`); otherwise a template drawn at
    /// random is made under `parentSpawnTransform` at `positionSpawn`, unless `maxSpawnNpc` ghosts are
    /// alive, and is handed this spawner and its points. Returns the ghost made, or nothing.
    engine::SceneObject* SpawnNpcSetan();
    /// Starts (or restarts) the loop: wait a whole number of seconds drawn from `spawnRate` (its upper
    /// end excluded), one attempt, again.
    void CallTaskSpawnNpcSetan();
    /// Counts `currentTimer` down once a second while the loop's wait runs; nothing if already counting.
    void StartCountdown();
    /// A ghost that is going leaves the list of those alive.
    void RemoveFromList(const engine::SceneObject& ghost);
    /// Ghosts alive.
    int JumlahSetanDiScene() const;

    bool isSpawnerActive = true;
    /// Ghosts appear only once this quest is completed (the tutorial is over); none: from the start.
    engine::AssetRef<QuestDataSO> questRequiredToSpawn;
    /// Inactive ghost objects to copy, one drawn per spawn.
    std::vector<engine::Ref<engine::SceneObject>> templateNpcObstacle;
    engine::Ref<engine::SceneObject> positionSpawn;
    engine::Ref<engine::SceneObject> parentSpawnTransform;
    engine::Ref<engine::SceneObject> posisiSetanDatang;
    engine::Ref<engine::SceneObject> posisiSetanPulangKabur;
    /// The plot's place in the registry's list.
    int managerIndex = 0;
    /// Seconds of the loop's current wait.
    int currentTimer = 0;
    /// Whole seconds, the loop's waits are drawn from min to max - 1.
    SecondsRange spawnRate{5, 200};
    int maxSpawnNpc = 4;
    std::vector<engine::Ref<engine::SceneObject>> listCurrentSpawnNpc;
    bool isCountingDown = false;

protected:
    /// Spawning is on and the required quest, if any, completed.
    virtual bool CanSpawn() const;
    /// Gives the new ghost this spawner and the points.
    virtual void HandOver(engine::SceneObject& ghost) = 0;
    /// Told before and after each wait of the loop.
    virtual void OnLoopWait() {}
    virtual void OnLoopSpawn() {}

private:
    engine::Routine TaskSpawnNpcSetan();
    engine::Routine Countdown();

    /// The loop and the countdown.
    engine::Task ctsTaskSpawnNpc;
    engine::Task countdown_;
};

}  // namespace TamrokCode
