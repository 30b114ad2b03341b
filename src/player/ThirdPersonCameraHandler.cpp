/*
 * Switches between two camera objects by activating one and deactivating the other.
 */
#include "player/ThirdPersonCameraHandler.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode::Player {

void ThirdPersonCameraHandler::Describe(engine::Schema<ThirdPersonCameraHandler>& schema) {
    using Self = ThirdPersonCameraHandler;
    schema.Field("normalModeCamera", &Self::normalModeCamera)
        .Field("aimModeCamera", &Self::aimModeCamera)
        .Operation("ToggleAimMode", &Self::ToggleAimMode);
}

void ThirdPersonCameraHandler::ToggleAimMode(bool isAimMode) {
    // Either reference may be empty; the other camera is still switched, and the normal one goes
    // off before the aiming one comes on.
    if (normalModeCamera) normalModeCamera->SetActive(!isAimMode);
    if (aimModeCamera) aimModeCamera->SetActive(isAimMode);
}

}  // namespace TamrokCode::Player
