#pragma once

namespace engine::physics {

/// Registers the physics components and settings for content.
void RegisterPhysicsTypes();

}  // namespace engine::physics
