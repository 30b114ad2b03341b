/*
 * Enters the navigation types in the registry that TypeRegistry::Get returns, each under a string
 * key spelled like its class; the key is a separate literal, so renaming a class does not change
 * it.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavRangeSensor.h"

namespace engine::nav {

void RegisterNavigationTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<NavAreaType>("NavAreaType");
    registry.Register<NavMeshSurface>("NavMeshSurface");
    registry.Register<NavAgent>("NavAgent");
    registry.Register<NavObstacle>("NavObstacle");
    registry.Register<NavArea>("NavArea");
    registry.Register<NavRangeSensor>("NavRangeSensor");
}

}  // namespace engine::nav
