/*
 * Starts the configured clip once, when the component starts, by handing it to the animator under
 * a fixed state name. An object without an animator is left as it is.
 */
#include "foundation/core/scene/animationControllerTamrok.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

namespace {
constexpr const char* kPlaceholderState = "DefaultAnimation";
}

void animationControllerTamrok::Describe(engine::Schema<animationControllerTamrok>& schema) {
    schema.Field("animationClip", &animationControllerTamrok::animationClip);
}

void animationControllerTamrok::OnStart() {
    if (auto* animator = GetComponent<engine::animation::Animator>())
        animator->PlayClip(animationClip, kPlaceholderState, 0, 0);
}

}  // namespace TamrokCode
