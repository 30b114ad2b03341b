/*
 * Spawns reward buttons from a template and remembers them in `btnsActive`, the list the limit is
 * counted on. SpawnBtn checks moment, room and readiness, then gives the new button a reward
 * chosen by the number of unlocked graves. Buttons destroy themselves without telling the spawner,
 * so IsFull drops the dead references before it counts.
 */
#include "services/ads/UIRewardedAdSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/core/TransformClass.h"
#include "graveyard/registry/KuburanClass.h"
#include "services/ads/AdsClass.h"
#include "services/ads/UIButtonRewardAd.h"

namespace TamrokCode {

void RewardPool::Describe(engine::Schema<RewardPool>& schema) {
    schema.Field("rewards", &RewardPool::rewards);
}

void UIRewardedAdSpawner::Describe(engine::Schema<UIRewardedAdSpawner>& schema) {
    using Self = UIRewardedAdSpawner;
    schema.Field("buttonTemplate", &Self::buttonTemplate)
        .Field("parent", &Self::parent)
        .Field("rewardPools", &Self::rewardPools)
        .Field("maxActiveRewardAdButton", &Self::maxActiveRewardAdButton)
        .Property("activeButtons", &Self::ActiveButtons)
        .Operation("SpawnBtn", &Self::SpawnBtn)
        .Operation("CheckButtonNull", &Self::CheckButtonNull);
}

void UIRewardedAdSpawner::SpawnBtn() {
    // When one of the checks fails the request is dropped, not kept for a later moment.
    if (!AdsClass::IsAdMoment() || IsFull() || !AdsClass::CheckIfRewardedAdReady()) return;
    const UIButtonRewardAd* source = buttonTemplate.Get();
    if (!source) return;
    // Without a `parent` the button goes under this component's own object.
    engine::SceneObject& made =
        TransformClass::Spawn(source->Object(), parent.Get() ? parent.Get() : &Object());
    made.SetActive(true);
    auto* button = made.GetComponent<UIButtonRewardAd>();
    if (!button) return;
    button->SetReward(GetRandomReward());
    // From here on the button counts towards the limit.
    btnsActive.emplace_back(button);
}

bool UIRewardedAdSpawner::IsFull() {
    CheckButtonNull();
    return ActiveButtons() >= maxActiveRewardAdButton;
}

int UIRewardedAdSpawner::TierOf(int unlockedGraves) {
    // Integer division: 0 to 3 graves give tier 0, 4 give tier 1, and 40 would give 10 but are
    // held at 8.
    return std::clamp(unlockedGraves / kGravesPerTier, 0, kHighestTier);
}

engine::AssetRef<RewardedAd_RewardSO> UIRewardedAdSpawner::GetRandomReward() {
    const int graves = static_cast<int>(KuburanClass::GetAllUnlockedLahat().size());
    const RewardPool* pool = GetRewardPool(TierOf(graves));
    if (!pool) return {};
    // GetRewardPool has already turned away an empty pool, so there is at least one reward to
    // draw.
    return pool->rewards[GetRandom().Range(0, static_cast<int>(pool->rewards.size()))];
}

const RewardPool* UIRewardedAdSpawner::GetRewardPool(int index) const {
    // Reached when the scene has fewer pools than tiers: with five pools, 20 graves ask for index
    // 5.
    if (index < 0 || index >= static_cast<int>(rewardPools.size())) {
        engine::log::Error("Index out of bounds for reward pools.");
        return nullptr;
    }
    if (rewardPools[index].rewards.empty()) {
        engine::log::Error("Reward pool is empty.");
        return nullptr;
    }
    return &rewardPools[index];
}

void UIRewardedAdSpawner::CheckButtonNull() {
    // A button can still be reached through its Ref while it is being destroyed, so both states
    // count as gone.
    std::erase_if(btnsActive, [](const engine::Ref<UIButtonRewardAd>& button) {
        return !button.Get() || button.Get()->Object().Destroying();
    });
}

// Applies the same test as CheckButtonNull without changing the list, so the count is right even
// before a clean-up.
int UIRewardedAdSpawner::ActiveButtons() const {
    return static_cast<int>(std::count_if(btnsActive.begin(), btnsActive.end(), [](const auto& button) {
        return button.Get() && !button.Get()->Object().Destroying();
    }));
}

}  // namespace TamrokCode
