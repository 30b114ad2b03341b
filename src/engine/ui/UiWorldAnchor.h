#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

/// Keeps the element over a point of the world (a name over a head, a bar over a grave): its pivot is
/// put where the point is on screen. Hidden while the point is behind the camera or beyond
/// `maxDistance`; it never stops the pointer.
class UiWorldAnchor : public Component {
public:
    static void Describe(Schema<UiWorldAnchor>& schema);

    /// Followed when set; otherwise `worldOffset` is the point itself.
    Ref<SceneObject> target;
    Vec3 worldOffset{0};
    /// Canvas units added on screen.
    Vec2 screenOffset{0};
    /// Metres from the camera beyond which it hides; 0: never.
    float maxDistance = 0;

    /// The point on screen in pixels; false when it is hidden.
    bool Project(Vec2& screen) const;
};

}  // namespace engine::ui
