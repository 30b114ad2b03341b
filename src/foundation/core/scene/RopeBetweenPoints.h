#pragma once

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// A rope drawn between two points that sags in the middle; hidden while either end is inactive.
class RopeBetweenPoints : public engine::Component {
public:
    static void Describe(engine::Schema<RopeBetweenPoints>& schema);
    void OnCreate() override;
    void OnUpdate(float) override;

    /// Hide the rope while either end's object is inactive (or gone).
    bool isNeedToBothTransformActive = true;
    engine::Ref<engine::SceneObject> pointA;
    engine::Ref<engine::SceneObject> pointB;
    int segmentCount = 20;
    /// Metres the middle hangs below the straight line.
    float sagAmount = 2;
    /// The line drawn; the one on this object when none is set.
    engine::Ref<engine::render::LineRenderer> lineRenderer;

private:
    void Allocate();

    std::vector<engine::Vec3> ropePoints;
    bool isTempFalse = false;
};

}  // namespace TamrokCode
