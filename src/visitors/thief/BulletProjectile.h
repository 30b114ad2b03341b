#pragma once

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// A thrown stone: it leaves along its own forward axis, and every trigger it passes through on a layer
/// of `collisionMask` (but not one tagged "Wall") is a hit, with an impact effect and OnCollideEvent. It
/// flies on after a hit, so one stone may hit several things. Thieves and ghosts know a stone by this
/// component in their trigger contacts; their triggers stand on layer `kThreatLayer`, the one layer the
/// keeper's stone hits.
class BulletProjectile : public engine::Component {
public:
    static void Describe(engine::Schema<BulletProjectile>& schema);
    /// Seconds a stone lives, and seconds it lives on after its first hit.
    static constexpr double kLifeSeconds = 6;
    static constexpr double kAfterHitSeconds = 4;
    /// The layer of the triggers of thieves and ghosts.
    static constexpr int kThreatLayer = 12;

    void OnCreate() override;
    void OnStart() override;
    void OnContactEnter(const engine::Contact& contact) override;

    /// One hit on `target`: the effect at the stone and OnCollideEvent. The stone goes 4 s after its first
    /// hit, or at the end of its life if that comes sooner.
    void Hit(const engine::SceneObject& target);
    /// The stone has hit something.
    bool HasHit() const { return hit_; }

    engine::Ref<engine::physics::Rigidbody> bulletRigidbody;
    /// Layers (bit i: layer i) whose triggers the stone hits.
    int collisionMask = 0;
    /// Read by nothing: a hit is a hit, whoever it strikes.
    float damage = 10;
    /// Metres per second at launch.
    float speedProjectile = 30;
    /// The content template of the impact effect, made where the stone is.
    std::string vfxOnCollide;
    engine::EventSlot<> OnCollideEvent;

private:
    engine::Task life_;
    engine::Task afterHit_;
    bool hit_ = false;
};

}  // namespace TamrokCode
