/*
 * Turns the component's local box into a world-space volume that assigns an area type to ground
 * and cuts nothing out of it.
 */
#include "engine/navigation/NavArea.h"

#include "engine/scene/SceneObject.h"

namespace engine::nav {

void NavArea::Describe(Schema<NavArea>& schema) {
    schema.Field("center", &NavArea::center).Field("size", &NavArea::size).Field("area", &NavArea::area);
}

NavVolume NavArea::Volume() const {
    NavVolume volume = NavBakeInput::Box(Object().WorldMatrix(), center, size);
    volume.carve = false;
    volume.area = area;
    volume.where = DebugName();
    return volume;
}

}  // namespace engine::nav
