#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace TamrokCode {

class AchievementDataSO;
class ItemData;
namespace Quest {
class QuestStatus;
}

/// One achievement's progress record. The save document keeps it as one more quest record whose id
/// is the achievement's id behind "achievement:" and whose progress is the achievement's counter.
class AchievementStatus : public std::enable_shared_from_this<AchievementStatus> {
public:
    /// Takes the asset, its id and its amount as the target.
    void SetInitialize(const AchievementDataSO* data);
    void SetActiveAchievement(bool active);
    /// Keeps the target.
    void SetProgression(int current);
    /// Stores both; reaching the target completes the achievement once (which opens its pop-up and
    /// claims it at once), then OnAnyChanged.
    void SetProgression(int current, int target);
    void Complete();
    void Claim();
    bool isCanShowInUITracker() const { return isActive && !isCompleted && !isClaimed; }

    /// The record the save document keeps.
    std::shared_ptr<Quest::QuestStatus> ToQuestStatus() const;
    /// Takes the flags and progress of a saved record; the target stays the asset's.
    void CopyProgressFrom(const Quest::QuestStatus& saved);

    const AchievementDataSO* achievementData = nullptr;
    std::string achivementID;
    /// Every required achievement is completed; decides only what the list shows.
    bool isActive = false;
    bool isCompleted = false;
    bool isClaimed = false;
    int currentProgress = 0;
    int targetProgress = 0;
    engine::Event<> OnAnyChanged;
};

/// One collect counter per item that an item achievement names.
struct AchievementSpecificItem {
    const ItemData* itemSpecific = nullptr;
    std::string itemId;
    int amount = 0;
};

}  // namespace TamrokCode
