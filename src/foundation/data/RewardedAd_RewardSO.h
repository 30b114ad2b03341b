#pragma once

#include "engine/scene/Asset.h"
#include "foundation/data/RewardData.h"

namespace TamrokCode {

/// A reward for watching an advertisement.
class RewardedAd_RewardSO : public engine::DataAsset {
public:
    static void Describe(engine::Schema<RewardedAd_RewardSO>& schema);
    void OnLoaded() override;

    RewardData reward;
};

}  // namespace TamrokCode
