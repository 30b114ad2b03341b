/*
 * Ties type names to their classes in the engine's type registry.
 */
#include "graveyard/registry/RegistryTypes.h"

#include "engine/scene/Schema.h"
#include "graveyard/registry/IdlePointArea.h"
#include "graveyard/registry/Idle_AIState.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/registry/MoveToTarget_AIState.h"
#include "graveyard/registry/NPCPatrol.h"
#include "graveyard/registry/RadiusScanner.h"

namespace TamrokCode {

void RegisterRegistryTypes() {
    auto& registry = engine::TypeRegistry::Get();
    // The string is the key under which the type is registered. Renaming a class does not change
    // it, and changing it affects whatever refers to the type by that name.
    registry.Register<KuburanManager>("KuburanManager");
    registry.Register<LahanChunk>("LahanChunk");
    registry.Register<Idle_AIState>("Idle_AIState");
    // Has no include named after it; its declaration comes in through one of the headers above.
    registry.Register<FollowPoint_AIState>("FollowPoint_AIState");
    registry.Register<MoveToTarget_AIState>("MoveToTarget_AIState");
    registry.Register<IdlePointArea>("IdlePointArea");
    registry.Register<NPCPatrol>("NPCPatrol");
    registry.Register<RadiusScanner>("RadiusScanner");
}

}  // namespace TamrokCode
