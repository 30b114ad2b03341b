#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// Turns a vehicle's wheels by how far the vehicle rolled along its own forward direction since the
/// last frame, whatever moved it, so that they turn with its speed and backwards when it reverses.
class RodaMobil : public engine::Component {
public:
    static void Describe(engine::Schema<RodaMobil>& schema);
    void OnEnable() override;
    void OnLateUpdate(float dt) override;

    /// The wheel objects; each turns about its local x axis.
    std::vector<engine::Ref<engine::SceneObject>> wheels;
    /// Metres.
    float wheelRadius = 0.35f;
    /// Degrees the wheels have turned, kept within one turn.
    float spinDegrees = 0;

private:
    engine::Vec3 lastPosition_{0};
};

}  // namespace TamrokCode
