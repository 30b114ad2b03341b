/*
 * Fills empty ad unit ids on creation, hands them to the two controllers on start and asks both
 * for a first load. Later show requests pass the ad moment check before a controller is reached.
 * The ready flag is written by OnRewardedAdReady and read by AdsClass::CheckIfRewardedAdReady.
 */
#include "services/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/online/AdService.h"
#include "foundation/data/RewardedAd_RewardSO.h"
#include "services/ads/AdUnitIds.h"
#include "services/ads/AdsClass.h"
#include "services/ads/InterstitialAdController.h"
#include "services/ads/RewardedAdController.h"

namespace TamrokCode {

void AdsManager::Describe(engine::Schema<AdsManager>& schema) {
    using Self = AdsManager;
    schema.Field("isUsingDemo", &Self::isUsingDemo)
        .Field("testInterstitialUnitId", &Self::testInterstitialUnitId)
        .Field("testRewardedUnitId", &Self::testRewardedUnitId)
        .Field("interstitialUnitId", &Self::interstitialUnitId)
        .Field("rewardedUnitId", &Self::rewardedUnitId)
        .Field("interstitial", &Self::interstitial)
        .Field("rewarded", &Self::rewarded)
        .Field("isRewardedAdReady", &Self::isRewardedAdReady)
        .Operation("InitializeAdUnit", &Self::InitializeAdUnit)
        .Operation("OnRewardedAdReady", &Self::OnRewardedAdReady)
        .Operation("RunInterstitial", &Self::RunInterstitial)
        .Operation("ShowInterstitial", &Self::ShowInterstitial)
        .Operation("ShowRewardedAd", &Self::ShowRewardedAd);
}

void AdsManager::OnCreate() {
    TRSingleton<AdsManager>::OnCreate();
    const AdUnitIds& built = AdUnitIds::Built();
    // A value set in the scene wins. With `interstitialUnitId` set and `rewardedUnitId` empty, the
    // first is kept and the second comes from the build; an id empty in both places stays empty.
    for (auto [field, value] :
         {std::pair{&testInterstitialUnitId, &built.testInterstitial},
          std::pair{&testRewardedUnitId, &built.testRewarded},
          std::pair{&interstitialUnitId, &built.interstitial}, std::pair{&rewardedUnitId, &built.rewarded}})
        if (field->empty()) *field = *value;
}

void AdsManager::OnStart() {
    // The units must be set before the loads, because LoadAd asks for the unit the controller
    // holds at that moment.
    InitializeAdUnit();
    if (InterstitialAdController* controller = interstitial.Get()) controller->LoadAd();
    if (RewardedAdController* controller = rewarded.Get()) controller->LoadAd();
}

void AdsManager::InitializeAdUnit() {
    // Done ahead of the service check, so the controllers have their units even when no service
    // runs.
    if (InterstitialAdController* controller = interstitial.Get())
        controller->SetUnitID(isUsingDemo ? testInterstitialUnitId : interstitialUnitId);
    if (RewardedAdController* controller = rewarded.Get())
        controller->SetUnitID(isUsingDemo ? testRewardedUnitId : rewardedUnitId);
    engine::online::AdService* service = engine::online::AdService::Current();
    if (!service) {
        engine::log::Warn("ads: no advertising service runs");
        return;
    }
    // The answer is just logged; the loads in OnStart do not wait for it.
    service->Initialize([](engine::online::Status status) {
        if (status == engine::online::Status::Success)
            engine::log::Info("ads: the advertising service is ready");
        else
            engine::log::Warn("ads: the advertising service did not start: {}",
                              engine::online::StatusName(status));
    });
}

void AdsManager::OnRewardedAdReady(bool isReady) {
    isRewardedAdReady = isReady;
}

// Goes out through AdsClass and comes back to ShowInterstitial, so the ad moment check applies
// here too.
void AdsManager::RunInterstitial() {
    AdsClass::ShowIntersitial();
}

void AdsManager::ShowInterstitial() {
    if (!AdsClass::IsAdMoment()) return;
    if (InterstitialAdController* controller = interstitial.Get()) controller->ShowAd();
}

void AdsManager::ShowRewardedAd(engine::AssetRef<RewardedAd_RewardSO> rewardData) {
    // Stops before the controller, so outside an ad moment the advertisement held is not used up
    // and OnAdReady is not raised.
    if (!AdsClass::IsAdMoment()) return;
    if (RewardedAdController* controller = rewarded.Get()) controller->ShowAd(rewardData);
}

}  // namespace TamrokCode
