/*
 * Enters the five litter components in the engine's type registry, each under a string equal to
 * its class name; the string is written separately, so renaming a class does not change its
 * registered name.
 */
#include "graveyard/litter/LitterTypes.h"

#include "engine/scene/Schema.h"
#include "graveyard/litter/InteractableRubbish.h"
#include "graveyard/litter/RubbishManager.h"
#include "graveyard/litter/RubbishSpawner.h"
#include "graveyard/litter/SpawnArea.h"

namespace TamrokCode {

void RegisterLitterTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<InteractableRubbish>("InteractableRubbish");
    registry.Register<SpawnArea>("SpawnArea");
    registry.Register<RubbishSpawnArea>("RubbishSpawnArea");
    registry.Register<RubbishSpawner>("RubbishSpawner");
    registry.Register<RubbishManager>("RubbishManager");
}

}  // namespace TamrokCode
