/*
 * Registers the box with the running Navigation while enabled and hands it over as a world-space
 * volume, for the bake or for the crowd.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"

namespace engine::nav {

void NavObstacle::Describe(Schema<NavObstacle>& schema) {
    schema.Field("center", &NavObstacle::center)
        .Field("size", &NavObstacle::size)
        .Field("carve", &NavObstacle::carve);
}

void NavObstacle::OnEnable() {
    if (auto* navigation = Navigation::Current()) navigation->Add(*this);
}

void NavObstacle::OnDisable() {
    if (auto* navigation = Navigation::Current()) navigation->Remove(*this);
}

NavVolume NavObstacle::Volume() const {
    // Built anew from the world matrix on each call, so it follows the object.
    NavVolume volume = NavBakeInput::Box(Object().WorldMatrix(), center, size);
    volume.carve = true;
    volume.where = DebugName();
    return volume;
}

}  // namespace engine::nav
