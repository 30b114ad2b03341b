/*
 * Holds at most one loaded ad of one format and replaces it after a showing. LoadAd gives up the
 * held ad and asks the service for another, Loaded stores the handle and reports it through
 * ReadyChanged, and Show hands it to the service, whose closed and failedToOpen events lead back
 * to LoadAd. A handle of 0 in ad_ means no ad is held. Callbacks that need the controller reach it
 * through a Ref, since it may be gone when they run.
 */
#include "services/ads/AdController.h"

#include <cctype>
#include <utility>

#include "engine/core/Log.h"

namespace TamrokCode {

using engine::online::AdLoadResult;
using engine::online::AdService;
using engine::online::Status;

void AdController::Describe(engine::Schema<AdController>& schema) {
    using Self = AdController;
    schema.Field("_adUnitId", &Self::_adUnitId)
        .Property("isLoaded", &Self::IsLoaded)
        .Operation("LoadAd", &Self::LoadAd)
        .Operation("DestroyAd", &Self::DestroyAd)
        .Operation("LogResponseInfo", &Self::LogResponseInfo)
        .Operation("SetUnitID", &Self::SetUnitID);
}

AdController::AdController(engine::online::AdFormat format, std::string kind)
    : format_(format), kind_(std::move(kind)), kindLower_(kind_) {
    // Lower-cases the first letter for use inside log sentences, so "Banner" becomes "banner"; the
    // cast is needed because tolower is undefined for negative char values.
    if (!kindLower_.empty())
        kindLower_[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(kindLower_[0])));
}

void AdController::OnDestroy() {
    // Gives the handle back without calling ReadyChanged, unlike DestroyAd.
    if (ad_ && Service()) Service()->Destroy(ad_);
    ad_ = 0;
}

void AdController::LoadAd() {
    if (ad_) {
        engine::log::Info("Destroying {} ad.", kindLower_);
        DestroyAd();
    }
    AdService* service = Service();
    if (!service) return;
    engine::log::Info("Loading {} ad.", kindLower_);
    engine::Ref<AdController> self(this);
    // Numbers the request so that Loaded can tell a late answer: if loads 1 and 2 are both
    // pending, answer 1 no longer matches and its ad is destroyed, while answer 2 is kept.
    const int load = ++loads_;
    service->Load(format_, _adUnitId, [self, load](const AdLoadResult& result) {
        if (AdController* controller = self.Get())
            controller->Loaded(result, load);
        else if (result.ad && AdService::Current())
            AdService::Current()->Destroy(result.ad);
    });
}

void AdController::Loaded(const AdLoadResult& result, int load) {
    AdService* service = Service();
    if (load != loads_) {
        if (result.ad && service) service->Destroy(result.ad);
        return;
    }
    if (result.status != Status::Success) {
        engine::log::Error("{} ad failed to load an ad with error : {}", kind_, result.error);
        return;
    }
    if (!result.ad) {
        engine::log::Error("Unexpected error: {} load event fired with null ad and null error.", kind_);
        return;
    }
    ad_ = result.ad;
    engine::log::Info("{} ad loaded with response : {}", kind_, result.response);
    ReadyChanged(true);
}

bool AdController::Show(AdService::RewardEarned rewardEarned) {
    AdService* service = Service();
    if (!ad_ || !service || !service->CanShow(ad_)) {
        engine::log::Error("{} ad is not ready yet.", kind_);
        return false;
    }
    engine::log::Info("Showing {} ad.", kindLower_);
    engine::Ref<AdController> self(this);
    engine::online::AdEvents events;
    // The log handlers copy kind_ by value, so they work without the controller.
    events.paid = [kind = kind_](int64_t value, const std::string& currency) {
        engine::log::Info("{} ad paid {} {}.", kind, value, currency);
    };
    events.impression = [kind = kind_] { engine::log::Info("{} ad recorded an impression.", kind); };
    events.clicked = [kind = kind_] { engine::log::Info("{} ad was clicked.", kind); };
    events.opened = [kind = kind_] { engine::log::Info("{} ad full screen content opened.", kind); };
    events.closed = [self, kind = kind_] {
        engine::log::Info("{} ad full screen content closed.", kind);
        // ad_ still holds the ad just shown, so LoadAd destroys it and reports ReadyChanged(false)
        // before it requests the next.
        if (AdController* controller = self.Get()) controller->LoadAd();
    };
    events.failedToOpen = [self, kind = kind_](const std::string& error) {
        engine::log::Error("{} ad failed to open full screen content with error : {}", kind, error);
        if (AdController* controller = self.Get()) controller->LoadAd();
    };
    service->Show(ad_, std::move(events), std::move(rewardEarned));
    return true;
}

void AdController::DestroyAd() {
    if (!ad_) return;
    if (AdService* service = Service()) service->Destroy(ad_);
    ad_ = 0;
    ReadyChanged(false);
}

void AdController::LogResponseInfo() const {
    AdService* service = Service();
    engine::log::Info("{} ad response : {}", kind_, ad_ && service ? service->ResponseInfo(ad_) : "");
}

}  // namespace TamrokCode
