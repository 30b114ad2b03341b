/*
 * Chooses which of two animators drives the player in the current point of view, and passes named
 * bools and triggers on to it. SetAnimatorPOV makes that choice, first after a short delay from
 * the start and then at every switch, and hands the result to the controller and the hub.
 */
#include "player/Player_Animation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/POVSelector.h"
#include "player/ThirdPersonController.h"

namespace TamrokCode::Player {

void Player_Animation::Describe(engine::Schema<Player_Animation>& schema) {
    using Self = Player_Animation;
    schema.Field("locomotive", &Self::locomotive)
        .Field("manager", &Self::manager)
        .Field("animFPS", &Self::animFPS)
        .Field("animTPS", &Self::animTPS)
        .Operation("SetBoolAnim", &Self::SetBoolAnim)
        .Operation("SetTriggerAnim", &Self::SetTriggerAnim);
}

void Player_Animation::OnCreate() {
    if (!locomotive) locomotive = GetComponent<ThirdPersonController>();
    if (!manager) manager = GetComponent<PlayerManager>();
}

void Player_Animation::OnStart() {
    // Looks again for whatever OnCreate did not find; references already set are left alone.
    if (!locomotive) locomotive = GetComponent<ThirdPersonController>();
    if (!manager) manager = GetComponent<PlayerManager>();
    POVSelector& selector = POVSelector::Instance();
    switched_ = selector.OnSwitched.Subscribe([this](PLAYING_POV pov) { SetAnimatorPOV(pov); });
    firstView_ = After(kFirstViewDelay, [this] {
        // Reads the view when the delay ends, not when it begins, so a switch made meanwhile is
        // not undone. The selector may be gone by then, hence TryGetInstance.
        if (const POVSelector* current = POVSelector::TryGetInstance()) SetAnimatorPOV(current->pov);
    });
}

void Player_Animation::SetAnimatorPOV(PLAYING_POV pov) {
    const bool thirdPerson = pov == PLAYING_POV::TPS;
    engine::animation::Animator* enabled = (thirdPerson ? animTPS : animFPS).Get();
    engine::animation::Animator* disabled = (thirdPerson ? animFPS : animTPS).Get();
    // When both slots hold the same animator, it is not switched off first.
    if (disabled && disabled != enabled) disabled->SetEnabled(false);
    if (enabled) enabled->SetEnabled(true);
    // Assigned even when empty: in TPS without an animTPS, SetBoolAnim and SetTriggerAnim then do
    // nothing.
    anim = enabled;
    // A figure without this view's animator keeps the one the locomotion found itself.
    if (!enabled) return;
    if (ThirdPersonController* controller = locomotive.Get()) controller->SetAnimator(enabled);
    if (PlayerManager* hub = manager.Get()) hub->animator = anim;
    enabled->Rebind();
}

void Player_Animation::SetBoolAnim(const std::string& name, bool value) {
    if (engine::animation::Animator* animator = anim.Get()) animator->SetBool(name, value);
}

void Player_Animation::SetTriggerAnim(const std::string& name) {
    if (engine::animation::Animator* animator = anim.Get()) animator->SetTrigger(name);
}

}  // namespace TamrokCode::Player
