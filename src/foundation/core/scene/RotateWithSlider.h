#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

enum class Axis { X = 0, Y = 1, Z = 2 };

inline engine::EnumInfo DescribeEnum(Axis*) {
    return {"Axis", {{"X", 0}, {"Y", 1}, {"Z", 2}}};
}

/// Turns an object about one of its local axes as a slider moves: from `minRotation` degrees at 0 to
/// `maxRotation` at 1.
class RotateWithSlider : public engine::Component {
public:
    static void Describe(engine::Schema<RotateWithSlider>& schema);
    /// Takes the slider's value; values outside 0..1 count as the nearer end.
    void OnSliderChanged(float sliderValue);

    engine::Ref<engine::SceneObject> targetObject;
    Axis rotationAxis = Axis::Z;
    float minRotation = 75;
    float maxRotation = 0;
};

}  // namespace TamrokCode
