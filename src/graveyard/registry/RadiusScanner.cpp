/*
 * Refills `hits` from a sphere query around the scanner, for the closest-component search to read.
 */
#include "graveyard/registry/RadiusScanner.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace TamrokCode {

void RadiusScanner::Describe(engine::Schema<RadiusScanner>& schema) {
    schema.Field("radius", &RadiusScanner::radius)
        .Field("layerMask", &RadiusScanner::layerMask)
        .Field("maxHits", &RadiusScanner::maxHits);
}

void RadiusScanner::Scan() {
    hits.clear();
    const auto colliders = engine::physics::PhysicsWorld::Of(GetWorld())
                               .OverlapSphere(Object().Position(), radius, static_cast<uint32_t>(layerMask),
                                              engine::physics::Triggers::Collide);
    for (engine::physics::Collider* collider : colliders) {
        // The limit counts colliders, not distinct objects, so an object with two colliders can
        // take two places. With `maxHits` at 0 or below the list stays empty.
        if (static_cast<int>(hits.size()) >= maxHits) break;
        hits.push_back(&collider->Object());
    }
}

}  // namespace TamrokCode
