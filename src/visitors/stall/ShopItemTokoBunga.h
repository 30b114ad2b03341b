#pragma once

#include <string>

#include "engine/scene/Schema.h"

namespace TamrokCode {

class ItemData_Bunga;

/// One shelf of the flower stall: which flower and how many stand on it. The two fields are what the
/// save document keeps; the flower's definition is resolved from the id and cached. Its capacity is the
/// flower's `maxJumlahBunga`, its price the flower's `sellingPrice`.
struct ShopItemTokoBunga {
    std::string itemID;
    int currentStockAmount = 0;

    static void Describe(engine::Schema<ShopItemTokoBunga>& schema);

    /// The flower, resolved from `itemID` on first need; nullptr when the id names no flower.
    const ItemData_Bunga* itemData() const;
    /// Stores the flower and takes its id.
    void SetItemData(const ItemData_Bunga* flower);
    /// The flower's `maxJumlahBunga`; 0 without a flower.
    int Capacity() const;

    /// Sells `amount` from the shelf and pays the flower's selling price once. Fewer on the shelf: "Not
    /// Enough Item!" and nothing changes.
    void SellBunga(int amount, bool& isSuccess);
    /// Fills the shelf from the player's inventory as far as both allow; tells the player when the shelf
    /// is full. Returns how many were moved.
    int AddStockAutoAmount();

private:
    mutable const ItemData_Bunga* cachedItemData_ = nullptr;
    mutable std::string cachedFor_;
};

}  // namespace TamrokCode
