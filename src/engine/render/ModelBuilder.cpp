/*
 * Turns shape descriptions into one flat-shaded triangle mesh. Add makes the shape's polygons
 * around its own origin, places every repeated and mirrored copy, and passes each polygon to
 * AddPolygon, which cleans it and cuts it into a fan of triangles. Finish hands over the collected
 * mesh and empties the builder. Throughout, polygons wind counter-clockwise seen from outside,
 * because normals come from the winding. CoarseShape and MiddleShape only rewrite a description,
 * so simpler versions take the same path.
 */
#include "engine/render/ModelBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Error.h"

namespace engine::render {

namespace {

using Polygon = std::vector<Vec3>;
using Polygons = std::vector<Polygon>;

constexpr float kGroundShadeHeight = 0.4f;
constexpr float kGroundShadeDarkest = 0.62f;
// Upper limit on the segments a description can ask for, which bounds the vertices of one round
// shape.
constexpr int kMaxSegments = 64;

/// Newell's normal: robust for non-planar or nearly degenerate polygons; length is twice the area.
Vec3 NewellNormal(const Polygon& polygon) {
    Vec3 n{0};
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec3 a = polygon[i];
        Vec3 b = polygon[(i + 1) % polygon.size()];
        n += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    return n;
}

// The average of the corners, which must not be empty.
Vec3 Centroid(const Polygon& polygon) {
    Vec3 sum{0};
    for (Vec3 p : polygon) sum += p;
    return sum / static_cast<float>(polygon.size());
}

/// Winds every polygon of a convex shape around the origin so that it faces away from the origin.
void OrientOutward(Polygons& polygons) {
    for (Polygon& polygon : polygons) {
        // For a convex shape around the origin, an outward normal points the same way as the
        // face's centre. A negative dot product means the face is inside out.
        if (glm::dot(NewellNormal(polygon), Centroid(polygon)) < 0.0f)
            std::reverse(polygon.begin(), polygon.end());
    }
}

/// Drops points that repeat their predecessor (collapsed poles and tips).
Polygon WithoutRepeats(const Polygon& polygon) {
    // A quad at a sphere's pole has two corners in one place and comes out as a triangle. Only
    // neighbours are compared, and then the last point with the first.
    Polygon result;
    for (Vec3 p : polygon) {
        if (result.empty() || glm::distance(result.back(), p) > 1e-6f) result.push_back(p);
    }
    while (result.size() > 1 && glm::distance(result.front(), result.back()) <= 1e-6f) result.pop_back();
    return result;
}

Polygons BoxPolygons(Vec3 size, float bevel) {
    Vec3 half = size * 0.5f;
    // Stopping at 0.49 of the shortest side keeps a sliver of each flat face: a unit box with
    // bevel 0.8 gets 0.49.
    float b = glm::clamp(bevel, 0.0f, 0.49f * std::min({size.x, size.y, size.z}));
    // Corner (sx, sy, sz) splits into one point per axis, each lying on that axis' face.
    auto point = [&](Vec3 s, int axis) {
        // For a unit box with bevel 0.1, corner (1, 1, 1) gives (0.5, 0.4, 0.4) for the x face,
        // (0.4, 0.5, 0.4) for y and (0.4, 0.4, 0.5) for z.
        Vec3 p = s * (half - Vec3{b});
        p[axis] = s[axis] * half[axis];
        return p;
    };
    Polygons polygons;
    const std::array<Vec2, 4> ring{Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            Polygon face;
            for (Vec2 r : ring) {
                Vec3 corner{0};
                corner[axis] = s;
                corner[u] = r.x;
                corner[v] = r.y;
                face.push_back(point(corner, axis));
            }
            polygons.push_back(face);
        }
    }
    // Without a bevel the three points of a corner coincide, so the strips and corner triangles
    // below would have no area.
    if (b <= 0.0f) return polygons;
    // One strip for each of the 12 edges, joining the faces of axes `a` and `c` and running along
    // `third`.
    for (int a = 0; a < 3; ++a) {
        int c = (a + 1) % 3, third = (a + 2) % 3;
        for (float sa : {-1.0f, 1.0f}) {
            for (float sc : {-1.0f, 1.0f}) {
                Vec3 low{0}, high{0};
                low[a] = high[a] = sa;
                low[c] = high[c] = sc;
                low[third] = -1;
                high[third] = 1;
                polygons.push_back({point(low, a), point(high, a), point(high, c), point(low, c)});
            }
        }
    }
    // One triangle closes each of the 8 corners. The winding is left to OrientOutward.
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            for (float sz : {-1.0f, 1.0f}) {
                Vec3 s{sx, sy, sz};
                polygons.push_back({point(s, 0), point(s, 1), point(s, 2)});
            }
        }
    }
    return polygons;
}

/// Point on an upright ellipse of radii (rx, rz) at angle index i of n; the first side faces -Z.
Vec3 RingPoint(int i, int n, Vec2 radius, float y) {
    // The half step puts a side, not a corner, toward -Z. With n = 4 the corners lie at -45, 45,
    // 135 and 225 degrees, so a four-sided cylinder of width 1 has corners at x = ±0.354.
    float angle =
        glm::two_pi<float>() * (static_cast<float>(i) + 0.5f) / static_cast<float>(n) - glm::half_pi<float>();
    return {std::cos(angle) * radius.x, y, std::sin(angle) * radius.y};
}

Polygons CylinderPolygons(Vec3 size, int segments, float topScale) {
    Vec2 radius{size.x * 0.5f, size.z * 0.5f};
    float half = size.y * 0.5f;
    // A negative scale counts as 0, a pointed tip; above 1 the top is wider than the bottom.
    float top = std::max(topScale, 0.0f);
    Polygons polygons;
    Polygon bottomCap, topCap;
    for (int i = 0; i < segments; ++i) {
        Vec3 b0 = RingPoint(i, segments, radius, -half), b1 = RingPoint(i + 1, segments, radius, -half);
        Vec3 t0 = RingPoint(i, segments, radius * top, half),
             t1 = RingPoint(i + 1, segments, radius * top, half);
        polygons.push_back({b0, b1, t1, t0});
        bottomCap.push_back(b0);
        topCap.push_back(t0);
    }
    polygons.push_back(bottomCap);
    // With a pointed top the cap would be a single point. The side quads also lose a corner there
    // and become triangles in AddPolygon.
    if (top > 0.0f) polygons.push_back(topCap);
    return polygons;
}

Polygons SpherePolygons(Vec3 size, int segments) {
    // Rings run from the top pole to the bottom one. 12 segments give 6 rings, and 3 segments
    // still give 2.
    int rings = std::max(2, segments / 2);
    Vec3 radius = size * 0.5f;
    auto point = [&](int i, int j) {
        float polar = glm::pi<float>() * static_cast<float>(j) / static_cast<float>(rings);
        // The sine of pi in floats is not exactly zero, so points at the lower pole differ
        // slightly; WithoutRepeats merges them by distance.
        Vec3 ring = RingPoint(i, segments, Vec2{radius.x, radius.z}, 0.0f) * std::sin(polar);
        return Vec3{ring.x, std::cos(polar) * radius.y, ring.z};
    };
    Polygons polygons;
    for (int j = 0; j < rings; ++j) {
        for (int i = 0; i < segments; ++i) {
            polygons.push_back({point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)});
        }
    }
    return polygons;
}

// The order of the profile decides the facing: a stretch that rises faces away from the axis, one
// that falls faces toward it. Profile x is a radius, so x = 0.5 with size 1 is 1 across.
Polygons LathePolygons(const std::vector<Vec2>& profile, int segments, Vec3 size) {
    auto point = [&](size_t k, int i) {
        Vec2 radius{profile[k].x * size.x, profile[k].x * size.z};
        Vec3 ring = RingPoint(i, segments, radius, profile[k].y * size.y);
        return ring;
    };
    Polygons polygons;
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        for (int i = 0; i < segments; ++i) {
            polygons.push_back({point(k, i), point(k + 1, i), point(k + 1, i + 1), point(k, i + 1)});
        }
    }
    // End caps face away from the profile's other end.
    auto addCap = [&](size_t k, float facing) {
        // An end on the axis is closed already, and ends at equal height give no direction for a
        // cap to face.
        if (profile[k].x <= 0.0f || facing == 0.0f) return;
        Polygon cap;
        for (int i = 0; i < segments; ++i) cap.push_back(point(k, i));
        if (NewellNormal(cap).y * facing < 0.0f) std::reverse(cap.begin(), cap.end());
        polygons.push_back(cap);
    };
    // For a profile drawn upward, the first cap faces down and the last one up; drawn downward,
    // the reverse.
    float rise = profile.back().y - profile.front().y;
    addCap(0, -rise);
    addCap(profile.size() - 1, rise);
    return polygons;
}

// Positive for a counter-clockwise outline: the unit square (0,0), (1,0), (1,1), (0,1) gives 1,
// and the same points reversed give -1.
float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Twice the signed area of the triangle: positive when c lies to the left of the line from a to b.
float Cross2(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Needs a counter-clockwise triangle. Points on the border count as inside, so a corner
    // touching a candidate ear blocks it.
    return Cross2(a, b, p) >= 0.0f && Cross2(b, c, p) >= 0.0f && Cross2(c, a, p) >= 0.0f;
}

/// Ear clipping of a counter-clockwise simple polygon into counter-clockwise triangles.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<size_t> remaining(outline.size());
    for (size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    std::vector<std::array<size_t, 3>> triangles;
    size_t guard = 0;
    // Each pass cuts off one corner, so an outline of n points gives n - 2 triangles. The guard
    // bounds the passes whatever the input.
    while (remaining.size() > 3 && guard++ < outline.size() * outline.size()) {
        size_t n = remaining.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            size_t a = remaining[(i + n - 1) % n], b = remaining[i], c = remaining[(i + 1) % n];
            // A corner that bends inward or lies on a straight line is no ear.
            if (Cross2(outline[a], outline[b], outline[c]) <= 0.0f) continue;
            bool empty = std::none_of(remaining.begin(), remaining.end(), [&](size_t k) {
                return k != a && k != b && k != c &&
                       InTriangle(outline[k], outline[a], outline[b], outline[c]);
            });
            if (!empty) continue;
            triangles.push_back({a, b, c});
            remaining.erase(remaining.begin() + static_cast<ptrdiff_t>(i));
            clipped = true;
        }
        // No ear was found, as can happen when an outline crosses itself: the triangles found so
        // far are returned and the rest stays open.
        if (!clipped) break;
    }
    if (remaining.size() == 3) triangles.push_back({remaining[0], remaining[1], remaining[2]});
    return triangles;
}

// Takes the outline by value because it is scaled and perhaps reversed here.
Polygons ExtrusionPolygons(std::vector<Vec2> outline, float depth, Vec3 size) {
    for (Vec2& p : outline) p *= Vec2{size.x, size.y};
    // Triangulate and the side walls both expect a counter-clockwise outline, so either drawing
    // direction is accepted.
    if (SignedArea(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    float half = depth * size.z * 0.5f;
    Polygons polygons;
    for (const auto& t : Triangulate(outline)) {
        Vec2 a = outline[t[0]], b = outline[t[1]], c = outline[t[2]];
        polygons.push_back({Vec3{a, half}, Vec3{b, half}, Vec3{c, half}});
        // The back face swaps two corners so that it faces -Z.
        polygons.push_back({Vec3{a, -half}, Vec3{c, -half}, Vec3{b, -half}});
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        polygons.push_back({Vec3{a, -half}, Vec3{b, -half}, Vec3{b, half}, Vec3{a, half}});
    }
    return polygons;
}

Polygons ShapePolygons(const ShapeDesc& shape) {
    // A negative size would mirror the shape and spoil the winding; mirroring has its own field.
    Vec3 size = glm::abs(shape.size);
    int segments = glm::clamp(shape.segments, 3, kMaxSegments);
    Polygons polygons;
    switch (shape.kind) {
        case ShapeKind::Box:
            polygons = BoxPolygons(size, shape.bevel);
            OrientOutward(polygons);
            break;
        case ShapeKind::Cylinder:
        case ShapeKind::Cone:
            polygons =
                CylinderPolygons(size, segments, shape.kind == ShapeKind::Cone ? 0.0f : shape.topScale);
            OrientOutward(polygons);
            break;
        case ShapeKind::Sphere:
            polygons = SpherePolygons(size, segments);
            OrientOutward(polygons);
            break;
        case ShapeKind::Lathe:
            if (shape.profile.size() < 2)
                throw EngineError("a lathe shape needs at least two profile points");
            // Lathes and extrusions may be hollow or concave, where OrientOutward's test does not
            // hold, so their builders set the winding themselves.
            polygons = LathePolygons(shape.profile, segments, size);
            break;
        case ShapeKind::Extrusion:
            if (shape.profile.size() < 3)
                throw EngineError("an extrusion shape needs an outline of three points");
            polygons = ExtrusionPolygons(shape.profile, shape.depth, size);
            break;
    }
    return polygons;
}

/// Model-space placements of the shape: repeats, each with every requested mirroring.
std::vector<Mat4> CopyTransforms(const ShapeDesc& shape) {
    // Rotation applies first, about the shape's own origin, and then the move to its position.
    Mat4 place = glm::translate(Mat4{1.0f}, shape.position) * glm::mat4_cast(EulerDegrees(shape.rotation));
    std::vector<Mat4> mirrors{Mat4{1.0f}};
    for (int axis = 0; axis < 3; ++axis) {
        if (shape.mirror[axis] < 0.5f) continue;
        Vec3 flip{1};
        flip[axis] = -1;
        // Each mirrored axis doubles the list, so mirroring in x and z gives four transforms, one
        // of them flipped in both. The count is fixed beforehand because the loop appends to the
        // same vector.
        size_t count = mirrors.size();
        for (size_t i = 0; i < count; ++i) mirrors.push_back(glm::scale(Mat4{1.0f}, flip) * mirrors[i]);
    }
    std::vector<Mat4> copies;
    // A repeat of 0 or less still places the shape once. A repeat of 3 mirrored in one axis gives
    // 6 copies.
    for (int i = 0; i < std::max(shape.repeat, 1); ++i) {
        auto step = static_cast<float>(i);
        Mat4 repeat = glm::translate(Mat4{1.0f}, shape.repeatOffset * step) *
                      glm::mat4_cast(EulerDegrees(shape.repeatRotation * step));
        // The mirror comes last, so copies reflect across the planes through the model's origin,
        // not the shape's own.
        for (const Mat4& mirror : mirrors) copies.push_back(mirror * repeat * place);
    }
    return copies;
}

}  // namespace

std::optional<ShapeDesc> CoarseShape(const ShapeDesc& shape, float smallest) {
    Vec3 size = glm::abs(shape.size);
    if (std::max({size.x, size.y, size.z}) < smallest) return std::nullopt;
    ShapeDesc coarse = shape;
    // Halves the segments but not below 4, and never raises them: 12 becomes 6, 6 becomes 4, and 3
    // stays 3.
    coarse.segments = std::max(std::min(shape.segments, 4), shape.segments / 2);
    coarse.bevel = 0;
    return coarse;
}

ShapeDesc MiddleShape(const ShapeDesc& shape, float small) {
    Vec3 size = glm::abs(shape.size);
    ShapeDesc middle = shape;
    if (std::max({size.x, size.y, size.z}) >= small) {
        // Larger shapes keep their bevel and two thirds of their segments, with a floor of 6: 12
        // becomes 8, 8 becomes 6, and 5 stays 5.
        middle.segments = std::max(std::min(shape.segments, 6), shape.segments * 2 / 3);
        return middle;
    }
    middle.segments = std::min(shape.segments, 6);
    middle.bevel = 0;
    return middle;
}

int ModelBuilder::BoneIndex(const std::string& name) const {
    if (name.empty()) return 0;
    auto found = bones_.find(name);
    if (found == bones_.end()) throw EngineError(fmt::format("the model names an unknown bone '{}'", name));
    // Vertices store the bone in one byte, so a larger index would wrap to another bone.
    if (found->second < 0 || found->second > 255) {
        throw EngineError(fmt::format("bone '{}' has index {}, outside 0..255", name, found->second));
    }
    return found->second;
}

void ModelBuilder::Add(const ShapeDesc& shape) {
    // An unknown bone or a bad profile throws before the first vertex is added, so a rejected
    // shape leaves no geometry behind.
    int bone = BoneIndex(shape.bone);
    anyBone_ = anyBone_ || bone != 0;
    anyEmission_ = anyEmission_ || shape.emission != 0.0f;
    Polygons polygons = ShapePolygons(shape);
    for (const Mat4& copy : CopyTransforms(shape)) {
        // An odd number of mirrored axes turns the winding around, and reversing the placed points
        // restores it. Two mirrored axes cancel out.
        bool flips = glm::determinant(glm::mat3(copy)) < 0.0f;
        for (const Polygon& local : polygons) {
            Polygon placed;
            placed.reserve(local.size());
            for (Vec3 p : local) placed.push_back(Vec3(copy * Vec4(p, 1.0f)));
            if (flips) std::reverse(placed.begin(), placed.end());
            AddPolygon(placed, shape, bone);
        }
    }
}

void ModelBuilder::AddPolygon(const std::vector<Vec3>& polygon, const ShapeDesc& shape, int bone) {
    Polygon points = WithoutRepeats(polygon);
    // Polygons that collapsed to a line or a point are dropped here and just below, before
    // normalizing would divide by zero.
    if (points.size() < 3) return;
    Vec3 normal = NewellNormal(points);
    if (glm::length(normal) < 1e-9f) return;
    normal = glm::normalize(normal);
    auto base = static_cast<uint32_t>(mesh_.positions.size());
    // Each polygon gets vertices of its own, so that neighbouring faces keep separate normals and
    // edges look hard.
    for (Vec3 p : points) {
        mesh_.positions.push_back(p);
        mesh_.normals.push_back(normal);
        mesh_.colors.push_back(shape.color);
        mesh_.emission.push_back(shape.emission);
        mesh_.bones.push_back(static_cast<uint8_t>(bone));
    }
    // A fan from the first point: four points give (0, 1, 2) and (0, 2, 3). This suits convex
    // polygons, which is why extrusion faces arrive already cut into triangles.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        mesh_.indices.insert(mesh_.indices.end(), {base, base + i, base + i + 1});
    }
}

MeshData ModelBuilder::Finish(bool groundShade) {
    MeshData mesh = std::move(mesh_);
    // AddPolygon fills both arrays for every vertex; when no shape used them they are emptied,
    // which MeshData reads as no glow and bone 0.
    if (!anyEmission_) mesh.emission.clear();
    if (!anyBone_) mesh.bones.clear();
    if (groundShade) {
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            // Height is in model space. A vertex at y = 0 or below keeps 0.62 of its colour, one
            // at 0.2 keeps 0.81, and from 0.4 up the colour is unchanged. Alpha is left alone.
            float t = glm::smoothstep(0.0f, kGroundShadeHeight, mesh.positions[i].y);
            float shade = glm::mix(kGroundShadeDarkest, 1.0f, t);
            mesh.colors[i] = Color{Vec3(mesh.colors[i]) * shade, mesh.colors[i].w};
        }
    }
    // Leaves a known empty state after the move, so the builder can start another model with the
    // same bones.
    mesh_ = {};
    anyEmission_ = anyBone_ = false;
    return mesh;
}

// Builds a whole model in one call; an error from any shape passes to the caller and nothing is
// returned.
MeshData ModelBuilder::Build(const ModelDesc& model, const BoneIndices& bones) {
    ModelBuilder builder(bones);
    for (const ShapeDesc& shape : model.shapes) builder.Add(shape);
    return builder.Finish(model.groundShade);
}

}  // namespace engine::render
