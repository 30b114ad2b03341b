/*
 * Fades an aim constraint's weight between 0 and 1 and glides a look target towards a stored
 * point. SetPlayerInRange takes each report from the proximity manager, stores the flag and the
 * point, and starts a fade. From there two paths run side by side: FadeWeight steps the weight
 * frame by frame until it arrives, and OnLateUpdate moves the target while isPlayerNear holds.
 */
#include "foundation/core/character/EyeTargetFollow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/character/PlayerProximityManager.h"

namespace TamrokCode {

namespace {

/// Equal within single precision: a millionth of the larger magnitude, or a few of the smallest floats.
bool Approximately(float a, float b) {
    // The absolute floor is needed when both values are 0: the relative part is then 0 too, and
    // the strict comparison would call equal values different, so a fade to 0 would never end.
    float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::abs(b - a) < tolerance;
}

}  // namespace

void EyeTargetFollow::Describe(engine::Schema<EyeTargetFollow>& schema) {
    using Self = EyeTargetFollow;
    schema.Field("rig", &Self::rig)
        .Field("lookAtTarget", &Self::lookAtTarget)
        .Field("followSpeed", &Self::followSpeed)
        .Field("offset", &Self::offset)
        .Field("isPlayerNear", &Self::isPlayerNear)
        .Field("targetPosition", &Self::targetPosition)
        .Field("rigLerpSpeed", &Self::rigLerpSpeed)
        .Field("isActive", &Self::isActive)
        .Operation("ActivateTargetFollow", &Self::ActivateTargetFollow)
        .Operation("SetPlayerInRange", &Self::SetPlayerInRange)
        .Property("rigWeight", &Self::RigWeight);
}

void EyeTargetFollow::OnCreate() {
    if (engine::animation::AimConstraint* look = rig.Get()) look->weight = 0;
}

void EyeTargetFollow::OnEnable() {
    PlayerProximityManager::Instance().RegisterNPC(*this);
}

void EyeTargetFollow::OnDisable() {
    if (PlayerProximityManager* manager = PlayerProximityManager::TryGetInstance())
        manager->UnregisterNPC(*this);
}

float EyeTargetFollow::RigWeight() const {
    const engine::animation::AimConstraint* look = rig.Get();
    return look ? look->weight : 0.0f;
}

void EyeTargetFollow::ActivateTargetFollow(bool active) {
    isActive = active;
    // SetPlayerInRange ignores reports from here on, so the fade out has to start here or the rig
    // would keep its weight.
    if (active) return;
    StartFade(0);
    isPlayerNear = false;
}

void EyeTargetFollow::SetPlayerInRange(bool state, engine::Vec3 playerPos) {
    if (!isActive) return;
    isPlayerNear = state;
    StartFade(state ? 1.0f : 0.0f);
    // Out of range the old point stays stored, but OnLateUpdate no longer uses it.
    if (state) targetPosition = playerPos + offset;
}

engine::Routine EyeTargetFollow::FadeWeight(float target) {
    for (;;) {
        // Looked up anew after each wait, because the rig may have gone in the meantime.
        engine::animation::AimConstraint* look = rig.Get();
        if (!look) co_return;
        if (Approximately(look->weight, target)) {
            look->weight = target;
            co_return;
        }
        float step = GetTime().delta * rigLerpSpeed;
        // The bounds stop an overshoot: at speed 5 a frame of 0.1 s steps by 0.5, so a weight of
        // 0.8 goes to 1, not 1.3.
        look->weight = look->weight < target ? std::min(look->weight + step, target)
                                             : std::max(look->weight - step, target);
        co_await engine::NextFrame();
    }
}

void EyeTargetFollow::OnLateUpdate(float dt) {
    if (!isPlayerNear) return;
    engine::SceneObject* target = lookAtTarget.Get();
    if (!target) return;
    engine::Vec3 from = target->Position();
    // With speed 5 a frame of 0.02 s covers a tenth of the remaining way; from 0.2 s upwards the
    // clamp lands the target on the point instead of beyond it.
    target->SetPosition(from + (targetPosition - from) * std::clamp(dt * followSpeed, 0.0f, 1.0f));
}

}  // namespace TamrokCode
