#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "foundation/ui/UIItemCardStatus.h"

namespace TamrokCode {

/// One slot of an inventory grid or of the quick-slot bar: shows an owned record, or nothing.
class UIInventory_ItemSlot : public engine::Component {
public:
    static void Describe(engine::Schema<UIInventory_ItemSlot>& schema);
    /// Takes the rectangle's size as the slot's size when not highlighted.
    void OnCreate() override;
    void OnDisable() override;

    /// No record, or a record of none, empties the slot. A record of the player's inventory is
    /// followed there: whenever anything owned changes the slot shows it anew, and empties once it
    /// has run out. A record of another list (the skin inventory) is shown as given.
    void SetInitializeSlot(const ItemDataStatus* record);
    void SetEmpty();
    /// Raises OnClickItemSlot with this slot (bound to the slot's button or pointer area).
    void ClickItemSlot();
    /// 1.2 times the slot's size.
    void SlotHighlighted();
    void SlotNotHighlighted();
    void SetSlotIndex(int index) { slotUIItem = index; }
    /// The inventory index this slot stands for.
    int GetEmptySlotIndex() const { return slotUIItem; }
    /// The record shown, or nullptr.
    const ItemDataStatus* GetCurrentItem() const { return currentItem ? &*currentItem : nullptr; }
    bool isHaveItem() const { return currentItem.has_value(); }

    /// The slot's size in canvas units when not highlighted.
    engine::Vec2 defaultSizeItemSlot{125, 125};
    /// The inventory index the slot stands for (the quick-slot bar's and the full grid's slots).
    int slotUIItem = 0;
    std::optional<ItemDataStatus> currentItem;
    engine::Ref<UIItemCardStatus> uIItemCardStatus;
    engine::Event<UIInventory_ItemSlot&> OnClickItemSlot;
    engine::EventSlot<> OnEmpty;
    engine::EventSlot<> OnFilled;
    bool flagSubUpdate = false;

private:
    void Refresh();
    void Show(const ItemDataStatus& record);
    std::string ShownItemID() const;
    int ShownAmount() const;

    engine::Subscription ownChanged_;
    /// The record shown belongs to the player's inventory and is followed there.
    bool followsInventory_ = false;
};

}  // namespace TamrokCode
