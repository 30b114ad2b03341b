/*
 * Adds the ShowAd operation to the schema of AdController, which does the actual work.
 */
#include "services/ads/InterstitialAdController.h"

namespace TamrokCode {

void InterstitialAdController::Describe(engine::Schema<InterstitialAdController>& schema) {
    schema.Base<AdController>().Operation("ShowAd", &InterstitialAdController::ShowAd);
}

}  // namespace TamrokCode
