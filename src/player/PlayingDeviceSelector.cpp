#include "player/PlayingDeviceSelector.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace TamrokCode::Player {

void PlayingDeviceSelector::Describe(engine::Schema<PlayingDeviceSelector>& schema) {
    using Self = PlayingDeviceSelector;
    schema.Field("isEnableSwitchedOnRunTime", &Self::isEnableSwitchedOnRunTime)
        .Field("keySwitch", &Self::keySwitch)
        .Field("playingDevice", &Self::playingDevice)
        .Event("OnSwitched", &Self::OnSwitched)
        .Property("IsPlayingMobile", &Self::IsPlayingMobile)
        .Operation("ToggleSwitchInputDevice", &Self::ToggleSwitchInputDevice);
}

void PlayingDeviceSelector::OnCreate() {
    TRSingleton::OnCreate();
    if (engine::Engine* running = engine::Engine::Current())
        playingDevice = running->Options().device == "mobile" ? PLAYING_DEVICE::MOBILE : PLAYING_DEVICE::PC;
}

void PlayingDeviceSelector::OnUpdate(float) {
    if (isEnableSwitchedOnRunTime && WasSwitchKeyPressed(keySwitch)) ToggleSwitchInputDevice();
}

void PlayingDeviceSelector::ToggleSwitchInputDevice() {
    playingDevice = IsPlayingMobile() ? PLAYING_DEVICE::PC : PLAYING_DEVICE::MOBILE;
    OnSwitched.Raise();
}

bool WasSwitchKeyPressed(const std::string& key) {
    engine::Engine* running = engine::Engine::Current();
    return running && !key.empty() && running->GetInput().WasKeyPressed(key);
}

}  // namespace TamrokCode::Player
