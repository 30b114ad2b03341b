/*
 * Maps the single reward of an ad and stops the load with a ContentError when RewardData::Validate
 * appends a mistake.
 */
#include "foundation/data/RewardedAd_RewardSO.h"

#include "engine/scene/Content.h"

namespace TamrokCode {

void RewardedAd_RewardSO::Describe(engine::Schema<RewardedAd_RewardSO>& schema) {
    schema.Field("reward", &RewardedAd_RewardSO::reward);
}

void RewardedAd_RewardSO::OnLoaded() {
    std::vector<std::string> mistakes;
    reward.Validate(Path(), "/reward", mistakes);
    if (!mistakes.empty()) throw engine::ContentError(mistakes);
}

}  // namespace TamrokCode
