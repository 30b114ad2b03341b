/*
 * Bakes triangles and marked volumes into a tiled Detour mesh with Recast, then answers position,
 * ray and path queries on it. Bake sorts out area types, triangle slopes and volumes, builds the
 * tiles on several threads, and joins them into one mesh on the calling thread. Queries snap their
 * points to polygons with NearestPolygon, under a filter made from an area mask, and work on from
 * the polygon references found. Those references belong to the present mesh and must not be kept
 * over a new Bake or a Clear. When there is no mesh, NearestPolygon returns 0, and that result is
 * what stops the queries built on it.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine::nav {

namespace {

// Size of the node pool given to the Detour query. A search that uses it up ends early with a
// partial path.
constexpr int kQueryNodes = 8192;
// Length of the polygon and corner buffers in the path and ray queries.
constexpr int kMaxPathPolygons = 2048;
// Six is the most corners Detour takes per polygon; with a higher value dtCreateNavMeshData
// refuses the tile.
constexpr int kVertsPerPolygon = 6;
/// Threads that build tiles at once, the baking thread included.
constexpr int kBakeThreads = 8;
/// Half extents of the box searched first for the mesh nearest to a point, metres.
constexpr Vec3 kCloseReach{2, 2, 2};

/// Keeps Recast's errors for the log, which is written from the baking thread only; timers stay off.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::vector<std::string> errors;

protected:
    // Called by Recast while a tile is being built. Each baking thread has its own context, so the
    // list needs no lock.
    void doLog(const rcLogCategory category, const char* message, const int) override {
        if (category == RC_LOG_ERROR) errors.emplace_back(message);
    }
};

// Frees a Recast object with its matching function on every way out of BuildTile, which has many
// early returns. Copying is forbidden because two owners would free the same object twice.
template <typename T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* value) : p(value) {}
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

/// The point nearest to `target` on the polygons reachable from `from` within a few metres of `near`:
/// where a path that cannot reach `target` should end.
dtPolyRef NearestReachable(const dtNavMeshQuery& query, dtPolyRef from, Vec3 near, Vec3 target,
                           const dtQueryFilter& filter, Vec3& out) {
    constexpr int kMax = 128;
    constexpr float kSearch = 4;
    dtPolyRef polys[kMax];
    int count = 0;
    dtPolyRef best = from;
    // Sets a valid answer before the search, so `out` holds a point on `from` even if the circle
    // query fails or finds nothing nearer.
    query.closestPointOnPoly(from, &target.x, &out.x, nullptr);
    if (dtStatusFailed(query.findPolysAroundCircle(from, &near.x, kSearch, &filter, polys, nullptr, nullptr,
                                                   &count, kMax)))
        return best;
    float bestDistance = glm::distance(out, target);
    for (int i = 0; i < count; ++i) {
        Vec3 point;
        if (dtStatusFailed(query.closestPointOnPoly(polys[i], &target.x, &point.x, nullptr))) continue;
        // Only a strictly nearer point replaces the best one, so on a tie `from` is kept and the
        // caller needs no second path search.
        if (float d = glm::distance(point, target); d < bestDistance) {
            bestDistance = d;
            best = polys[i];
            out = point;
        }
    }
    return best;
}

// Rounds up to a power of two: 5 gives 8, 8 stays 8, and both 0 and 1 give 1.
unsigned int NextPow2(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down, which is exact for the powers of two it is given: 8 is shifted three times before
// it reaches 0's predecessor 1, giving 3.
unsigned int Log2(unsigned int v) {
    unsigned int r = 0;
    while (v >>= 1) ++r;
    return r;
}

/// The Recast area id of an area type: plain walkable ground keeps Recast's own id.
unsigned char RecastArea(int index) {
    // Index 0 cannot be passed on as it is, because 0 is Recast's id for ground that cannot be
    // walked on. BuildTile turns the id back into 0 once the polygons exist.
    return index == 0 ? RC_WALKABLE_AREA : static_cast<unsigned char>(index);
}

// A baked-down NavVolume: `verts` holds x, y, z triples as Recast wants them, and the bounds let a
// tile skip volumes that lie elsewhere.
struct Volume {
    std::vector<float> verts;
    float minY, maxY;
    unsigned char area;
    float minX, maxX, minZ, maxZ;
};

// A tile's place in the grid and its world bounds, without the border that BuildTile adds.
struct TileJob {
    int x, z;
    float bmin[3], bmax[3];
};

/// Builds the data of one tile; nullptr when it holds no walkable polygon or the build failed.
unsigned char* BuildTile(BuildContext& ctx, const rcConfig& base, const TileJob& tile,
                         const NavBakeInput& input, const std::vector<unsigned char>& triangleAreas,
                         const std::vector<Volume>& volumes, const NavBakeSettings& settings, int& dataSize,
                         int& polygons) {
    // Works on a copy, since the base configuration is shared by all the baking threads.
    rcConfig cfg = base;
    rcVcopy(cfg.bmin, tile.bmin);
    rcVcopy(cfg.bmax, tile.bmax);
    // The border lets a tile see the ground around it, so that erosion and regions come out right
    // up to its edge and match the neighbouring tile. With 5 border cells of 0.25 m, the bounds
    // grow by 1.25 m on each side.
    const float border = cfg.borderSize * cfg.cs;
    cfg.bmin[0] -= border;
    cfg.bmin[2] -= border;
    cfg.bmax[0] += border;
    cfg.bmax[2] += border;

    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;

    std::vector<int> tris;
    std::vector<unsigned char> areas;
    const int triangleCount = static_cast<int>(input.indices.size() / 3);
    for (int t = 0; t < triangleCount; ++t) {
        const Vec3& a = input.vertices[input.indices[t * 3]];
        const Vec3& b = input.vertices[input.indices[t * 3 + 1]];
        const Vec3& c = input.vertices[input.indices[t * 3 + 2]];
        // Compares with the widened bounds, and only in the plane, since a tile covers the full
        // height. A triangle across an edge goes into each tile it touches.
        if (std::max({a.x, b.x, c.x}) < cfg.bmin[0] || std::min({a.x, b.x, c.x}) > cfg.bmax[0] ||
            std::max({a.z, b.z, c.z}) < cfg.bmin[2] || std::min({a.z, b.z, c.z}) > cfg.bmax[2])
            continue;
        // `tris` and `areas` grow together: one area entry for three indices, the layout Recast
        // reads.
        tris.insert(tris.end(), {input.indices[t * 3], input.indices[t * 3 + 1], input.indices[t * 3 + 2]});
        areas.push_back(triangleAreas[t]);
    }
    if (tris.empty()) return nullptr;
    // Vertices are passed as a bare run of floats, which relies on Vec3 being three packed floats.
    // The indices still refer to the full vertex list, so nothing has to be renumbered.
    if (!rcRasterizeTriangles(&ctx, &input.vertices[0].x, static_cast<int>(input.vertices.size()),
                              tris.data(), areas.data(), static_cast<int>(areas.size()), *solid,
                              cfg.walkableClimb))
        return nullptr;

    // The order matters: the first filter makes low obstacles such as kerbs walkable again, and
    // the next two then take away ledges and places without headroom, including among those just
    // restored.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;

    auto touches = [&](const Volume& v) {
        return v.maxX >= cfg.bmin[0] && v.minX <= cfg.bmax[0] && v.maxZ >= cfg.bmin[2] &&
               v.minZ <= cfg.bmax[2];
    };
    // Carving comes before erosion, so that agents keep their radius from what was cut out too.
    for (const Volume& v : volumes)
        if (v.area == RC_NULL_AREA && touches(v))
            rcMarkConvexPolyArea(&ctx, v.verts.data(), static_cast<int>(v.verts.size() / 3), v.minY, v.maxY,
                                 RC_NULL_AREA, *chf);
    // Pulls the walkable ground back from walls and drops by the agent's radius, so that an
    // agent's centre can go anywhere on the mesh.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    // Recast leaves unwalkable cells as they are when marking, so a typed volume cannot bring back
    // ground that was carved or eroded. Where typed volumes overlap, the later one in the list
    // wins.
    for (const Volume& v : volumes)
        if (v.area != RC_NULL_AREA && touches(v))
            rcMarkConvexPolyArea(&ctx, v.verts.data(), static_cast<int>(v.verts.size() / 3), v.minY, v.maxY,
                                 v.area, *chf);

    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return nullptr;
    if (contours->nconts == 0) return nullptr;
    Owned<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return nullptr;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *poly, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return nullptr;
    if (poly->npolys == 0) return nullptr;

    // Rasterised tops stand half a cell above the surface (see Bake); the mesh is lowered onto it.
    const float halfCell = cfg.ch * 0.5f;
    // Detail vertices are world coordinates and are moved one by one. The polygon vertices are
    // cell counts from the lower corner, so for them it is enough to lower params.bmin further
    // down.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[i * 3 + 1] -= halfCell;

    std::vector<unsigned short> flags(poly->npolys);
    for (int i = 0; i < poly->npolys; ++i) {
        // Undoes RecastArea, so the stored area is the index into the area type list. Each polygon
        // also gets one flag bit for its type, which area masks are tested against: type 3 gets
        // flag 8.
        if (poly->areas[i] == RC_WALKABLE_AREA) poly->areas[i] = 0;
        flags[i] = static_cast<unsigned short>(1u << poly->areas[i]);
    }

    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = flags.data();
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = tile.x;
    params.tileY = tile.z;
    params.tileLayer = 0;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.bmin[1] -= halfCell;
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    // On success Detour allocates the data and the caller owns it, to be released with dtFree or
    // handed to the mesh.
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        ctx.errors.push_back(fmt::format("tile {},{} has too many polygons or vertices", tile.x, tile.z));
        return nullptr;
    }
    polygons = poly->npolys;
    return data;
}

/// Puts the vertices of a tile's data on the one grid of cells from `origin`. Each tile rounds its
/// vertices from its own corner, so two tiles' copies of a shared border can lie a few micrometres
/// apart; a step that ends between them is found on neither tile and leaves an agent where it was.
void AlignToGrid(unsigned char* data, Vec3 origin, float cellSize) {
    const auto* header = reinterpret_cast<const dtMeshHeader*>(data);
    // Detour stores the vertices straight after the header, padded to four bytes.
    float* verts = reinterpret_cast<float*>(data + dtAlign4(sizeof(dtMeshHeader)));
    for (int i = 0; i < header->vertCount; ++i) {
        float* v = verts + i * 3;
        // Heights are left alone. With the origin at 0 and cells of 0.25 m, 2.9999 is 11.9996
        // cells, which rounds to 12 and gives 3.0 in both tiles.
        v[0] = origin.x + std::round((v[0] - origin.x) / cellSize) * cellSize;
        v[2] = origin.z + std::round((v[2] - origin.z) / cellSize) * cellSize;
    }
}

/// The convex hull of points in the plane, counter-clockwise, by the monotone chain.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    // The chain needs points ordered by x and then y: the first pass builds the lower side from
    // left to right, the second the upper side on the way back.
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Positive when o, a, b turn left. Points that make no clear left turn are dropped, which also
    // removes duplicates: the eight corners of an upright box fall on four places, each of them
    // twice.
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<Vec2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 1e-9f) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 1e-9f) --k;
        hull[k++] = points[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is cut off.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

void NavAreaType::Describe(Schema<NavAreaType>& schema) {
    schema.Field("name", &NavAreaType::name).Field("cost", &NavAreaType::cost);
}

void NavBakeInput::AddTriangles(const std::vector<Vec3>& moreVertices, const std::vector<int>& moreIndices) {
    // Has to be read before the vertices are appended. With 4 vertices already present, a new
    // index 2 becomes 6.
    const int offset = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), moreVertices.begin(), moreVertices.end());
    for (int i : moreIndices) indices.push_back(i + offset);
}

// Gives an upright prism around the transformed box: the hull of its corners seen from above, over
// their full height range. For a tilted box it is larger than the box itself: a unit cube turned
// 45 degrees about a horizontal axis becomes about 1.41 m high. The outline's y holds world z.
// Carving, area and label are left for the caller to fill in.
NavVolume NavBakeInput::Box(const Mat4& world, Vec3 center, Vec3 size) {
    NavVolume volume;
    std::vector<Vec2> corners;
    volume.minY = 1e30f;
    volume.maxY = -1e30f;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the sides: i = 5 is binary 101, so +x, -y, +z.
        Vec3 local = center + 0.5f * size * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        Vec3 p = Vec3(world * Vec4(local, 1));
        corners.emplace_back(p.x, p.z);
        volume.minY = std::min(volume.minY, p.y);
        volume.maxY = std::max(volume.maxY, p.y);
    }
    volume.outline = ConvexHull(std::move(corners));
    return volume;
}

float NavPath::Length() const {
    float length = 0;
    // Corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7; with fewer than two corners the length is
    // 0.
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

// One query object serves all the searches and is set up again for each baked mesh. Its node pool
// is written to even by the const path methods, so two threads must not search through the same
// NavMesh at once.
NavMesh::NavMesh() : query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {}

NavMesh::~NavMesh() {
    Clear();
}

// The tiles go with the mesh, as they were added with DT_TILE_FREE_DATA. The query is kept, so
// mesh_ being null is what marks it as unusable.
void NavMesh::Clear() {
    if (mesh_) dtFreeNavMesh(mesh_);
    mesh_ = nullptr;
    polygons_ = 0;
}

// Replaces whatever was baked before. The old mesh is gone from the start, so a false return
// leaves no mesh; settings and area types are already the new ones by then.
bool NavMesh::Bake(const NavBakeInput& input, const NavBakeSettings& settings,
                   const std::vector<NavAreaType>& areas) {
    const auto started = std::chrono::steady_clock::now();
    Clear();
    settings_ = settings;
    // "walkable" is always index 0, even if the surface does not list it. Listing it only changes
    // its cost.
    areaTypes_.assign(1, NavAreaType{"walkable", 1});
    for (const NavAreaType& area : areas) {
        if (area.name == "walkable") {
            areaTypes_[0].cost = area.cost;
        } else if (AreaIndex(area.name) >= 0) {
            log::Error("navigation bake: area type \"{}\" is listed twice", area.name);
        } else if (static_cast<int>(areaTypes_.size()) == kMaxAreaTypes) {
            log::Error("navigation bake: at most {} area types; \"{}\" is left out", kMaxAreaTypes,
                       area.name);
        } else {
            areaTypes_.push_back(area);
        }
    }
    if (input.indices.empty()) {
        log::Warn("navigation bake: no geometry to walk on");
        return false;
    }

    // Either side up walks: models and colliders do not agree on winding.
    const float walkableY = std::cos(glm::radians(settings.agentSlope));
    // One entry per triangle. Steep and degenerate ones are marked unwalkable but stay in the
    // input, so that walls still block the way. With a slope limit of 45 degrees the threshold is
    // about 0.707: a normal with a y share of 0.8 passes, one with 0.6 does not.
    std::vector<unsigned char> triangleAreas(input.indices.size() / 3);
    Vec3 lo(1e30f), hi(-1e30f);
    for (size_t t = 0; t < triangleAreas.size(); ++t) {
        const Vec3& a = input.vertices[input.indices[t * 3]];
        const Vec3& b = input.vertices[input.indices[t * 3 + 1]];
        const Vec3& c = input.vertices[input.indices[t * 3 + 2]];
        Vec3 n = glm::cross(b - a, c - a);
        float length = glm::length(n);
        triangleAreas[t] =
            length > 0 && std::abs(n.y) / length >= walkableY ? RC_WALKABLE_AREA : RC_NULL_AREA;
        lo = glm::min(glm::min(lo, a), glm::min(b, c));
        hi = glm::max(glm::max(hi, a), glm::max(b, c));
    }

    std::vector<Volume> volumes;
    for (const NavVolume& v : input.volumes) {
        // Fewer than three points enclose no area.
        if (v.outline.size() < 3) continue;
        Volume out{};
        if (v.carve) {
            out.area = RC_NULL_AREA;
        } else {
            // An unknown name drops just this volume; the ground under it keeps the type it would
            // have had.
            int index = AreaIndex(v.area);
            if (index < 0) {
                log::Error("navigation bake: {} names the area type \"{}\", which the surface does not list",
                           v.where, v.area);
                continue;
            }
            out.area = RecastArea(index);
        }
        // The ground under a volume may sit a step below its bottom.
        out.minY = v.minY - settings.agentClimb;
        out.maxY = v.maxY;
        out.minX = out.minZ = 1e30f;
        out.maxX = out.maxZ = -1e30f;
        for (Vec2 p : v.outline) {
            // The outline's y becomes world z. Recast takes the height range from minY and maxY,
            // so the y written here has no effect on the marking.
            out.verts.insert(out.verts.end(), {p.x, v.minY, p.y});
            out.minX = std::min(out.minX, p.x);
            out.maxX = std::max(out.maxX, p.x);
            out.minZ = std::min(out.minZ, p.y);
            out.maxZ = std::max(out.maxZ, p.y);
        }
        volumes.push_back(std::move(out));
    }

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Height and radius are rounded up and the climb down, so the mesh never promises more room or
    // a higher step than the settings allow. With cells 0.25 m wide and high, a height of 1.8 is 8
    // cells, a radius of 0.4 is 2, and a climb of 0.4 is 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    // Twelve metres expressed in cells, so 48 with cells of 0.25 m. The region areas below are
    // counts of cells instead and cover less ground with smaller cells.
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kVertsPerPolygon;
    cfg.tileSize = std::max(16, settings.tileCells);
    // The erosion radius and three more cells. A radius of 2 gives a border of 5, and a tile of 64
    // cells is then built 74 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;

    // Heights that are whole cells sit mid-cell, so that their rasterised tops are exactly half a cell
    // above them whatever the rounding.
    lo.y = std::floor(lo.y / cfg.ch) * cfg.ch - cfg.ch * 0.5f;
    const float tileWorld = cfg.tileSize * cfg.cs;
    // Rounded up so that the last tile covers the remainder: 100 m in tiles of 16 m is 6.25, so 7
    // tiles. At least one is kept for input without any extent along an axis.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWorld)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWorld)));

    // Tiles are built apart on several threads and added in order, so the mesh is the same however
    // the work was shared.
    struct Built {
        int x, z;
        unsigned char* data = nullptr;
        int size = 0;
        int polygons = 0;
        std::vector<std::string> errors;
    };
    std::vector<Built> tiles(static_cast<size_t>(tilesX * tilesZ));
    std::atomic<int> next{0};
    // Run by each thread until no tile is left. The atomic counter gives every index to one thread
    // only, and a thread writes just to its own entry, so the tiles need no lock; the other inputs
    // are only read.
    auto work = [&] {
        BuildContext ctx;
        for (int i = next++; i < static_cast<int>(tiles.size()); i = next++) {
            Built& out = tiles[i];
            // Tiles are numbered row by row: with 7 tiles along x, tile 15 is at x 1, z 2.
            out.x = i % tilesX;
            out.z = i / tilesX;
            TileJob tile{out.x, out.z, {lo.x + out.x * tileWorld, lo.y, lo.z + out.z * tileWorld}, {}};
            tile.bmax[0] = tile.bmin[0] + tileWorld;
            tile.bmax[1] = hi.y;
            tile.bmax[2] = tile.bmin[2] + tileWorld;
            out.data =
                BuildTile(ctx, cfg, tile, input, triangleAreas, volumes, settings, out.size, out.polygons);
            if (out.data) AlignToGrid(out.data, lo, cfg.cs);
            // Errors travel with their tile, and the context starts the next one with an empty
            // list.
            out.errors = std::move(ctx.errors);
            ctx.errors.clear();
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into one
    // thread, and starts no more threads than there are tiles.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                                   std::min(kBakeThreads, static_cast<int>(tiles.size())));
    std::vector<std::thread> workers;
    // Counts from 1 because the calling thread does a share of the work itself.
    for (int i = 1; i < threads; ++i) workers.emplace_back(work);
    work();
    // The tiles may be read only after the last worker has finished.
    for (std::thread& worker : workers) worker.join();

    std::vector<Built> built;
    int largestTile = 1;
    for (Built& tile : tiles) {
        for (const std::string& error : tile.errors) log::Error("navigation bake: {}", error);
        // A tile without data is normal over empty or unwalkable ground and is left out.
        if (!tile.data) continue;
        largestTile = std::max(largestTile, tile.polygons);
        polygons_ += tile.polygons;
        built.push_back(std::move(tile));
    }
    // For the ways out before the tiles are added; after that, the mesh owns the data it accepted.
    auto freeBuilt = [&] {
        for (Built& b : built) dtFree(b.data);
    };
    if (built.empty()) {
        log::Warn("navigation bake: nothing is walkable");
        polygons_ = 0;
        return false;
    }

    const unsigned int tileBits = Log2(NextPow2(static_cast<unsigned int>(tilesX * tilesZ)));
    const unsigned int polyBits = Log2(NextPow2(static_cast<unsigned int>(largestTile)));
    // Detour packs tile, polygon and a reuse counter into a 32-bit reference and requires at least
    // 10 bits for the counter, which leaves 22. For example, 300 tiles need 9 bits and 5000
    // polygons need 13: exactly 22, which still fits.
    if (tileBits + polyBits > 22) {
        log::Error("navigation bake: {} tiles of up to {} polygons are too many; use larger cells",
                   tilesX * tilesZ, largestTile);
        freeBuilt();
        polygons_ = 0;
        return false;
    }
    dtNavMeshParams params{};
    params.orig[0] = lo.x;
    params.orig[1] = lo.y;
    params.orig[2] = lo.z;
    params.tileWidth = params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) {
        freeBuilt();
        Clear();
        return false;
    }
    // With DT_TILE_FREE_DATA an added tile's data belongs to the mesh. A tile it rejects is still
    // owned here and is freed at once.
    for (Built& b : built)
        if (dtStatusFailed(mesh_->addTile(b.data, b.size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(b.data);
    if (dtStatusFailed(query_->init(mesh_, kQueryNodes))) {
        Clear();
        return false;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    log::Info("navigation mesh baked: {} polygons in {} tiles, {:.0f} ms", polygons_, built.size(), ms);
    return true;
}

// The position in the list is also the type's bit in a mask and the area stored in its polygons.
// Names must match exactly; -1 means not listed.
int NavMesh::AreaIndex(const std::string& name) const {
    for (size_t i = 0; i < areaTypes_.size(); ++i)
        if (areaTypes_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Types 0 and 2 give 1 + 4 = 5. Unknown names add nothing, so a list made up only of them gives 0,
// which matches no polygon; an empty list means everything.
int NavMesh::AreaMask(const std::vector<std::string>& names) const {
    if (names.empty()) return kAllAreas;
    int mask = 0;
    for (const std::string& name : names)
        if (int index = AreaIndex(name); index >= 0) mask |= 1 << index;
    return mask;
}

void NavMesh::FillFilter(int areaMask, dtQueryFilter& filter) const {
    // Polygon flags are 16 bits wide, so only the low 16 bits of the mask can match.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    for (size_t i = 0; i < areaTypes_.size(); ++i)
        filter.setAreaCost(static_cast<int>(i), areaTypes_[i].cost);
}

// Returns 0 when nothing is found, and `nearest` is to be used only with a reference other than 0.
// `reach` is the half extent of a box, so the point found can be farther away than any single
// component of it.
unsigned int NavMesh::NearestPolygon(Vec3 point, Vec3 reach, int areaMask, Vec3& nearest) const {
    if (!mesh_) return 0;
    dtQueryFilter filter;
    FillFilter(areaMask, filter);
    // Most points lie on the mesh or near it, and a wide reach holds many polygons. The close box is
    // searched first: what it finds is the answer whenever it is nearer, by the query's measure, than
    // any polygon outside that box can be. Such a polygon is farther than the box's half extent, and
    // the measure takes the climb off the height of a point over a polygon.
    const Vec3 close = glm::min(reach, kCloseReach);
    // A reach within the close box would search the same space twice, so it goes straight to the
    // full search.
    if (close != reach) {
        dtPolyRef ref = 0;
        Vec3 found;
        bool over = false;
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusSucceed(query_->findNearestPoly(&point.x, &close.x, &filter, &ref, &found.x, &over)) &&
            ref && dtStatusSucceed(mesh_->getTileAndPolyByRef(ref, &tile, &poly))) {
            const float climb = tile->header->walkableClimb;
            const Vec3 apart = point - found;
            const float height = std::max(std::abs(apart.y) - climb, 0.0f);
            const float measure = over ? height * height : glm::dot(apart, apart);
            // With a climb of 0.4, `beyond` is 2 - 0.4 = 1.6 and the limit is 2.56 squared metres.
            // A point 1 m beside the mesh measures 1 and is answered here; one 1.8 m away measures
            // 3.24 and needs the wide search.
            const float beyond = std::min({close.x, close.y, close.z}) - climb;
            if (beyond > 0 && measure < beyond * beyond) {
                nearest = found;
                return ref;
            }
        }
    }
    dtPolyRef ref = 0;
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &reach.x, &filter, &ref, &nearest.x))) return 0;
    return ref;
}

bool NavMesh::SamplePosition(Vec3 point, float maxDistance, int areaMask, Vec3& out) const {
    Vec3 nearest;
    if (!NearestPolygon(point, Vec3(maxDistance), areaMask, nearest)) return false;
    // The search covers a box, whose corners lie farther off than maxDistance. With 2 m, a point
    // found 1.5 m away along both x and z is 2.12 m off and is turned down.
    if (glm::distance(nearest, point) > maxDistance) return false;
    out = nearest;
    return true;
}

// Gives the area type's index, or -1 with no polygon in the box. Unlike SamplePosition, it makes
// no further check of the distance.
int NavMesh::AreaAt(Vec3 point, float maxDistance) const {
    Vec3 nearest;
    dtPolyRef ref = NearestPolygon(point, Vec3(maxDistance), kAllAreas, nearest);
    unsigned char area = 0;
    if (!ref || dtStatusFailed(mesh_->getPolyArea(ref, &area))) return -1;
    return area;
}

// Takes a partial path with at least one polygon and rewrites `path`, `count` and `end` so that it
// stops at the reachable point nearest to the target. Returns the last polygon, or 0 with `count`
// at 0 when no path leads there.
dtPolyRef NavMesh::PathToNearestReachable(dtPolyRef* path, int& count, int maxPath, Vec3 start, Vec3 target,
                                          int areaMask, Vec3& end) const {
    dtQueryFilter filter;
    FillFilter(areaMask, filter);
    Vec3 near;
    query_->closestPointOnPoly(path[count - 1], &target.x, &near.x, nullptr);
    dtPolyRef endRef = NearestReachable(*query_, path[count - 1], near, target, filter, end);
    // A new search is needed only if the best point is on another polygon than the one the path
    // already ends on. A result that stops short of that polygon counts as a failure.
    if (endRef != path[count - 1] && (dtStatusFailed(query_->findPath(path[0], endRef, &start.x, &end.x,
                                                                      &filter, path, &count, maxPath)) ||
                                      count == 0 || path[count - 1] != endRef)) {
        count = 0;
        return 0;
    }
    return endRef;
}

// True means that the way is blocked. A start off the mesh and a failed query count as blocked
// too, with the hit left at `from` and a distance of 0.
bool NavMesh::Raycast(Vec3 from, Vec3 to, int areaMask, NavRayHit& hit) const {
    hit = NavRayHit{from, Vec3(0), 0};
    Vec3 start;
    dtPolyRef startRef = NearestPolygon(from, kPlaceReach, areaMask, start);
    if (!startRef) return true;
    dtQueryFilter filter;
    FillFilter(areaMask, filter);
    float t = 0;
    dtPolyRef path[kMaxPathPolygons];
    int count = 0;
    if (dtStatusFailed(query_->raycast(startRef, &start.x, &to.x, &filter, &t, &hit.normal.x, path, &count,
                                       kMaxPathPolygons)))
        return true;
    // Detour sets t to a huge value when the ray reaches its end, so t up to 1 means a wall. From
    // x 0 to x 10, t = 0.4 stops at x 4.
    const bool blocked = t <= 1;
    Vec3 end = blocked ? start + (to - start) * t : to;
    float height = end.y;
    // The ray runs in the plane and ignores the ground's height, so the end is set onto the
    // surface of the last polygon crossed.
    if (count > 0 && dtStatusSucceed(query_->getPolyHeight(path[count - 1], &end.x, &height))) end.y = height;
    hit.position = end;
    // Measured from the start as moved onto the mesh, not from `from`.
    hit.distance = glm::distance(start, end);
    if (!blocked) hit.normal = Vec3(0);
    return blocked;
}

// Returns false only if neither the random draws nor the origin find mesh within the radius; `out`
// is then the origin itself.
bool NavMesh::RandomPointInSphere(Vec3 origin, float radius, int areaMask, Random& random, Vec3& out) const {
    for (int draw = 0; draw < kSphereDraws; ++draw) {
        Vec3 offset;
        // Draws from a cube and throws away what falls outside the unit ball, which keeps the
        // spread even. About 52% of the draws pass, so two tries are typical, and the number of
        // random values used varies.
        do {
            offset = Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        } while (glm::dot(offset, offset) > 1);
        Vec3 point;
        // Sampling may move the point by up to the radius again, so it could end up two radii from
        // the origin without the second test.
        if (SamplePosition(origin + offset * radius, radius, areaMask, point) &&
            glm::distance(point, origin) <= radius) {
            out = point;
            return true;
        }
    }
    if (SamplePosition(origin, radius, areaMask, out)) return true;
    out = origin;
    return false;
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to, int areaMask) const {
    NavPath result;
    Vec3 start, end;
    dtPolyRef startRef = NearestPolygon(from, kPlaceReach, areaMask, start);
    dtPolyRef endRef = NearestPolygon(to, kDestinationReach, areaMask, end);
    // Covers a missing mesh as well as points too far from it; the caller gets an empty path.
    if (!startRef || !endRef) return result;
    dtQueryFilter filter;
    FillFilter(areaMask, filter);
    std::vector<dtPolyRef> path(kMaxPathPolygons);
    int count = 0;
    if (dtStatusFailed(query_->findPath(startRef, endRef, &start.x, &end.x, &filter, path.data(), &count,
                                        kMaxPathPolygons)) ||
        count == 0)
        return result;
    // Detour succeeds even when the goal cannot be reached and then leads to the polygon nearest
    // to it, so the last polygon shows which case it is.
    result.status = path[count - 1] == endRef ? NavPathStatus::Complete : NavPathStatus::Partial;
    // `end` goes in as the target and comes back as the new end. The target is passed by value, so
    // writing to `end` does not disturb it.
    if (result.status == NavPathStatus::Partial &&
        !PathToNearestReachable(path.data(), count, kMaxPathPolygons, start, end, areaMask, end))
        return NavPath{};
    std::vector<Vec3> corners(kMaxPathPolygons);
    int cornerCount = 0;
    // Pulls the chain of polygons tight into the corner points where the way turns, with the start
    // and the end included.
    query_->findStraightPath(&start.x, &end.x, path.data(), count, &corners[0].x, nullptr, nullptr,
                             &cornerCount, kMaxPathPolygons);
    corners.resize(cornerCount);
    result.corners = std::move(corners);
    return result;
}

}  // namespace engine::nav
