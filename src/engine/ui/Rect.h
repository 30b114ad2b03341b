#pragma once
// Axis-aligned rectangles and the scale-and-move transforms between canvas units and pixels. Y points
// up in both, with the origin at the bottom-left.

#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 position, Vec2 size) { return {position, position + size}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at fractions (0..1) of the rectangle, e.g. (0.5, 1) is the middle of the top edge.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect Intersect(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    Rect Inset(Vec2 by) const { return {min + by, max - by}; }
    Rect Inset(float left, float bottom, float right, float top) const {
        return {min + Vec2{left, bottom}, max - Vec2{right, top}};
    }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// p → p × scale + offset, per axis.
struct Xform {
    Vec2 scale{1};
    Vec2 offset{0};

    Vec2 Apply(Vec2 p) const { return p * scale + offset; }
    Rect Apply(const Rect& r) const { return {Apply(r.min), Apply(r.max)}; }
    Vec2 Invert(Vec2 p) const { return (p - offset) / scale; }
    /// This transform after a scale of `factor` about `center` (in this transform's input space).
    Xform ScaledAbout(Vec2 center, Vec2 factor) const {
        Xform local{factor, center - center * factor};
        return {scale * local.scale, scale * local.offset + offset};
    }
};

}  // namespace engine::ui
