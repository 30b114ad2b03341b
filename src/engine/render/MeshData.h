#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine::render {

/// A triangle mesh in memory. Triangles wind so that cross(b - a, c - a) points out of the surface.
/// Every per-vertex array has one entry per position, except `emission` and `bones`, which may also
/// be empty (no vertex glows; every vertex follows bone 0).
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    /// Linear RGBA.
    std::vector<Color> colors;
    /// Glow strength: 0 lit normally, 1 shows its colour at full strength whatever the light.
    std::vector<float> emission;
    std::vector<uint8_t> bones;
    std::vector<uint32_t> indices;

    size_t VertexCount() const { return positions.size(); }
    size_t TriangleCount() const { return indices.size() / 3; }
    /// True when the arrays agree in length and every index names a vertex.
    bool IsValid() const;
    Bounds ComputeBounds() const;
    /// Sets every normal from the triangles that use its vertex (area-weighted), e.g. after moving
    /// positions. A vertex of one triangle only, as in flat-shaded meshes, takes that face's normal.
    void RecomputeNormals();
    /// Appends `other`, filling the optional arrays of whichever side lacked them.
    void Append(const MeshData& other);
    /// Appends `other` carried by `transform` (normals by its inverse transpose), colours times `tint`.
    void Append(const MeshData& other, const Mat4& transform, Color tint = Color{1});
};

}  // namespace engine::render
