/*
 * Enters the flower components into the engine's shared type registry, each under a text name
 * equal to its class name.
 */
#include "visitors/flowers/FlowerTypes.h"

#include "engine/scene/Schema.h"
#include "visitors/flowers/BungaEnvironment.h"
#include "visitors/flowers/BushPetikBungaManager.h"
#include "visitors/flowers/NaruhBungaSpawn.h"
#include "visitors/flowers/ObjectPetikBunga.h"
#include "visitors/flowers/SlotBungaEnvironment.h"

namespace TamrokCode {

void RegisterFlowerTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<ObjectPetikBunga>("ObjectPetikBunga");
    // Declared in SlotBungaEnvironment.h next to the bush, which is why the panel has no include
    // of its own.
    registry.Register<PanelBungaEnvironment>("PanelBungaEnvironment");
    registry.Register<SlotBungaEnvironment>("SlotBungaEnvironment");
    registry.Register<BushPetikBungaManager>("BushPetikBungaManager");
    registry.Register<BungaEnvironment>("BungaEnvironment");
    registry.Register<NaruhBungaSpawn>("NaruhBungaSpawn");
}

}  // namespace TamrokCode
