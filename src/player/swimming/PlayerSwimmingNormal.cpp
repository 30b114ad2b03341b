/*
 * Switches the player between a walking and a swimming state as he touches and leaves water.
 * Contacts drive a count of touched surfaces: its rise from zero starts swimming, its return to
 * zero starts walking. Both state objects are members of the component, hold no data themselves
 * and work on the owner passed to them. Each frame is forwarded to the current state, and only the
 * swimming one uses it, turning horizontal speed into the animation blend, the ripples and the
 * loop sound.
 */
#include "player/swimming/PlayerSwimmingNormal.h"

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/FeedbackPlayer.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/SceneObject.h"
#include "player/ThirdPersonController.h"
#include "player/swimming/SwimmingAnimation.h"
#include "player/swimming/SwimmingSurface.h"

namespace TamrokCode::Player {

namespace {

// A contact with no `other` object counts as not water.
bool IsWater(const engine::Contact& contact) {
    return contact.other && contact.other->GetComponent<SwimmingSurface>() != nullptr;
}

}  // namespace

void NormalSwimStateWalk::EnterState(PlayerSwimmingNormal& owner) {
    owner.ChangeAnimatorToNormal();
    if (owner.thirdPersonController) owner.thirdPersonController->isUseFootStepsound = true;
}

void NormalSwimStateSwim::EnterState(PlayerSwimmingNormal& owner) {
    engine::log::Info("enter SwimStateSwimming");
    // The controller is swapped before the blend clip is chosen: the swap carries over only
    // parameters that both controllers have, so a choice made on the walking controller could be
    // lost.
    owner.ChangeAnimatorToSwim();
    if (owner.swimmingAnimation) owner.swimmingAnimation->RunSwimmingBlendAnimation();
    if (owner.thirdPersonController) owner.thirdPersonController->isUseFootStepsound = false;
    if (owner.sfxNyeburKeAir) owner.sfxNyeburKeAir->Play();
    PlayerSwimmingNormal::Show(owner.vfxSwimmingEnterWater, true);
}

void NormalSwimStateSwim::Update(PlayerSwimmingNormal& owner) {
    float speed = owner.Speed();
    if (owner.swimmingAnimation) owner.swimmingAnimation->SetSwimmingBlend(speed);
    // The two thresholds are independent. At 0.5 the idle ripples show while the loop sound
    // already plays; at exactly 1 the forward ripples take over; at 0.05 or less the sound stops.
    if (speed < PlayerSwimmingNormal::kForwardSpeed) {
        PlayerSwimmingNormal::Show(owner.vfxSwimmingForward, false);
        PlayerSwimmingNormal::Show(owner.vfxSwimmingIdle, true);
    } else {
        PlayerSwimmingNormal::Show(owner.vfxSwimmingForward, true);
        PlayerSwimmingNormal::Show(owner.vfxSwimmingIdle, false);
    }
    bool moving = speed > PlayerSwimmingNormal::kStillSpeed;
    // The flag records whether the loop was started, so Play and Stop run only when the swimmer
    // starts or stops moving, not on each frame.
    if (moving && !owner.isPlaySfxSwim) {
        if (owner.sfxBerenang) owner.sfxBerenang->Play();
        owner.isPlaySfxSwim = true;
    } else if (!moving && owner.isPlaySfxSwim) {
        if (owner.sfxBerenang) owner.sfxBerenang->Stop();
        owner.isPlaySfxSwim = false;
    }
}

void NormalSwimStateSwim::ExitState(PlayerSwimmingNormal& owner) {
    if (owner.sfxBerenang) owner.sfxBerenang->Stop();
    // The loop has stopped, so going back in on the move starts it again.
    owner.isPlaySfxSwim = false;
}

void PlayerSwimmingNormal::Describe(engine::Schema<PlayerSwimmingNormal>& schema) {
    using Self = PlayerSwimmingNormal;
    schema.Field("characterController", &Self::characterController)
        .Field("thirdPersonController", &Self::thirdPersonController)
        .Field("swimmingAnimation", &Self::swimmingAnimation)
        .Field("animator", &Self::animator)
        .Field("mainController", &Self::mainController)
        .Field("swimmingController", &Self::swimmingController)
        .Field("vfxSwimmingIdle", &Self::vfxSwimmingIdle)
        .Field("vfxSwimmingForward", &Self::vfxSwimmingForward)
        .Field("vfxSwimmingEnterWater", &Self::vfxSwimmingEnterWater)
        .Field("sfxNyeburKeAir", &Self::sfxNyeburKeAir)
        .Field("sfxBerenang", &Self::sfxBerenang)
        .Field("isPlaySfxSwim", &Self::isPlaySfxSwim)
        .Property("IsSwimming", &Self::IsSwimming)
        .Operation("StartSwim", &Self::StartSwim)
        .Operation("StartWalk", &Self::StartWalk)
        .Operation("DisableTpcMovement", &Self::DisableTpcMovement)
        .Operation("EnableTpcMovement", &Self::EnableTpcMovement)
        .Operation("ChangeAnimatorToSwim", &Self::ChangeAnimatorToSwim)
        .Operation("ChangeAnimatorToNormal", &Self::ChangeAnimatorToNormal);
}

void PlayerSwimmingNormal::OnCreate() {
    if (!characterController) characterController = GetComponent<engine::physics::CharacterController>();
    if (!thirdPersonController) thirdPersonController = GetComponent<ThirdPersonController>();
    if (!swimmingAnimation) swimmingAnimation = GetComponent<SwimmingAnimation>();
    if (!animator) animator = GetComponent<engine::animation::Animator>();
}

void PlayerSwimmingNormal::OnEnable() {
    // Until this fires or water is touched there is no current state and OnUpdate does nothing. A
    // player who is in the water by then keeps swimming, as the count is no longer zero.
    firstWalk_ = After(kFirstWalkDelay, [this] {
        if (surfacesTouched_ == 0) StartWalk();
    });
}

void PlayerSwimmingNormal::OnUpdate(float) {
    if (currentState) currentState->Update(*this);
}

void PlayerSwimmingNormal::OnContactEnter(const engine::Contact& contact) {
    if (!IsWater(contact)) return;
    // Overlapping surfaces are counted. Entering A starts swimming (0 to 1) and entering B changes
    // only the count (1 to 2); leaving A gives 1 and he swims on, leaving B gives 0 and he walks.
    if (surfacesTouched_++ == 0) StartSwim();
}

void PlayerSwimmingNormal::OnContactExit(const engine::Contact& contact) {
    // The zero check keeps an exit without a counted entry from driving the count negative, which
    // would make the next entry miss the start of swimming.
    if (!IsWater(contact) || surfacesTouched_ == 0) return;
    if (--surfacesTouched_ > 0) return;
    StartWalk();
    // Hidden after the change of state: walking has an empty Update, so nothing shows the ripples
    // again until the next swim.
    Show(vfxSwimmingForward, false);
    Show(vfxSwimmingIdle, false);
}

// Does not check for the same state: passing the current one runs its exit and entry again.
// StartSwim and StartWalk make that check first. Only the address is kept, so `state` must live as
// long as it is current.
void PlayerSwimmingNormal::TransitionToState(SwimFsmBase<PlayerSwimmingNormal>& state) {
    if (currentState) currentState->ExitState(*this);
    currentState = &state;
    currentState->EnterState(*this);
}

void PlayerSwimmingNormal::StartSwim() {
    if (currentState != &swimStateSwim) TransitionToState(swimStateSwim);
}

void PlayerSwimmingNormal::StartWalk() {
    if (currentState != &swimStateWalk) TransitionToState(swimStateWalk);
}

void PlayerSwimmingNormal::DisableTpcMovement() {
    if (thirdPersonController) thirdPersonController->isCanMove = false;
}

void PlayerSwimmingNormal::EnableTpcMovement() {
    if (thirdPersonController) thirdPersonController->isCanMove = true;
}

void PlayerSwimmingNormal::ChangeAnimatorToSwim() {
    if (animator) SwapAnimatorController(*animator, swimmingController);
}

void PlayerSwimmingNormal::ChangeAnimatorToNormal() {
    if (animator) SwapAnimatorController(*animator, mainController);
}

float PlayerSwimmingNormal::Speed() const {
    if (!characterController) return 0;
    engine::Vec3 velocity = characterController->Velocity();
    // Vertical motion is left out, so sinking or bobbing does not count as swimming: a velocity of
    // (3, -9, 4) gives 5.
    return glm::length(engine::Vec2(velocity.x, velocity.z));
}

void PlayerSwimmingNormal::Show(engine::Ref<engine::SceneObject>& vfx, bool shown) {
    if (vfx) vfx->SetActive(shown);
}

}  // namespace TamrokCode::Player
