#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine::nav {

/// A box that agents do not walk through. A carving one is cut out of the mesh when the mesh is baked
/// (agents keep their radius from it); one that does not carve is avoided by agents like an agent
/// standing where the obstacle stands, wherever it moves.
class NavObstacle : public Component {
public:
    static void Describe(Schema<NavObstacle>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// The box's centre in the object's local space and its full edge lengths, metres.
    Vec3 center{0};
    Vec3 size{1};
    bool carve = true;

    /// The box in world space as it stands now.
    NavVolume Volume() const;

private:
    friend class Navigation;
    int crowdIndex_ = -1;
    Vec3 placedAt_{0};
};

}  // namespace engine::nav
