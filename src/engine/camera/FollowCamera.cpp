/*
 * Places the object on each late update: it eases the followed point and the turn toward the
 * target, then casts out to the shoulder and back to the view, stopping short of colliders. How
 * far each cast got is stored and the next update eases out from there, so being pulled in is
 * immediate and coming back is gradual. The orbit methods only change the wanted angles; the
 * update does the moving.
 */
#include "engine/camera/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::camera {

namespace {

/// Metres kept between the view's sphere and what it was pulled in by.
constexpr float kClearance = 0.02f;

/// The share of the remaining gap closed in `dt` by a follower with time constant `seconds`.
float Approach(float dt, float seconds) {
    // Gives the same result for one long frame as for several short ones: after `seconds`, about
    // 63% of the gap is closed. Zero cannot be divided by, so it closes the whole gap.
    return seconds <= 0 ? 1.0f : 1.0f - std::exp(-dt / seconds);
}

}  // namespace

void FollowCamera::Describe(Schema<FollowCamera>& schema) {
    schema.Field("target", &FollowCamera::target)
        .Field("targetOffset", &FollowCamera::targetOffset)
        .Field("distance", &FollowCamera::distance)
        .Field("shoulderOffset", &FollowCamera::shoulderOffset)
        .Field("positionDamping", &FollowCamera::positionDamping)
        .Field("rotationDamping", &FollowCamera::rotationDamping)
        .Field("yaw", &FollowCamera::yaw)
        .Field("pitch", &FollowCamera::pitch)
        .Field("minPitch", &FollowCamera::minPitch)
        .Field("maxPitch", &FollowCamera::maxPitch)
        .Field("useTargetRotation", &FollowCamera::useTargetRotation)
        .Field("collisionRadius", &FollowCamera::collisionRadius)
        .Field("collisionMask", &FollowCamera::collisionMask)
        .Field("recoverSeconds", &FollowCamera::recoverSeconds)
        .Field("hideWhenClose", &FollowCamera::hideWhenClose)
        .Field("hideDistance", &FollowCamera::hideDistance)
        .Property("currentDistance", &FollowCamera::CurrentDistance)
        .Operation("AddOrbit", &FollowCamera::AddOrbit)
        .Operation("SetOrbit", &FollowCamera::SetOrbit)
        .Operation("Snap", &FollowCamera::Snap);
}

void FollowCamera::AddOrbit(float yawDegrees, float pitchDegrees) {
    SetOrbit(yaw + yawDegrees, pitch + pitchDegrees);
}

// Yaw stays within one turn (370 becomes 10). A pitch written straight to the field is not
// clamped. `minPitch` must not exceed `maxPitch`, as std::clamp requires.
void FollowCamera::SetOrbit(float yawDegrees, float pitchDegrees) {
    yaw = std::fmod(yawDegrees, 360.0f);
    pitch = std::clamp(pitchDegrees, minPitch, maxPitch);
}

void FollowCamera::OnLateUpdate(float dt) {
    SceneObject* followed = target.Get();
    // A Snap asked for while there is no target waits until there is one.
    if (!followed) return;
    Vec3 pivot = followed->Position() + targetOffset;
    Quat wanted = useTargetRotation ? followed->Rotation() : EulerDegrees({pitch, yaw, 0});
    if (snap_) {
        followed_ = pivot;
        turn_ = wanted;
        currentDistance_ = distance;
        shoulderShare_ = 1;
    } else {
        followed_ = glm::mix(followed_, pivot, Approach(dt, positionDamping));
        turn_ = glm::normalize(glm::slerp(turn_, wanted, Approach(dt, rotationDamping)));
        float recover = Approach(dt, recoverSeconds);
        currentDistance_ += (distance - currentDistance_) * recover;
        shoulderShare_ += (1 - shoulderShare_) * recover;
    }
    snap_ = false;

    // The view stands clear of colliders: from the followed point out to the shoulder, then back.
    physics::PhysicsWorld& physics = physics::PhysicsWorld::Of(GetWorld());
    uint32_t mask = static_cast<uint32_t>(collisionMask);
    // Goes from `from` along `offset` until blocked, and never behind the start. A ray hit at 3 m
    // with radius 0.2 leaves 3 - 0.2 - 0.02 = 2.78 m.
    auto reach = [&](Vec3 from, Vec3 offset) {
        float length = glm::length(offset);
        if (length < 1e-5f) return from + offset;
        Vec3 dir = offset / length;
        float free = length;
        physics::RaycastHit hit;
        if (physics.SphereCast(from, collisionRadius, dir, length, hit, mask))
            free = std::min(free, hit.distance - kClearance);
        // A sphere cast misses what its sphere overlaps at the start; a ray still sees it.
        if (physics.Raycast(from, dir, length + collisionRadius, hit, mask))
            free = std::min(free, hit.distance - collisionRadius - kClearance);
        return from + dir * std::max(free, 0.0f);
    };
    Vec3 toShoulder = turn_ * shoulderOffset;
    Vec3 shoulder = reach(followed_, toShoulder * shoulderShare_);
    // The share is cut to what was reached, 0.2 m of 0.5 m giving 0.4, so the next update eases
    // out from there instead of jumping.
    float shoulderLength = glm::length(toShoulder);
    if (shoulderLength > 1e-5f)
        shoulderShare_ = std::min(shoulderShare_, glm::distance(shoulder, followed_) / shoulderLength);
    // Starting from the shoulder actually reached keeps this cast from beginning beyond a wall.
    Vec3 view = reach(shoulder, turn_ * Vec3(0, 0, -currentDistance_));
    currentDistance_ = std::min(currentDistance_, glm::distance(view, shoulder));
    Object().SetPositionAndRotation(view, turn_);

    if (SceneObject* figure = hideWhenClose.Get()) {
        bool close = glm::distance(view, pivot) < hideDistance;
        if (hid_ && figure->ActiveSelf()) hid_ = false;  // shown again by someone else
        // A figure already hidden by other code is not claimed, so it is not shown again here.
        if (close && !hid_ && figure->ActiveSelf()) {
            figure->SetActive(false);
            hid_ = true;
        } else if (!close && hid_) {
            figure->SetActive(true);
            hid_ = false;
        }
    }
}

}  // namespace engine::camera
