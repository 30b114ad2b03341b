#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {
class BaseInteractable;
}

namespace TamrokCode::Player {

class PlayerManager;

/// Decides what the player points at: each physics step sweeps a sphere from the main camera along
/// its view, makes the enabled BaseInteractable it hits the current target, and reports changes. The
/// interact inputs act on the current target.
class Player_Interaction : public engine::Component {
public:
    static void Describe(engine::Schema<Player_Interaction>& schema);
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate(float dt) override;

    /// Uses the target with the player as interactor; refused with a warning while a type restriction
    /// excludes it.
    void Interact();
    void SpecialInteract();
    /// Only targets of `sample`'s type (or derived from it) may be used from now on; none lifts the
    /// restriction. Only the type is kept.
    void SetOnlyInteractWithType(const BaseInteractable* sample);
    /// Forgets the target without hover-off or events; the next step finds it afresh.
    void ResetDetectedInteractable() { currenctInteractable = {}; }
    /// Off: the target gets hover-off, the displays are told there is none, and sweeping stops. On:
    /// sweeping resumes with the next physics step.
    void SetInteractionActive(bool active);
    /// Active and the player is not under scripted control.
    bool IsAbleToInteract() const;
    engine::Ref<BaseInteractable> GetCurrentInteractable() const;
    void SetInteractionThirdPerson();
    void SetInteractionFirstPerson();

    engine::Ref<PlayerManager> playerManager;
    /// When set, only targets of this type or one derived from it may be used.
    const engine::TypeInfo* onlyCanInteractWithType = nullptr;
    /// Layer bits of interactable colliders; copied into `currentLayerTarget` when it first runs.
    int targetLayer = -1;
    uint32_t currentLayerTarget = 0xffffffffu;
    /// Metres along the camera's forward axis.
    float startRaycastedOffset = 3;
    float raycastRange = 5;
    float radiusSphereCast = 0.5f;
    engine::Vec3 startRaycastPoint{0};
    bool isActive = true;
    /// The main camera; the object tagged "MainCamera" when unset.
    engine::Ref<engine::SceneObject> mainCam;
    engine::Ref<BaseInteractable> currenctInteractable;
    /// The new target, or none.
    engine::Event<engine::Ref<BaseInteractable>> OnInteractableFound;
    /// Whether there is a target.
    engine::EventSlot<bool> OnAnyNewInteractableFound;
    engine::EventSlot<engine::Ref<BaseInteractable>> OnInteractableFoundSceneEvent;

private:
    engine::Ref<BaseInteractable> Sweep();
    void RaiseFound();
    void HoverOff(const engine::Ref<BaseInteractable>& target);
    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode::Player
