#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

enum class ArrangeDirection { Right = 0, Left = 1, Up = 2, Front = 3, Center = 4 };

inline engine::EnumInfo DescribeEnum(ArrangeDirection*) {
    return {"ArrangeDirection", {{"Right", 0}, {"Left", 1}, {"Up", 2}, {"Front", 3}, {"Center", 4}}};
}

/// Lays its object's children out in a row from a pivot: child i stands `spacing` × i metres along the
/// direction. Centre spreads them to both sides along the pivot's right: 0, −1, +1, −2, +2 steps.
class ArrangeChildren : public engine::Component {
public:
    static void Describe(engine::Schema<ArrangeChildren>& schema);

    void Arrange();
    /// The unit vector of `direction` in world axes; the zero vector for Centre.
    engine::Vec3 GetDirectionVector() const;

    engine::Ref<engine::SceneObject> pivot;
    float spacing = 1;
    ArrangeDirection direction = ArrangeDirection::Right;
};

}  // namespace TamrokCode
