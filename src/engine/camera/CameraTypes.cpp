#include "engine/camera/CameraTypes.h"

#include "engine/camera/FollowCamera.h"

namespace engine::camera {

void RegisterCameraTypes() {
    TypeRegistry::Get().Register<FollowCamera>("FollowCamera");
}

}  // namespace engine::camera
