#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/data/RewardData.h"

namespace TamrokCode {

/// A redeem code as authored: the code players type, how many claims it allows in all, and its rewards.
class RedeemCodeSO : public engine::DataAsset {
public:
    static void Describe(engine::Schema<RedeemCodeSO>& schema);
    void OnLoaded() override;

    std::string ID;
    std::string redeemCode;
    int maxPlayerRedeemed = std::numeric_limits<int>::max();
    std::vector<RewardData> reward;
};

}  // namespace TamrokCode
