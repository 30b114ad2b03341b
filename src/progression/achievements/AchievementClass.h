#pragma once
// The door through which the game reports collected items and through which achievements complete
// and are claimed. While the scene's achievement manager is switched off, every operation does
// nothing or answers false.

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"

namespace TamrokCode {

class AchievementDataSO;
class AchievementStatus;
class ItemData;

/// The static achievement facade with its two events.
class AchievementClass {
public:
    /// An achievement reached its target; the panels open its pop-up, which claims it.
    static inline engine::Event<AchievementStatus*> OnAchievementCompleted;
    /// An achievement's reward was granted.
    static inline engine::Event<AchievementStatus*> OnAchievementClaimed;

    /// Marks the achievement completed, then raises OnAchievementCompleted.
    static void Achieved(AchievementStatus& status);
    /// Grants the reward without its pop-up, marks the achievement claimed and asks for a forced save,
    /// then raises OnAchievementClaimed. A reward that cannot be granted leaves it unclaimed.
    static void Claimed(AchievementStatus& status);
    /// True for an empty list; false when a required achievement has no record or is not completed.
    static bool IsAchievementAlreadyAchieved(
        const std::vector<engine::AssetRef<AchievementDataSO>>& required);
    /// Counts `amount` of `item` towards the item achievements.
    static void OnCollectItem(const ItemData* item, int amount);

    /// The scene's achievement manager exists and is switched on.
    static bool IsEnabled();
};

}  // namespace TamrokCode
