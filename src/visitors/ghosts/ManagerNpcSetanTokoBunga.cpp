/*
 * Runs the base's timed loop from the start and adds no spawn condition of its own. The loop calls
 * the two log hooks around each wait, and HandOver equips each ghost made.
 */
#include "visitors/ghosts/ManagerNpcSetanTokoBunga.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "visitors/ghosts/NpcSetanTokoBunga.h"

namespace TamrokCode {

void ManagerNpcSetanTokoBunga::Describe(engine::Schema<ManagerNpcSetanTokoBunga>& schema) {
    schema.Base<ManagerNpcSetanBase>().Field("posisiSetanMenggangguTokoBunga",
                                             &ManagerNpcSetanTokoBunga::posisiSetanMenggangguTokoBunga);
}

void ManagerNpcSetanTokoBunga::OnStart() {
    CallTaskSpawnNpcSetan();
}

void ManagerNpcSetanTokoBunga::OnLoopWait() {
    engine::log::Info("Start Spawn npc setannnnnnnnnnnnnnnn");
}

// Logged before the attempt, so the message appears even when no ghost is made.
void ManagerNpcSetanTokoBunga::OnLoopSpawn() {
    engine::log::Info("Spawn npc setannnnnnnnnnnnnnnn");
}

void ManagerNpcSetanTokoBunga::HandOver(engine::SceneObject& ghost) {
    NpcSetanTokoBunga* setan = ghost.GetComponent<NpcSetanTokoBunga>();
    // A template without this component still yields a ghost, only without the points.
    if (!setan) return;
    setan->managerSetanTokoBunga = this;
    setan->posisiDatang = posisiSetanDatang;
    setan->posisiMenggangguTokoBunga = posisiSetanMenggangguTokoBunga;
    setan->posisiPulangKabur = posisiSetanPulangKabur;
}

}  // namespace TamrokCode
