/*
 * Keeps one achievement's flags and numbers, and converts them to and from the quest record used
 * for saving. Counters arrive through SetProgression, which hands a reached target to
 * AchievementClass. The setters for flags and progress end by raising OnAnyChanged, while
 * SetInitialize and CopyProgressFrom write the fields silently, so a view built before a restore
 * is not told of it here.
 */
#include "progression/achievements/AchievementStatus.h"

#include "foundation/data/AchievementDataSO.h"
#include "progression/achievements/AchievementClass.h"
#include "progression/quests/QuestStatus.h"

namespace TamrokCode {

void AchievementStatus::SetInitialize(const AchievementDataSO* data) {
    achievementData = data;
    achivementID = data ? data->achievementID : std::string();
    targetProgress = data ? data->amount : 0;
}

void AchievementStatus::SetActiveAchievement(bool active) {
    isActive = active;
    OnAnyChanged.Raise();
}

void AchievementStatus::SetProgression(int current) {
    SetProgression(current, targetProgress);
}

void AchievementStatus::SetProgression(int current, int target) {
    currentProgress = current;
    targetProgress = target;
    // Both numbers are stored first, so code run by Achieved reads the new ones. 10 of 10 enters,
    // and so does 0 of 0; once isCompleted is set, 11 of 10 does not.
    if (current >= target && !isCompleted) AchievementClass::Achieved(*this);
    OnAnyChanged.Raise();
}

void AchievementStatus::Complete() {
    isCompleted = true;
    OnAnyChanged.Raise();
}

void AchievementStatus::Claim() {
    isClaimed = true;
    OnAnyChanged.Raise();
}

std::shared_ptr<Quest::QuestStatus> AchievementStatus::ToQuestStatus() const {
    auto record = std::make_shared<Quest::QuestStatus>();
    record->questID = std::string(Quest::QuestStatus::kAchievementPrefix) + achivementID;
    record->isActive = isActive;
    record->isCompleted = isCompleted;
    record->isClaimed = isClaimed;
    record->currentProgress = currentProgress;
    record->targetProgress = targetProgress;
    return record;
}

void AchievementStatus::CopyProgressFrom(const Quest::QuestStatus& saved) {
    isActive = saved.isActive;
    isCompleted = saved.isCompleted;
    isClaimed = saved.isClaimed;
    // Assigned directly instead of through SetProgression, so restoring 10 of 10 does not call
    // Achieved.
    currentProgress = saved.currentProgress;
}

}  // namespace TamrokCode
