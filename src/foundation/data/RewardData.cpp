/*
 * Checks one reward against its own type and appends to the caller's list instead of throwing, so
 * an asset with several rewards can report them together.
 */
#include "foundation/data/RewardData.h"

namespace TamrokCode {

void RewardData::Describe(engine::Schema<RewardData>& schema) {
    schema.Field("rewardType", &RewardData::rewardType)
        .Field("currencyReward", &RewardData::currencyReward)
        .Field("amount", &RewardData::amount)
        .Field("itemReward", &RewardData::itemReward);
}

void RewardData::Validate(const std::string& path, const std::string& place,
                          std::vector<std::string>& mistakes) const {
    if (isItem() && !itemReward)
        mistakes.push_back(path + ": " + place + "/itemReward: missing: the item given");
    // An ITEM reward left at the default amount of 0 is a mistake, while a CURRENCY reward of 0
    // passes.
    if (isItem() && amount < 1) mistakes.push_back(path + ": " + place + "/amount: give at least one item");
    if (isCurrency() && currencyReward.amount < 0)
        mistakes.push_back(path + ": " + place + "/currencyReward/amount: a reward cannot take money away");
}

}  // namespace TamrokCode
