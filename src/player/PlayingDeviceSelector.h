#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode::Player {

/// How the game is played: on a touch screen or with keyboard and mouse.
enum class PLAYING_DEVICE { MOBILE = 0, PC = 1 };
inline engine::EnumInfo DescribeEnum(PLAYING_DEVICE*) {
    return {"PLAYING_DEVICE", {{"MOBILE", 0}, {"PC", 1}}};
}

/// The scene's choice of playing device; a key may flip it while playing.
class PlayingDeviceSelector : public TRSingleton<PlayingDeviceSelector> {
public:
    static void Describe(engine::Schema<PlayingDeviceSelector>& schema);
    /// The game's launch decides the device it starts on (`--device`); the scene's value stands
    /// where no engine runs (tests).
    void OnCreate() override;
    void OnUpdate(float dt) override;

    bool IsPlayingMobile() const { return playingDevice == PLAYING_DEVICE::MOBILE; }
    /// Flips between MOBILE and PC and raises OnSwitched.
    void ToggleSwitchInputDevice();

    bool isEnableSwitchedOnRunTime = false;
    /// Key name; pressing it flips the device while `isEnableSwitchedOnRunTime`.
    std::string keySwitch;
    PLAYING_DEVICE playingDevice = PLAYING_DEVICE::PC;
    engine::EventSlot<> OnSwitched;

private:
    /// Answers "{input.KEY}" in texts with the entry "input.pc.KEY" or, on a phone, "input.mobile.KEY"
    /// of the table "UI" (the touch button that does the same); without one it reads KEY, the key.
    engine::Subscription inputWords_;
};

/// Whether a key went down this frame in the running engine; false without one.
bool WasSwitchKeyPressed(const std::string& key);

}  // namespace TamrokCode::Player
