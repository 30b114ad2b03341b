#pragma once

#include "visitors/ghosts/ManagerNpcSetanBase.h"

namespace TamrokCode {

/// The flower stall's ghost spawner: from its start it runs the timed loop, one attempt after each wait
/// drawn from `spawnRate`, whether or not any plot is unlocked.
class ManagerNpcSetanTokoBunga : public ManagerNpcSetanBase {
public:
    static void Describe(engine::Schema<ManagerNpcSetanTokoBunga>& schema);
    void OnStart() override;

    engine::Ref<engine::SceneObject> posisiSetanMenggangguTokoBunga;

protected:
    void HandOver(engine::SceneObject& ghost) override;
    void OnLoopWait() override;
    void OnLoopSpawn() override;
};

}  // namespace TamrokCode
