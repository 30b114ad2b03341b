#pragma once
// Buying and selling. Every purchase checks first that what is bought fits into the inventory and is
// refused with "Inventory Full!" before anything is charged; a refused payment grants nothing.

#include "engine/core/Event.h"
#include "foundation/core/economy/Currency.h"

namespace TamrokCode {

class ItemData;
class ShopItemDataSO;

/// The door through which the player buys and sells.
class TransactionClass {
public:
    /// After every successful purchase: the item (absent for money) and the count bought.
    static inline engine::Event<const ItemData*, int> OnItemBought;
    /// After every sale: the item and the count sold.
    static inline engine::Event<const ItemData*, int> OnItemSold;

    /// Buys a shop entry at its single-currency price for the device played on, charged once whatever
    /// `amount`: a bundle grants its rewards once and reports each of them bought, its count times
    /// `amount`; a single item grants `amount` units.
    static bool BuyItem(const ShopItemDataSO& entry, int amount, bool isPlayingMobile);
    /// Buys `amount` of `item` for `cost` in all (the quantity cart passes unit price × quantity).
    static bool BuyItem(const ItemData* item, int amount, Currency cost, bool isShownPopUpReward);
    /// Only pays; the caller grants what was bought.
    static bool BuyDirectConfirmation(Currency cost);
    /// Sells `amount` of `item` for its selling price each, taking the units out of the inventory first
    /// when asked to.
    static bool SellItem(const ItemData* item, bool isTakeOutFromPlayerInventory, int amount);
};

}  // namespace TamrokCode
