#pragma once

namespace engine::camera {

/// Registers the camera components for content.
void RegisterCameraTypes();

}  // namespace engine::camera
