#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/EventSlot.h"
#include "services/ads/AdController.h"

namespace TamrokCode {

class RewardedAd_RewardSO;

/// Loads, shows and reloads one rewarded advertisement. A showing grants its reward once, a frame and
/// 0.1 s after the service reports it, however often the service reports it; one closed before the end
/// grants nothing.
class RewardedAdController : public AdController {
public:
    static constexpr float kGrantDelaySeconds = 0.1f;

    static void Describe(engine::Schema<RewardedAdController>& schema);
    RewardedAdController() : AdController(engine::online::AdFormat::Rewarded, "Rewarded") {}

    /// Shows the advertisement held for `rewardData`; either way the advertisement is used up and
    /// OnAdReady(false) is raised.
    void ShowAd(engine::AssetRef<RewardedAd_RewardSO> rewardData);

    /// True when an advertisement has loaded; false when it is shown, cannot be shown or is given up.
    engine::EventSlot<bool> OnAdReady;
    /// The reward of the current showing has been granted.
    bool _grantedThisShow = false;

private:
    void ReadyChanged(bool isReady) override { OnAdReady.Raise(isReady); }
    void RewardReported(engine::AssetRef<RewardedAd_RewardSO> rewardData);
    engine::Routine GrantLater(engine::AssetRef<RewardedAd_RewardSO> rewardData);
};

}  // namespace TamrokCode
