/*
 * Checks, measures and combines triangle meshes held as parallel arrays. IsValid states the
 * agreement between the arrays that the rest relies on, and Append preserves it when both sides
 * start out valid. After positions change, RecomputeNormals rebuilds the normals from the
 * triangles.
 */
#include "engine/render/MeshData.h"

#include <algorithm>

namespace engine::render {

// A mesh with no vertices and no indices is valid; with no vertices, any index at all fails.
bool MeshData::IsValid() const {
    size_t count = positions.size();
    if (normals.size() != count || colors.size() != count) return false;
    if (!emission.empty() && emission.size() != count) return false;
    if (!bones.empty() && bones.size() != count) return false;
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [count](uint32_t i) { return i < count; });
}

// Counts every position, including those no triangle uses.
Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (Vec3 p : positions) bounds.Add(p);
    return bounds;
}

void MeshData::RecomputeNormals() {
    std::vector<Vec3> sums(positions.size(), Vec3{0});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Skips a triangle with an index out of range, which would otherwise write outside `sums`;
        // this may run before IsValid has been asked.
        if (std::max({a, b, c}) >= positions.size()) continue;
        // Twice the triangle's area along its normal: larger faces weigh more.
        Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    normals.resize(positions.size());
    // A vertex without triangles, or whose faces cancel out, has no direction to normalize and
    // takes kUp.
    for (size_t i = 0; i < sums.size(); ++i)
        normals[i] = glm::length(sums[i]) > 1e-12f ? glm::normalize(sums[i]) : kUp;
}

void MeshData::Append(const MeshData& other) {
    Append(other, Mat4{1.0f});
}

void MeshData::Append(const MeshData& other, const Mat4& transform, Color tint) {
    // Taken before anything is added: it is both the old vertex count and the shift for the new
    // indices.
    auto base = static_cast<uint32_t>(positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling. It needs a transform
    // that does not flatten any axis.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(Vec3(transform * Vec4(other.positions[i], 1.0f)));
        normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
        colors.push_back(other.colors[i] * tint);
    }
    // The optional array stays empty only if both sides lack it. Appending 3 glowing vertices to 4
    // plain ones first writes 4 zeros, then the 3 values.
    if (!other.emission.empty() || !emission.empty()) {
        emission.resize(base, 0.0f);
        if (other.emission.empty()) {
            emission.resize(positions.size(), 0.0f);
        } else {
            emission.insert(emission.end(), other.emission.begin(), other.emission.end());
        }
    }
    if (!other.bones.empty() || !bones.empty()) {
        bones.resize(base, 0);
        if (other.bones.empty()) {
            bones.resize(positions.size(), 0);
        } else {
            bones.insert(bones.end(), other.bones.begin(), other.bones.end());
        }
    }
    // A mirroring transform turns triangles inside out, so the last two corners swap: 0, 1, 2 is
    // added as 0, 2, 1.
    bool flips = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[i + (flips ? 2 : 1)]);
        indices.push_back(base + other.indices[i + (flips ? 1 : 2)]);
    }
}

}  // namespace engine::render
