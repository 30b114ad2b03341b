/*
 * Drives one bearer's animator parameters, each setter writing only if the animator reference
 * resolves. A change of pace also starts a delayed task that raises the matching event; carry and
 * standby changes raise none.
 */
#include "graveyard/staff/NPCPallBearer.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

namespace {
/// Seconds from a change of pace to its event.
constexpr float kMoveEventDelay = 0.3f;
}  // namespace

void NPCPallBearer::Describe(engine::Schema<NPCPallBearer>& schema) {
    schema.Field("anim", &NPCPallBearer::anim)
        .Event("OnMove", &NPCPallBearer::OnMove)
        .Event("OnStop", &NPCPallBearer::OnStop);
}

void NPCPallBearer::OnCreate() {
    if (!anim) anim = Object().GetComponent<engine::animation::Animator>();
}

void NPCPallBearer::SetAnimationMove(bool moving, float speed) {
    if (engine::animation::Animator* animator = anim.Get())
        animator->SetFloat("Speed", moving ? speed : 0.0f);
    // Scheduled even without an animator. `moving` is captured by value, so the event tells of the
    // call that scheduled it, not of a later one.
    moveEvent_ = After(kMoveEventDelay, [this, moving] {
        if (moving)
            OnMove.Raise();
        else
            OnStop.Raise();
    });
}

void NPCPallBearer::SetCarry(bool carry) {
    if (engine::animation::Animator* animator = anim.Get()) animator->SetBool("isCarry", carry);
}

void NPCPallBearer::SetStandby(bool sit) {
    if (engine::animation::Animator* animator = anim.Get()) animator->SetBool("isSit", sit);
}

}  // namespace TamrokCode
