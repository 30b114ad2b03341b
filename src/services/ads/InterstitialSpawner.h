#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

/// The scene's interstitial moments: a timer's warning shows the notice and its event the
/// advertisement, each only at an ad moment with no panel open.
class InterstitialSpawner : public engine::Component {
public:
    static void Describe(engine::Schema<InterstitialSpawner>& schema);

    void ShowNotifAdWillShown();
    void ShowInterstitial();
    /// An ad moment (AdsClass::IsAdMoment) with no panel open.
    static bool IsInterstitialMoment();
};

}  // namespace TamrokCode
