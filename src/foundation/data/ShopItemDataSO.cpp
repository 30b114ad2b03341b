/*
 * Loads a shop entry, rejects bad prices and missing goods, and reduces a two-currency cost to the
 * one price charged. GetCostSingleCurrency relies on the check in OnLoaded: with at most one
 * non-zero amount per cost, one of its first two tests matches.
 */
#include "foundation/data/ShopItemDataSO.h"

#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace TamrokCode {

void ShopItemDataSO::Describe(engine::Schema<ShopItemDataSO>& schema) {
    using Self = ShopItemDataSO;
    schema.Field("isMultipleReward", &Self::isMultipleReward)
        .Field("rewards", &Self::rewards)
        .Field("itemToBuy", &Self::itemToBuy)
        .Field("itemMaxAmountToBuy", &Self::itemMaxAmountToBuy)
        .Field("isShowPopUpRewards", &Self::isShowPopUpRewards)
        .Field("mobileCost", &Self::mobileCost)
        .Field("pcCost", &Self::pcCost);
}

void ShopItemDataSO::OnLoaded() {
    std::vector<std::string> mistakes;
    for (auto [name, cost] : {std::pair{"mobileCost", &mobileCost}, std::pair{"pcCost", &pcCost}}) {
        if (cost->trCost.amount < 0 || cost->diamondCost.amount < 0)
            mistakes.push_back(Path() + ": /" + name + ": a price cannot be negative");
        // Two amounts of 0 pass, so an entry may be free.
        if (cost->trCost.amount != 0 && cost->diamondCost.amount != 0)
            mistakes.push_back(Path() + ": /" + name + ": set the price in one currency only");
    }
    // Rewards are checked even when isMultipleReward is false and the entry sells a single item.
    for (size_t i = 0; i < rewards.size(); ++i)
        rewards[i].Validate(Path(), "/rewards/" + std::to_string(i), mistakes);
    if (isMultipleReward && rewards.empty())
        mistakes.push_back(Path() + ": /rewards: a bundle needs rewards");
    if (!isMultipleReward && !itemToBuy) mistakes.push_back(Path() + ": /itemToBuy: missing: the item sold");
    if (!mistakes.empty()) throw engine::ContentError(mistakes);
}

Currency ShopItemDataSO::GetCostSingleCurrency(bool isPlayingMobile) const {
    const Cost& cost = GetCost(isPlayingMobile);
    // Tested first, so a cost of 0 in both currencies returns trCost; 5 diamonds and 0 TR fail
    // here and return diamondCost on the next line.
    if (cost.diamondCost.amount == 0) return cost.trCost;
    if (cost.trCost.amount == 0) return cost.diamondCost;
    engine::log::Error("BELOM SET COST {}", itemToBuy ? itemToBuy->GetName() : std::string());
    return {CURRENCY_TYPE::TR, 0};
}

}  // namespace TamrokCode
