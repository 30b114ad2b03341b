#pragma once
// Builds chunky, flat-shaded, vertex-coloured models from a list of simple shapes. Each face gets its
// own vertices and normal, so the result reads as faceted low-poly. All shapes of a model merge into
// one MeshData.

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace engine::render {

enum class ShapeKind {
    /// Box of `size` centred on `position`; `bevel` (metres) cuts its edges and corners.
    Box,
    /// Upright cylinder of `size` (diameters in x and z, height in y) centred on `position`, with
    /// `segments` sides; `topScale` < 1 narrows the top into a frustum, 0 into a cone.
    Cylinder,
    /// A cylinder whose top is a point.
    Cone,
    /// Low-poly ellipsoid of `size` centred on `position`: `segments` around, half as many rings.
    Sphere,
    /// `profile` (radius, height) points swept around the Y axis through `position`, scaled by `size`.
    /// The outside of the surface lies to the right of the profile's direction of travel (a profile
    /// drawn bottom to top with radius to the right faces out). Ends with a radius get a flat cap.
    Lathe,
    /// `profile` as an outline in the XY plane (either winding, no self-crossing), extruded `depth`
    /// metres along Z, centred on z = 0, scaled by `size`.
    Extrusion,
};

/// One shape of a model. Plain data with defaults, filled by content.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 position{0};
    /// Euler degrees (see EulerDegrees).
    Vec3 rotation{0};
    Vec3 size{1};
    /// Linear RGBA.
    Color color{1};
    float bevel = 0;
    int segments = 8;
    float topScale = 1;
    std::vector<Vec2> profile;
    float depth = 0.1f;
    /// 1 on an axis adds a copy mirrored across the model's plane through the origin normal to it;
    /// several axes give every combination (up to eight copies).
    Vec3 mirror{0};
    /// Number of copies; copy i is rotated by i * repeatRotation about the model origin, then moved by
    /// i * repeatOffset.
    int repeat = 1;
    Vec3 repeatOffset{0};
    Vec3 repeatRotation{0};
    /// Bone the shape follows; empty for bone 0.
    std::string bone;
    /// Glow strength of the shape's vertices (see MeshData::emission).
    float emission = 0;
};

struct ModelDesc {
    std::vector<ShapeDesc> shapes;
    /// Darkens vertex colours within about 0.4 m above y = 0 so that the model sits on the ground.
    bool groundShade = true;
};

/// The shape as drawn from afar: half the segments (at least four) and no bevel; nothing when it is
/// under `smallest` metres in every direction (a glint, a button).
std::optional<ShapeDesc> CoarseShape(const ShapeDesc& shape, float smallest);
/// The shape as drawn from a middle distance: when it is under `small` metres in every direction (an
/// eye, a brow, a button) at most six segments and no bevel, else its bevel and two thirds of its
/// segments (at least six, never more than it had).
ShapeDesc MiddleShape(const ShapeDesc& shape, float small);
/// Metres: shapes smaller than this in every direction are made plainer in a middle model.
inline constexpr float kSmallMiddleShape = 0.12f;

/// Bone names to bone indices (0..255).
using BoneIndices = std::unordered_map<std::string, int>;

class ModelBuilder {
public:
    explicit ModelBuilder(BoneIndices bones = {}) : bones_(std::move(bones)) {}

    /// Adds a shape with its mirrored and repeated copies. Throws EngineError for an unknown bone or
    /// a shape that cannot be built (e.g. a lathe with fewer than two profile points).
    void Add(const ShapeDesc& shape);
    /// The merged mesh; the builder is empty afterwards.
    MeshData Finish(bool groundShade = true);

    static MeshData Build(const ModelDesc& model, const BoneIndices& bones = {});

private:
    int BoneIndex(const std::string& name) const;
    void AddPolygon(const std::vector<Vec3>& polygon, const ShapeDesc& shape, int bone);

    BoneIndices bones_;
    MeshData mesh_;
    bool anyEmission_ = false;
    bool anyBone_ = false;
};

}  // namespace engine::render
