#include "services/ads/RewardedAdController.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "foundation/data/RewardedAd_RewardSO.h"
#include "services/ads/AdsClass.h"

namespace TamrokCode {

using engine::online::AdFormat;
using engine::online::AdLoadResult;
using engine::online::Status;

void RewardedAdController::Describe(engine::Schema<RewardedAdController>& schema) {
    using Self = RewardedAdController;
    schema.Field("_adUnitId", &Self::_adUnitId)
        .Event("OnAdReady", &Self::OnAdReady)
        .Field("_grantedThisShow", &Self::_grantedThisShow)
        .Property("isLoaded", &Self::IsLoaded)
        .Operation("LoadAd", &Self::LoadAd)
        .Operation("ShowAd", &Self::ShowAd)
        .Operation("DestroyAd", &Self::DestroyAd)
        .Operation("LogResponseInfo", &Self::LogResponseInfo)
        .Operation("SetUnitID", &Self::SetUnitID);
}

void RewardedAdController::OnDestroy() {
    // Gone with the scene: the service forgets the advertisement, and nobody is told.
    if (ad_ && Service()) Service()->Destroy(ad_);
    ad_ = 0;
}

void RewardedAdController::LoadAd() {
    if (ad_) {
        engine::log::Info("Destroying rewarded ad.");
        DestroyAd();
    }
    engine::online::AdService* service = Service();
    if (!service) return;
    engine::log::Info("Loading rewarded ad.");
    engine::Ref<RewardedAdController> self(this);
    const int load = ++loads_;
    service->Load(AdFormat::Rewarded, _adUnitId, [self, load](const AdLoadResult& result) {
        if (RewardedAdController* controller = self.Get())
            controller->Loaded(result, load);
        else if (result.ad && engine::online::AdService::Current())
            engine::online::AdService::Current()->Destroy(result.ad);
    });
}

void RewardedAdController::Loaded(const AdLoadResult& result, int load) {
    engine::online::AdService* service = Service();
    if (load != loads_) {
        if (result.ad && service) service->Destroy(result.ad);
        return;
    }
    if (result.status != Status::Success) {
        engine::log::Error("Rewarded ad failed to load an ad with error : {}", result.error);
        return;
    }
    if (!result.ad) {
        engine::log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
        return;
    }
    ad_ = result.ad;
    engine::log::Info("Rewarded ad loaded with response : {}", result.response);
    OnAdReady.Raise(true);
}

void RewardedAdController::ShowAd(engine::AssetRef<RewardedAd_RewardSO> rewardData) {
    engine::online::AdService* service = Service();
    if (ad_ && service && service->CanShow(ad_)) {
        _grantedThisShow = false;
        engine::log::Info("Showing rewarded ad.");
        engine::Ref<RewardedAdController> self(this);
        engine::online::AdEvents events;
        events.paid = [](int64_t value, const std::string& currency) {
            engine::log::Info("Rewarded ad paid {0} {1}.", value, currency);
        };
        events.impression = [] { engine::log::Info("Rewarded ad recorded an impression."); };
        events.clicked = [] { engine::log::Info("Rewarded ad was clicked."); };
        events.opened = [] { engine::log::Info("Rewarded ad full screen content opened."); };
        events.closed = [self] {
            engine::log::Info("Rewarded ad full screen content closed.");
            if (RewardedAdController* controller = self.Get()) controller->LoadAd();
        };
        events.failedToOpen = [self](const std::string& error) {
            engine::log::Error("Rewarded ad failed to open full screen content with error : {}", error);
            if (RewardedAdController* controller = self.Get()) controller->LoadAd();
        };
        service->Show(ad_, std::move(events), [self, rewardData](const engine::online::AdReward&) {
            if (RewardedAdController* controller = self.Get()) controller->RewardReported(rewardData);
        });
    } else {
        engine::log::Error("Rewarded ad is not ready yet.");
    }
    OnAdReady.Raise(false);
}

void RewardedAdController::RewardReported(engine::AssetRef<RewardedAd_RewardSO> rewardData) {
    if (_grantedThisShow) return;
    _grantedThisShow = true;
    Run(GrantLater(rewardData));
}

engine::Routine RewardedAdController::GrantLater(engine::AssetRef<RewardedAd_RewardSO> rewardData) {
    // Out of the service's answer: the grant opens panels and saves.
    co_await engine::NextFrame();
    co_await engine::Seconds(kGrantDelaySeconds);
    try {
        if (!AdsClass::RewardGranted(rewardData.Get()))
            engine::log::Warn("Rewarded ad: the reward could not be granted");
    } catch (const std::exception& e) {
        engine::log::Warn("Rewarded ad: granting the reward failed: {}", e.what());
    }
}

void RewardedAdController::DestroyAd() {
    if (!ad_) return;
    if (engine::online::AdService* service = Service()) service->Destroy(ad_);
    ad_ = 0;
    OnAdReady.Raise(false);
}

void RewardedAdController::LogResponseInfo() const {
    engine::online::AdService* service = Service();
    engine::log::Info("Rewarded ad response : {}", ad_ && service ? service->ResponseInfo(ad_) : "");
}

}  // namespace TamrokCode
