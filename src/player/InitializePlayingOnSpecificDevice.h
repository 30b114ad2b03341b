#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "player/PlayingDeviceSelector.h"

namespace TamrokCode::Player {

/// Raises a scene event for the playing device when it first runs and after every switch.
class InitializePlayingOnSpecificDevice : public engine::Component {
public:
    static void Describe(engine::Schema<InitializePlayingOnSpecificDevice>& schema);
    void OnStart() override;

    /// The selector heard; the scene's selector when none is set.
    engine::Ref<PlayingDeviceSelector> devices;
    engine::EventSlot<> DeviceIsMobile;
    engine::EventSlot<> DeviceIsPC;

private:
    void Announce();
    engine::Subscription switched_;
};

}  // namespace TamrokCode::Player
