#pragma once

#include "engine/scene/Component.h"

namespace engine::camera {

/// Keeps its object where the last frame was seen from: the position and turn of the drawn view,
/// blends between virtual cameras included. Game code that needs "the camera" (headings, aiming rays)
/// reads this object whichever virtual camera is in charge. Stays put without a scene renderer.
class ViewTracker : public Component {
public:
    static void Describe(Schema<ViewTracker>& schema);
    void OnUpdate(float dt) override;
};

}  // namespace engine::camera
