#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "player/POVSelector.h"

namespace TamrokCode::Player {

/// Raises a scene event for the point of view when it first runs and after every switch.
class InitializePlayingPOV : public engine::Component {
public:
    static void Describe(engine::Schema<InitializePlayingPOV>& schema);
    void OnStart() override;

    /// The selector heard; the scene's selector when none is set.
    engine::Ref<POVSelector> povSelector;
    engine::EventSlot<> OnFPS;
    engine::EventSlot<> OnTPS;

private:
    void Announce(PLAYING_POV pov);
    engine::Subscription switched_;
};

}  // namespace TamrokCode::Player
