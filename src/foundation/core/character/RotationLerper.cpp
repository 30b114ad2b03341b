/*
 * Blends a target's local rotation between two stored quaternions and keeps it there.
 * SetRotationProgress stores the clamped progress and sets applied_; from then on OnLateUpdate
 * repeats the write, while before that the target is left alone. Target supplies the object for
 * both writing and capturing.
 */
#include "foundation/core/character/RotationLerper.h"

#include <algorithm>

#include "engine/animation/Skeleton.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void RotationLerper::Describe(engine::Schema<RotationLerper>& schema) {
    using Self = RotationLerper;
    schema.Field("targetTransform", &Self::targetTransform)
        .Field("targetName", &Self::targetName)
        .Field("startRotation", &Self::startRotation)
        .Field("endRotation", &Self::endRotation)
        .Field("debugProgress", &Self::debugProgress)
        .Operation("SetRotationProgress", &Self::SetRotationProgress)
        .Operation("CaptureStartRot", &Self::CaptureStartRot)
        .Operation("CaptureEndRot", &Self::CaptureEndRot);
}

engine::SceneObject* RotationLerper::Target() {
    if (engine::SceneObject* target = targetTransform.Get()) return target;
    if (targetName.empty()) return nullptr;
    engine::SceneObject& figure = Object().Parent() ? *Object().Parent() : Object();
    engine::SceneObject* found = engine::animation::FindInSubtree(figure, targetName);
    // Only a successful search is remembered, so a bone that does not exist yet is searched for
    // again on the next call.
    if (found) targetTransform = found->Self();
    return found;
}

void RotationLerper::SetRotationProgress(float lerpValue) {
    engine::SceneObject* target = Target();
    // The progress is not stored either, so a call made without a target is not caught up later.
    if (!target) return;
    progress_ = std::clamp(lerpValue, 0.0f, 1.0f);
    applied_ = true;
    // A quaternion and its negative are the same rotation; flipping the end when the dot product
    // is negative makes the blend take the shorter way round.
    engine::Quat end = glm::dot(startRotation, endRotation) < 0 ? -endRotation : endRotation;
    engine::Quat mixed{startRotation.w + (end.w - startRotation.w) * progress_,
                       startRotation.x + (end.x - startRotation.x) * progress_,
                       startRotation.y + (end.y - startRotation.y) * progress_,
                       startRotation.z + (end.z - startRotation.z) * progress_};
    // Blending shortens the quaternion: halfway from no turn to 90 degrees about z gives w 0.854
    // and z 0.354, length 0.924, which normalising brings back to a pure 45 degree turn.
    target->SetLocalRotation(glm::normalize(mixed));
}

void RotationLerper::OnLateUpdate(float) {
    if (applied_) SetRotationProgress(progress_);
}

void RotationLerper::CaptureStartRot() {
    if (engine::SceneObject* target = Target()) startRotation = target->LocalRotation();
}

void RotationLerper::CaptureEndRot() {
    if (engine::SceneObject* target = Target()) endRotation = target->LocalRotation();
}

}  // namespace TamrokCode
