/*
 * Reports the point of view as a scene event: the selector's stored value at start, then the value
 * each OnSwitched carries.
 */
#include "player/InitializePlayingPOV.h"

namespace TamrokCode::Player {

void InitializePlayingPOV::Describe(engine::Schema<InitializePlayingPOV>& schema) {
    using Self = InitializePlayingPOV;
    schema.Field("povSelector", &Self::povSelector).Event("OnFPS", &Self::OnFPS).Event("OnTPS", &Self::OnTPS);
}

void InitializePlayingPOV::OnStart() {
    if (!povSelector) povSelector = engine::Ref<POVSelector>(&POVSelector::Instance());
    Announce(povSelector->pov);
    switched_ = povSelector->OnSwitched.Subscribe([this](PLAYING_POV pov) { Announce(pov); });
}

void InitializePlayingPOV::Announce(PLAYING_POV pov) {
    // Any value other than TPS counts as FPS, so each call raises exactly one event.
    if (pov == PLAYING_POV::TPS)
        OnTPS.Raise();
    else
        OnFPS.Raise();
}

}  // namespace TamrokCode::Player
