/*
 * Switches input receivers and on-screen controls between walking and riding, and can hold the
 * rider's receiver off for a while. Both switches set the receivers first, then the controls, and
 * raise their event last, so listeners find the change complete. The timed refresh runs as a
 * routine kept in one task, which a switch to walking drops. A receiver that is not set is
 * skipped.
 */
#include "player/vehicle/PlayerInputSwitcher.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "player/CharacterInputs.h"
#include "player/vehicle/CarControllerAssetsInput.h"

namespace TamrokCode::Player {

void PlayerInputSwitcher::Describe(engine::Schema<PlayerInputSwitcher>& schema) {
    using Self = PlayerInputSwitcher;
    schema.Field("uiInputCharacterController", &Self::uiInputCharacterController)
        .Field("uiInputVehicleController", &Self::uiInputVehicleController)
        .Field("characterInput", &Self::characterInput)
        .Field("vehicleInput", &Self::vehicleInput)
        .Event("OnPlayerInputSwitchedToCharacter", &Self::OnPlayerInputSwitchedToCharacter)
        .Event("OnPlayerInputSwitchedToVehicle", &Self::OnPlayerInputSwitchedToVehicle)
        .Operation("SwitchToVehicle", &Self::SwitchToVehicle)
        .Operation("SwitchToCharacter", &Self::SwitchToCharacter)
        .Operation("RefreshVehicleInput", &Self::RefreshVehicleInputDefault);
}

void PlayerInputSwitcher::SwitchToVehicle() {
    Input::PlayerInputClass::ActivateCarInput();
    if (CharacterInputs* walking = characterInput.Get()) {
        // Cleared before the walker's receiver goes off, so a move key held while getting in is
        // not still held on getting out.
        walking->ClearHeldInputs();
        walking->SetEnabled(false);
    }
    SetVehicleInputEnabled(true);
    TransformClass::DisableArrayObject(uiInputCharacterController);
    TransformClass::EnableArrayObject(uiInputVehicleController);
    OnPlayerInputSwitchedToVehicle.Raise();
}

void PlayerInputSwitcher::SwitchToCharacter() {
    // A refresh still waiting would end by turning the rider's receiver on while the player walks,
    // so it goes first.
    refreshing_ = {};
    SetVehicleInputEnabled(false);
    if (CharacterInputs* walking = characterInput.Get()) walking->SetEnabled(true);
    TransformClass::DisableArrayObject(uiInputVehicleController);
    TransformClass::EnableArrayObject(uiInputCharacterController);
    OnPlayerInputSwitchedToCharacter.Raise();
}

void PlayerInputSwitcher::RefreshVehicleInput(float seconds) {
    // A new refresh takes the place of the one before, and the wait counts from the start again.
    refreshing_ = Start(KeepVehicleInputOff(seconds));
}

engine::Routine PlayerInputSwitcher::KeepVehicleInputOff(float seconds) {
    float passed = 0;
    while (passed < seconds) {
        // Repeated every frame, so a SwitchToVehicle during the wait cannot keep the receiver on.
        // For 0.5 s with frames of 0.2 s the sum runs 0.2, 0.4, 0.6, and the receiver returns
        // after the third frame; with 0 it is turned on at once.
        SetVehicleInputEnabled(false);
        co_await engine::NextFrame();
        passed += GetTime().delta;
    }
    SetVehicleInputEnabled(true);
}

void PlayerInputSwitcher::SetVehicleInputEnabled(bool enabled) {
    if (CarControllerAssetsInput* riding = vehicleInput.Get()) riding->SetEnabled(enabled);
}

}  // namespace TamrokCode::Player
