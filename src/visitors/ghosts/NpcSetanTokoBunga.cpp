/*
 * Registers the stall ghost's own fields and gives the shared base its spawner. Spawner is defined
 * here because converting the manager to its base pointer needs the full class, which the header
 * only forward-declares.
 */
#include "visitors/ghosts/NpcSetanTokoBunga.h"

#include "visitors/ghosts/ManagerNpcSetanTokoBunga.h"

namespace TamrokCode {

void NpcSetanTokoBunga::Describe(engine::Schema<NpcSetanTokoBunga>& schema) {
    schema.Base<NpcSetanBase<NpcSetanTokoBunga>>()
        .Field("managerSetanTokoBunga", &NpcSetanTokoBunga::managerSetanTokoBunga)
        .Field("posisiMenggangguTokoBunga", &NpcSetanTokoBunga::posisiMenggangguTokoBunga)
        .Operation("KenaLemparBawang", &NpcSetanTokoBunga::KenaLemparBawang);
}

ManagerNpcSetanBase* NpcSetanTokoBunga::Spawner() const {
    return managerSetanTokoBunga.Get();
}

}  // namespace TamrokCode
