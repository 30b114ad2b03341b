#include "services/ads/InterstitialSpawner.h"

#include "engine/core/Log.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/ui/PanelsManager.h"
#include "services/ads/AdsClass.h"

namespace TamrokCode {

void InterstitialSpawner::Describe(engine::Schema<InterstitialSpawner>& schema) {
    schema.Operation("ShowNotifAdWillShown", &InterstitialSpawner::ShowNotifAdWillShown)
        .Operation("ShowInterstitial", &InterstitialSpawner::ShowInterstitial);
}

bool InterstitialSpawner::IsInterstitialMoment() {
    // Unasked, an advertisement waits for the open grounds: not over a panel the player is using, nor
    // over another advertisement's card.
    const PanelsManager* panels = PanelsManager::TryGetInstance();
    return AdsClass::IsAdMoment() && !(panels && panels->IsAnyPanelActive());
}

void InterstitialSpawner::ShowNotifAdWillShown() {
    if (IsInterstitialMoment()) NotificationManager::Instance().SpawnNotifAdWillShown();
}

void InterstitialSpawner::ShowInterstitial() {
    if (!IsInterstitialMoment()) return;
    AdsClass::ShowIntersitial();
    engine::log::Info("SHOW INTERSTITIAL");
}

}  // namespace TamrokCode
