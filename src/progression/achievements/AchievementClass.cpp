/*
 * Static entry points that look up the achievement manager on each call, so they keep no state
 * besides the two events. Completing or claiming changes the status before the event is raised,
 * which lets listeners read the new state. Collected items are passed on to the manager's
 * counters.
 */
#include "progression/achievements/AchievementClass.h"

#include "foundation/core/TRSave.h"
#include "foundation/core/economy/RewardClass.h"
#include "foundation/data/AchievementDataSO.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementStatus.h"

namespace TamrokCode {

bool AchievementClass::IsEnabled() {
    const AchievementManager* manager = AchievementManager::TryGetInstance();
    return manager && manager->isEnable;
}

void AchievementClass::Achieved(AchievementStatus& status) {
    if (!IsEnabled()) return;
    status.Complete();
    OnAchievementCompleted.Raise(&status);
}

void AchievementClass::Claimed(AchievementStatus& status) {
    AchievementManager* manager = AchievementManager::TryGetInstance();
    // The isClaimed test has to stay ahead of the reward, as it is what stops a second payout.
    if (!manager || !manager->isEnable || status.isClaimed || !status.achievementData) return;
    // When the reward fails, nothing is marked, saved or announced.
    if (!RewardClass::GetReward(status.achievementData->reward, false)) return;
    manager->ClaimAchievement(status);
    // An item reward asks for no save of its own; the claim must be kept with what it paid.
    TRSave::SaveAllByButton();
    OnAchievementClaimed.Raise(&status);
}

bool AchievementClass::IsAchievementAlreadyAchieved(
    const std::vector<engine::AssetRef<AchievementDataSO>>& required) {
    const AchievementManager* manager = AchievementManager::TryGetInstance();
    if (!manager || !manager->isEnable) return false;
    for (const auto& asset : required) {
        // An empty reference in the list finds no status, so it counts as a requirement that is
        // not met.
        const AchievementStatus* status = manager->GetAchievementStatus(asset.Get());
        if (!status || !status->isCompleted) return false;
    }
    return true;
}

void AchievementClass::OnCollectItem(const ItemData* item, int amount) {
    if (AchievementManager* manager = AchievementManager::TryGetInstance(); manager && manager->isEnable)
        manager->AddItemCollected(item, amount);
}

}  // namespace TamrokCode
