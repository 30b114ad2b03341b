#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace TamrokCode {

/// Rotation tweens of figures: routines that the caller starts on one of its own components.
class DoTransformClass {
public:
    /// RotateTowardTarget with the player hub's object; without a player it does nothing.
    static engine::Routine RotateTowardPlayer(engine::Ref<engine::SceneObject> source, float rotateDuration);
    /// Turns `source` about the vertical axis only until it faces the target's position, over
    /// `rotateDuration` seconds.
    static engine::Routine RotateTowardTarget(engine::Ref<engine::SceneObject> source,
                                              engine::Ref<engine::SceneObject> target, float rotateDuration);
    /// Tweens the local rotation of `source` to `targetRotation` over `rotateDuration` seconds.
    static engine::Routine RotateLocaleToQuaternion(engine::Ref<engine::SceneObject> source,
                                                    engine::Quat targetRotation, float rotateDuration);
};

}  // namespace TamrokCode
