#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/RewardData.h"

namespace TamrokCode {

/// One entry of a shop: a bundle of rewards sold once, or a single item sold by quantity. Its price may
/// differ between touch controls and keyboard and mouse, and is set in one currency only.
class ShopItemDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Schema<ShopItemDataSO>& schema);
    /// A price set in both currencies, a negative price or an entry with nothing to sell is a content
    /// error: the entry would be sold for nothing or would pay the buyer.
    void OnLoaded() override;

    /// `mobileCost` when the game is played on a phone, else `pcCost`.
    const Cost& GetCost(bool isPlayingMobile) const { return isPlayingMobile ? mobileCost : pcCost; }
    /// The one price charged: the soft-currency price unless only the diamond price is set.
    Currency GetCostSingleCurrency(bool isPlayingMobile) const;

    bool isMultipleReward = false;
    std::vector<RewardData> rewards;
    engine::AssetRef<ItemData> itemToBuy;
    /// The most units one cart purchase may take.
    int itemMaxAmountToBuy = 999;
    bool isShowPopUpRewards = true;
    Cost mobileCost;
    Cost pcCost;
};

}  // namespace TamrokCode
