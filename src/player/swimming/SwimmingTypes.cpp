/*
 * Registers five swimming components with the engine's type registry, each under a string equal to
 * its class name; a further component needs its own line here to be registered along with them.
 */
#include "player/swimming/SwimmingTypes.h"

#include "player/swimming/PlayerSwimMovement.h"
#include "player/swimming/PlayerSwimmingNormal.h"
#include "player/swimming/SwimCallVfx.h"
#include "player/swimming/SwimmingAnimation.h"
#include "player/swimming/SwimmingSurface.h"

namespace TamrokCode::Player {

void RegisterSwimmingTypes() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<SwimmingSurface>("SwimmingSurface");
    registry.Register<SwimmingAnimation>("SwimmingAnimation");
    registry.Register<SwimCallVfx>("SwimCallVfx");
    registry.Register<PlayerSwimmingNormal>("PlayerSwimmingNormal");
    registry.Register<PlayerSwimMovement>("PlayerSwimMovement");
}

}  // namespace TamrokCode::Player
