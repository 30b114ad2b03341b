#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine::render {

/// An axis-aligned box. A default box is empty (min above max) and grows by Add.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool Empty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extent() const { return Empty() ? Vec3{0} : max - min; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        if (other.Empty()) return;
        Add(other.min);
        Add(other.max);
    }
    /// The smallest axis-aligned box holding this box carried by `transform`.
    Bounds Transformed(const Mat4& transform) const;
};

}  // namespace engine::render
