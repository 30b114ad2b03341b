/*
 * Copies the state of a physics vehicle onto its visible model on each update: inputs to the
 * animator, wheel poses to the wheel models and, if switched on, one transform onto another. The
 * three steps are independent, so an empty reference skips only what needs it. Drag is written to
 * the body once, at the start.
 */
#include "player/vehicle/VehicleModel.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Vehicle.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode::Player {

void VehicleModel::Describe(engine::Schema<VehicleModel>& schema) {
    using Self = VehicleModel;
    schema.Field("car", &Self::car)
        .Field("vehicleAnimator", &Self::vehicleAnimator)
        .Field("customDragRigidbody", &Self::customDragRigidbody)
        .Field("dragLinier", &Self::dragLinier)
        .Field("dragAngular", &Self::dragAngular)
        .Field("hipFollow", &Self::hipFollow)
        .Field("hip", &Self::hip)
        .Field("hipTarget", &Self::hipTarget)
        .Field("wheelModels", &Self::wheelModels);
}

void VehicleModel::OnStart() {
    if (!customDragRigidbody) return;
    engine::physics::Vehicle* vehicle = car.Get();
    if (engine::physics::Rigidbody* body = vehicle ? vehicle->Body() : nullptr) {
        // Later changes to dragLinier or dragAngular do not reach the body through this class.
        body->drag = dragLinier;
        body->angularDrag = dragAngular;
    }
}

void VehicleModel::OnUpdate(float) {
    const engine::physics::Vehicle* vehicle = car.Get();
    engine::animation::Animator* animator = vehicleAnimator.Get();
    if (vehicle && animator) {
        animator->SetFloat("motor", vehicle->Motor());
        animator->SetFloat("steer", vehicle->Steering());
    }
    // The shorter of the two lists sets the limit: with 3 models and 4 wheels, indices 0 to 2 are
    // placed. An empty entry keeps its slot, so later models stay matched to their wheels.
    if (vehicle)
        for (size_t i = 0; i < wheelModels.size() && i < vehicle->WheelCount(); ++i)
            if (engine::SceneObject* wheel = wheelModels[i].Get())
                wheel->SetPositionAndRotation(vehicle->WheelPosition(i), vehicle->WheelRotation(i));
    if (hipFollow && hip && hipTarget)
        hip->SetPositionAndRotation(hipTarget->Position(), hipTarget->Rotation());
}

}  // namespace TamrokCode::Player
