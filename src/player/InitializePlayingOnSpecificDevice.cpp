/*
 * Turns the selector's current device into one of two scene events, once at start and again at
 * every switch, reading the selector afresh each time.
 */
#include "player/InitializePlayingOnSpecificDevice.h"

namespace TamrokCode::Player {

void InitializePlayingOnSpecificDevice::Describe(engine::Schema<InitializePlayingOnSpecificDevice>& schema) {
    using Self = InitializePlayingOnSpecificDevice;
    schema.Field("devices", &Self::devices)
        .Event("DeviceIsMobile", &Self::DeviceIsMobile)
        .Event("DeviceIsPC", &Self::DeviceIsPC);
}

void InitializePlayingOnSpecificDevice::OnStart() {
    if (!devices) devices = engine::Ref<PlayingDeviceSelector>(&PlayingDeviceSelector::Instance());
    // Announces the device in use at start; without this call the scene would hear nothing before
    // the first switch.
    Announce();
    switched_ = devices->OnSwitched.Subscribe([this] { Announce(); });
}

void InitializePlayingOnSpecificDevice::Announce() {
    if (!devices) return;
    if (devices->IsPlayingMobile())
        DeviceIsMobile.Raise();
    else
        DeviceIsPC.Raise();
}

}  // namespace TamrokCode::Player
