/*
 * Holds one stack's count and ties its saved id to a catalogue definition, which is looked up on
 * first use and then kept as a pointer.
 */
#include "foundation/core/economy/ItemDataStatus.h"

#include "foundation/core/economy/Currency.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

void ItemDataStatus::Describe(engine::Schema<ItemDataStatus>& schema) {
    schema.Field("itemID", &ItemDataStatus::itemID)
        .Field("amount", &ItemDataStatus::amount)
        .Field("slotIndex", &ItemDataStatus::slotIndex);
}

const ItemData* ItemDataStatus::data() const {
    if (!cachedItemData_) cachedItemData_ = ItemClass::GetItemByID(itemID);
    return cachedItemData_;
}

void ItemDataStatus::SetData(const ItemData* item) {
    cachedItemData_ = item;
    itemID = item ? item->itemID : std::string();
}

void ItemDataStatus::Add(int units) {
    amount = ClampedSum(amount, units);
}

void ItemDataStatus::Decrease(int units) {
    // Widened to 64 bits before the sign changes, because negating the smallest 32-bit value would
    // overflow an int.
    amount = ClampedSum(amount, -static_cast<int64_t>(units));
}

}  // namespace TamrokCode
