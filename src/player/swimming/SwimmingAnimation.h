#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace engine::animation {
class Animator;
class AnimatorController;
}  // namespace engine::animation

namespace TamrokCode::Player {

/// Sets the swimming animator's parameters: one of five bools that pick the clip ("SwimmingNull",
/// "SwimmingIdle", "SwimmingForward", "SwimmingDrown", "SwimmingBlend") and the blend's speed.
class SwimmingAnimation : public engine::Component {
public:
    static void Describe(engine::Schema<SwimmingAnimation>& schema);

    void RunSwimmingBlendAnimation() { Select("SwimmingBlend"); }
    void RunNullSwimmingAnimation() { Select("SwimmingNull"); }
    void RunSwimmingForwardAnimation() { Select("SwimmingForward"); }
    void RunSwimmingIdleAnimation() { Select("SwimmingIdle"); }
    void RunSwimmingDrownAnimation() { Select("SwimmingDrown"); }
    /// The float "SwimmingSpeed", metres per second.
    void SetSwimmingBlend(float speed);

    engine::Ref<engine::animation::Animator> animator;

    static constexpr const char* kSpeedParameter = "SwimmingSpeed";

private:
    /// Sets `chosen` true and the other four false.
    void Select(const std::string& chosen);
};

/// Puts `replacement` on `animator` (when it is not on already). The parameters both controllers have
/// keep their values rather than taking the new one's starting values, so what other parts of the
/// figure set once (a coffin held up over the head) lasts into and out of the water. Triggers are not
/// carried over.
void SwapAnimatorController(engine::animation::Animator& animator,
                            const engine::AssetRef<engine::animation::AnimatorController>& replacement);

}  // namespace TamrokCode::Player
