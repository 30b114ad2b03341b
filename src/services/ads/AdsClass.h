#pragma once

namespace TamrokCode {

class RewardedAd_RewardSO;

/// The static door to advertisements.
class AdsClass {
public:
    static void ShowIntersitial();
    /// A rewarded advertisement is loaded and can be shown.
    static bool CheckIfRewardedAdReady();
    static void ShowRewardedAd(const RewardedAd_RewardSO* rewardData);
    /// Grants the reward with its single card and sound; false when it could not be granted.
    static bool RewardGranted(const RewardedAd_RewardSO* rewardData);
    /// Advertisements may appear now: the game is played on a phone, and neither the digging minigame
    /// nor a dialogue runs.
    static bool IsAdMoment();
};

}  // namespace TamrokCode
