/*
 * Supplies easing curves and the routines that carry floats, positions, rotations and scales along
 * them. The object tweens read their start value when called, then hand Drive a step closure and a
 * liveness check. Drive is the coroutine: it turns elapsed time into a fraction, bends it through
 * Evaluate, applies it and waits a frame. The clock comes from the current World, so one must
 * exist while a tween runs.
 */
#include "engine/scene/Tween.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float pi = glm::pi<float>();
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The halves meet at 0.5. For t = 0.75 the second gives 1 - 0.5 * 0.5 / 2 = 0.875.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            // Overshoots before settling: t = 0.5 gives 1 - 0.338 + 0.425, about 1.088, so results
            // may exceed 1.
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::OutBounce: {
            const float n = 7.5625f, d = 2.75f;
            // Parabola with its lowest point, top, at u = 0. The offsets make neighbouring arcs
            // meet at 1; t = 0.5 lands in the second arc and gives 0.015625 + 0.75 = 0.765625.
            auto arc = [n](float u, float top) { return n * u * u + top; };
            if (t < 1 / d) return arc(t, 0);
            if (t < 2 / d) return arc(t - 1.5f / d, 0.75f);
            if (t < 2.5f / d) return arc(t - 2.25f / d, 0.9375f);
            return arc(t - 2.625f / d, 0.984375f);
        }
        case Ease::OutElastic:
            // Without this the formula would end at about 1.0005 instead of 1, because the sine is
            // 0.5 there and 2^-10 is small but not zero.
            if (t == 0 || t == 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
    }
    return t;
}

namespace {

double Now(bool unscaled) {
    const Time& time = World::Current().time;
    return unscaled ? time.unscaledTime : time.time;
}

/// Drives `step` with the eased fraction every frame until the time is up; false if `alive` failed.
template <typename Step, typename Alive>
Routine Drive(float seconds, TweenOptions options, Step step, Alive alive) {
    double start = Now(options.unscaled);
    while (true) {
        // Checked again after every wait and before the step, because the object steps dereference
        // their Ref. Leaving here skips onComplete.
        if (!alive()) co_return;
        // A zero or negative duration counts as finished, so a single step applies the end value
        // without dividing by zero.
        float t = seconds > 0 ? static_cast<float>((Now(options.unscaled) - start) / seconds) : 1.0f;
        step(Evaluate(options.ease, std::min(t, 1.0f)));
        // Tested after the step, so the last step has already used fraction 1.
        if (t >= 1) break;
        co_await NextFrame();
    }
    if (options.onComplete) options.onComplete();
}

}  // namespace

Routine TweenValue(float from, float to, float seconds, std::function<void(float)> apply,
                   TweenOptions options) {
    return Drive(
        seconds, std::move(options), [from, to, apply](float k) { apply(from + (to - from) * k); },
        [] { return true; });
}

Routine MoveTo(Ref<SceneObject> object, Vec3 target, float seconds, TweenOptions options) {
    // With an empty reference the start value is a mere placeholder: the liveness check ends the
    // routine before any step.
    Vec3 from = object ? object->Position() : target;
    return Drive(
        seconds, std::move(options),
        [object, from, target](float k) { object->SetPosition(glm::mix(from, target, k)); },
        [object] { return static_cast<bool>(object); });
}

Routine MoveLocalTo(Ref<SceneObject> object, Vec3 target, float seconds, TweenOptions options) {
    Vec3 from = object ? object->LocalPosition() : target;
    return Drive(
        seconds, std::move(options),
        [object, from, target](float k) { object->SetLocalPosition(glm::mix(from, target, k)); },
        [object] { return static_cast<bool>(object); });
}

Routine RotateTo(Ref<SceneObject> object, Quat target, float seconds, TweenOptions options) {
    Quat from = object ? object->Rotation() : target;
    return Drive(
        seconds, std::move(options),
        [object, from, target](float k) { object->SetRotation(glm::slerp(from, target, k)); },
        [object] { return static_cast<bool>(object); });
}

Routine ScaleTo(Ref<SceneObject> object, Vec3 target, float seconds, TweenOptions options) {
    Vec3 from = object ? object->LocalScale() : target;
    return Drive(
        seconds, std::move(options),
        [object, from, target](float k) { object->SetLocalScale(glm::mix(from, target, k)); },
        [object] { return static_cast<bool>(object); });
}

}  // namespace engine
