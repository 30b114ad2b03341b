#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::physics {
class Vehicle;
}

namespace TamrokCode::Player {

/// Leans the driver doll: moves one constraint target (the chest's) towards lean poses by the
/// vehicle's throttle and steering, and turns it into the turn, so the doll leans into pulling away,
/// braking and corners.
class PlayerDoll_ChestVehicleFeedbackIK : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerDoll_ChestVehicleFeedbackIK>& schema);
    void OnStart() override;
    void OnUpdate(float dt) override;

    engine::Ref<engine::physics::Vehicle> carController;
    float motorDelta = 0;
    float steeringDelta = 0;
    engine::Ref<engine::SceneObject> target;
    /// Degrees of yaw at full steering.
    float turnSpeed = 5;
    /// Share of the way to the desired pose per second.
    float interpolationSpeed = 2;
    /// Their local positions are the lean poses: throttle, braking or reversing, left and right.
    engine::Ref<engine::SceneObject> targetPositionZPositive;
    engine::Ref<engine::SceneObject> targetPositionZNegative;
    engine::Ref<engine::SceneObject> targetPositionLeft;
    engine::Ref<engine::SceneObject> targetPositionRight;
    engine::Vec3 initialLocalPosition{0};
    engine::Quat initialLocalRotation{1, 0, 0, 0};
    engine::Vec3 targetLocalPosition{0};
    engine::Quat targetLocalRotation{1, 0, 0, 0};
};

}  // namespace TamrokCode::Player
