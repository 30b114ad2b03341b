#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "foundation/core/ai/BaseInteractable.h"

namespace engine::physics {
class Collider;
class Rigidbody;
}  // namespace engine::physics

namespace TamrokCode::Player {

class Player_JenazahHandler;

/// A thrown coffin: flies as a physics body until it first touches ground, then lies still and can be
/// picked up again.
class ThrownObjectController : public BaseInteractable {
public:
    static void Describe(engine::Schema<ThrownObjectController>& schema);
    void OnContactEnter(const engine::Contact& contact) override;
    void OnFixedUpdate(float dt) override;

    std::string GetHoveringText() const override;
    /// Use by the player picks it up.
    void Interact(engine::Ref<engine::SceneObject> interactor) override;
    /// Picks it up when the player can carry it; the picked copy is destroyed. Only a landed coffin
    /// can be picked up, and only once.
    void PickByPlayer();
    void PickByPallbearer() {}
    void Initialize(engine::Ref<Player_JenazahHandler> owner) { thrower = owner; }
    /// Turns a copy of the carried form into a flying body.
    void Launch(engine::Vec3 impulse);

    engine::Ref<engine::physics::Collider> colInteract;
    engine::Ref<engine::physics::Collider> colPhysics;
    engine::Ref<engine::physics::Rigidbody> rb;
    engine::Ref<Player_JenazahHandler> thrower;
    /// Layer bits of the ground it lands on.
    int groundLayer = 1;
    bool hasLanded = false;
    engine::text::LocalizedString pickText{"UI", "Pick Up Coffin", "Pick up coffin"};

private:
    void Land();

    bool isTaken_ = false;
    bool isFlying_ = false;
    /// Seconds the flying coffin has been all but still.
    float restSeconds_ = 0;
};

}  // namespace TamrokCode::Player
