/*
 * Bends a two-bone chain after animation so that its tip reaches a target. Each late update reads
 * the animated positions, places the elbow by the law of cosines in a plane chosen by the hint,
 * then turns the root and after it the middle bone. Bone lengths are measured from the current
 * pose, so nothing about the chain needs configuring beyond the tip's name. The tip's own rotation
 * is blended last, since turning its parents moves it.
 */
#include "engine/animation/TwoBoneConstraint.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/scene/SceneObject.h"

namespace engine::animation {

namespace {

/// Turns `bone` in world space so that the direction `from` becomes `to`.
void TurnWorld(SceneObject& bone, Vec3 from, Vec3 to) {
    // A direction of almost no length cannot be normalized, so the bone stays as it is.
    if (glm::length(from) < 1e-6f || glm::length(to) < 1e-6f) return;
    Quat turn = glm::rotation(glm::normalize(from), glm::normalize(to));
    bone.SetRotation(turn * bone.Rotation());
}

}  // namespace

void TwoBoneConstraint::Describe(Schema<TwoBoneConstraint>& schema) {
    schema.Field("tip", &TwoBoneConstraint::tip)
        .Field("target", &TwoBoneConstraint::target)
        .Field("hint", &TwoBoneConstraint::hint)
        .Field("hintDirection", &TwoBoneConstraint::hintDirection)
        .Field("weight", &TwoBoneConstraint::weight)
        .Field("rotationWeight", &TwoBoneConstraint::rotationWeight)
        .Operation("SetWeight", &TwoBoneConstraint::SetWeight)
        .Operation("SetTarget", &TwoBoneConstraint::SetTarget);
}

void TwoBoneConstraint::OnLateUpdate(float) {
    float w = std::clamp(weight, 0.0f, 1.0f);
    SceneObject* goal = target.Get();
    if (w <= 0 || !goal) return;
    SceneObject* end = tipBone_.Get();
    if (!end) {
        // The search by name runs only while the cached reference is empty, and repeats each frame
        // until the tip exists.
        end = FindInSubtree(Object(), tip);
        if (!end) return;
        tipBone_ = end->Self();
    }
    SceneObject* middle = end->Parent();
    SceneObject* root = middle ? middle->Parent() : nullptr;
    if (!root) return;

    Vec3 a = root->Position(), b = middle->Position(), c = end->Position();
    float upper = glm::distance(a, b), lower = glm::distance(b, c);
    // The weight moves the goal, not the joint angles: at 0.5 the tip aims halfway between its
    // animated place and the target.
    Vec3 wanted = glm::mix(c, goal->Position(), w);
    Vec3 toWanted = wanted - a;
    float reach = glm::length(toWanted);
    if (reach < 1e-5f || upper < 1e-5f || lower < 1e-5f) return;
    Vec3 along = toWanted / reach;
    // Short of the chain's full stretch, and beyond its folded length, so the elbow keeps a bend.
    float d = std::clamp(reach, std::abs(upper - lower) + 1e-4f, upper + lower - 1e-4f);

    Vec3 bend = hint ? hint->Position() - a : Object().Rotation() * hintDirection;
    // Removing the part along the reach leaves a bend direction at right angles to it.
    bend -= along * glm::dot(bend, along);
    if (glm::length(bend) < 1e-5f) {
        // With the hint in line with the reach, the animated elbow decides the side; a straight
        // chain gives none and is left alone.
        bend = (b - a) - along * glm::dot(b - a, along);
        if (glm::length(bend) < 1e-5f) return;
    }
    bend = glm::normalize(bend);

    // Law of cosines at the root: with both bones 1 long and d = 1, cosA is 0.5, which puts the
    // elbow 0.5 along the reach and 0.87 out to the side.
    float cosA = std::clamp((upper * upper + d * d - lower * lower) / (2 * upper * d), -1.0f, 1.0f);
    Vec3 elbow = a + along * (upper * cosA) + bend * (upper * std::sqrt(1 - cosA * cosA));
    TurnWorld(*root, b - a, elbow - a);
    // Read again because the root's turn has carried the middle and the tip along.
    Vec3 newMiddle = middle->Position();
    TurnWorld(*middle, end->Position() - newMiddle, a + along * d - newMiddle);
    float r = std::clamp(rotationWeight, 0.0f, 1.0f) * w;
    if (r > 0) end->SetRotation(glm::slerp(end->Rotation(), goal->Rotation(), r));
}

}  // namespace engine::animation
