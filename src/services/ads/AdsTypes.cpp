/*
 * Enters the advertisement components in the engine's type registry, each under the name of its
 * class.
 */
#include "services/ads/AdsTypes.h"

#include "engine/scene/Schema.h"
#include "services/ads/AdsManager.h"
#include "services/ads/HouseAdCard.h"
#include "services/ads/HouseAdPresenter.h"
#include "services/ads/InterstitialAdController.h"
#include "services/ads/InterstitialSpawner.h"
#include "services/ads/RewardedAdController.h"
#include "services/ads/UIButtonRewardAd.h"
#include "services/ads/UIRewardedAdSpawner.h"

namespace TamrokCode {

void RegisterAdsTypes() {
    auto& types = engine::TypeRegistry::Get();
    types.Register<AdsManager>("AdsManager");
    // The two controllers are registered, but not their base AdController: its constructor is
    // protected, so it exists only as part of a derived class. RewardPool is a plain struct inside
    // UIRewardedAdSpawner and not a component.
    types.Register<InterstitialAdController>("InterstitialAdController");
    types.Register<RewardedAdController>("RewardedAdController");
    types.Register<InterstitialSpawner>("InterstitialSpawner");
    types.Register<UIRewardedAdSpawner>("UIRewardedAdSpawner");
    types.Register<UIButtonRewardAd>("UIButtonRewardAd");
    types.Register<HouseAdPresenter>("HouseAdPresenter");
    types.Register<HouseAdCard>("HouseAdCard");
}

}  // namespace TamrokCode
