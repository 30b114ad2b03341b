#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

/// Puts an object where another stands, facing the same way.
class TransformSetter : public engine::Component {
public:
    static void Describe(engine::Schema<TransformSetter>& schema);
    void SetPositionRotation(engine::Ref<engine::SceneObject> target);

    engine::Ref<engine::SceneObject> transformToSet;
};

}  // namespace TamrokCode
