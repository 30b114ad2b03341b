/*
 * Turns touch input into calls on the rider's receiver, which holds the throttle and steering
 * state; the only state here is whether the stick's release was already reported. The pedals, the
 * look area and getting out are called from outside, while the stick is polled each frame. Both
 * ways of steering end in SteerJoystick, and the vehicle choice goes straight to the manager.
 * Without a receiver the calls passed to it do nothing.
 */
#include "player/vehicle/CarControll_MobileInput.h"

#include <cmath>

#include "engine/ui/UiJoystick.h"
#include "player/vehicle/CarControllManager.h"
#include "player/vehicle/CarControllerAssetsInput.h"

namespace TamrokCode::Player {

float SteerButtonValue(float value) {
    // The limit itself is not beyond the dead zone: 0.5 stays 0.5, while 0.01 and 0.005 both give
    // -1 and -0.005 gives 1. NaN fails every comparison and ends as 0.
    if (std::abs(value) > 0.01f) return value;
    if (value < 0) return 1;
    if (value > 0) return -1;
    return 0;
}

void CarControll_MobileInput::Describe(engine::Schema<CarControll_MobileInput>& schema) {
    using Self = CarControll_MobileInput;
    schema.Field("carControllerAssetsInput", &Self::carControllerAssetsInput)
        .Field("steeringJoystick", &Self::steeringJoystick)
        .Field("flagJoystickReleased", &Self::flagJoystickReleased)
        .Operation("Forward", &Self::Forward)
        .Operation("Reverse", &Self::Reverse)
        .Operation("MotorReleased", &Self::MotorReleased)
        .Operation("SteerJoystick", &Self::SteerJoystick)
        .Operation("SteerButton", &Self::SteerButton)
        .Operation("LookInput", &Self::LookInput)
        .Operation("Leave", &Self::Leave)
        .Operation("ChangeVehicle", &Self::ChangeVehicle);
}

void CarControll_MobileInput::OnUpdate(float) {
    const engine::ui::UiJoystick* stick = steeringJoystick.Get();
    if (!stick) return;
    if (stick->Touched()) {
        SteerJoystick(stick->Direction().x);
        flagJoystickReleased = false;
    } else if (!flagJoystickReleased) {
        // Sent once per release, so an idle stick leaves the steering buttons alone. The flag
        // starts false, so the first untouched frame also sends one 0.
        SteerJoystick(0);
        flagJoystickReleased = true;
    }
}

void CarControll_MobileInput::Forward() {
    // The receiver stores the value, so one call keeps full throttle until another throttle call
    // replaces it.
    if (CarControllerAssetsInput* input = carControllerAssetsInput.Get()) input->ForwardInput(1);
}

void CarControll_MobileInput::Reverse() {
    if (CarControllerAssetsInput* input = carControllerAssetsInput.Get()) input->ForwardInput(-1);
}

void CarControll_MobileInput::MotorReleased() {
    if (CarControllerAssetsInput* input = carControllerAssetsInput.Get()) input->ForwardInput(0);
}

void CarControll_MobileInput::SteerJoystick(float value) {
    if (CarControllerAssetsInput* input = carControllerAssetsInput.Get()) input->SteerInput(value);
}

void CarControll_MobileInput::SteerButton(float value) {
    SteerJoystick(SteerButtonValue(value));
}

void CarControll_MobileInput::LookInput(engine::Vec2 value) {
    if (CarControllerAssetsInput* input = carControllerAssetsInput.Get()) input->LookInput(value);
}

void CarControll_MobileInput::Leave() {
    if (CarControllerAssetsInput* input = carControllerAssetsInput.Get()) input->LeaveVehicle();
}

void CarControll_MobileInput::ChangeVehicle() {
    CarControllManager::Instance().OpenInventoryChangeSkin();
}

}  // namespace TamrokCode::Player
