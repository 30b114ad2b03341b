#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine::render {

/// The six planes of a view volume, for culling boxes against it.
class Frustum {
public:
    /// From a world-to-clip matrix with depth in -1..1 (perspective or orthographic).
    explicit Frustum(const Mat4& viewProjection);

    /// False only when the box lies wholly outside one plane (conservative: may keep a box that
    /// misses the volume near its corners).
    bool Intersects(const Bounds& bounds) const;

private:
    /// xyz inward normal, w offset: a point p is inside when dot(xyz, p) + w >= 0.
    std::array<Vec4, 6> planes_;
};

}  // namespace engine::render
