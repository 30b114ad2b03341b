#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

class InterstitialAdController;
class RewardedAdController;
class RewardedAd_RewardSO;

/// Runs the two advertisements of a scene: gives each controller its ad unit, starts the advertising
/// service and loads both when it first runs, and shows them only at an ad moment (AdsClass::IsAdMoment).
class AdsManager : public TRSingleton<AdsManager> {
public:
    static void Describe(engine::Schema<AdsManager>& schema);
    /// Takes this build's ad units where the scene leaves them empty.
    void OnCreate() override;
    void OnStart() override;

    /// Gives each controller its unit (the test units when `isUsingDemo`) and starts the service.
    void InitializeAdUnit();
    void OnRewardedAdReady(bool isReady);
    void RunInterstitial();
    void ShowInterstitial();
    void ShowRewardedAd(engine::AssetRef<RewardedAd_RewardSO> rewardData);

    bool isUsingDemo = false;
    std::string testInterstitialUnitId;
    std::string testRewardedUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    engine::Ref<InterstitialAdController> interstitial;
    engine::Ref<RewardedAdController> rewarded;
    bool isRewardedAdReady = false;
};

}  // namespace TamrokCode
