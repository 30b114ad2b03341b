#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// A box volume centred on its object, in world axes: for random spots and for its top and bottom.
class BoxArea : public engine::Component {
public:
    static void Describe(engine::Schema<BoxArea>& schema);

    /// A point drawn uniformly within the box, from the world's random source.
    engine::Vec3 GetRandomPositionInArea();
    engine::Vec3 GetBottomCenter() const;
    engine::Vec3 GetTopCenter() const;

    /// Full edge lengths, metres.
    engine::Vec3 areaSize{1};
};

}  // namespace TamrokCode
