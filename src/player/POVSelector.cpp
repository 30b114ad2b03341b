/*
 * Holds the current point of view and flips it, on a polled key or a direct call.
 */
#include "player/POVSelector.h"

#include "player/PlayingDeviceSelector.h"

namespace TamrokCode::Player {

void POVSelector::Describe(engine::Schema<POVSelector>& schema) {
    using Self = POVSelector;
    schema.Field("isEnableSwitchedOnRunTime", &Self::isEnableSwitchedOnRunTime)
        .Field("keySwitch", &Self::keySwitch)
        .Field("pov", &Self::pov)
        .Event("OnSwitched", &Self::OnSwitched)
        .Operation("ToggleSwitchInputDevice", &Self::ToggleSwitchInputDevice);
}

void POVSelector::OnUpdate(float) {
    // The flag gates only the key; a direct call to ToggleSwitchInputDevice flips the view
    // regardless.
    if (isEnableSwitchedOnRunTime && WasSwitchKeyPressed(keySwitch)) ToggleSwitchInputDevice();
}

void POVSelector::ToggleSwitchInputDevice() {
    pov = pov == PLAYING_POV::TPS ? PLAYING_POV::FPS : PLAYING_POV::TPS;
    // Raised after pov is written, so a listener reading the field sees the value it was passed.
    OnSwitched.Raise(pov);
}

}  // namespace TamrokCode::Player
