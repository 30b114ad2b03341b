#pragma once
// The walkable surface of a scene: baked from triangles and volumes into tiles of convex polygons, then
// queried for nearest points, paths, rays along the surface and random points. Each polygon has an
// area type ("walkable", "road", "grass", ...) with a cost; a query or an agent walks only on the areas
// in its mask, bit i standing for the i-th area type.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Schema.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {
class Random;
}

namespace engine::nav {

/// Every area type.
inline constexpr int kAllAreas = -1;
/// Area types a mesh can tell apart; the first is always "walkable".
inline constexpr int kMaxAreaTypes = 16;
/// Half extents of the box searched for the mesh under an agent or the start of a path, metres.
inline constexpr Vec3 kPlaceReach{1.5f, 2.5f, 1.5f};
/// Half extents of the box searched for the mesh nearest to a destination, metres.
inline constexpr Vec3 kDestinationReach{8, 8, 8};
/// Points a random point in a sphere draws before falling back to the mesh point nearest its centre.
inline constexpr int kSphereDraws = 16;

/// How a mesh is baked: the size and reach of the agents it is baked for and the voxel size.
struct NavBakeSettings {
    float agentRadius = 0.4f;  ///< Metres kept free between a wall and an agent's centre.
    float agentHeight = 1.8f;  ///< Lowest headroom walked under, metres.
    float agentClimb = 0.4f;   ///< Highest step walked up, metres.
    float agentSlope = 45;     ///< Steepest walkable slope, degrees.
    float cellSize = 0.2f;     ///< Horizontal voxel edge, metres.
    float cellHeight = 0.1f;   ///< Vertical voxel edge, metres.
    int tileCells = 128;       ///< Tile edge in cells.
};

/// An area type and the cost of walking a metre of it (1 for plain ground).
struct NavAreaType {
    static void Describe(Schema<NavAreaType>& schema);
    std::string name;
    float cost = 1;
};

/// A convex prism that is cut out of the mesh (`carve`) or marks the ground inside it as `area`.
struct NavVolume {
    std::vector<Vec2> outline;  ///< Convex, in world X and Z.
    float minY = 0;
    float maxY = 0;
    bool carve = true;
    std::string area;
    std::string where;  ///< The object it came from, for messages.
};

/// What a mesh is baked from: world-space triangles (either side up walks) and volumes.
struct NavBakeInput {
    std::vector<Vec3> vertices;
    std::vector<int> indices;  ///< Three per triangle.
    std::vector<NavVolume> volumes;

    void AddTriangles(const std::vector<Vec3>& moreVertices, const std::vector<int>& moreIndices);
    /// A box of full edge lengths `size` around `center` in the space of `world`.
    static NavVolume Box(const Mat4& world, Vec3 center, Vec3 size);
};

enum class NavPathStatus {
    Complete,  ///< Reaches the destination.
    Partial,   ///< The destination cannot be reached: ends at the nearest reachable point.
    Invalid,   ///< No path: an end is off the mesh.
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// The start, the turns and the end, on the mesh.
    std::vector<Vec3> corners;
    float Length() const;
};

struct NavRayHit {
    Vec3 position{0};  ///< Where the ray stopped: at the wall, or at its end.
    Vec3 normal{0};    ///< The wall's normal in the ground plane; zero when nothing was hit.
    float distance = 0;
};

class NavMesh {
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The mesh of the running navigation, or nullptr when none is baked.
    static const NavMesh* Current();

    /// Replaces the mesh with one baked from `input`. `areas` are the area types after "walkable"; a
    /// volume naming another area is reported and left out. False, with the reason logged, when the
    /// bake fails; the mesh is then empty.
    bool Bake(const NavBakeInput& input, const NavBakeSettings& settings,
              const std::vector<NavAreaType>& areas);
    void Clear();
    bool IsBaked() const { return mesh_ != nullptr; }
    int PolygonCount() const { return polygons_; }
    const NavBakeSettings& Settings() const { return settings_; }

    /// The index of the area type `name`, or -1.
    int AreaIndex(const std::string& name) const;
    /// The mask of the named area types; kAllAreas when `names` is empty. Unknown names are left out.
    int AreaMask(const std::vector<std::string>& names) const;
    const std::vector<NavAreaType>& AreaTypes() const { return areaTypes_; }

    /// The nearest point of the mesh within `maxDistance` of `point`, on the areas of `areaMask`.
    bool SamplePosition(Vec3 point, float maxDistance, int areaMask, Vec3& out) const;
    /// The area type of the mesh nearest to `point` within `maxDistance`, or -1.
    int AreaAt(Vec3 point, float maxDistance) const;
    /// Walks along the surface from the mesh point below `from` towards `to`; true when a wall (or an
    /// area outside the mask) stops it before `to`. The hit is filled either way.
    bool Raycast(Vec3 from, Vec3 to, int areaMask, NavRayHit& hit) const;
    /// A mesh point within `radius` of `origin`: a point drawn uniformly in that sphere and moved to the
    /// nearest mesh point, drawn again when that lies outside the sphere (as a point inside an obstacle
    /// can); after `kSphereDraws` misses, the mesh point nearest to `origin`. `origin` itself, and
    /// false, when there is none within `radius`.
    bool RandomPointInSphere(Vec3 origin, float radius, int areaMask, Random& random, Vec3& out) const;
    /// The shortest path between the mesh points nearest to `from` and `to`.
    NavPath CalculatePath(Vec3 from, Vec3 to, int areaMask) const;

    // For the agents' crowd.
    dtNavMesh* Detour() const { return mesh_; }
    dtNavMeshQuery& Query() const { return *query_; }
    /// The query filter of an area mask, with the area costs.
    void FillFilter(int areaMask, dtQueryFilter& filter) const;
    /// Ends a path that cannot reach `target` at the reachable point nearest to it instead: `path` (of
    /// `count` polygons, room for `maxPath`) is replaced by the path from `start` to that point, `end`.
    /// Returns its polygon, or 0 (and `count` 0) when that fails.
    unsigned int PathToNearestReachable(unsigned int* path, int& count, int maxPath, Vec3 start, Vec3 target,
                                        int areaMask, Vec3& end) const;
    /// The nearest polygon within the box of half extents `reach`; 0 when there is none.
    unsigned int NearestPolygon(Vec3 point, Vec3 reach, int areaMask, Vec3& nearest) const;

private:
    dtNavMesh* mesh_ = nullptr;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    std::vector<NavAreaType> areaTypes_;
    NavBakeSettings settings_;
    int polygons_ = 0;
};

}  // namespace engine::nav
