/*
 * Eases a constraint target between its rest pose and the lean poses. OnStart records the rest
 * pose; each OnUpdate reads the vehicle's throttle and steering, works out a desired pose and
 * moves the eased pose a share of the way there before writing it to the target. The eased pose
 * carries over between frames, so OnStart must run first. Without a target both do nothing.
 */
#include "player/vehicle/PlayerDoll_ChestVehicleFeedbackIK.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Vehicle.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode::Player {

void PlayerDoll_ChestVehicleFeedbackIK::Describe(engine::Schema<PlayerDoll_ChestVehicleFeedbackIK>& schema) {
    using Self = PlayerDoll_ChestVehicleFeedbackIK;
    schema.Field("carController", &Self::carController)
        .Field("motorDelta", &Self::motorDelta)
        .Field("steeringDelta", &Self::steeringDelta)
        .Field("target", &Self::target)
        .Field("turnSpeed", &Self::turnSpeed)
        .Field("interpolationSpeed", &Self::interpolationSpeed)
        .Field("targetPositionZPositive", &Self::targetPositionZPositive)
        .Field("targetPositionZNegative", &Self::targetPositionZNegative)
        .Field("targetPositionLeft", &Self::targetPositionLeft)
        .Field("targetPositionRight", &Self::targetPositionRight)
        .Field("initialLocalPosition", &Self::initialLocalPosition)
        .Field("initialLocalRotation", &Self::initialLocalRotation)
        .Field("targetLocalPosition", &Self::targetLocalPosition)
        .Field("targetLocalRotation", &Self::targetLocalRotation);
}

void PlayerDoll_ChestVehicleFeedbackIK::OnStart() {
    engine::SceneObject* moved = target.Get();
    if (!moved) return;
    // Overwrites whatever the schema loaded into these fields. The eased pose starts at rest too,
    // so the first frame does not jump.
    initialLocalPosition = targetLocalPosition = moved->LocalPosition();
    initialLocalRotation = targetLocalRotation = moved->LocalRotation();
}

void PlayerDoll_ChestVehicleFeedbackIK::OnUpdate(float dt) {
    engine::SceneObject* moved = target.Get();
    if (!moved) return;
    // Without a vehicle the last throttle and steering values stay in force.
    if (const engine::physics::Vehicle* vehicle = carController.Get()) {
        motorDelta = vehicle->Motor();
        steeringDelta = vehicle->Steering();
    }
    // Each offset is measured from the current position, so a held throttle creeps on to the full
    // pose and its size sets only the pace. With throttle 0.5, current z 0 and pose z 0.2 the goal
    // is 0.1. Local positions are compared directly, so the poses need the target's parent space.
    const engine::Vec3 current = moved->LocalPosition();
    engine::Vec3 desiredPosition = current;
    if (motorDelta > 0 && targetPositionZPositive)
        desiredPosition += motorDelta * (targetPositionZPositive->LocalPosition() - current);
    else if (motorDelta < 0 && targetPositionZNegative)
        desiredPosition += std::abs(motorDelta) * (targetPositionZNegative->LocalPosition() - current);
    // Added to the throttle's offset: full throttle with full steering settles midway between the
    // two poses.
    if (steeringDelta > 0 && targetPositionRight)
        desiredPosition += steeringDelta * (targetPositionRight->LocalPosition() - current);
    else if (steeringDelta < 0 && targetPositionLeft)
        desiredPosition += std::abs(steeringDelta) * (targetPositionLeft->LocalPosition() - current);
    // Turned from the rest pose, not from the pose of the last frame, so that a long corner leans
    // the chest by `turnSpeed` degrees instead of twisting it round and round.
    engine::Quat desiredRotation =
        initialLocalRotation * engine::EulerDegrees({0, steeringDelta * turnSpeed, 0});
    // With no input the position goal would be the current position and the chest would stay
    // leaning, so the rest pose is set as the goal.
    if (motorDelta == 0 && steeringDelta == 0) {
        desiredPosition = initialLocalPosition;
        desiredRotation = initialLocalRotation;
    }
    // At speed 2 a frame of 0.02 s covers 0.04 of the way. The upper limit keeps a frame longer
    // than 0.5 s from overshooting the goal.
    const float t = std::clamp(interpolationSpeed * dt, 0.f, 1.f);
    targetLocalPosition = glm::mix(targetLocalPosition, desiredPosition, t);
    targetLocalRotation = glm::slerp(targetLocalRotation, desiredRotation, t);
    moved->SetLocalPosition(targetLocalPosition);
    moved->SetLocalRotation(targetLocalRotation);
}

}  // namespace TamrokCode::Player
