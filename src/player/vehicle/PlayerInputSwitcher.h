#pragma once

#include <vector>

#include "engine/scene/EventSlot.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode::Player {

class CarControllerAssetsInput;
class CharacterInputs;

/// Hands the controls between walking and riding: one of the two input receivers and one set of
/// on-screen controls at a time.
class PlayerInputSwitcher : public TRSingleton<PlayerInputSwitcher> {
public:
    static void Describe(engine::Schema<PlayerInputSwitcher>& schema);

    /// The "Car" input mode, the rider's receiver and controls on, the walker's off.
    void SwitchToVehicle();
    /// The walker's receiver and controls on, the rider's off.
    void SwitchToCharacter();
    /// Keeps the rider's receiver off for `seconds` of frame time, then on again.
    void RefreshVehicleInput(float seconds);
    /// The delayed refresh of 0.5 s.
    void RefreshVehicleInputDefault() { RefreshVehicleInput(0.5f); }

    std::vector<engine::Ref<engine::SceneObject>> uiInputCharacterController;
    std::vector<engine::Ref<engine::SceneObject>> uiInputVehicleController;
    engine::Ref<CharacterInputs> characterInput;
    engine::Ref<CarControllerAssetsInput> vehicleInput;
    engine::EventSlot<> OnPlayerInputSwitchedToCharacter;
    engine::EventSlot<> OnPlayerInputSwitchedToVehicle;

private:
    engine::Routine KeepVehicleInputOff(float seconds);
    void SetVehicleInputEnabled(bool enabled);

    engine::Task refreshing_;
};

}  // namespace TamrokCode::Player
