#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// A rectangle on the ground from which random walkable points are drawn.
class IdlePointArea : public engine::Component {
public:
    static void Describe(engine::Schema<IdlePointArea>& schema);

    /// A walkable point near a random point of the area; after `maxTries` misses (at least one try), the
    /// area's own position and false.
    bool TryPickRandomNavmeshPoint(engine::Vec3& point) const;

    /// Metres: width along the local X axis, depth along the local Z axis.
    engine::Vec2 size{4, 4};
    /// Metres searched around each drawn point.
    float sampleRadius = 2;
    int maxTries = 6;
    /// Navigation areas searched; -1 is all.
    int areaMask = -1;
    /// Height of the area's outline in the editor, metres.
    float gizmoHeight = 0.05f;
};

}  // namespace TamrokCode
