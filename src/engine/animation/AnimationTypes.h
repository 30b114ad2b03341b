#pragma once

namespace engine::animation {

/// Registers the skeleton, clip and controller assets, the animator, the constraints, blinking and
/// the skinned model and its renderer for content.
void RegisterAnimationTypes();

}  // namespace engine::animation
