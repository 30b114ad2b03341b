/*
 * Enters the camera components in the shared type registry; the quoted names are what content
 * refers to.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/FollowCamera.h"
#include "engine/camera/ViewTracker.h"

namespace engine::camera {

void RegisterCameraTypes() {
    TypeRegistry::Get().Register<FollowCamera>("FollowCamera");
    TypeRegistry::Get().Register<ViewTracker>("ViewTracker");
}

}  // namespace engine::camera
