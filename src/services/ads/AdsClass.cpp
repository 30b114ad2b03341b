/*
 * Forwards static calls to the AdsManager singleton and answers two questions for other code:
 * whether a rewarded advertisement is ready, and whether one may appear now. The manager asks
 * IsAdMoment itself before it shows anything, so a show request made here can end with nothing on
 * screen.
 */
#include "services/ads/AdsClass.h"

#include "engine/dialogue/DialogueTreeController.h"
#include "engine/scene/World.h"
#include "foundation/core/economy/RewardClass.h"
#include "foundation/data/RewardedAd_RewardSO.h"
#include "graveyard/graves/PanelDigObject.h"
#include "player/PlayingDeviceSelector.h"
#include "services/ads/AdsManager.h"

namespace TamrokCode {

void AdsClass::ShowIntersitial() {
    AdsManager::Instance().ShowInterstitial();
}

bool AdsClass::CheckIfRewardedAdReady() {
    // Without a manager the answer is simply no.
    const AdsManager* manager = AdsManager::TryGetInstance();
    return manager && manager->isRewardedAdReady;
}

void AdsClass::ShowRewardedAd(const RewardedAd_RewardSO* rewardData) {
    AdsManager::Instance().ShowRewardedAd(engine::AssetRef<RewardedAd_RewardSO>(rewardData));
}

bool AdsClass::RewardGranted(const RewardedAd_RewardSO* rewardData) {
    return rewardData && RewardClass::GetReward(rewardData->reward, true);
}

bool AdsClass::IsAdMoment() {
    // A missing device selector counts as not mobile, so no advertisement appears without one.
    const auto* device = Player::PlayingDeviceSelector::TryGetInstance();
    if (!device || !device->IsPlayingMobile()) return false;
    if (engine::dialogue::DialogueTreeController::Running()) return false;
    // The minigame's panel stays up while the player digs or covers.
    return engine::World::Current().FindComponent<PanelDigObject>() == nullptr;
}

}  // namespace TamrokCode
