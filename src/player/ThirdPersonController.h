#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
namespace animation {
class Animator;
}
namespace physics {
class CharacterController;
}
}  // namespace engine

namespace TamrokCode::Player {

class CharacterInputs;

/// Moves the player figure on foot: walking and sprinting relative to the camera's heading, jumping,
/// gravity and the ground test, turning the body toward the travel; and orbits `CameraTarget` by the
/// look input after all movement. Needs a character controller and CharacterInputs on its object.
class ThirdPersonController : public engine::Component {
public:
    static void Describe(engine::Schema<ThirdPersonController>& schema);
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnLateUpdate(float dt) override;

    /// Drives this animator from now on.
    void SetAnimator(engine::animation::Animator* animator);
    void ActivateMove(bool canMove) { isCanMove = canMove; }
    void OverrideRotate(bool overridden) { isRotationOverrided = overridden; }
    /// Turns the view to look along `heading` (degrees) at the pitch walking starts with.
    void FaceAlong(float heading);
    /// Animation events of the walking and landing clips, given the weight of the clip that raised them.
    void OnFootstep(float weight);
    void OnLand(float weight);

    float speedMultiplier = 1;
    float speedMultiplierGhost = 1;
    bool isCanRun = true;
    bool isCanJump = true;
    float cameraLookSensitivity = 1;
    /// Metres per second.
    float MoveSpeed = 2;
    float SprintSpeed = 5.335f;
    /// Seconds for the body to turn toward the travel direction.
    float RotationSmoothTime = 0.12f;
    float SpeedChangeRate = 10;
    engine::AssetRef<engine::audio::SoundRecipe> LandingAudioClip;
    std::vector<engine::AssetRef<engine::audio::SoundRecipe>> FootstepAudioClips;
    float FootstepAudioVolume = 0.5f;
    /// Metres.
    float JumpHeight = 1.2f;
    /// Metres per second squared.
    float Gravity = -15;
    /// Seconds on the ground before the next jump is allowed.
    float JumpTimeout = 0.5f;
    /// Seconds in the air before free fall starts.
    float FallTimeout = 0.15f;
    bool Grounded = true;
    /// The ground sphere's centre lies this far below the figure's origin (negative: above it).
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.28f;
    /// Layer bits that count as ground.
    int GroundLayers = -1;
    engine::Ref<engine::SceneObject> CameraTarget;
    /// The camera whose heading walking follows; the object tagged "MainCamera" when unset.
    engine::Ref<engine::SceneObject> mainCamera;
    /// Degrees.
    float TopClamp = 70;
    float BottomClamp = -30;
    /// The yaw clamp's bounds, degrees; the smaller is the lower bound whichever field holds it.
    float RightClamp = -70;
    float LeftClamp = 70;
    bool isUseRightLeftClamp = false;
    /// Degrees added to the pitch when the target is turned.
    float CameraAngleOverride = 0;
    bool LockCameraPosition = false;
    /// The orbit, degrees.
    float targetYaw = 0;
    float targetPitch = 0;
    bool isCanMove = true;
    bool isUseFootStepsound = true;
    /// While set the figure moves but its facing is left to whoever set it.
    bool isRotationOverrided = false;

    float Speed() const { return speed_; }
    float AnimationBlend() const { return animationBlend_; }
    /// Heading of travel, degrees.
    float TargetRotation() const { return targetRotation_; }
    /// Metres per second, up positive.
    float VerticalVelocity() const { return verticalVelocity_; }

    /// Squared length of look input below which the camera does not turn.
    static constexpr float kLookThreshold = 0.01f;
    /// Metres per second: the fastest fall.
    static constexpr float kTerminalVelocity = 53;

private:
    void JumpAndGravity(float dt);
    void GroundedCheck();
    void Move(float dt);
    void CameraRotation();
    void PlayAtFeet(const engine::audio::SoundRecipe& clip);

    float speed_ = 0;
    float animationBlend_ = 0;
    float targetRotation_ = 0;
    /// The pitch of the view when walking started.
    float startPitch_ = 0;
    float rotationVelocity_ = 0;
    float verticalVelocity_ = 0;
    float jumpTimeoutDelta_ = 0;
    float fallTimeoutDelta_ = 0;

    int animIdSpeed_ = -1;
    int animIdMotionSpeed_ = -1;
    engine::Ref<engine::animation::Animator> animator_;
    bool hasAnimator_ = false;
    engine::Ref<engine::physics::CharacterController> controller_;
    engine::Ref<CharacterInputs> input_;
};

/// Clamps `angle` (degrees) after bringing it within ±360 by one turn: the lower bound first, then
/// the upper.
float ClampAngle(float angle, float lower, float upper);

/// The limits of a camera orbit, degrees.
struct OrbitLimits {
    float bottomClamp = -30;
    float topClamp = 70;
    bool isUseRightLeftClamp = false;
    /// The yaw clamp's bounds; the smaller is the lower bound whichever field holds it.
    float leftClamp = 70;
    float rightClamp = -70;
};

/// The one camera orbit, of walking and of riding: turns `yaw` and `pitch` (degrees) by `look` ×
/// `sensitivity` unless the look's squared length is below ThirdPersonController::kLookThreshold or
/// the orbit is `locked`, then clamps the pitch and, when asked, the yaw.
void OrbitCamera(engine::Vec2 look, float sensitivity, bool locked, const OrbitLimits& limits, float& yaw,
                 float& pitch);
/// Moves `current` toward `target` (degrees, the short way round) with a critically damped spring;
/// `velocity` is the smoother's state.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace TamrokCode::Player
