#pragma once

#include <string>

#include "engine/scene/EventSlot.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode::Player {

/// The point of view: first or third person.
enum class PLAYING_POV { FPS = 0, TPS = 1 };
inline engine::EnumInfo DescribeEnum(PLAYING_POV*) {
    return {"PLAYING_POV", {{"FPS", 0}, {"TPS", 1}}};
}

/// The scene's choice of point of view; a key may flip it while playing.
class POVSelector : public TRSingleton<POVSelector> {
public:
    static void Describe(engine::Schema<POVSelector>& schema);
    void OnUpdate(float dt) override;

    /// Flips between FPS and TPS and raises OnSwitched with the new view.
    void ToggleSwitchInputDevice();

    bool isEnableSwitchedOnRunTime = false;
    std::string keySwitch;
    PLAYING_POV pov = PLAYING_POV::TPS;
    engine::EventSlot<PLAYING_POV> OnSwitched;
};

}  // namespace TamrokCode::Player
