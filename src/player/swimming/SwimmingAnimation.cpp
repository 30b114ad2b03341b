/*
 * Drives the swimming parameters of an animator and swaps animator controllers without losing
 * shared parameter values. The component writes a group of bools, of which one is true at a time,
 * and a speed float. The free function below stands apart from the component and works on
 * whichever animator it is given.
 */
#include "player/swimming/SwimmingAnimation.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace TamrokCode::Player {

namespace {

// These must match the names passed to Select by the Run methods. A name missing here would set
// all five to false.
constexpr std::array<const char*, 5> kChoices = {"SwimmingNull", "SwimmingIdle", "SwimmingForward",
                                                 "SwimmingDrown", "SwimmingBlend"};

}  // namespace

void SwimmingAnimation::Describe(engine::Schema<SwimmingAnimation>& schema) {
    using Self = SwimmingAnimation;
    schema.Field("animator", &Self::animator)
        .Operation("RunSwimmingBlendAnimation", &Self::RunSwimmingBlendAnimation)
        .Operation("RunNullSwimmingAnimation", &Self::RunNullSwimmingAnimation)
        .Operation("RunSwimmingForwardAnimation", &Self::RunSwimmingForwardAnimation)
        .Operation("RunSwimmingIdleAnimation", &Self::RunSwimmingIdleAnimation)
        .Operation("RunSwimmingDrownAnimation", &Self::RunSwimmingDrownAnimation)
        .Operation("SetSwimmingBlend", &Self::SetSwimmingBlend);
}

void SwimmingAnimation::SetSwimmingBlend(float speed) {
    if (animator) animator->SetFloat(kSpeedParameter, speed);
}

void SwimmingAnimation::Select(const std::string& chosen) {
    if (!animator) return;
    for (const char* name : kChoices) animator->SetBool(name, chosen == name);
}

void SwapAnimatorController(engine::animation::Animator& animator,
                            const engine::AssetRef<engine::animation::AnimatorController>& replacement) {
    using engine::animation::ParameterType;
    // An unset replacement leaves the present controller in place, and one that is already on is
    // not set again.
    if (!replacement || animator.controller == replacement) return;
    // Values are read before SetController, while the old controller's parameters are still on the
    // animator. All kinds are held as floats, a bool as 1 or 0.
    std::vector<std::pair<std::string, float>> kept;
    if (const engine::animation::AnimatorController* old = animator.controller.Get()) {
        for (const engine::animation::ParameterDesc& parameter : old->parameters) {
            switch (parameter.type) {
                case ParameterType::Float:
                    kept.emplace_back(parameter.name, animator.GetFloat(parameter.name));
                    break;
                case ParameterType::Int:
                    kept.emplace_back(parameter.name, static_cast<float>(animator.GetInt(parameter.name)));
                    break;
                case ParameterType::Bool:
                    kept.emplace_back(parameter.name, animator.GetBool(parameter.name) ? 1.0f : 0.0f);
                    break;
                case ParameterType::Trigger:
                    break;
            }
        }
    }
    animator.SetController(replacement);
    const engine::animation::AnimatorController& now = *replacement.Get();
    for (const auto& [name, value] : kept) {
        // Parameters are matched by name, and those the new controller lacks are dropped.
        int index = now.FindParameter(name);
        if (index < 0) continue;
        // The new controller's type decides how a value is written. A float of 0.5 stays 0.5 as a
        // float, becomes 0 as an int and true as a bool.
        switch (now.parameters[static_cast<size_t>(index)].type) {
            case ParameterType::Float:
                animator.SetFloat(name, value);
                break;
            case ParameterType::Int:
                animator.SetInt(name, static_cast<int>(value));
                break;
            case ParameterType::Bool:
                animator.SetBool(name, value != 0);
                break;
            case ParameterType::Trigger:
                break;
        }
    }
}

}  // namespace TamrokCode::Player
