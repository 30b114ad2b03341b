#pragma once

#include <string>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine::nav {

/// A box that marks the walkable ground inside it as an area type of the surface (a road, grass,
/// water), read when the mesh is baked. Agents walk only on the areas of their mask, and prefer cheap
/// ones.
class NavArea : public Component {
public:
    static void Describe(Schema<NavArea>& schema);

    /// The box's centre in the object's local space and its full edge lengths, metres.
    Vec3 center{0};
    Vec3 size{1};
    std::string area = "walkable";

    /// The box in world space as it stands now.
    NavVolume Volume() const;
};

}  // namespace engine::nav
