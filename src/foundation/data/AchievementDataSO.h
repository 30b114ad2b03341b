#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/text/LocalizedString.h"
#include "foundation/data/RewardData.h"

namespace TamrokCode {

enum class ACHIEVEMENT_TODO { COLLECT_CURRENCY = 0, GET_SPECIFIC_ITEM = 1 };

inline engine::EnumInfo DescribeEnum(ACHIEVEMENT_TODO*) {
    return {"ACHIEVEMENT_TODO", {{"COLLECT_CURRENCY", 0}, {"GET_SPECIFIC_ITEM", 1}}};
}

/// One achievement: what to collect, how much, the achievements it waits for, and its reward.
class AchievementDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Schema<AchievementDataSO>& schema);
    void OnLoaded() override;

    /// The localised name with `useLocalizationName`, else `overrideAchievementName`.
    std::string achievementName() const;
    bool isCurrency() const { return achievementToDo == ACHIEVEMENT_TODO::COLLECT_CURRENCY; }
    bool isItem() const { return achievementToDo == ACHIEVEMENT_TODO::GET_SPECIFIC_ITEM; }
    /// The reward's icon (RewardClass::GetRewardIcon).
    std::string GetRewardIcon() const;
    /// An achievement has no icon of its own: always "".
    std::string GetAchievementIcon() const { return {}; }

    std::string achievementID;
    bool useLocalizationName = false;
    engine::text::LocalizedString achievementNames;
    std::string overrideAchievementName;
    std::vector<engine::AssetRef<AchievementDataSO>> requirements;
    ACHIEVEMENT_TODO achievementToDo = ACHIEVEMENT_TODO::COLLECT_CURRENCY;
    /// The item to collect, for GET_SPECIFIC_ITEM.
    engine::AssetRef<ItemData> item;
    /// The currency to collect, for COLLECT_CURRENCY.
    CURRENCY_TYPE currencyType = CURRENCY_TYPE::TR;
    /// The target.
    int amount = 0;
    RewardData reward;
};

}  // namespace TamrokCode
