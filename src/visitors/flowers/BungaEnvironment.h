#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "foundation/data/ItemData.h"

namespace engine::audio {
class FeedbackPlayer;
}

namespace TamrokCode {

/// A loose flower on the ground: once it has landed and the keeper has come near, it drifts to him,
/// and on reaching him raises OnGetBunga and is gone.
class BungaEnvironment : public engine::Component {
public:
    /// Seconds before the first check for the keeper.
    static constexpr float kFirstCheckSeconds = 0.2f;

    static void Describe(engine::Schema<BungaEnvironment>& schema);
    void OnStart() override;
    void OnUpdate(float dt) override;
    /// Landing on anything wakes its trigger and lets it drift; the keeper's trigger contact marks him.
    void OnContactEnter(const engine::Contact& contact) override;

    /// Lets the flower fall (its body stops being kinematic) and plays its feedback.
    void BungaJatuh();

    engine::Ref<engine::physics::Collider> triggerCollider;
    engine::Ref<engine::physics::Collider> collissionCollider;
    engine::AssetRef<TypeBungaSo> typeBungaSo;
    engine::AssetRef<ItemData_Bunga> itemData_Bunga;
    engine::Ref<engine::audio::FeedbackPlayer> mmPlayer;
    engine::Ref<engine::SceneObject> player;
    /// Seconds a drift to the keeper takes.
    float moveDuration = 1.3f;
    /// Seconds between checks for the keeper.
    float updateInterval = 0.1f;
    /// Metres from the keeper at which the flower is his.
    float destroyDistance = 0.2f;
    bool isPlayerInside = false;
    bool isCanMagnet = false;
    bool isCanAutoDestroy = false;
    engine::Ref<engine::physics::Rigidbody> rb;
    engine::EventSlot<> OnGetBunga;

private:
    engine::Routine Checking();
    void MoveToPlayer();

    engine::Task currentTween_;
};

}  // namespace TamrokCode
