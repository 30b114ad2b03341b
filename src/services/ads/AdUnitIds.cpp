/*
 * Gathers the four ad unit macros of the build into one set, made on the first call and shared
 * afterwards.
 */
#include "services/ads/AdUnitIds.h"

namespace TamrokCode {

const AdUnitIds& AdUnitIds::Built() {
    static const AdUnitIds built{FRANGIPANI_AD_UNIT_INTERSTITIAL, FRANGIPANI_AD_UNIT_REWARDED,
                                 FRANGIPANI_AD_UNIT_TEST_INTERSTITIAL, FRANGIPANI_AD_UNIT_TEST_REWARDED};
    return built;
}

}  // namespace TamrokCode
