/*
 * Loads and checks the definition of one achievement, and answers for its display name and reward
 * icon. Checking happens once the fields are loaded, and a bad asset is refused with an exception.
 */
#include "foundation/data/AchievementDataSO.h"

#include "engine/scene/Content.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/RewardClass.h"

namespace TamrokCode {

void AchievementDataSO::Describe(engine::Schema<AchievementDataSO>& schema) {
    using Self = AchievementDataSO;
    schema.Field("achievementID", &Self::achievementID)
        .Field("useLocalizationName", &Self::useLocalizationName)
        .Field("achievementNames", &Self::achievementNames)
        .Field("overrideAchievementName", &Self::overrideAchievementName)
        .Field("requirements", &Self::requirements)
        .Field("achievementToDo", &Self::achievementToDo)
        .Field("item", &Self::item)
        .Field("currencyType", &Self::currencyType)
        .Field("amount", &Self::amount)
        .Field("reward", &Self::reward);
}

void AchievementDataSO::OnLoaded() {
    // Mistakes are gathered before throwing, so one load reports all that these checks find, each
    // with the asset's path and field.
    std::vector<std::string> mistakes;
    if (achievementID.empty())
        mistakes.push_back(Path() + ": /achievementID: missing: every achievement needs an id");
    // Only an item goal needs an item; a currency goal may leave it unset.
    if (isItem() && !item) mistakes.push_back(Path() + ": /item: missing: the item to collect");
    // The reward checks itself against the same list, under its own field prefix.
    reward.Validate(Path(), "/reward", mistakes);
    if (!mistakes.empty()) throw engine::ContentError(mistakes);
}

std::string AchievementDataSO::GetRewardIcon() const {
    return RewardClass::GetRewardIcon(reward);
}

std::string AchievementDataSO::achievementName() const {
    return useLocalizationName ? LocalizedText(achievementNames, overrideAchievementName)
                               : overrideAchievementName;
}

}  // namespace TamrokCode
