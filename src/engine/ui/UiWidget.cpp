/*
 * Gives widgets their shared helpers: finding their rectangle, easing a value at the theme's speed
 * and driving an input action from the screen.
 */
#include "engine/ui/UiWidget.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/input/ActionMaps.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Theme.h"

namespace engine::ui {

void UiWidget::Describe(Schema<UiWidget>& schema) {
    schema.Property("hovered", &UiWidget::Hovered).Property("pressed", &UiWidget::Pressed);
}

UiRect* UiWidget::OwnRect() const {
    return GetComponent<UiRect>();
}

float UiWidget::Approach(float value, float target, float dt) const {
    float seconds = Theme::Current().transitionSeconds;
    // Also keeps the division below from meeting zero.
    if (seconds <= 0) return target;
    // With a transition of 0.2 s and dt 0.05 the step is 0.25, so 0 reaches 1 in four calls; min
    // and max stop it overshooting.
    float step = dt / seconds;
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

void UiWidget::HoldAction(const std::string& action, Vec2 value) const {
    Engine* engine = Engine::Current();
    if (action.empty() || !engine) return;
    size_t slash = action.find('/');
    if (slash == std::string::npos) {
        log::Fault("{}: the action \"{}\" is not written as Map/Action", DebugName(), action);
        return;
    }
    try {
        // Splits at the first slash only: "A/B/C" gives "A" and "B/C".
        engine->Actions().Get(action.substr(0, slash), action.substr(slash + 1)).SetVirtual(value);
    } catch (const EngineError& e) {
        log::Fault("{}: {}", DebugName(), e.what());
    }
}

}  // namespace engine::ui
