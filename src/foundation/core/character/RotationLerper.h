#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// Turns one transform between two local rotations by a progress from 0 to 1: an eyelid between
/// shut and open.
class RotationLerper : public engine::Component {
public:
    static void Describe(engine::Schema<RotationLerper>& schema);
    /// Writes the last progress again after animation, so that a clip posing the bone cannot undo it.
    void OnLateUpdate(float dt) override;

    engine::Ref<engine::SceneObject> targetTransform;
    /// Without `targetTransform`: the name of the object to turn, looked up at first use below the
    /// lerper's parent (the figure that holds the lerper and its armature). Bones that an armature
    /// builds at run time are reached this way.
    std::string targetName;
    engine::Quat startRotation{1, 0, 0, 0};
    engine::Quat endRotation = engine::EulerDegrees({0, 0, 90});
    float debugProgress = 0;

    /// The target's local rotation becomes the normalised interpolation from `startRotation` to
    /// `endRotation` at `lerpValue` clamped to 0..1; nothing without a target.
    void SetRotationProgress(float lerpValue);
    /// Copy the target's current local rotation into the start, respectively the end.
    void CaptureStartRot();
    void CaptureEndRot();
    /// `targetTransform`, or the object named `targetName`; nullptr when neither is there.
    engine::SceneObject* Target();

private:
    float progress_ = 0;
    bool applied_ = false;
};

}  // namespace TamrokCode
