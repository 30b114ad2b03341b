#pragma once

#include <string>

namespace TamrokCode {

/// The publisher's ad unit ids this build was configured with; each empty unless the build gave one.
struct AdUnitIds {
    std::string interstitial;
    std::string rewarded;
    std::string testInterstitial;
    std::string testRewarded;

    static const AdUnitIds& Built();
};

}  // namespace TamrokCode
