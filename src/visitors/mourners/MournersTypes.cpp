/*
 * Enters the mourner types in the shared type registry, each under a string equal to its class
 * name.
 */
#include "visitors/mourners/MournersTypes.h"

#include "engine/scene/Schema.h"
#include "visitors/mourners/AIPelayat.h"
#include "visitors/mourners/NpcPelayat.h"
#include "visitors/mourners/NpcPelayatManager.h"
#include "visitors/mourners/PelayatManager.h"

namespace TamrokCode {

void RegisterMournersTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<IdlePelayat_AIState>("IdlePelayat_AIState");
    registry.Register<MoveToTarget_Pelayat>("MoveToTarget_Pelayat");
    registry.Register<Jiarah_AIState>("Jiarah_AIState");
    registry.Register<PickPointAndIdle_AIState>("PickPointAndIdle_AIState");
    registry.Register<AIPelayat>("AIPelayat");
    registry.Register<PelayatManager>("PelayatManager");
    registry.Register<NpcPelayatAnimation>("NpcPelayatAnimation");
    // The states an NpcPelayat moves through are absent here because it holds them as its own
    // members, whereas the AI states above are registered as types of their own.
    registry.Register<NpcPelayat>("NpcPelayat");
    registry.Register<NpcPelayatManager>("NpcPelayatManager");
}

}  // namespace TamrokCode
