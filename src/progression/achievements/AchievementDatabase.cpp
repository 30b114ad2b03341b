/*
 * Builds the manager's statuses from the ordered asset list, at the start if there are none or
 * whenever the operation is called.
 */
#include "progression/achievements/AchievementDatabase.h"

#include "foundation/data/AchievementDataSO.h"
#include "progression/achievements/AchievementManager.h"

namespace TamrokCode {

void AchievementDatabase::Describe(engine::Schema<AchievementDatabase>& schema) {
    schema.Field("achievementManager", &AchievementDatabase::achievementManager)
        .Field("achievementDatas", &AchievementDatabase::achievementDatas)
        .Operation("IniatializeStatus", &AchievementDatabase::IniatializeStatus);
}

void AchievementDatabase::OnStart() {
    // Rebuilding a filled list would discard its progress and zero the counters.
    if (AchievementManager* manager = achievementManager.Get();
        manager && manager->allAchievementStatus.empty())
        IniatializeStatus();
}

void AchievementDatabase::IniatializeStatus() {
    AchievementManager* manager = achievementManager.Get();
    if (!manager) return;
    std::vector<const AchievementDataSO*> assets;
    // Empty references go along as null and still get a status, so positions match the list.
    for (const auto& asset : achievementDatas) assets.push_back(asset.Get());
    manager->SetInitialAllStatus(assets);
}

}  // namespace TamrokCode
