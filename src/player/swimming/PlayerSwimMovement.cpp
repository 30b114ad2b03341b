/*
 * Runs tap-to-swim as a state machine whose states hold no data of their own: speed, energy and
 * timers live in PlayerSwimMovement, which passes itself to every state call. Taps raise speed and
 * spend energy; each frame lowers the speed, then lets the current state move the swimmer and pick
 * the next state. Swimming falls to idle when slow and to tired when energy is spent, idle returns
 * to swimming when fast, and tired returns to swimming when its time is up. StartSwimming and
 * ExitSwimming lead in and out, handing control between this component and ThirdPersonController.
 */
#include "player/swimming/PlayerSwimMovement.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "player/CharacterInputs.h"
#include "player/ThirdPersonController.h"
#include "player/swimming/SwimmingAnimation.h"

namespace TamrokCode::Player {

void SwimStateSwimming::EnterState(PlayerSwimMovement& owner) {
    engine::log::Info("enter SwimStateSwimming");
    owner.DisableTpcMovement();
    // This is the one state that puts the swimming controller on the animator; idle and tired rely
    // on having come through here.
    owner.ChangeAnimatorToSwim();
    if (owner.swimmingAnimation) owner.swimmingAnimation->RunSwimmingBlendAnimation();
    owner.OnStartSwimmingState.Raise();
}

void SwimStateSwimming::Update(PlayerSwimMovement& owner) {
    owner.MoveForward();
    owner.SetAnimationBlendValue();
    // Neither check returns, so when both hold in one frame idle is entered first, raising its
    // event, and tired is the state that remains.
    if (owner.currentSwimmingSpeed < owner.speedFilterState) owner.TransitionToState(owner.swimStateIdle);
    if (owner.currentenergyBar <= 0) owner.TransitionToState(owner.swimStateTired);
}

void SwimStateIdle::EnterState(PlayerSwimMovement& owner) {
    engine::log::Info("enter SwimStateIdle");
    if (owner.swimmingAnimation) owner.swimmingAnimation->RunSwimmingBlendAnimation();
    owner.OnStartIdleSwimState.Raise();
    owner.DisableTpcMovement();
}

void SwimStateIdle::Update(PlayerSwimMovement& owner) {
    owner.MoveForward();
    owner.SetAnimationBlendValue();
    // Energy comes back only while he stays idle: ten taps from rest leave none for the swimming state.
    if (owner.currentSwimmingSpeed > owner.speedFilterState) {
        owner.TransitionToState(owner.swimStateSwimming);
        // Returning skips this frame's regain, so energy standing at 0 is still 0 at the next
        // update, where the swimming state turns to tired.
        return;
    }
    owner.IncreaseEnergyBar();
}

void SwimStateTired::EnterState(PlayerSwimMovement& owner) {
    engine::log::Info("enter SwimStateTired");
    // Refilled on every entry, since CalculateTiredDuration counts this value down and leaves it
    // at or below 0.
    owner.tiredElapsedTime = owner.tiredDuration;
    owner.DisableTpcMovement();
    if (owner.swimmingAnimation) owner.swimmingAnimation->RunSwimmingDrownAnimation();
}

void SwimStateTired::Update(PlayerSwimMovement& owner) {
    if (owner.characterController) owner.characterController->Move(engine::Vec3(0));
    // Cleared every frame, so taps made while tired bring no speed later.
    owner.currentSwimmingSpeed = 0;
    // Speed is 0 here, so without new taps the swimming state passes on to idle at its next
    // update.
    if (owner.CalculateTiredDuration()) owner.TransitionToState(owner.swimStateSwimming);
}

void SwimStateTired::ExitState(PlayerSwimMovement& owner) {
    // The bonus may carry the energy past its maximum; it then only stops regenerating.
    owner.currentenergyBar += owner.tiredRegenerateEnergy;
}

// Speed and energy are not reset, so a later StartSwimming carries on with what is left of them.
void SwimStateExitSwim::EnterState(PlayerSwimMovement& owner) {
    engine::log::Info("enter SwimStateExitSwim");
    owner.ChangeAnimatorToNormal();
    owner.BackToWalkNormaly();
}

void PlayerSwimMovement::Describe(engine::Schema<PlayerSwimMovement>& schema) {
    using Self = PlayerSwimMovement;
    schema.Field("characterController", &Self::characterController)
        .Field("thirdPersonController", &Self::thirdPersonController)
        .Field("currentSwimmingSpeed", &Self::currentSwimmingSpeed)
        .Field("speedFilterState", &Self::speedFilterState)
        .Field("maxEnergyBar", &Self::maxEnergyBar)
        .Field("currentenergyBar", &Self::currentenergyBar)
        .Field("swimmingAnimation", &Self::swimmingAnimation)
        .Field("isAutoStartSwimmingState", &Self::isAutoStartSwimmingState)
        .Field("tapIncreaseValue", &Self::tapIncreaseValue)
        .Field("tapDecreaseEnergy", &Self::tapDecreaseEnergy)
        .Field("tiredDuration", &Self::tiredDuration)
        .Field("tiredElapsedTime", &Self::tiredElapsedTime)
        .Field("tiredRegenerateEnergy", &Self::tiredRegenerateEnergy)
        .Field("animator", &Self::animator)
        .Field("mainController", &Self::mainController)
        .Field("swimmingController", &Self::swimmingController)
        .Event("OnStartSwimmingState", &Self::OnStartSwimmingState)
        .Event("OnStartIdleSwimState", &Self::OnStartIdleSwimState)
        .Event("OnSplashSwim", &Self::OnSplashSwim)
        .Event("OnForceStopVfx", &Self::OnForceStopVfx)
        .Operation("StartSwimming", &Self::StartSwimming)
        .Operation("ExitSwimming", &Self::ExitSwimming)
        .Operation("TaptapIncreaseSpeed", &Self::TaptapIncreaseSpeed)
        .Operation("DecreaseEnergyBar", &Self::DecreaseEnergyBar)
        .Operation("IncreaseEnergyBar", &Self::IncreaseEnergyBar)
        .Operation("CalculateTiredDuration", &Self::CalculateTiredDuration)
        .Operation("UpdateDecreaseSpeed", &Self::UpdateDecreaseSpeed)
        .Operation("MoveForward", &Self::MoveForward)
        .Operation("MoveCharacter", &Self::MoveCharacter)
        .Operation("CallOnSplashSwim", &Self::CallOnSplashSwim)
        .Operation("CallOnForceStopVfx", &Self::CallOnForceStopVfx)
        .Operation("BackToWalkNormaly", &Self::BackToWalkNormaly)
        .Operation("EnableTpcMovement", &Self::EnableTpcMovement)
        .Operation("DisableTpcMovement", &Self::DisableTpcMovement)
        .Operation("ChangeAnimatorToSwim", &Self::ChangeAnimatorToSwim)
        .Operation("ChangeAnimatorToNormal", &Self::ChangeAnimatorToNormal)
        .Operation("SetAnimationBlendValue", &Self::SetAnimationBlendValue);
}

// References already set are kept; only empty ones are looked up on this object.
void PlayerSwimMovement::OnCreate() {
    if (!characterController) characterController = GetComponent<engine::physics::CharacterController>();
    if (!thirdPersonController) thirdPersonController = GetComponent<ThirdPersonController>();
    if (!swimmingAnimation) swimmingAnimation = GetComponent<SwimmingAnimation>();
    if (!animator) animator = GetComponent<engine::animation::Animator>();
}

void PlayerSwimMovement::OnEnable() {
    if (isAutoStartSwimmingState) StartSwimming();
}

void PlayerSwimMovement::OnUpdate(float) {
    // Comes before the state's update, so the state moves and decides with this frame's lowered
    // speed. It also runs with no state or after leaving the water, so leftover speed keeps
    // fading.
    UpdateDecreaseSpeed();
    if (currentState) currentState->Update(*this);
}

// The order is exit, store, enter. Passing the current state again runs its exit and entry once
// more. Only the address is stored, so the state must outlive its use, as the member states do.
void PlayerSwimMovement::TransitionToState(SwimFsmBase<PlayerSwimMovement>& state) {
    if (currentState) currentState->ExitState(*this);
    currentState = &state;
    currentState->EnterState(*this);
}

// From rest the swimming state lasts until the next update, where a speed below speedFilterState
// leads to idle.
void PlayerSwimMovement::StartSwimming() {
    TransitionToState(swimStateSwimming);
}

void PlayerSwimMovement::ExitSwimming() {
    // Leaving while tired still runs that state's exit, so the energy bonus is granted here too.
    TransitionToState(swimStateExitSwim);
}

// Speed has no upper limit here and grows even with no energy left. With the defaults, three quick
// taps from 0 give 1.2, enough to pass the idle limit of 1.
void PlayerSwimMovement::TaptapIncreaseSpeed() {
    currentSwimmingSpeed += tapIncreaseValue;
    // The test looks at the energy before the cost, so 0.5 becomes -0.5; checks for spent energy
    // therefore use <= 0.
    if (currentenergyBar > 0) currentenergyBar -= tapDecreaseEnergy;
}

void PlayerSwimMovement::DecreaseEnergyBar() {
    if (currentenergyBar > 0) currentenergyBar -= tapDecreaseEnergy;
}

// Regains one unit per second and may pass the maximum by less than one frame's time.
void PlayerSwimMovement::IncreaseEnergyBar() {
    if (currentenergyBar < maxEnergyBar) currentenergyBar += FrameTime();
}

bool PlayerSwimMovement::CalculateTiredDuration() {
    tiredElapsedTime -= FrameTime();
    return tiredElapsedTime <= 0;
}

// Loses 1 per second, and the last step may end just below 0, where it stops: 0.01 less a 0.02 s
// frame leaves -0.01.
void PlayerSwimMovement::UpdateDecreaseSpeed() {
    if (currentSwimmingSpeed >= 0) currentSwimmingSpeed -= FrameTime();
}

void PlayerSwimMovement::MoveForward() {
    if (!characterController) return;
    // Squaring rewards fast tapping: speed 2 covers 4 units a second, speed 0.5 only 0.25. It also
    // keeps a slightly negative speed from moving him backwards.
    characterController->Move(Object().Forward() * currentSwimmingSpeed * currentSwimmingSpeed * FrameTime());
}

// Steers by input and is linear in speed, unlike MoveForward; none of the swim states call it. The
// input isn't normalised here, so (1, 1) moves about 1.41 times as far as (1, 0).
void PlayerSwimMovement::MoveCharacter() {
    auto* inputs = GetComponent<CharacterInputs>();
    if (!characterController || !inputs) return;
    engine::Vec3 along = inputs->move.x * Object().Right() + inputs->move.y * Object().Forward();
    characterController->Move(along * currentSwimmingSpeed * FrameTime());
}

void PlayerSwimMovement::CallOnSplashSwim() {
    if (currentSwimmingSpeed >= kSplashSpeed) OnSplashSwim.Raise();
}

void PlayerSwimMovement::CallOnForceStopVfx() {
    OnForceStopVfx.Raise();
}

void PlayerSwimMovement::BackToWalkNormaly() {
    if (swimmingAnimation) swimmingAnimation->RunNullSwimmingAnimation();
    EnableTpcMovement();
}

void PlayerSwimMovement::EnableTpcMovement() {
    if (thirdPersonController) thirdPersonController->isCanMove = true;
}

void PlayerSwimMovement::DisableTpcMovement() {
    if (thirdPersonController) thirdPersonController->isCanMove = false;
}

void PlayerSwimMovement::ChangeAnimatorToSwim() {
    if (animator) SwapAnimatorController(*animator, swimmingController);
}

void PlayerSwimMovement::ChangeAnimatorToNormal() {
    if (animator) SwapAnimatorController(*animator, mainController);
}

// Uses the velocity reported by the character controller, not currentSwimmingSpeed, so the blend
// follows actual movement.
void PlayerSwimMovement::SetAnimationBlendValue() {
    if (!swimmingAnimation || !characterController) return;
    swimmingAnimation->SetSwimmingBlend(glm::length(characterController->Velocity()));
}

// Time comes from the world clock rather than OnUpdate's argument, so the methods offered as
// operations need no time passed in.
float PlayerSwimMovement::FrameTime() const {
    return GetTime().delta;
}

}  // namespace TamrokCode::Player
