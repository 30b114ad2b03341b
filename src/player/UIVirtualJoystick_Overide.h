#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace engine::ui {
class UiJoystick;
}

namespace TamrokCode::Player {

/// Passes an on-screen stick's direction on every frame while it is touched, and one zero when it is
/// let go (or has never been touched).
class UIVirtualJoystick_Overide : public engine::Component {
public:
    static void Describe(engine::Schema<UIVirtualJoystick_Overide>& schema);
    void OnCreate() override;
    void OnUpdate(float dt) override;

    /// The stick on this object when unset.
    engine::Ref<engine::ui::UiJoystick> joystick;
    engine::EventSlot<engine::Vec2> JoystickOutput;
    bool flagJoyStickReleased = false;
};

}  // namespace TamrokCode::Player
