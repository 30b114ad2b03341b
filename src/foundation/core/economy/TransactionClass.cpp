/*
 * Runs purchases and sales as a fixed sequence of checks, payment, handover and event. A purchase
 * tests count, item and room before spending, because nothing here refunds a payment once it is
 * made. A sale works the other way round, removing the units before paying the money out. The
 * events are raised last, so subscribers see the finished transaction.
 */
#include "foundation/core/economy/TransactionClass.h"

#include "engine/core/Log.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/economy/RewardClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/VFXManager.h"
#include "foundation/data/ShopItemDataSO.h"

namespace TamrokCode {

namespace {
// Returns true when the count is refused, which lets callers chain it with their other refusals.
bool RefuseCount(int amount) {
    if (amount >= 1) return false;
    engine::log::Error("buying or selling {} units is refused: a count must be at least 1", amount);
    return true;
}

bool RefuseWhenFull(bool fits) {
    if (fits) return false;
    TRNotification::ShowNotification(UIText("Inventory Full!"), NOTIF_TYPE::BASIC);
    return true;
}
}  // namespace

bool TransactionClass::BuyItem(const ShopItemDataSO& entry, int amount, bool isPlayingMobile) {
    // A bundle is described by its reward list, so a missing `itemToBuy` matters just for a
    // single-item entry.
    if (RefuseCount(amount) || (!entry.isMultipleReward && !entry.itemToBuy)) return false;
    const bool fits = entry.isMultipleReward ? RewardClass::HasRoomFor(entry.rewards)
                                             : PlayerInventory::HasRoomFor({entry.itemToBuy.Get()});
    if (RefuseWhenFull(fits)) return false;
    // Spending is the last step that can refuse the purchase, so it has to stay after the room
    // test and before the grant.
    if (!CurrencyClass::SpendCurrency(entry.GetCostSingleCurrency(isPlayingMobile))) return false;
    if (entry.isMultipleReward) {
        RewardClass::GetReward(entry.rewards);
        for (const RewardData& reward : entry.rewards)
            OnItemBought.Raise(reward.isItem() ? reward.itemReward.Get() : nullptr,
                               ClampedProduct(reward.amount, amount));
    } else {
        RewardClass::GetItem(entry.itemToBuy.Get(), amount, entry.isShowPopUpRewards);
        OnItemBought.Raise(entry.itemToBuy.Get(), amount);
    }
    return true;
}

bool TransactionClass::BuyItem(const ItemData* item, int amount, Currency cost, bool isShownPopUpReward) {
    if (!item || RefuseCount(amount)) return false;
    if (RefuseWhenFull(PlayerInventory::HasRoomFor({item}))) return false;
    if (!CurrencyClass::SpendCurrency(cost)) return false;
    RewardClass::GetItem(item, amount, isShownPopUpReward);
    OnItemBought.Raise(item, amount);
    return true;
}

bool TransactionClass::BuyDirectConfirmation(Currency cost) {
    return CurrencyClass::SpendCurrency(cost);
}

bool TransactionClass::SellItem(const ItemData* item, bool isTakeOutFromPlayerInventory, int amount) {
    if (!item || RefuseCount(amount)) return false;
    // A negative price would turn the payout below into a negative currency reward. A price of 0
    // is accepted.
    if (item->sellingPrice.amount < 0) {
        engine::log::Error("\"{}\" has a negative selling price: selling it is refused", item->itemID);
        return false;
    }
    // Without the flag the inventory is left untouched and the money is paid all the same, so the
    // caller must account for the units. With it, a failed removal ends the sale before payment.
    if (isTakeOutFromPlayerInventory && !PlayerInventory::DecreaseItem(item, amount)) return false;
    RewardData money;
    money.rewardType = REWARD_TYPE::CURRENCY;
    // A price of 25 for 4 units pays 100 in the currency of the selling price.
    money.currencyReward = {item->sellingPrice.currencyType,
                            ClampedProduct(item->sellingPrice.amount, amount)};
    // Paid as a currency reward, which needs no slot, so a full inventory does not block a sale.
    RewardClass::GetReward(money, true);
    if (isTakeOutFromPlayerInventory) TRVFX::ShowVFXBurst(money.currencyReward, nullptr, 0);
    OnItemSold.Raise(item, amount);
    return true;
}

}  // namespace TamrokCode
