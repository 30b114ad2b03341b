/*
 * Holds whether the game is played by touch or by keyboard and mouse, and makes texts follow that
 * choice. OnCreate takes the device from the launch options and registers a text source that reads
 * playingDevice at each lookup, so a switch needs just a refresh of the texts.
 */
#include "player/PlayingDeviceSelector.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"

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
    // Exactly "mobile" selects MOBILE; any other value gives PC.
    if (engine::Engine* running = engine::Engine::Current())
        playingDevice = running->Options().device == "mobile" ? PLAYING_DEVICE::MOBILE : PLAYING_DEVICE::PC;
    inputWords_ = engine::text::Localization::Get().AddSource(
        "input",
        [self =
             engine::Ref<PlayingDeviceSelector>(this)](std::string_view key) -> std::optional<std::string> {
            // The source holds a Ref, not a raw pointer, and gives no answer once the selector is
            // gone.
            const PlayingDeviceSelector* selector = self.Get();
            if (!selector) return std::nullopt;
            const std::string entry =
                std::string(selector->IsPlayingMobile() ? "input.mobile." : "input.pc.") + std::string(key);
            const auto& texts = engine::text::Localization::Get();
            const std::string* found = texts.Find(texts.Selected(), "UI", entry);
            // On PC the key "jump" looks up "input.pc.jump"; without that entry the text shows
            // "jump".
            return found ? *found : std::string(key);
        });
}

void PlayingDeviceSelector::OnUpdate(float) {
    if (isEnableSwitchedOnRunTime && WasSwitchKeyPressed(keySwitch)) ToggleSwitchInputDevice();
}

void PlayingDeviceSelector::ToggleSwitchInputDevice() {
    playingDevice = IsPlayingMobile() ? PLAYING_DEVICE::PC : PLAYING_DEVICE::MOBILE;
    // The device is flipped first because the refreshed texts read it; listeners of OnSwitched
    // come last.
    engine::text::Localization::Get().Refresh();
    OnSwitched.Raise();
}

bool WasSwitchKeyPressed(const std::string& key) {
    engine::Engine* running = engine::Engine::Current();
    return running && !key.empty() && running->GetInput().WasKeyPressed(key);
}

}  // namespace TamrokCode::Player
