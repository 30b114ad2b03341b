#include "player/ThrownObjectController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "graveyard/registry/KuburanClass.h"
#include "player/Player_JenazahHandler.h"

namespace TamrokCode::Player {

namespace {
/// The least upward share of a contact normal that counts as landing.
constexpr float kLevelNormal = 0.5f;
/// A flying coffin slower than this (m/s) for kRestSeconds has come to rest, wherever it lies.
constexpr float kRestSpeed = 0.1f;
constexpr float kRestSeconds = 0.5f;
}  // namespace

void ThrownObjectController::Describe(engine::Schema<ThrownObjectController>& schema) {
    using Self = ThrownObjectController;
    schema.Base<BaseInteractable>()
        .Field("colInteract", &Self::colInteract)
        .Field("colPhysics", &Self::colPhysics)
        .Field("rb", &Self::rb)
        .Field("groundLayer", &Self::groundLayer)
        .Field("pickText", &Self::pickText)
        .Field("hasLanded", &Self::hasLanded)
        .Operation("PickByPlayer", &Self::PickByPlayer)
        .Operation("PickByPallbearer", &Self::PickByPallbearer);
}

std::string ThrownObjectController::GetHoveringText() const {
    return pickText.Text();
}

void ThrownObjectController::Interact(engine::Ref<engine::SceneObject> interactor) {
    BaseInteractable::Interact(interactor);
    PickByPlayer();
}

void ThrownObjectController::Launch(engine::Vec3 impulse) {
    hasLanded = false;
    isFlying_ = true;
    restSeconds_ = 0;
    if (engine::physics::Collider* use = colInteract.Get()) use->SetEnabled(false);
    if (engine::physics::Collider* body = colPhysics.Get()) body->SetEnabled(true);
    if (engine::physics::Rigidbody* body = rb.Get()) {
        body->SetKinematic(false);
        body->AddImpulse(impulse * body->mass);
    }
}

void ThrownObjectController::OnContactEnter(const engine::Contact& contact) {
    if (hasLanded) return;
    const engine::SceneObject* other = contact.other.Get();
    if (!other || (static_cast<uint32_t>(groundLayer) & (1u << other->layer)) == 0) return;
    // A wall of the ground's layer is no landing: it keeps flying until it meets something level.
    if (std::abs(contact.normal.y) < kLevelNormal) return;
    Land();
}

void ThrownObjectController::OnFixedUpdate(float dt) {
    // Its first touch of the ground was a side (a mound's flank): no later contact begins, so a coffin
    // lying still counts as landed and can be picked up.
    const engine::physics::Rigidbody* body = rb.Get();
    if (!isFlying_ || hasLanded || !body) return;
    restSeconds_ = glm::length(body->Velocity()) < kRestSpeed ? restSeconds_ + dt : 0;
    if (restSeconds_ >= kRestSeconds) Land();
}

void ThrownObjectController::Land() {
    hasLanded = true;
    isFlying_ = false;
    if (Player_JenazahHandler* owner = thrower.Get()) owner->OnObjectLanded(Object().Position());
    if (engine::physics::Collider* body = colPhysics.Get()) body->SetEnabled(false);
    if (engine::physics::Collider* use = colInteract.Get()) use->SetEnabled(true);
    if (engine::physics::Rigidbody* body = rb.Get()) {
        body->SetVelocity(engine::Vec3(0));
        body->SetKinematic(true);
    }
}

void ThrownObjectController::PickByPlayer() {
    if (!hasLanded || isTaken_) return;
    bool isPicked = false;
    KuburanClass::PlayerPickupJenazahDropped(this, isPicked);
    if (!isPicked) return;
    isTaken_ = true;
    Object().Destroy();
}

}  // namespace TamrokCode::Player
