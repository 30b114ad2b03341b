#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
namespace animation {
class Animator;
}
namespace physics {
class Vehicle;
}
}  // namespace engine

namespace TamrokCode::Player {

/// Animates a vehicle's model from its inputs: the animator's floats "motor" and "steer" follow the
/// throttle and steering, and a part (a pedicab's seat, a scooter's rider) may follow a moving
/// point, and the wheels' models turn and steer with the wheels. Optionally gives the vehicle's body
/// its own drag.
class VehicleModel : public engine::Component {
public:
    static void Describe(engine::Schema<VehicleModel>& schema);
    void OnStart() override;
    void OnUpdate(float dt) override;

    engine::Ref<engine::physics::Vehicle> car;
    engine::Ref<engine::animation::Animator> vehicleAnimator;
    bool customDragRigidbody = false;
    float dragLinier = 0;
    float dragAngular = 0;
    bool hipFollow = false;
    engine::Ref<engine::SceneObject> hip;
    engine::Ref<engine::SceneObject> hipTarget;
    /// The wheels' models in the vehicle's wheel order, each kept at its wheel's place, steer and spin.
    std::vector<engine::Ref<engine::SceneObject>> wheelModels;
};

}  // namespace TamrokCode::Player
