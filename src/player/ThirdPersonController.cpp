/*
 * Turns movement input into motion of the character controller and look input into the orbit of a
 * camera target. OnStart finds the controller, input and animator that the later steps use. An
 * update runs jump and gravity, the ground test and then the move, which share Grounded and
 * verticalVelocity_. The orbit runs in the late update, so the view still turns while movement is
 * blocked. The free functions hold the angle arithmetic and keep no state of their own.
 */
#include "player/ThirdPersonController.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "player/CharacterInputs.h"

namespace TamrokCode::Player {

namespace {

// As bounds for ClampAngle these leave just its wrap by one turn.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// World yaw of a rotation, degrees.
float YawOf(engine::Quat rotation) {
    return engine::ToEulerDegrees(rotation).y;
}

/// Three decimals, halves to even.
float RoundToThousandths(float value) {
    // nearbyint follows the current rounding mode, which is to nearest even by default; 1.23456
    // becomes 1.235.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0);
}

}  // namespace

float ClampAngle(float angle, float lower, float upper) {
    // One turn is taken off or added, not as many as needed: 370 becomes 10, but 725 becomes 365
    // before the bounds apply.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    if (angle < lower) return lower;
    if (angle > upper) return upper;
    return angle;
}

void OrbitCamera(engine::Vec2 look, float sensitivity, bool locked, const OrbitLimits& limits, float& yaw,
                 float& pitch) {
    // The squared length is compared, so 0.01 means a look of length 0.1. No frame time enters:
    // look times sensitivity is the turn in degrees for this call.
    if (glm::dot(look, look) >= ThirdPersonController::kLookThreshold && !locked) {
        yaw += look.x * sensitivity;
        pitch += look.y * sensitivity;
    }
    // Wrapping and clamping run even when the orbit is locked or the look is too small, so angles
    // set from outside are brought within the limits too.
    yaw = ClampAngle(yaw, -kInfinity, kInfinity);
    pitch = ClampAngle(pitch, limits.bottomClamp, limits.topClamp);
    if (limits.isUseRightLeftClamp)
        yaw = ClampAngle(yaw, std::min(limits.leftClamp, limits.rightClamp),
                         std::max(limits.leftClamp, limits.rightClamp));
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    // remainder gives the short way, between -180 and 180: from 350 to 10 it is 20, so the target
    // becomes 370. The result may therefore pass 360.
    float delta = std::remainder(target - current, 360.0f);
    target = current + delta;
    // Keeps the division below finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // The polynomial approximates e^x. With a smoothing time of 0.12 and a step of 0.02, x is
    // 0.333 and decay about 0.717.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (result > target)) {
        // Landing exactly on the target also clears the velocity, so the next call starts from
        // rest.
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0;
    }
    return result;
}

void ThirdPersonController::Describe(engine::Schema<ThirdPersonController>& schema) {
    using Self = ThirdPersonController;
    schema.Field("speedMultiplier", &Self::speedMultiplier)
        .Field("speedMultiplierGhost", &Self::speedMultiplierGhost)
        .Field("isCanRun", &Self::isCanRun)
        .Field("isCanJump", &Self::isCanJump)
        .Field("cameraLookSensitivity", &Self::cameraLookSensitivity)
        .Field("MoveSpeed", &Self::MoveSpeed)
        .Field("SprintSpeed", &Self::SprintSpeed)
        .Field("RotationSmoothTime", &Self::RotationSmoothTime)
        .Field("SpeedChangeRate", &Self::SpeedChangeRate)
        .Field("LandingAudioClip", &Self::LandingAudioClip)
        .Field("FootstepAudioClips", &Self::FootstepAudioClips)
        .Field("FootstepAudioVolume", &Self::FootstepAudioVolume)
        .Field("JumpHeight", &Self::JumpHeight)
        .Field("Gravity", &Self::Gravity)
        .Field("JumpTimeout", &Self::JumpTimeout)
        .Field("FallTimeout", &Self::FallTimeout)
        .Field("Grounded", &Self::Grounded)
        .Field("GroundedOffset", &Self::GroundedOffset)
        .Field("GroundedRadius", &Self::GroundedRadius)
        .Field("GroundLayers", &Self::GroundLayers)
        .Field("CameraTarget", &Self::CameraTarget)
        .Field("mainCamera", &Self::mainCamera)
        .Field("TopClamp", &Self::TopClamp)
        .Field("BottomClamp", &Self::BottomClamp)
        .Field("RightClamp", &Self::RightClamp)
        .Field("LeftClamp", &Self::LeftClamp)
        .Field("isUseRightLeftClamp", &Self::isUseRightLeftClamp)
        .Field("CameraAngleOverride", &Self::CameraAngleOverride)
        .Field("LockCameraPosition", &Self::LockCameraPosition)
        .Field("targetYaw", &Self::targetYaw)
        .Field("targetPitch", &Self::targetPitch)
        .Field("isCanMove", &Self::isCanMove)
        .Field("isUseFootStepsound", &Self::isUseFootStepsound)
        .Field("isRotationOverrided", &Self::isRotationOverrided)
        .Property("Speed", &Self::Speed)
        .Operation("ActivateMove", &Self::ActivateMove)
        .Operation("OverrideRotate", &Self::OverrideRotate)
        .Operation("OnFootstep", &Self::OnFootstep)
        .Operation("OnLand", &Self::OnLand);
}

void ThirdPersonController::OnCreate() {
    if (!mainCamera) mainCamera = GetWorld().FindWithTag("MainCamera");
}

void ThirdPersonController::OnStart() {
    if (CameraTarget) {
        // Adding 360 before the remainder brings a negative yaw into range: -90 becomes 270.
        targetYaw = std::fmod(YawOf(CameraTarget->Rotation()) + 360.0f, 360.0f);
    }
    // Remembered before any look input changes the pitch, so that FaceAlong can return to it.
    startPitch_ = targetPitch;
    engine::animation::Animator* animator = Object().GetComponent<engine::animation::Animator>();
    hasAnimator_ = animator != nullptr;
    SetAnimator(animator);
    controller_ = Object().GetComponent<engine::physics::CharacterController>();
    input_ = Object().GetComponent<CharacterInputs>();
    // Both timers start full, so a jump has to wait out JumpTimeout after the start as well.
    jumpTimeoutDelta_ = JumpTimeout;
    fallTimeoutDelta_ = FallTimeout;
}

void ThirdPersonController::SetAnimator(engine::animation::Animator* animator) {
    animator_ = animator;
    // Indices are looked up once per animator; Move skips a negative one.
    animIdSpeed_ = animator ? animator->ParameterIndex("Speed") : -1;
    animIdMotionSpeed_ = animator ? animator->ParameterIndex("MotionSpeed") : -1;
}

void ThirdPersonController::OnUpdate(float dt) {
    // With the collider lifted a forced move or turn places the keeper; moving him then, unchecked by
    // anything, would sink him through the ground.
    if (!isCanMove || !controller_ || !controller_->Enabled() || !input_) return;
    // Jump and gravity use the Grounded found in the previous update, and the ground test looks at
    // the position before this update's move.
    JumpAndGravity(dt);
    GroundedCheck();
    Move(dt);
}

void ThirdPersonController::OnLateUpdate(float) {
    CameraRotation();
}

void ThirdPersonController::JumpAndGravity(float dt) {
    engine::animation::Animator* animator = hasAnimator_ ? animator_.Get() : nullptr;
    if (Grounded) {
        fallTimeoutDelta_ = FallTimeout;
        if (animator) {
            animator->SetBool("Jump", false);
            animator->SetBool("FreeFall", false);
        }
        // A small downward speed holds the figure to the ground; without the reset, gravity would
        // build up while standing and he would step off a ledge already falling fast.
        if (verticalVelocity_ < 0) verticalVelocity_ = -2;
        if (input_->jump && jumpTimeoutDelta_ <= 0 && isCanJump) {
            // The speed that rises to JumpHeight under Gravity, which must be negative for the
            // root to be real: 1.2 * -2 * -15 is 36, so 6 m/s.
            verticalVelocity_ = std::sqrt(JumpHeight * -2 * Gravity);
            if (animator) animator->SetBool("Jump", true);
        }
        // Counts down on the ground only, and being airborne refills it, so the pause between
        // jumps runs from the landing.
        if (jumpTimeoutDelta_ >= 0) jumpTimeoutDelta_ -= dt;
    } else {
        jumpTimeoutDelta_ = JumpTimeout;
        // FreeFall waits until this runs out, so a short drop such as a step does not start the
        // falling animation.
        if (fallTimeoutDelta_ >= 0)
            fallTimeoutDelta_ -= dt;
        else if (animator)
            animator->SetBool("FreeFall", true);
        // A jump pressed in the air is discarded, not saved for the landing.
        input_->jump = false;
    }
    verticalVelocity_ = std::max(verticalVelocity_ + Gravity * dt, -kTerminalVelocity);
}

void ThirdPersonController::GroundedCheck() {
    engine::Vec3 position = Object().Position();
    // The default offset of -0.14 puts the centre 0.14 above the origin; with a radius of 0.28 the
    // sphere reaches 0.14 below it.
    engine::Vec3 centre(position.x, position.y - GroundedOffset, position.z);
    auto& physics = engine::physics::PhysicsWorld::Of(GetWorld());
    Grounded = false;
    for (engine::physics::Collider* collider :
         physics.OverlapSphere(centre, GroundedRadius, static_cast<uint32_t>(GroundLayers))) {
        // The figure's own collider may overlap the sphere and would otherwise count as ground.
        if (&collider->Object() == &Object()) continue;
        Grounded = true;
        break;
    }
    if (hasAnimator_ && animator_) animator_->SetBool("Grounded", Grounded);
}

void ThirdPersonController::Move(float dt) {
    engine::Vec2 moveInput = input_->move;
    bool moving = glm::dot(moveInput, moveInput) >= 1e-10f;
    float targetSpeed = (isCanRun && input_->sprint) ? SprintSpeed : MoveSpeed;
    targetSpeed *= speedMultiplier * speedMultiplierGhost;
    if (!moving) targetSpeed = 0;

    // The speed is measured from the controller rather than remembered, so a figure stopped by a
    // wall builds up speed again from what he really has. Vertical motion is left out.
    engine::Vec3 velocity = controller_->Velocity();
    float currentSpeed = glm::length(engine::Vec2(velocity.x, velocity.z));
    float inputMagnitude = input_->analogMovement ? glm::length(moveInput) : 1.0f;
    // With a rate of 10 and a frame of 0.02 s, t is 0.2: from rest toward 2 m/s the first step
    // gives 0.4. The clamp keeps a long frame from overshooting.
    float t = std::clamp(dt * SpeedChangeRate, 0.0f, 1.0f);
    constexpr float kSpeedOffset = 0.1f;
    if (currentSpeed < targetSpeed - kSpeedOffset || currentSpeed > targetSpeed + kSpeedOffset)
        speed_ = RoundToThousandths(currentSpeed + (targetSpeed * inputMagnitude - currentSpeed) * t);
    else
        speed_ = targetSpeed;

    // The blend follows the wanted speed, not the measured one, and snaps to zero near the end
    // because easing alone would never quite reach it.
    animationBlend_ += (targetSpeed - animationBlend_) * t;
    if (animationBlend_ < 0.01f) animationBlend_ = 0;

    engine::Vec3 direction(moveInput.x, 0, moveInput.y);
    float length = glm::length(direction);
    direction = length > 1e-5f ? direction / length : engine::Vec3(0);
    if (moving) {
        float cameraYaw = mainCamera ? YawOf(mainCamera->Rotation()) : 0.0f;
        // The angle is measured from straight ahead: input to the right gives 90, so with the
        // camera at yaw 30 the heading is 120. Without input the last heading stays, and the
        // figure slows down along it.
        targetRotation_ = glm::degrees(std::atan2(direction.x, direction.z)) + cameraYaw;
        float bodyYaw = YawOf(Object().Rotation());
        // The smoother runs even while the facing is overridden; then its result is not applied.
        float yaw = SmoothDampAngle(bodyYaw, targetRotation_, rotationVelocity_, RotationSmoothTime, dt);
        if (!isRotationOverrided) Object().SetRotation(engine::EulerDegrees({0, yaw, 0}));
    }

    engine::Vec3 travel = engine::EulerDegrees({0, targetRotation_, 0}) * engine::kForward;
    // Horizontal travel and fall go into one controller move.
    controller_->Move(travel * (speed_ * dt) + engine::Vec3(0, verticalVelocity_, 0) * dt);

    if (hasAnimator_ && animator_) {
        if (animIdSpeed_ >= 0) animator_->SetFloat(animIdSpeed_, animationBlend_);
        if (animIdMotionSpeed_ >= 0) animator_->SetFloat(animIdMotionSpeed_, inputMagnitude);
    }
}

void ThirdPersonController::CameraRotation() {
    engine::Vec2 lookInput = input_ ? input_->look : engine::Vec2(0);
    OrbitCamera(lookInput, cameraLookSensitivity, LockCameraPosition,
                {BottomClamp, TopClamp, isUseRightLeftClamp, LeftClamp, RightClamp}, targetYaw, targetPitch);
    if (CameraTarget)
        CameraTarget->SetRotation(engine::EulerDegrees({targetPitch + CameraAngleOverride, targetYaw, 0}));
}

void ThirdPersonController::FaceAlong(float heading) {
    targetYaw = heading;
    targetPitch = startPitch_;
}

void ThirdPersonController::OnFootstep(float weight) {
    // When two clips blend with weights that add up to 1, at most one passes 0.5, so a step is not
    // heard twice.
    if (!isUseFootStepsound || weight <= 0.5f || FootstepAudioClips.empty()) return;
    // The number indexes the list directly, so the upper bound has to be exclusive; an empty list
    // has already returned.
    int index = GetRandom().Range(0, static_cast<int>(FootstepAudioClips.size()));
    if (const auto& clip = FootstepAudioClips[static_cast<size_t>(index)]) PlayAtFeet(*clip);
}

void ThirdPersonController::OnLand(float weight) {
    // Landing ignores isUseFootStepsound, but its volume is FootstepAudioVolume too.
    if (weight > 0.5f && LandingAudioClip) PlayAtFeet(*LandingAudioClip);
}

void ThirdPersonController::PlayAtFeet(const engine::audio::SoundRecipe& clip) {
    engine::audio::SoundManager* sound = engine::audio::SoundManager::Current();
    if (!sound) return;
    engine::audio::PlayOptions options;
    options.volume = FootstepAudioVolume;
    options.spatial = true;
    // The sound comes from the controller's centre, or from the object's origin when there is no
    // controller.
    options.position = controller_ ? controller_->WorldCenter() : Object().Position();
    sound->Play(clip, options);
}

}  // namespace TamrokCode::Player
