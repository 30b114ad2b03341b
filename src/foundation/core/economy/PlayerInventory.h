#pragma once
// The only way items are added, removed, counted and found, and the game-wide item events.

#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/economy/ItemDataStatus.h"

namespace TamrokCode {

class ItemData;
class UIInventory_ItemSlot;

/// The door through which the game gives, takes, counts and finds the player's items.
class PlayerInventory {
public:
    /// The player picked a quick slot: the item-in-hand handler takes its record.
    static inline engine::Event<UIInventory_ItemSlot&> OnQuickSlotSelected;
    /// Anything owned changed (inventory, slot order, load).
    static inline engine::Event<> OnAnyItemOwnChanged;
    /// An item not held before was added.
    static inline engine::Event<const ItemData&> OnNewItemAdded;
    /// More of a held item was added.
    static inline engine::Event<const ItemData&> OnItemAdded;
    /// Units were removed.
    static inline engine::Event<const ItemData&> OnItemDecreased;

    /// Gives `amount` of `item`: a money bundle pays its money once per unit, anything else goes into
    /// the inventory (which may refuse with "Inventory Full!").
    static bool AddItem(const ItemData* item, int amount);
    /// Takes `amount` units away; holding fewer, the player is told "Item Not Enough" and nothing changes.
    static bool DecreaseItem(const ItemData* item, int amount);
    /// The inventory's record of `item`, or nullptr. Valid until the inventory next changes.
    static const ItemDataStatus* GetItemStatus(const ItemData* item);
    /// Units held, 0 when not held.
    static int GetItemAmount(const ItemData* item);
    static bool IsInventoryFull();
    static const ItemDataStatus* GetMatchSlotIndex(int slotIndex);
    /// Every item of `items` can be received together: money bundles, character skins, workers and held items
    /// need no slot, and the others, each counted once, fit into the free slots.
    static bool HasRoomFor(const std::vector<const ItemData*>& items);

    /// Raises OnQuickSlotSelected with the slot picked.
    static void QuickSlotItemSelected(UIInventory_ItemSlot& slot) { OnQuickSlotSelected.Raise(slot); }
    /// Raise OnNewItemAdded when `isNew`, else OnItemAdded.
    static void ItemIncrease(const ItemData& item, bool isNew);
    static void ItemDecrease(const ItemData& item);
    static void AnyItemChanged();
};

}  // namespace TamrokCode
