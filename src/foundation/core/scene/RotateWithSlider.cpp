/*
 * Maps a slider value to an angle and writes it into one Euler component of the target's local
 * rotation.
 */
#include "foundation/core/scene/RotateWithSlider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void RotateWithSlider::Describe(engine::Schema<RotateWithSlider>& schema) {
    schema.Field("targetObject", &RotateWithSlider::targetObject)
        .Field("rotationAxis", &RotateWithSlider::rotationAxis)
        .Field("minRotation", &RotateWithSlider::minRotation)
        .Field("maxRotation", &RotateWithSlider::maxRotation)
        .Operation("OnSliderChanged", &RotateWithSlider::OnSliderChanged);
}

void RotateWithSlider::OnSliderChanged(float sliderValue) {
    engine::SceneObject* target = targetObject.Get();
    if (!target) {
        engine::log::Warn("Target object is not assigned!");
        return;
    }
    // minRotation may be the larger end: from 75 to 0, a slider at 0.5 gives 37.5.
    const float angle = minRotation + (maxRotation - minRotation) * std::clamp(sliderValue, 0.0f, 1.0f);
    const int axis = static_cast<int>(rotationAxis);
    // A stored number outside the enum would index past the vector, so the rotation is reset to
    // identity instead.
    if (axis < 0 || axis > 2) {
        target->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        return;
    }
    // Read back first so that the other two angles carry over.
    engine::Vec3 euler = engine::ToEulerDegrees(target->LocalRotation());
    euler[axis] = angle;
    target->SetLocalRotation(engine::EulerDegrees(euler));
}

}  // namespace TamrokCode
