/*
 * Turns the service's reward reports into one grant per showing. ShowAd gives Show a callback and
 * clears `_grantedThisShow`; the first report sets the flag and starts GrantLater, which waits and
 * then asks AdsClass for the reward.
 */
#include "services/ads/RewardedAdController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "foundation/data/RewardedAd_RewardSO.h"
#include "services/ads/AdsClass.h"

namespace TamrokCode {

void RewardedAdController::Describe(engine::Schema<RewardedAdController>& schema) {
    using Self = RewardedAdController;
    schema.Base<AdController>()
        .Event("OnAdReady", &Self::OnAdReady)
        .Field("_grantedThisShow", &Self::_grantedThisShow)
        .Operation("ShowAd", &Self::ShowAd);
}

void RewardedAdController::ShowAd(engine::AssetRef<RewardedAd_RewardSO> rewardData) {
    engine::Ref<RewardedAdController> self(this);
    // The service reports on a later frame, so the flag is reset before any report of this showing.
    if (Show([self, rewardData](const engine::online::AdReward&) {
            if (RewardedAdController* controller = self.Get()) controller->RewardReported(rewardData);
        }))
        _grantedThisShow = false;
    OnAdReady.Raise(false);
}

void RewardedAdController::RewardReported(engine::AssetRef<RewardedAd_RewardSO> rewardData) {
    if (_grantedThisShow) return;
    // Set when the report arrives, not when the grant succeeds: reports during the delay are
    // ignored, and a failed grant is not tried again.
    _grantedThisShow = true;
    Run(GrantLater(rewardData));
}

engine::Routine RewardedAdController::GrantLater(engine::AssetRef<RewardedAd_RewardSO> rewardData) {
    // Out of the service's answer: the grant opens panels and saves.
    co_await engine::NextFrame();
    co_await engine::Seconds(kGrantDelaySeconds);
    // A standard exception from the grant ends here as a log line instead of leaving the routine.
    try {
        if (!AdsClass::RewardGranted(rewardData.Get()))
            engine::log::Warn("Rewarded ad: the reward could not be granted");
    } catch (const std::exception& e) {
        engine::log::Warn("Rewarded ad: granting the reward failed: {}", e.what());
    }
}

}  // namespace TamrokCode
