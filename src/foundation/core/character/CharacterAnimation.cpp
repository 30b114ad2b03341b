/*
 * Sets animator parameters from dialogue and movement calls, and turns the model during a
 * dialogue. OnCreate has to run before a dialogue ends, since it stores the rotation that
 * DialogFinishAction turns back to. Both turns are routines built by DoTransformClass and held in
 * turning_, so the turn back takes the place of a turn towards the player that is still under way.
 */
#include "foundation/core/character/CharacterAnimation.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/character/DoTransformClass.h"

namespace TamrokCode {

void CharacterAnimation::Describe(engine::Schema<CharacterAnimation>& schema) {
    using Self = CharacterAnimation;
    // The name SetAnimationMove alone does not tell its two overloads apart, so they are
    // registered through SetMove and SetMoveBlend, which have one signature each.
    schema.Field("isNeedToRotateTowardPlayer", &Self::isNeedToRotateTowardPlayer)
        .Field("modelParent", &Self::modelParent)
        .Field("anim", &Self::anim)
        .Field("isMoveUsingSpeedFloat", &Self::isMoveUsingSpeedFloat)
        .Field("speedFloatValue", &Self::speedFloatValue)
        .Field("animSpeedFloatParams", &Self::animSpeedFloatParams)
        .Field("animTalkingParams", &Self::animTalkingParams)
        .Field("animMoveBoolParams", &Self::animMoveBoolParams)
        .Field("animMoveBlendParams", &Self::animMoveBlendParams)
        .Operation("DialogStartAction", &Self::DialogStartAction)
        .Operation("DialogFinishAction", &Self::DialogFinishAction)
        .Operation("SetTalkAnim", &Self::SetTalkAnim)
        .Operation("SetTriggerAnim", &Self::SetTriggerAnim)
        .Operation("SetBoolAnim", &Self::SetBoolAnim)
        .Operation("SetAnimationMove", &Self::SetMove)
        .Operation("SetAnimationMoveBlend", &Self::SetMoveBlend)
        .Operation("OnFootstep", &Self::OnFootstep)
        .Operation("OnLand", &Self::OnLand);
}

void CharacterAnimation::OnCreate() {
    // Without a model at this point initialRotation stays the identity, and a model assigned later
    // would be turned to that.
    if (engine::SceneObject* model = modelParent.Get()) initialRotation = model->LocalRotation();
}

void CharacterAnimation::DialogStartAction() {
    SetTalkAnim(true);
    // No check of the model or the player is needed here: without either, the routine returned
    // ends at once.
    if (isNeedToRotateTowardPlayer)
        turning_ = Start(DoTransformClass::RotateTowardPlayer(modelParent, kDialogTurnSeconds));
}

void CharacterAnimation::DialogFinishAction() {
    SetTalkAnim(false);
    // The flag is read afresh, so clearing it during a dialogue leaves the model turned. The turn
    // back is in local space, as initialRotation was read, so a parent that has rotated meanwhile
    // carries the figure with it.
    if (isNeedToRotateTowardPlayer)
        turning_ = Start(
            DoTransformClass::RotateLocaleToQuaternion(modelParent, initialRotation, kDialogTurnSeconds));
}

void CharacterAnimation::SetTalkAnim(bool isActive) {
    SetBoolAnim(animTalkingParams, isActive);
}

void CharacterAnimation::SetTriggerAnim(const std::string& name) {
    if (engine::animation::Animator* animator = anim.Get()) animator->SetTrigger(name);
}

void CharacterAnimation::SetBoolAnim(const std::string& name, bool isActive) {
    if (engine::animation::Animator* animator = anim.Get()) animator->SetBool(name, isActive);
}

void CharacterAnimation::SetAnimationMove(bool isMoving) {
    engine::animation::Animator* animator = anim.Get();
    if (!animator) return;
    // Just one of the two parameters is written. With a speedFloatValue of 4, moving writes 4 and
    // stopping writes 0, and the move bool is left alone.
    if (isMoveUsingSpeedFloat)
        animator->SetFloat(animSpeedFloatParams, isMoving ? speedFloatValue : 0.0f);
    else
        animator->SetBool(animMoveBoolParams, isMoving);
}

void CharacterAnimation::SetAnimationMove(bool isMoving, float moveBlend) {
    engine::animation::Animator* animator = anim.Get();
    if (!animator) return;
    // This overload does not look at isMoveUsingSpeedFloat, and it writes moveBlend as given even
    // when isMoving is false.
    animator->SetBool(animMoveBoolParams, isMoving);
    animator->SetFloat(animMoveBlendParams, moveBlend);
}

}  // namespace TamrokCode
