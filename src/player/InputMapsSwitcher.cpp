/*
 * Ties the shared input mode to this object being enabled or disabled, through static calls to
 * PlayerInputClass.
 */
#include "player/InputMapsSwitcher.h"

#include "foundation/core/player/PlayerInputClass.h"

namespace TamrokCode::Player {

void InputMapsSwitcher::Describe(engine::Schema<InputMapsSwitcher>& schema) {
    schema.Field("inputMapToActivateOnEnable", &InputMapsSwitcher::inputMapToActivateOnEnable)
        .Field("ActivatePlayerInputWhenDisable", &InputMapsSwitcher::ActivatePlayerInputWhenDisable);
}

void InputMapsSwitcher::OnEnable() {
    if (inputMapToActivateOnEnable == INPUT_CHOICE::DIALOGUE)
        Input::PlayerInputClass::ActivateDialogueInput();
    else
        Input::PlayerInputClass::ActivatePlayerCharacterInput();
}

void InputMapsSwitcher::OnDisable() {
    // The mode before OnEnable is not remembered: walking input comes back whatever was active.
    // With the flag off, disabling changes nothing.
    if (ActivatePlayerInputWhenDisable) Input::PlayerInputClass::ActivatePlayerCharacterInput();
}

}  // namespace TamrokCode::Player
