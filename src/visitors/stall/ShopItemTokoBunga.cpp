/*
 * Keeps one shelf's stock count and moves flowers in and out of it. Stock comes in from the
 * player's inventory and goes out against currency, and refusals are reported as notifications.
 * Every operation first resolves the flower from `itemID` through a cache, so code that writes
 * only the id still gets the matching definition.
 */
#include "visitors/stall/ShopItemTokoBunga.h"

#include <algorithm>

#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

void ShopItemTokoBunga::Describe(engine::Schema<ShopItemTokoBunga>& schema) {
    schema.Field("itemID", &ShopItemTokoBunga::itemID)
        .Field("currentStockAmount", &ShopItemTokoBunga::currentStockAmount);
}

const ItemData_Bunga* ShopItemTokoBunga::itemData() const {
    // The cache is tied to the id it was filled for, so a changed `itemID` forces a new lookup. A
    // failed lookup is not remembered and is tried again on the next call.
    if (!cachedItemData_ || cachedFor_ != itemID) {
        cachedItemData_ = dynamic_cast<const ItemData_Bunga*>(ItemClass::GetItemByID(itemID));
        cachedFor_ = itemID;
    }
    return cachedItemData_;
}

void ShopItemTokoBunga::SetItemData(const ItemData_Bunga* flower) {
    cachedItemData_ = flower;
    itemID = flower ? flower->itemID : std::string();
    cachedFor_ = itemID;
}

int ShopItemTokoBunga::Capacity() const {
    const ItemData_Bunga* flower = itemData();
    return flower ? flower->maxJumlahBunga : 0;
}

void ShopItemTokoBunga::SellBunga(int amount, bool& isSuccess) {
    isSuccess = false;
    const ItemData_Bunga* flower = itemData();
    if (!flower || amount <= 0 || currentStockAmount < amount) {
        TRNotification::ShowNotification(UIText("Not Enough Item!"), NOTIF_TYPE::WARNING);
        return;
    }
    currentStockAmount -= amount;
    CurrencyClass::AddCurrency(flower->sellingPrice);
    isSuccess = true;
}

int ShopItemTokoBunga::AddStockAutoAmount() {
    const ItemData_Bunga* flower = itemData();
    if (!flower) return 0;
    const int capacity = flower->maxJumlahBunga;
    if (currentStockAmount > capacity) {
        TRNotification::ShowNotification(UIText("Already in Max Capacity!"), NOTIF_TYPE::WARNING);
        return 0;
    }
    // With capacity 10, stock 7 and 5 in the inventory, `free` is 3 and 3 move. With stock 10 both
    // are 0, which skips the two refusals below and ends in the full notice.
    const int free = capacity - currentStockAmount;
    const int moved = std::min(PlayerInventory::GetItemAmount(flower), free);
    if (moved < free && moved <= 0) {
        TRNotification::ShowNotification(UIText("Not Enough Item!"), NOTIF_TYPE::WARNING);
        return 0;
    }
    // The inventory is reduced first, and the shelf grows only if that succeeded.
    if (moved > 0 && !PlayerInventory::DecreaseItem(flower, moved)) {
        TRNotification::ShowNotification(UIText("Not Enough Item!"), NOTIF_TYPE::WARNING);
        return 0;
    }
    currentStockAmount += moved;
    if (moved == free)
        TRNotification::ShowNotification(UIText("Already in Max Capacity!"), NOTIF_TYPE::WARNING);
    return moved;
}

}  // namespace TamrokCode
