#pragma once
// Tweens move a value from where it is to a target over a time, shaped by an easing curve. Each is a
// routine: start it on the component that owns the motion, and it ends with that component.
//
//   moving = Start(MoveTo(Object().Self(), target, 0.4f, Ease::OutQuad));

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutSine,
    OutBack,
    OutBounce,
    OutElastic
};

/// The eased fraction for a linear fraction t in [0, 1]; 0 gives 0 and 1 gives 1 for every curve.
float Evaluate(Ease ease, float t);

struct TweenOptions {
    Ease ease = Ease::OutQuad;
    /// Count real time instead of game time.
    bool unscaled = false;
    /// Called once the target is reached (not when the tween is cancelled).
    std::function<void()> onComplete;
};

/// Calls `apply` with values from `from` to `to` every frame for `seconds`, ending exactly on `to`.
Routine TweenValue(float from, float to, float seconds, std::function<void(float)> apply,
                   TweenOptions options = {});
/// Moves an object's world position, turns its world rotation, or scales it locally. A tween whose
/// object is destroyed ends quietly.
Routine MoveTo(Ref<SceneObject> object, Vec3 target, float seconds, TweenOptions options = {});
Routine MoveLocalTo(Ref<SceneObject> object, Vec3 target, float seconds, TweenOptions options = {});
Routine RotateTo(Ref<SceneObject> object, Quat target, float seconds, TweenOptions options = {});
Routine ScaleTo(Ref<SceneObject> object, Vec3 target, float seconds, TweenOptions options = {});

}  // namespace engine
