#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace TamrokCode::Player {

/// The player's aim switch and his scripted dig and cover actions.
class PlayerActionClass {
public:
    /// Aim mode turned on (true) or off; raised only for a request that succeeded.
    static inline engine::Event<bool> OnToggleAimMode;

    /// Asks for aim mode on or off. Succeeds only while the stone throwing of the player hub's object
    /// is active: then raises OnToggleAimMode and hides (aim on) or shows the heads-up display.
    /// Returns whether it succeeded; a refused request raises nothing.
    static bool SetAimMode(bool isAimMode);

    /// Seconds a dig or cover keeps the player under scripted control.
    static constexpr float kGraveActionDuration = 4.5f;
    /// The player walks to `grave` (stopping 1.5 m short, in 0.3 s), turns to face it and digs; when
    /// control returns after 4.5 s, `onDigged` runs and the targeting forgets its target.
    static void DiggingGrave(engine::Ref<engine::SceneObject> grave, std::function<void()> onDigged);
    /// As DiggingGrave, covering the grave and then `onCovered`.
    static void CoveringGrave(engine::Ref<engine::SceneObject> grave, std::function<void()> onCovered);
};

}  // namespace TamrokCode::Player
