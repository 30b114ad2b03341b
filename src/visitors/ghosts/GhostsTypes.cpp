/*
 * Enters the ghost components and their spawners into the engine's shared type registry, each
 * under its class name.
 */
#include "visitors/ghosts/GhostsTypes.h"

#include "engine/scene/Schema.h"
#include "visitors/ghosts/ManagerNpcSetan.h"
#include "visitors/ghosts/ManagerNpcSetanTokoBunga.h"
#include "visitors/ghosts/NpcSetan.h"
#include "visitors/ghosts/NpcSetanAnimation.h"
#include "visitors/ghosts/NpcSetanTokoBunga.h"

namespace TamrokCode {

void RegisterGhostsTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<NpcSetanAnimation>("NpcSetanAnimation");
    registry.Register<NpcSetan>("NpcSetan");
    registry.Register<NpcSetanTokoBunga>("NpcSetanTokoBunga");
    // ManagerNpcSetanBase is abstract and cannot be made itself; both spawners take in its fields
    // through schema.Base in their own Describe.
    registry.Register<ManagerNpcSetan>("ManagerNpcSetan");
    registry.Register<ManagerNpcSetanTokoBunga>("ManagerNpcSetanTokoBunga");
}

}  // namespace TamrokCode
