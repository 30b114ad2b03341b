#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

enum class REWARD_TYPE { CURRENCY = 0, ITEM = 1 };

inline engine::EnumInfo DescribeEnum(REWARD_TYPE*) {
    return {"REWARD_TYPE", {{"CURRENCY", 0}, {"ITEM", 1}}};
}

/// One thing handed out: an amount of money, or a number of one item.
struct RewardData {
    REWARD_TYPE rewardType = REWARD_TYPE::CURRENCY;
    /// The money given, for CURRENCY.
    Currency currencyReward;
    /// How many items, for ITEM.
    int amount = 0;
    /// The item given, for ITEM.
    engine::AssetRef<ItemData> itemReward;

    static void Describe(engine::Schema<RewardData>& schema);
    bool isCurrency() const { return rewardType == REWARD_TYPE::CURRENCY; }
    bool isItem() const { return rewardType == REWARD_TYPE::ITEM; }

    /// Appends a mistake for a reward that cannot be granted (an item reward without an item or with a
    /// count below 1, a negative amount of money), naming `place` in the asset at `path`.
    void Validate(const std::string& path, const std::string& place,
                  std::vector<std::string>& mistakes) const;
};

}  // namespace TamrokCode
