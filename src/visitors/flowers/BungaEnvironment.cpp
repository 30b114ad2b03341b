/*
 * Takes a flower from its fall to its pickup, with flags that contacts set and two repeated checks
 * read. A solid contact stops the physics and arms the pickup; a trigger contact with an object
 * that has a ThirdPersonController records it as the player. The Checking routine then starts
 * drifts towards that player, while OnUpdate tests the distance each frame and ends the flower.
 */
#include "visitors/flowers/BungaEnvironment.h"

#include <glm/geometric.hpp>

#include "engine/audio/FeedbackPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "player/ThirdPersonController.h"

namespace TamrokCode {

void BungaEnvironment::Describe(engine::Schema<BungaEnvironment>& schema) {
    using Self = BungaEnvironment;
    schema.Field("triggerCollider", &Self::triggerCollider)
        .Field("collissionCollider", &Self::collissionCollider)
        .Field("typeBungaSo", &Self::typeBungaSo)
        .Field("itemData_Bunga", &Self::itemData_Bunga)
        .Field("mmPlayer", &Self::mmPlayer)
        .Field("player", &Self::player)
        .Field("moveDuration", &Self::moveDuration)
        .Field("updateInterval", &Self::updateInterval)
        .Field("destroyDistance", &Self::destroyDistance)
        .Field("isPlayerInside", &Self::isPlayerInside)
        .Field("isCanMagnet", &Self::isCanMagnet)
        .Field("isCanAutoDestroy", &Self::isCanAutoDestroy)
        .Field("rb", &Self::rb)
        .Event("OnGetBunga", &Self::OnGetBunga)
        .Operation("BungaJatuh", &Self::BungaJatuh);
}

void BungaEnvironment::OnStart() {
    if (!rb) rb = engine::Ref<engine::physics::Rigidbody>(GetComponent<engine::physics::Rigidbody>());
    Run(Checking());
}

engine::Routine BungaEnvironment::Checking() {
    co_await engine::Seconds(kFirstCheckSeconds);
    for (;;) {
        MoveToPlayer();
        co_await engine::Seconds(updateInterval);
    }
}

void BungaEnvironment::OnContactEnter(const engine::Contact& contact) {
    if (!contact.trigger) {
        if (engine::physics::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(true);
        isCanMagnet = true;
        isCanAutoDestroy = true;
        // Kinematic again, so that the tween and not the physics moves the flower from here on.
        if (engine::physics::Rigidbody* body = rb.Get()) body->SetKinematic(true);
        return;
    }
    engine::SceneObject* other = contact.other.Get();
    if (other && other->GetComponent<Player::ThirdPersonController>()) {
        // Neither mark is cleared in this file, so the flower keeps following after the player has
        // left the trigger.
        player = other->Self();
        isPlayerInside = true;
    }
}

void BungaEnvironment::MoveToPlayer() {
    const engine::SceneObject* keeper = player.Get();
    if (!isPlayerInside || !isCanMagnet || !keeper) return;
    if (engine::physics::Collider* solid = collissionCollider.Get()) solid->SetEnabled(false);
    // Aims at where the keeper stands now; the repeated calls from Checking, every 0.1 s by
    // default, renew the aim as he walks.
    currentTween_ = Start(engine::MoveTo(Object().Self(), keeper->Position(), moveDuration));
}

void BungaEnvironment::OnUpdate(float) {
    const engine::SceneObject* keeper = player.Get();
    if (!keeper || !isCanAutoDestroy) return;
    // A distance of exactly destroyDistance counts as reached.
    if (glm::distance(Object().Position(), keeper->Position()) > destroyDistance) return;
    // Raised before Destroy, so listeners still find the flower in place.
    OnGetBunga.Raise();
    Object().Destroy();
}

void BungaEnvironment::BungaJatuh() {
    if (engine::physics::Rigidbody* body = rb.Get()) body->SetKinematic(false);
    if (engine::audio::FeedbackPlayer* feedback = mmPlayer.Get()) feedback->Play();
}

}  // namespace TamrokCode
