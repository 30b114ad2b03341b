#pragma once

#include "services/ads/AdController.h"

namespace TamrokCode {

/// Loads, shows and reloads one interstitial advertisement: after each close, and after a showing that
/// failed to open, the next is loaded.
class InterstitialAdController : public AdController {
public:
    static void Describe(engine::Schema<InterstitialAdController>& schema);
    InterstitialAdController() : AdController(engine::online::AdFormat::Interstitial, "Interstitial") {}

    /// Shows the advertisement held when the service can; otherwise logs that it is not ready.
    void ShowAd() { Show(); }
};

}  // namespace TamrokCode
