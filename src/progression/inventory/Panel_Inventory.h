#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "foundation/ui/PanelBase.h"
#include "foundation/ui/UIItemCard.h"

namespace TamrokCode {

class InventoryManager;
class UIInventory_ItemSlot;

/// The inventory (I): a grid of slots, one per place of the inventory, each showing the record whose
/// slot index it stands for, so that a drag between two slots shows at once. Clicking a slot previews
/// its item and raises OnSlotItemClicked. The panels that list other records (the filtered inventory,
/// the change-skin panel) fill the grid in list order through GenerateButtons.
class Panel_Inventory : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_Inventory>& schema);
    void OnStart() override;
    void OnDestroy() override;

    /// The whole inventory, slot by slot; redrawn whenever anything owned changes.
    virtual void SetupInventory();
    /// The records to show: the inventory's own.
    virtual std::vector<ItemDataStatus> GetListItems();
    /// Empties the preview and every slot, then shows `records` in list order: the default slots first,
    /// then new slots from the template under `parentItemButton`. Slot i stands for index i.
    virtual void GenerateButtons(const std::vector<ItemDataStatus>& records);
    /// Previews the slot's item and raises OnSlotItemClicked with its record (a slot with none: the
    /// preview hides and nothing is raised).
    virtual void Slot_OnClickItemSlot(UIInventory_ItemSlot& slot);

    const std::vector<engine::Ref<UIInventory_ItemSlot>>& GetAllItemSlots() const { return slots; }
    /// The world position of slot `index`; the origin when there is no such slot.
    engine::Vec3 GetSlotPosition(int index) const;
    /// The rectangle of slot `index`, or nullptr.
    engine::ui::UiRect* GetSlotRectTransform(int index) const;

    engine::Ref<InventoryManager> inventoryManager;
    /// Shows the clicked item; may be missing.
    engine::Ref<UIItemCard> prevewItemCard;
    /// Where slots beyond the default ones go.
    engine::Ref<engine::SceneObject> parentItemButton;
    engine::Ref<UIInventory_ItemSlot> templateItemSlot;
    std::vector<engine::Ref<UIInventory_ItemSlot>> defaultItemSlot;
    std::vector<engine::Ref<UIInventory_ItemSlot>> slots;
    /// Shown while no record is.
    engine::Ref<engine::SceneObject> emptyNotice;
    /// The record of the slot clicked.
    engine::Event<const ItemDataStatus&> OnSlotItemClicked;

protected:
    /// The preview shows `record`'s item; without one it is hidden.
    void ShowPreview(const ItemDataStatus* record);
    /// Makes `count` slots ready and empty (default ones first, then the template's, reused from an
    /// earlier fill), hides the rest, and listens to the clicks of those in use.
    void PrepareSlots(int count);
    void ShowEmptyNotice(bool isEmpty);

private:
    /// Shows slot by slot the record whose index each stands for.
    void ShowByIndex();
    int SlotCount() const;

    std::vector<engine::Ref<UIInventory_ItemSlot>> created_;
    engine::Subscriptions slotClicks_;
    engine::Subscription ownChanged_;
};

}  // namespace TamrokCode
