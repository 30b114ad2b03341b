#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class UiJoystick;
}

namespace TamrokCode::Player {

class CarControllerAssetsInput;

/// The on-screen vehicle controls of touch play: pedal buttons, a steering stick or steering
/// buttons, the look area, getting out and the vehicle choice, passed to the rider's input receiver.
class CarControll_MobileInput : public engine::Component {
public:
    static void Describe(engine::Schema<CarControll_MobileInput>& schema);
    /// While the stick is touched its horizontal direction steers; let go, steering is 0 once.
    void OnUpdate(float dt) override;

    void Forward();
    void Reverse();
    void MotorReleased();
    void SteerJoystick(float value);
    /// A value beyond ±0.01 steers as it is; a smaller one steers fully the other way round (a small
    /// negative right, a small positive left), and 0 not at all.
    void SteerButton(float value);
    void LookInput(engine::Vec2 value);
    void Leave();
    void ChangeVehicle();

    engine::Ref<CarControllerAssetsInput> carControllerAssetsInput;
    engine::Ref<engine::ui::UiJoystick> steeringJoystick;
    bool flagJoystickReleased = false;
};

/// What an on-screen steering button passes on for `value` (see CarControll_MobileInput::SteerButton).
float SteerButtonValue(float value);

}  // namespace TamrokCode::Player
