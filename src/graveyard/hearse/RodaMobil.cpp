/*
 * Projects the vehicle's movement between late updates onto its forward axis, turns that distance
 * into an angle and gives the listed wheels the same rotation.
 */
#include "graveyard/hearse/RodaMobil.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void RodaMobil::Describe(engine::Schema<RodaMobil>& schema) {
    schema.Field("wheels", &RodaMobil::wheels)
        .Field("wheelRadius", &RodaMobil::wheelRadius)
        .Field("spinDegrees", &RodaMobil::spinDegrees);
}

void RodaMobil::OnEnable() {
    // Measuring restarts here, so movement made while disabled does not spin the wheels.
    lastPosition_ = Object().Position();
}

void RodaMobil::OnLateUpdate(float) {
    const engine::Vec3 position = Object().Position();
    const float rolled = glm::dot(position - lastPosition_, Object().Forward());
    lastPosition_ = position;
    if (wheelRadius <= 0 || rolled == 0) return;
    // Distance over radius is in radians: 0.35 m on a 0.35 m radius adds about 57.3 degrees.
    spinDegrees = std::fmod(spinDegrees + glm::degrees(rolled / wheelRadius), 360.0f);
    const engine::Quat spin = engine::EulerDegrees({spinDegrees, 0, 0});
    for (const auto& wheel : wheels)
        if (engine::SceneObject* turned = wheel.Get()) turned->SetLocalRotation(spin);
}

}  // namespace TamrokCode
