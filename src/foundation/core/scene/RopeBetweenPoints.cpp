/*
 * Recomputes a sagging curve between two objects every frame and hands its points to a line
 * renderer. The line is switched off while an end is unavailable, and the buffer is rebuilt when
 * it comes back.
 */
#include "foundation/core/scene/RopeBetweenPoints.h"

#include <algorithm>
#include <numbers>

#include <glm/common.hpp>

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void RopeBetweenPoints::Describe(engine::Schema<RopeBetweenPoints>& schema) {
    using Self = RopeBetweenPoints;
    schema.Field("isNeedToBothTransformActive", &Self::isNeedToBothTransformActive)
        .Field("pointA", &Self::pointA)
        .Field("pointB", &Self::pointB)
        .Field("segmentCount", &Self::segmentCount)
        .Field("sagAmount", &Self::sagAmount)
        .Field("lineRenderer", &Self::lineRenderer);
}

void RopeBetweenPoints::OnCreate() {
    if (!lineRenderer.Get())
        lineRenderer =
            engine::Ref<engine::render::LineRenderer>(GetComponent<engine::render::LineRenderer>());
    Allocate();
}

void RopeBetweenPoints::Allocate() {
    // A rope of n segments needs n + 1 points. The minimum of one segment also keeps the division
    // in the update from being by zero.
    ropePoints.assign(static_cast<size_t>(std::max(segmentCount, 1)) + 1, engine::Vec3(0));
    if (engine::render::LineRenderer* line = lineRenderer.Get()) {
        line->worldSpace = true;
        line->points = ropePoints;
    }
}

void RopeBetweenPoints::OnUpdate(float) {
    engine::render::LineRenderer* line = lineRenderer.Get();
    const engine::SceneObject* a = pointA.Get();
    const engine::SceneObject* b = pointB.Get();
    const bool endsShown = a && b && a->ActiveInHierarchy() && b->ActiveInHierarchy();
    if (!line) return;
    // A missing end hides the rope whatever the flag says, since there is no position to read.
    if ((isNeedToBothTransformActive && !endsShown) || !a || !b) {
        line->SetEnabled(false);
        isTempFalse = true;
        return;
    }
    // Runs once on return, so a line disabled elsewhere is not switched on again each frame. A
    // changed segmentCount takes effect here.
    if (isTempFalse) {
        line->SetEnabled(true);
        Allocate();
        isTempFalse = false;
    }
    const int segments = static_cast<int>(ropePoints.size()) - 1;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        // The sine is 0 at both ends and -1 halfway, so with sagAmount 2 the middle hangs 2 lower
        // and the quarter points about 1.41.
        ropePoints[static_cast<size_t>(i)] =
            glm::mix(a->Position(), b->Position(), t) +
            engine::Vec3(0, std::sin(-std::numbers::pi_v<float> * t) * sagAmount, 0);
    }
    line->points = ropePoints;
}

}  // namespace TamrokCode
