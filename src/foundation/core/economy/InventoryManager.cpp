/*
 * Keeps the player's item stacks as records in one vector and turns gains and losses into record
 * changes followed by inventory events. A gain first looks for an existing record, then for a free
 * slot, while character skins and workers are diverted to their own managers. Running out of an
 * item erases its record and empties the player's hand. Events are raised through PlayerInventory
 * after the records have changed, so listeners read the new state. The lookups return pointers
 * into the vector, which adding or erasing records can invalidate.
 */
#include "foundation/core/economy/InventoryManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/player/PlayerHand.h"
#include "foundation/data/ItemData.h"
#include "graveyard/workers/WorkerManager.h"
#include "progression/skins/SkinInventoryManager.h"

namespace TamrokCode {

void InventoryManager::Describe(engine::Schema<InventoryManager>& schema) {
    schema.Field("totalSlotAmount", &InventoryManager::totalSlotAmount)
        .Field("playerItem", &InventoryManager::playerItem);
}

// Compares ids rather than definition addresses, so two definition objects with the same id share
// one record. A record whose definition does not resolve is passed over, even if its stored id
// text would match.
ItemDataStatus* InventoryManager::Find(const ItemData& item) {
    for (ItemDataStatus& record : playerItem)
        if (const ItemData* held = record.data(); held && held->itemID == item.itemID) return &record;
    return nullptr;
}

bool InventoryManager::AddItem(const ItemData& item, int amount) {
    if (amount < 1) {
        engine::log::Error("adding {} of \"{}\" is refused: a count must be at least 1", amount, item.itemID);
        return false;
    }
    // Character skins are kept apart from the slots, one of each gained whatever the count.
    if (const auto* skin = dynamic_cast<const ItemData_Skin*>(&item);
        skin && skin->skinType == SKIN_TYPE::PLAYER_CHARACTER)
        return SkinInventoryManager::Instance().AddItem(item, 1);
    // A worker joins the roster and goes to work on its plot, one whatever the count.
    if (const auto* worker = dynamic_cast<const ItemData_Worker*>(&item)) {
        WorkerManager::Instance().AddWorker(worker, true, amount);
        PlayerInventory::AnyItemChanged();
        return true;
    }
    bool isNew = false;
    // Looked up before the capacity test, so a full inventory still accepts more of a held item.
    if (ItemDataStatus* held = Find(item)) {
        held->Add(amount);
    } else if (IsFull()) {
        TRNotification::ShowNotification(UIText("Inventory Full!"), NOTIF_TYPE::BASIC);
        return false;
    } else {
        ItemDataStatus record;
        record.SetData(&item);
        record.amount = amount;
        // Chosen before the record joins the list, as its default slot 0 would otherwise count as
        // taken. With slots 0, 1 and 3 in use, the new record gets 2.
        record.slotIndex = GetAvailableSlotIndex();
        playerItem.push_back(std::move(record));
        isNew = true;
    }
    PlayerInventory::ItemIncrease(item, isNew);
    PlayerInventory::AnyItemChanged();
    return true;
}

void InventoryManager::DecreaseItem(const ItemData& item, int amount) {
    if (amount < 1) {
        engine::log::Error("taking {} of \"{}\" is refused: a count must be at least 1", amount, item.itemID);
        return;
    }
    ItemDataStatus* record = Find(item);
    if (!record) return;
    if (record->IsEmpty()) {
        engine::log::Warn("{} HABIS tapi MAKSA DECREASE", item.GetName());
        return;
    }
    record->Decrease(amount);
    if (record->IsEmpty()) {
        // Subtracting the vector's start turns the pointer into the index that erase needs.
        // `record` must not be used after this, while `item` refers to the definition and still
        // serves the event below.
        playerItem.erase(playerItem.begin() + (record - playerItem.data()));
        PlayerHand::SetPlayerHandEmpty();
    }
    PlayerInventory::ItemDecrease(item);
    PlayerInventory::AnyItemChanged();
}

ItemDataStatus* InventoryManager::GetMatchSlotIndex(int slotIndex) {
    for (ItemDataStatus& record : playerItem)
        if (record.slotIndex == slotIndex) return &record;
    return nullptr;
}

void InventoryManager::SwitchIndexSlot(ItemDataStatus& source, ItemDataStatus& destination) {
    const int from = source.slotIndex;
    const int to = destination.slotIndex;
    std::swap(source.slotIndex, destination.slotIndex);
    PlayerInventory::AnyItemChanged();
    engine::log::Debug("Slot from: {} to: {}", from, to);
}

void InventoryManager::SwitchIndexSlot(ItemDataStatus& source, int slotIndexDestination) {
    const int from = source.slotIndex;
    source.slotIndex = slotIndexDestination;
    PlayerInventory::AnyItemChanged();
    engine::log::Debug("Slot from: {} to: {}", from, slotIndexDestination);
}

int InventoryManager::GetAvailableSlotIndex() const {
    // The loop has no upper bound but does end: n records occupy at most n indices, so one of 0 to
    // n is free.
    for (int index = 0;; ++index)
        if (std::none_of(playerItem.begin(), playerItem.end(),
                         [index](const ItemDataStatus& record) { return record.slotIndex == index; }))
            return index;
}

void InventoryManager::ApplyLoadedInventory(const std::vector<ItemDataStatus>& loaded) {
    engine::log::Warn("LOAD INVEN");
    // `loaded` must be a different vector from `playerItem`, or clearing here would empty it
    // before the loop.
    playerItem.clear();
    for (const ItemDataStatus& saved : loaded) {
        const ItemData* item = ItemClass::GetItemByID(saved.itemID);
        if (!item) {
            engine::log::Warn("LOAD INVEWN GALGAL");
            continue;
        }
        ItemDataStatus record;
        record.SetData(item);
        record.amount = saved.amount;
        record.slotIndex = saved.slotIndex;
        playerItem.push_back(std::move(record));
    }
    PlayerInventory::AnyItemChanged();
}

}  // namespace TamrokCode
