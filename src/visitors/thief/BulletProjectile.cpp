/*
 * Launches a projectile, filters its trigger contacts by tag and layer, and reports each accepted
 * one as a hit. Two timers can remove it, one started at launch and one at the first hit, and
 * whichever ends first wins.
 */
#include "visitors/thief/BulletProjectile.h"

#include <cstdint>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace TamrokCode {

namespace {
/// Things with this tag stop nothing and are never hit.
constexpr const char* kWallTag = "Wall";
}  // namespace

void BulletProjectile::Describe(engine::Schema<BulletProjectile>& schema) {
    using Self = BulletProjectile;
    schema.Field("bulletRigidbody", &Self::bulletRigidbody)
        .Field("collisionMask", &Self::collisionMask)
        .Field("damage", &Self::damage)
        .Field("speedProjectile", &Self::speedProjectile)
        .Field("vfxOnCollide", &Self::vfxOnCollide)
        .Event("OnCollideEvent", &Self::OnCollideEvent)
        .Property("hasHit", &Self::HasHit);
}

void BulletProjectile::OnCreate() {
    // A body assigned in content is kept; otherwise the object's own is used, in time for
    // `OnStart`.
    if (!bulletRigidbody) bulletRigidbody = GetComponent<engine::physics::Rigidbody>();
}

void BulletProjectile::OnStart() {
    // The velocity is set only here, so later changes to `speedProjectile` have no effect on a
    // stone in flight.
    if (engine::physics::Rigidbody* body = bulletRigidbody.Get())
        body->SetVelocity(Object().Forward() * speedProjectile);
    life_ = After(kLifeSeconds, [this] { Object().Destroy(); });
}

void BulletProjectile::OnContactEnter(const engine::Contact& contact) {
    const engine::SceneObject* other = contact.other.Get();
    if (!contact.trigger || !other || other->tag == kWallTag) return;
    // Moves the layer's bit to the lowest place: a mask of 4096 shifted by layer 12 leaves 1, a
    // hit, while layer 11 leaves 2, whose lowest bit is 0. Layers must lie in 0 to 31.
    if (((static_cast<uint32_t>(collisionMask) >> other->layer) & 1u) == 0) return;
    Hit(*other);
}

void BulletProjectile::Hit(const engine::SceneObject&) {
    if (!vfxOnCollide.empty()) {
        if (engine::ContentLoader* loader = engine::ContentLoader::Current()) {
            // A failed effect is logged and costs only the effect; the event and the timer below
            // still follow.
            try {
                GetWorld().Instantiate(loader->Template(vfxOnCollide), Object().Position(),
                                       engine::Quat(1, 0, 0, 0));
            } catch (const engine::EngineError& error) {
                engine::log::Error("{}: no impact effect: {}", DebugName(), error.what());
            }
        }
    }
    OnCollideEvent.Raise();
    // Later hits raise the event but do not restart the timer. A first hit at 1 s removes the
    // stone at 5 s.
    if (hit_) return;
    hit_ = true;
    afterHit_ = After(kAfterHitSeconds, [this] { Object().Destroy(); });
}

}  // namespace TamrokCode
