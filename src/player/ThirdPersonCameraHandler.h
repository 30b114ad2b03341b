#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode::Player {

/// Swaps the normal and the aiming camera.
class ThirdPersonCameraHandler : public engine::Component {
public:
    static void Describe(engine::Schema<ThirdPersonCameraHandler>& schema);

    /// The aiming camera is active exactly while `isAimMode`, the normal one otherwise.
    void ToggleAimMode(bool isAimMode);

    engine::Ref<engine::SceneObject> normalModeCamera;
    engine::Ref<engine::SceneObject> aimModeCamera;
};

}  // namespace TamrokCode::Player
