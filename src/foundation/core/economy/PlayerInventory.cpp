/*
 * Fronts the inventory with static calls that validate input, route money away from the slots and
 * raise the item events. Adding and taking check the item pointer and count here, then hand over
 * to InventoryManager, which works on references. InventoryManager in turn calls back into the
 * raising functions at the end, so the two depend on each other. No state is held here besides the
 * event objects.
 */
#include "foundation/core/economy/PlayerInventory.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

bool PlayerInventory::AddItem(const ItemData* item, int amount) {
    if (!item) {
        engine::log::Error("no item to add");
        return false;
    }
    if (auto* bundle = dynamic_cast<const ItemData_Currency*>(item)) {
        if (amount < 1) {
            engine::log::Error("adding {} of \"{}\" is refused: a count must be at least 1", amount,
                               item->itemID);
            return false;
        }
        // Paid by repetition: a bundle of 100 with an amount of 3 makes three separate payments of
        // 100.
        for (int unit = 0; unit < amount; ++unit) CurrencyClass::AddCurrency(bundle->currencyToGet);
        return true;
    }
    return InventoryManager::Instance().AddItem(*item, amount);
}

bool PlayerInventory::DecreaseItem(const ItemData* item, int amount) {
    if (!item || amount < 1) {
        engine::log::Error("taking {} of \"{}\" is refused", amount, item ? item->itemID : "no item");
        return false;
    }
    // An item without a record counts as 0 units, so it is refused here as well.
    // InventoryManager::DecreaseItem does not compare the amounts itself and relies on this test.
    if (GetItemAmount(item) < amount) {
        TRNotification::ShowNotification(UIText("Item Not Enough"), NOTIF_TYPE::ERROR);
        return false;
    }
    InventoryManager::Instance().DecreaseItem(*item, amount);
    return true;
}

const ItemDataStatus* PlayerInventory::GetItemStatus(const ItemData* item) {
    return item ? InventoryManager::Instance().Find(*item) : nullptr;
}

int PlayerInventory::GetItemAmount(const ItemData* item) {
    const ItemDataStatus* record = GetItemStatus(item);
    return record ? record->amount : 0;
}

bool PlayerInventory::IsInventoryFull() {
    return InventoryManager::Instance().IsFull();
}

const ItemDataStatus* PlayerInventory::GetMatchSlotIndex(int slotIndex) {
    return InventoryManager::Instance().GetMatchSlotIndex(slotIndex);
}

bool PlayerInventory::HasRoomFor(const std::vector<const ItemData*>& items) {
    InventoryManager& inventory = InventoryManager::Instance();
    std::vector<std::string> newItems;
    for (const ItemData* item : items) {
        // Null entries are ignored rather than treated as a failure, and held items will stack
        // onto their record.
        if (!item || dynamic_cast<const ItemData_Currency*>(item) || inventory.Find(*item)) continue;
        // Character skins go to the skin inventory, which has no slots.
        if (const auto* skin = dynamic_cast<const ItemData_Skin*>(item);
            skin && skin->skinType == SKIN_TYPE::PLAYER_CHARACTER)
            continue;
        // Workers join the roster.
        if (dynamic_cast<const ItemData_Worker*>(item)) continue;
        // Ids are collected once, since repeated entries of a new item end up in one stack.
        if (std::find(newItems.begin(), newItems.end(), item->itemID) == newItems.end())
            newItems.push_back(item->itemID);
    }
    // More records than slots would make this negative; the clamp to 0 below still lets a list
    // through that needs no new slot. With 10 slots and 9 records, two entries of one new item
    // fit, but two different new items do not.
    const int freeSlots = inventory.totalSlotAmount - static_cast<int>(inventory.playerItem.size());
    return static_cast<int>(newItems.size()) <= std::max(freeSlots, 0);
}

// Both operands are events of the same type, so the conditional yields the chosen event itself and
// Raise reaches its subscribers, not those of a copy.
void PlayerInventory::ItemIncrease(const ItemData& item, bool isNew) {
    (isNew ? OnNewItemAdded : OnItemAdded).Raise(item);
}

void PlayerInventory::ItemDecrease(const ItemData& item) {
    OnItemDecreased.Raise(item);
}

void PlayerInventory::AnyItemChanged() {
    OnAnyItemOwnChanged.Raise();
}

}  // namespace TamrokCode
