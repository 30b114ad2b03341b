#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

/// Finds the closest component of a kind within a radius of itself.
class RadiusScanner : public engine::Component {
public:
    static void Describe(engine::Schema<RadiusScanner>& schema);

    /// The T nearest to the scanner among the first `maxHits` colliders in range; none when no hit
    /// carries one. The earlier hit wins a tie.
    template <typename T>
    T* GetClosestComponent() {
        Scan();
        T* closest = nullptr;
        float best = 0;
        for (engine::SceneObject* hit : hits) {
            T* candidate = hit->GetComponent<T>();
            if (!candidate) continue;
            const engine::Vec3 offset = hit->Position() - Object().Position();
            const float distance = glm::dot(offset, offset);
            if (!closest || distance < best) {
                closest = candidate;
                best = distance;
            }
        }
        return closest;
    }

    /// Metres.
    float radius = 5;
    /// Physics layers scanned, one bit per layer; -1 is every layer.
    int layerMask = -1;
    int maxHits = 10;
    /// The objects of the last scan's colliders, at most `maxHits`; reused by every scan.
    std::vector<engine::SceneObject*> hits;

private:
    void Scan();
};

}  // namespace TamrokCode
