#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "foundation/data/RewardedAd_RewardSO.h"

namespace TamrokCode {

class UIButtonRewardAd;

/// The rewards of one tier.
struct RewardPool {
    static void Describe(engine::Schema<RewardPool>& schema);

    std::vector<engine::AssetRef<RewardedAd_RewardSO>> rewards;
};

/// Puts floating reward buttons on screen when its timer asks: at an ad moment, with a rewarded
/// advertisement ready and fewer than `maxActiveRewardAdButton` on screen. A button's reward comes
/// from the tier of the unlocked graves: one tier per four, at most the ninth.
class UIRewardedAdSpawner : public engine::Component {
public:
    static constexpr int kGravesPerTier = 4;
    static constexpr int kHighestTier = 8;

    static void Describe(engine::Schema<UIRewardedAdSpawner>& schema);

    void SpawnBtn();
    /// Full when the live buttons are at least `maxActiveRewardAdButton`, after dropping gone ones.
    bool IsFull();
    /// A reward of the tier of the unlocked graves, drawn at random; none when its pool is missing or
    /// empty.
    engine::AssetRef<RewardedAd_RewardSO> GetRandomReward();
    /// The tier of `unlockedGraves` graves.
    static int TierOf(int unlockedGraves);
    const RewardPool* GetRewardPool(int index) const;
    void CheckButtonNull();
    int ActiveButtons() const;

    engine::Ref<UIButtonRewardAd> buttonTemplate;
    engine::Ref<engine::SceneObject> parent;
    /// One pool per tier, tier 0 first.
    std::vector<RewardPool> rewardPools;
    int maxActiveRewardAdButton = 3;
    std::vector<engine::Ref<UIButtonRewardAd>> btnsActive;
};

}  // namespace TamrokCode
