#pragma once

#include "engine/scene/Routine.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

class MobilJenazah;
class NgantriManager;

/// Makes a new hearse at the gate every few seconds while fewer than kMaxQueued are queued or driving
/// up to the queue.
class MobilJenazahManager : public TRSingleton<MobilJenazahManager> {
public:
    static void Describe(engine::Schema<MobilJenazahManager>& schema);
    static constexpr int kMaxQueued = 3;
    /// Seconds before the first hearse, then between attempts.
    static constexpr float kFirstSpawnDelay = 1;
    static constexpr float kSpawnInterval = 2;

    void OnEnable() override;
    void OnDisable() override;

    /// One hearse from the template at `positionSpawn` when the queue holds fewer than kMaxQueued.
    void SpawnMobilJenazah();
    /// The head hearse once it has arrived, else nothing.
    MobilJenazah* GetFirstQueueChasierMobilJenazah() const;
    bool GetMobilJenazahFirstQueueArrived() const;
    /// Tells the graveyard hub which hearse now waits at the head.
    void InvokeOnMobilJenazahArrived();

    engine::Ref<MobilJenazah> mobilJenazahTemplate;
    engine::Ref<engine::SceneObject> positionSpawn;
    engine::Ref<engine::SceneObject> parentTransform;
    engine::Ref<NgantriManager> ngantriManager;

private:
    engine::Routine SpawnLoop();

    engine::Subscription arrivals_;
    engine::Task spawning_;
};

}  // namespace TamrokCode
