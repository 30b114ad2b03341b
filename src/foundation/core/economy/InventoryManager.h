#pragma once

#include <vector>

#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/ItemDataStatus.h"

namespace TamrokCode {

class ItemData;

/// The player's inventory: at most `totalSlotAmount` records of distinct items, each in its own slot.
/// Stacking onto a held item needs no slot and is never limited.
class InventoryManager : public TRSingleton<InventoryManager> {
public:
    static void Describe(engine::Schema<InventoryManager>& schema);

    /// Stacks `amount` onto the record of `item`, or puts a new record into the lowest free slot; with
    /// every slot taken the player is told "Inventory Full!" and nothing changes. A count below 1 is
    /// refused: it would take units away unchecked. A character skin goes to the skin inventory instead,
    /// and a worker to the worker roster, one whatever the count.
    bool AddItem(const ItemData& item, int amount);
    /// Takes `amount` units off the record of `item`; a record that runs out is removed and the player's
    /// hand emptied. The caller has checked that enough are held.
    void DecreaseItem(const ItemData& item, int amount);
    /// The record in slot `slotIndex`, or nullptr. Valid until the inventory next changes.
    ItemDataStatus* GetMatchSlotIndex(int slotIndex);
    /// Exchanges the slots of two records; the order of `playerItem` stays.
    void SwitchIndexSlot(ItemDataStatus& source, ItemDataStatus& destination);
    /// Moves a record to a slot (the caller makes sure it is free).
    void SwitchIndexSlot(ItemDataStatus& source, int slotIndexDestination);
    /// The smallest slot index no record uses.
    int GetAvailableSlotIndex() const;
    /// The record of `item`, or nullptr; records whose item cannot be resolved match nothing. Valid until
    /// the inventory next changes.
    ItemDataStatus* Find(const ItemData& item);
    bool IsFull() const { return static_cast<int>(playerItem.size()) >= totalSlotAmount; }
    /// Replaces the records with those of a loaded game, skipping (with a warning) records whose item
    /// is no longer in the catalogue, then reports the change.
    void ApplyLoadedInventory(const std::vector<ItemDataStatus>& loaded);

    int totalSlotAmount = 10;
    /// The records, in the order they were added.
    std::vector<ItemDataStatus> playerItem;
};

}  // namespace TamrokCode
