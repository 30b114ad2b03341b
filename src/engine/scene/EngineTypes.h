#pragma once

namespace engine {

/// Registers the scene model's own types ("Object", "Scene") for content and the pilot.
void RegisterSceneTypes();

}  // namespace engine
