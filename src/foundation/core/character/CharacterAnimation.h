#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// The animator driver of a non-player figure: talking, moving, poses by name, and turning to the
/// player while a dialogue runs.
class CharacterAnimation : public engine::Component {
public:
    static void Describe(engine::Schema<CharacterAnimation>& schema);
    /// Takes `modelParent`'s local rotation as the one to turn back to.
    void OnCreate() override;

    bool isNeedToRotateTowardPlayer = true;
    /// The transform that turns during dialogue.
    engine::Ref<engine::SceneObject> modelParent;
    engine::Ref<engine::animation::Animator> anim;
    bool isMoveUsingSpeedFloat = false;
    float speedFloatValue = 4;
    /// The float parameter that moving sets to `speedFloatValue`.
    std::string animSpeedFloatParams = "Speed";
    std::string animTalkingParams = "IsTalking";
    std::string animMoveBoolParams = "IsMove";
    std::string animMoveBlendParams = "MoveBlend";
    engine::Quat initialRotation{1, 0, 0, 0};

    /// Seconds of the turns at the start and end of a dialogue.
    static constexpr float kDialogTurnSeconds = 0.3f;

    /// Talking on, and with the flag `modelParent` turns to face the player.
    void DialogStartAction();
    /// Talking off, and with the flag `modelParent` turns back to its first rotation.
    void DialogFinishAction();
    // Each does nothing without an animator.
    void SetTalkAnim(bool isActive);
    void SetTriggerAnim(const std::string& name);
    void SetBoolAnim(const std::string& name, bool isActive);
    /// With `isMoveUsingSpeedFloat`, the speed float is `speedFloatValue` while moving and 0 otherwise;
    /// else the move bool follows `isMoving`.
    void SetAnimationMove(bool isMoving);
    /// The move bool and the move blend float.
    void SetAnimationMove(bool isMoving, float moveBlend);
    /// Receivers of the clips' footstep and landing events.
    void OnFootstep() {}
    void OnLand() {}

private:
    void SetMove(bool isMoving) { SetAnimationMove(isMoving); }
    void SetMoveBlend(bool isMoving, float moveBlend) { SetAnimationMove(isMoving, moveBlend); }

    /// The dialogue turn under way; a new one replaces it.
    engine::Task turning_;
};

}  // namespace TamrokCode
