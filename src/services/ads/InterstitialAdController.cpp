#include "services/ads/InterstitialAdController.h"

#include "engine/core/Log.h"

namespace TamrokCode {

using engine::online::AdFormat;
using engine::online::AdLoadResult;
using engine::online::Status;

void InterstitialAdController::Describe(engine::Schema<InterstitialAdController>& schema) {
    using Self = InterstitialAdController;
    schema.Field("_adUnitId", &Self::_adUnitId)
        .Property("isLoaded", &Self::IsLoaded)
        .Operation("LoadAd", &Self::LoadAd)
        .Operation("ShowAd", &Self::ShowAd)
        .Operation("DestroyAd", &Self::DestroyAd)
        .Operation("LogResponseInfo", &Self::LogResponseInfo)
        .Operation("SetUnitID", &Self::SetUnitID);
}

void InterstitialAdController::OnDestroy() {
    DestroyAd();
}

void InterstitialAdController::LoadAd() {
    if (ad_) {
        engine::log::Info("Destroying interstitial ad.");
        DestroyAd();
    }
    engine::online::AdService* service = Service();
    if (!service) return;
    engine::log::Info("Loading interstitial ad.");
    engine::Ref<InterstitialAdController> self(this);
    const int load = ++loads_;
    service->Load(AdFormat::Interstitial, _adUnitId, [self, load](const AdLoadResult& result) {
        if (InterstitialAdController* controller = self.Get())
            controller->Loaded(result, load);
        else if (result.ad && engine::online::AdService::Current())
            engine::online::AdService::Current()->Destroy(result.ad);
    });
}

void InterstitialAdController::Loaded(const AdLoadResult& result, int load) {
    engine::online::AdService* service = Service();
    if (load != loads_) {
        if (result.ad && service) service->Destroy(result.ad);
        return;
    }
    if (result.status != Status::Success) {
        engine::log::Error("Interstitial ad failed to load an ad with error : {}", result.error);
        return;
    }
    if (!result.ad) {
        engine::log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    ad_ = result.ad;
    engine::log::Info("Interstitial ad loaded with response : {}", result.response);
}

void InterstitialAdController::ShowAd() {
    engine::online::AdService* service = Service();
    if (!ad_ || !service || !service->CanShow(ad_)) {
        engine::log::Error("Interstitial ad is not ready yet.");
        return;
    }
    engine::log::Info("Showing interstitial ad.");
    engine::Ref<InterstitialAdController> self(this);
    engine::online::AdEvents events;
    events.paid = [](int64_t value, const std::string& currency) {
        engine::log::Info("Interstitial ad paid {0} {1}.", value, currency);
    };
    events.impression = [] { engine::log::Info("Interstitial ad recorded an impression."); };
    events.clicked = [] { engine::log::Info("Interstitial ad was clicked."); };
    events.opened = [] { engine::log::Info("Interstitial ad full screen content opened."); };
    events.closed = [self] {
        engine::log::Info("Interstitial ad full screen content closed.");
        if (InterstitialAdController* controller = self.Get()) controller->LoadAd();
    };
    events.failedToOpen = [self](const std::string& error) {
        engine::log::Error("Interstitial ad failed to open full screen content with error : {}", error);
        if (InterstitialAdController* controller = self.Get()) controller->LoadAd();
    };
    service->Show(ad_, std::move(events));
}

void InterstitialAdController::DestroyAd() {
    if (!ad_) return;
    if (engine::online::AdService* service = Service()) service->Destroy(ad_);
    ad_ = 0;
}

void InterstitialAdController::LogResponseInfo() const {
    engine::online::AdService* service = Service();
    engine::log::Info("Interstitial ad response : {}", ad_ && service ? service->ResponseInfo(ad_) : "");
}

}  // namespace TamrokCode
