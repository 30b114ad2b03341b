/*
 * Draws points in a rectangle that follows its object's transform and looks for walkable ground
 * near each, until one is found or the tries run out.
 */
#include "graveyard/registry/IdlePointArea.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void IdlePointArea::Describe(engine::Schema<IdlePointArea>& schema) {
    schema.Field("size", &IdlePointArea::size)
        .Field("sampleRadius", &IdlePointArea::sampleRadius)
        .Field("maxTries", &IdlePointArea::maxTries)
        .Field("areaMask", &IdlePointArea::areaMask)
        .Field("gizmoHeight", &IdlePointArea::gizmoHeight);
}

bool IdlePointArea::TryPickRandomNavmeshPoint(engine::Vec3& point) const {
    const engine::nav::Navigation* navigation = engine::nav::Navigation::Current();
    engine::Random& random = GetRandom();
    const engine::Mat4 toWorld = Object().WorldMatrix();
    for (int attempt = 0; attempt < std::max(maxTries, 1); ++attempt) {
        const float u = random.Range(-0.5f, 0.5f);
        const float v = random.Range(-0.5f, 0.5f);
        // A size.x of 4 reaches 2 either side of the centre before the object's scale applies; w
        // is 1 so that its position counts too.
        const engine::Vec3 candidate = engine::Vec3(toWorld * engine::Vec4(u * size.x, 0, v * size.y, 1));
        if (navigation && navigation->Mesh().SamplePosition(candidate, sampleRadius, areaMask, point))
            return true;
    }
    // Also reached when there is no navigation. This position is not tested against the mesh, so
    // callers must heed the false.
    point = Object().Position();
    return false;
}

}  // namespace TamrokCode
