#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TamrokCode::Player {

/// The fitting of an item's hand model: where it sits in the hand that holds it.
class ItemInHandAdjusment : public engine::Component {
public:
    static void Describe(engine::Schema<ItemInHandAdjusment>& schema);

    /// Places the model: local position `positionAdjust`, local rotation `rotationAdjust`, scale
    /// `universalScale` on every axis.
    void SetModifierTransform();

    /// Metres, in the attachment point's space.
    engine::Vec3 positionAdjust{0};
    engine::Quat rotationAdjust{1, 0, 0, 0};
    float universalScale = 1;
};

}  // namespace TamrokCode::Player
