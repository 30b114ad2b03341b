/*
 * Adds a limited, smoothed turn to each listed bone on top of the pose that animation left. Every
 * late update takes one goal point, measures the yaw and pitch from each bone to it, eases the
 * stored angles towards them and multiplies the result onto the bone's local rotation. The stored
 * angles and found bones live in turns_, matched to bones by index.
 */
#include "engine/animation/AimConstraint.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/scene/SceneObject.h"

namespace engine::animation {

void AimBone::Describe(Schema<AimBone>& schema) {
    schema.Field("bone", &AimBone::bone)
        .Field("weight", &AimBone::weight)
        .Field("maxYaw", &AimBone::maxYaw)
        .Field("maxPitch", &AimBone::maxPitch);
}

void AimConstraint::Describe(Schema<AimConstraint>& schema) {
    schema.Field("bones", &AimConstraint::bones)
        .Field("root", &AimConstraint::root)
        .Field("target", &AimConstraint::target)
        .Field("targetPosition", &AimConstraint::targetPosition)
        .Field("weight", &AimConstraint::weight)
        .Field("aimAxis", &AimConstraint::aimAxis)
        .Field("followSpeed", &AimConstraint::followSpeed)
        .Operation("SetWeight", &AimConstraint::SetWeight)
        .Operation("SetTargetPosition", &AimConstraint::SetTargetPosition);
}

// Forgetting the turns makes the bones be found again and the look ease in from the animated pose.
void AimConstraint::OnEnable() {
    turns_.clear();
}

Vec3 AimConstraint::AimPoint() const {
    SceneObject* t = target.Get();
    return t ? t->Position() : targetPosition;
}

void AimConstraint::OnLateUpdate(float dt) {
    // Only a change in the number of bones is noticed here; SetBones clears turns_ itself, so a
    // list of equal length is looked up afresh too.
    if (turns_.size() != bones.size()) turns_.assign(bones.size(), Turn{});
    Vec3 goal = AimPoint();
    // Carries kForward onto the aim axis, which must not have zero length.
    Quat axisFrame = glm::rotation(kForward, glm::normalize(aimAxis));
    // Exponential easing gives the same result at any frame rate: at speed 12 and 1/60 s, each
    // frame covers 1 - exp(-0.2), about 18%, of what remains.
    float follow = followSpeed > 0 ? 1 - std::exp(-followSpeed * dt) : 1.0f;
    for (size_t i = 0; i < bones.size(); ++i) {
        const AimBone& desc = bones[i];
        Turn& turn = turns_[i];
        SceneObject* bone = turn.bone.Get();
        if (!bone) {
            SceneObject* top = root.Get();
            bone = FindInSubtree(top ? *top : Object(), desc.bone);
            // A bone that is not found is skipped and looked for again next frame.
            if (!bone) continue;
            turn.bone = bone->Self();
        }
        // The world matrix is up to date after animation; its turn is read from it rather than
        // multiplied up the chain again.
        const Mat4& world = bone->WorldMatrix();
        Vec3 toGoal = goal - Vec3(world[3]);
        float wantYaw = 0, wantPitch = 0;
        // A goal on top of the bone has no direction; the wanted angles stay zero and the turn
        // eases back.
        if (glm::length(toGoal) > 1e-4f) {
            // The goal seen from the bone's animated frame, with the aim axis as forward.
            glm::mat3 axes{glm::normalize(Vec3(world[0])), glm::normalize(Vec3(world[1])),
                           glm::normalize(Vec3(world[2]))};
            Quat rotation = glm::quat_cast(axes);
            Vec3 local = glm::inverse(rotation * axisFrame) * glm::normalize(toGoal);
            // The share applies after the limit: a goal 90 degrees aside with maxYaw 60 and a
            // share of 0.5 gives 30 degrees.
            float share = std::clamp(weight, 0.0f, 1.0f) * desc.weight;
            wantYaw =
                std::clamp(glm::degrees(std::atan2(local.x, local.z)), -desc.maxYaw, desc.maxYaw) * share;
            wantPitch = std::clamp(glm::degrees(std::atan2(-local.y, std::hypot(local.x, local.z))),
                                   -desc.maxPitch, desc.maxPitch) *
                        share;
        }
        turn.yaw += (wantYaw - turn.yaw) * follow;
        turn.pitch += (wantPitch - turn.pitch) * follow;
        Quat delta =
            glm::angleAxis(glm::radians(turn.yaw), kUp) * glm::angleAxis(glm::radians(turn.pitch), kRight);
        // The turn is added to the current rotation, so animation must write the pose anew each
        // frame or the turns pile up.
        bone->SetLocalRotation(bone->LocalRotation() * axisFrame * delta * glm::inverse(axisFrame));
    }
}

}  // namespace engine::animation
