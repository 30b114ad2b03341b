#pragma once

#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine::nav {

/// Bakes the scene's navigation mesh once the scene has been built: from the solid static colliders on
/// the layers of `layerMask`, cut by the carving obstacles and marked by the area volumes. One per
/// scene; the mesh goes when the surface does.
class NavMeshSurface : public Component {
public:
    static void Describe(Schema<NavMeshSurface>& schema);
    void OnEnable() override;
    void OnDisable() override;

    float agentRadius = 0.4f;  ///< Metres kept free between a wall and an agent's centre.
    float agentHeight = 1.8f;  ///< Lowest headroom walked under, metres.
    float agentClimb = 0.4f;   ///< Highest step walked up, metres.
    float agentSlope = 45;     ///< Steepest walkable slope, degrees.
    float cellSize = 0.2f;     ///< Horizontal voxel edge, metres: smaller is finer and slower.
    float cellHeight = 0.1f;
    int tileCells = 128;
    /// Bit i takes in colliders on layer i; -1: all.
    int layerMask = -1;
    /// The area types besides "walkable" (cost 1 unless listed here too).
    std::vector<NavAreaType> areas;
    bool bakeOnLoad = true;

    /// Bakes the mesh again from the scene as it stands now; agents keep their destinations.
    void Bake();
    NavBakeSettings Settings() const;
    int PolygonCount() const;
};

}  // namespace engine::nav
