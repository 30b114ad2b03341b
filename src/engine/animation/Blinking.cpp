/*
 * Blinks a set of lid bones at random intervals. One routine waits and starts blinks, a second
 * moves closure_ from 0 to 1 and back, and the late update combines closure_ with openness into
 * one rotation that it writes to every lid bone it finds.
 */
#include "engine/animation/Blinking.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::animation {

void Blinking::Describe(Schema<Blinking>& schema) {
    schema.Field("lids", &Blinking::lids)
        .Field("openRotation", &Blinking::openRotation)
        .Field("closedRotation", &Blinking::closedRotation)
        .Field("openness", &Blinking::openness)
        .Field("blinkSeconds", &Blinking::blinkSeconds)
        .Field("minSecondsBetween", &Blinking::minSecondsBetween)
        .Field("maxSecondsBetween", &Blinking::maxSecondsBetween)
        .Operation("Blink", &Blinking::Blink)
        .Property("closure", &Blinking::Closure);
}

void Blinking::OnEnable() {
    closure_ = 0;
    waiting_ = Start(Blinks());
}

void Blinking::Blink() {
    closing_ = Start(OneBlink());
    waiting_ = Start(Blinks());
}

Routine Blinking::Blinks() {
    for (;;) {
        // The upper bound is raised to the lower if needed, so a minimum of 4 with a maximum of 2
        // waits 4 seconds.
        co_await Seconds(
            GetRandom().Range(minSecondsBetween, std::max(maxSecondsBetween, minSecondsBetween)));
        // Not awaited, so the next wait runs from the start of this blink.
        closing_ = Start(OneBlink());
    }
}

Routine Blinking::OneBlink() {
    // Shut over the first half, open over the second; a lid drops faster than it rises in life, but
    // at this length the eye cannot tell.
    float elapsed = 0;
    // Keeps the division below away from zero.
    float seconds = std::max(blinkSeconds, 1e-3f);
    while (elapsed < seconds) {
        float t = elapsed / seconds;
        // A triangle: t of 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5 again.
        closure_ = 1 - std::abs(2 * t - 1);
        co_await NextFrame();
        elapsed += GetTime().delta;
    }
    // The last frame in the loop rarely lands on exactly 0, so the lid is opened fully here.
    closure_ = 0;
}

void Blinking::OnLateUpdate(float) {
    if (bones_.size() != lids.size()) bones_.assign(lids.size(), Ref<SceneObject>());
    // A blink closes from the current openness: 0.8 at closure 0.5 gives 0.4.
    float open = std::clamp(openness, 0.0f, 1.0f) * (1 - closure_);
    Quat rotation = glm::slerp(closedRotation, openRotation, open);
    for (size_t i = 0; i < lids.size(); ++i) {
        SceneObject* bone = bones_[i].Get();
        if (!bone) {
            // A lid without a bone is looked up again on each update, so one that appears later is
            // picked up.
            bone = FindInSubtree(Object(), lids[i]);
            if (!bone) continue;
            bones_[i] = bone->Self();
        }
        bone->SetLocalRotation(rotation);
    }
}

}  // namespace engine::animation
