/*
 * Turns the polled state of an on-screen stick into JoystickOutput events, using
 * flagJoyStickReleased to remember that the closing zero has been sent.
 */
#include "player/UIVirtualJoystick_Overide.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiJoystick.h"

namespace TamrokCode::Player {

void UIVirtualJoystick_Overide::Describe(engine::Schema<UIVirtualJoystick_Overide>& schema) {
    using Self = UIVirtualJoystick_Overide;
    schema.Field("joystick", &Self::joystick)
        .Field("flagJoyStickReleased", &Self::flagJoyStickReleased)
        .Event("JoystickOutput", &Self::JoystickOutput);
}

void UIVirtualJoystick_Overide::OnCreate() {
    if (!joystick) joystick = GetComponent<engine::ui::UiJoystick>();
}

void UIVirtualJoystick_Overide::OnUpdate(float) {
    const engine::ui::UiJoystick* stick = joystick.Get();
    // A missing stick counts as untouched, so losing it in mid-touch still sends the zero that
    // ends the last direction.
    if (stick && stick->Touched()) {
        JoystickOutput.Raise(stick->Direction());
        flagJoyStickReleased = false;
    } else if (!flagJoyStickReleased) {
        JoystickOutput.Raise(engine::Vec2{0});
        flagJoyStickReleased = true;
    }
}

}  // namespace TamrokCode::Player
