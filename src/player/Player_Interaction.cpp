/*
 * Each physics step that may interact replaces currenctInteractable with the result of a sphere
 * sweep from the camera, and a change of target drives the hover calls and three found events.
 * Hover-on comes from the component's own subscription to OnInteractableFound, while hover-off is
 * called directly on the old target before the events go out. Interact and SpecialInteract do not
 * sweep; they act on whatever the last step stored. A changed hand clears the stored target and
 * aim mode switches the sweeping off, both through subscriptions made in OnStart.
 */
#include "player/Player_Interaction.h"

#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/player/PlayerHand.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/PlayerActionClass.h"

namespace TamrokCode::Player {

namespace {

/// The first active interactable on `object` itself.
BaseInteractable* ActiveInteractableOn(const engine::SceneObject& object) {
    // Inactive interactables are skipped rather than ending the search, so an object whose first
    // one is off can still be a target through a second.
    for (BaseInteractable* interactable : object.GetComponents<BaseInteractable>())
        if (interactable->IsActive()) return interactable;
    return nullptr;
}

}  // namespace

void Player_Interaction::Describe(engine::Schema<Player_Interaction>& schema) {
    using Self = Player_Interaction;
    schema.Field("playerManager", &Self::playerManager)
        .Field("targetLayer", &Self::targetLayer)
        .Field("startRaycastedOffset", &Self::startRaycastedOffset)
        .Field("raycastRange", &Self::raycastRange)
        .Field("radiusSphereCast", &Self::radiusSphereCast)
        .Field("startRaycastPoint", &Self::startRaycastPoint)
        .Field("isActive", &Self::isActive)
        .Field("mainCam", &Self::mainCam)
        .Field("currenctInteractable", &Self::currenctInteractable)
        .Event("OnAnyNewInteractableFound", &Self::OnAnyNewInteractableFound)
        .Event("OnInteractableFoundSceneEvent", &Self::OnInteractableFoundSceneEvent)
        .Operation("Interact", &Self::Interact)
        .Operation("SpecialInteract", &Self::SpecialInteract)
        .Operation("ResetDetectedInteractable", &Self::ResetDetectedInteractable)
        .Operation("SetInteractionActive", &Self::SetInteractionActive)
        .Operation("SetInteractionThirdPerson", &Self::SetInteractionThirdPerson)
        .Operation("SetInteractionFirstPerson", &Self::SetInteractionFirstPerson)
        .Property("IsAbleToInteract", &Self::IsAbleToInteract);
}

void Player_Interaction::OnCreate() {
    playerManager = GetComponent<PlayerManager>();
}

void Player_Interaction::OnStart() {
    if (!mainCam) mainCam = GetWorld().FindWithTag("MainCamera");
    // The sweep reads this copy, so a later write to targetLayer has no effect on it. The default
    // of -1 converts to 0xffffffff, all 32 layer bits set.
    currentLayerTarget = static_cast<uint32_t>(targetLayer);
    // After the reset the next step sees no previous target, so an object still in view counts as
    // new and gets hover-on and the events again.
    subscriptions_ += PlayerHand::OnPlayerHandChanged.Subscribe([this] { ResetDetectedInteractable(); });
    // The event is also raised with no target, hence the null check.
    subscriptions_ += OnInteractableFound.Subscribe([](const engine::Ref<BaseInteractable>& found) {
        if (BaseInteractable* target = found.Get()) target->HoverByPlayer(true);
    });
    subscriptions_ +=
        PlayerActionClass::OnToggleAimMode.Subscribe([this](bool aim) { SetInteractionActive(!aim); });
}

bool Player_Interaction::IsAbleToInteract() const {
    const PlayerManager* manager = playerManager.Get();
    // A missing PlayerManager does not block interaction.
    return isActive && !(manager && manager->isControlledByScript);
}

engine::Ref<BaseInteractable> Player_Interaction::GetCurrentInteractable() const {
    return currenctInteractable;
}

void Player_Interaction::OnFixedUpdate(float) {
    if (!IsAbleToInteract()) return;
    // Kept aside because the sweep overwrites the target and the old one still needs its
    // hover-off.
    const engine::Ref<BaseInteractable> previous = currenctInteractable.Get();
    currenctInteractable = Sweep();
    const bool hadTarget = static_cast<bool>(previous);
    const bool hasTarget = static_cast<bool>(currenctInteractable);
    // Moving from object A to object B hovers A off, then RaiseFound reaches the subscription that
    // hovers B on. Staying on B raises nothing.
    if (previous.Get() != currenctInteractable.Get()) {
        HoverOff(previous);
        RaiseFound();
    }
    if (hadTarget && !hasTarget) HoverOff(previous);
    // With nothing in reach the events go out on each step, not just at the loss, so listeners
    // must accept repeated reports of no target.
    if (!hasTarget) RaiseFound();
}

engine::Ref<BaseInteractable> Player_Interaction::Sweep() {
    const engine::SceneObject* camera = mainCam.Get();
    // Without a camera the step counts as finding nothing, so a current target is dropped.
    if (!camera) return {};
    const engine::Vec3 forward = camera->Forward();
    // With offset 3 and range 5 the sphere's centre travels from 3 to 8 metres ahead of the
    // camera.
    startRaycastPoint = camera->Position() + forward * startRaycastedOffset;
    engine::physics::RaycastHit hit;
    const engine::physics::PhysicsWorld& physics = engine::physics::PhysicsWorld::Of(GetWorld());
    // Trigger colliders count as hits too. Only the one reported hit is examined, so when it has
    // no active interactable the result is none, even if a usable object lies behind it.
    if (!physics.SphereCast(startRaycastPoint, radiusSphereCast, forward, raycastRange, hit,
                            currentLayerTarget, engine::physics::Triggers::Collide) ||
        !hit.object)
        return {};
    return ActiveInteractableOn(*hit.object);
}

void Player_Interaction::RaiseFound() {
    // One copy serves all three events, so they carry the same target even if a listener resets
    // currenctInteractable in between.
    const engine::Ref<BaseInteractable> current = currenctInteractable;
    OnInteractableFound.Raise(current);
    OnInteractableFoundSceneEvent.Raise(current);
    OnAnyNewInteractableFound.Raise(static_cast<bool>(current));
}

void Player_Interaction::HoverOff(const engine::Ref<BaseInteractable>& target) {
    if (BaseInteractable* interactable = target.Get()) interactable->HoverByPlayer(false);
}

void Player_Interaction::SetInteractionActive(bool active) {
    if (!active) {
        const engine::Ref<BaseInteractable> previous = currenctInteractable;
        // Cleared before the hover-off and the events, so a listener that asks
        // GetCurrentInteractable already gets none.
        currenctInteractable = {};
        if (previous) {
            HoverOff(previous);
            RaiseFound();
        }
        HoverOff(previous);
        RaiseFound();
    }
    isActive = active;
}

void Player_Interaction::Interact() {
    BaseInteractable* target = currenctInteractable.Get();
    if (!target) return;
    // Checked before the target is touched, so a refused use only shows the warning.
    // Player_JenazahHandler restricts the type to Interactable_Lahat while a coffin is carried.
    if (onlyCanInteractWithType && !target->Type().IsA(*onlyCanInteractWithType)) {
        TRNotification::ShowNotification(
            engine::text::Localization::Get().Lookup("UI", "Busy, cannot Interact with this!"),
            NOTIF_TYPE::WARNING);
        return;
    }
    target->Interact(engine::Ref<engine::SceneObject>(&Object()));
    if (const PlayerManager* manager = playerManager.Get())
        if (engine::animation::Animator* animator = manager->animator.Get()) animator->SetFloat("Speed", 0);
}

void Player_Interaction::SpecialInteract() {
    if (BaseInteractable* target = currenctInteractable.Get()) target->SpecialInteract();
}

void Player_Interaction::SetOnlyInteractWithType(const BaseInteractable* sample) {
    onlyCanInteractWithType = sample ? &sample->Type() : nullptr;
}

// Sweep reads these values afresh, so a change of view takes effect with the next step.
void Player_Interaction::SetInteractionThirdPerson() {
    radiusSphereCast = 0.5f;
    startRaycastedOffset = 3;
    raycastRange = 5;
}

// A thinner sweep that starts at the camera itself and reaches 3 metres, against 8 in third
// person.
void Player_Interaction::SetInteractionFirstPerson() {
    radiusSphereCast = 0.1f;
    startRaycastedOffset = 0;
    raycastRange = 3;
}

}  // namespace TamrokCode::Player
