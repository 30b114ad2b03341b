/*
 * Shows a copy of one inventory record, or nothing, and keeps it current. SetInitializeSlot stores
 * the record, notes whether the player's inventory has an entry with the same itemID, and
 * subscribes to ownership changes. Each change runs Refresh, which looks the entry up again and
 * sends it back through SetInitializeSlot; an entry that is gone arrives there as nullptr and
 * empties the slot.
 */
#include "progression/inventory/UIInventory_ItemSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"

namespace TamrokCode {

namespace {
/// The inventory's own record of `itemID`, or nullptr.
const ItemDataStatus* LiveRecord(const std::string& itemID) {
    InventoryManager* inventory = InventoryManager::TryGetInstance();
    if (!inventory) return nullptr;
    for (const ItemDataStatus& record : inventory->playerItem)
        if (record.itemID == itemID) return &record;
    return nullptr;
}
}  // namespace

void UIInventory_ItemSlot::Describe(engine::Schema<UIInventory_ItemSlot>& schema) {
    using Self = UIInventory_ItemSlot;
    schema.Field("defaultSizeItemSlot", &Self::defaultSizeItemSlot)
        .Field("slotUIItem", &Self::slotUIItem)
        .Field("uIItemCardStatus", &Self::uIItemCardStatus)
        .Event("OnEmpty", &Self::OnEmpty)
        .Event("OnFilled", &Self::OnFilled)
        .Property("isHaveItem", &Self::isHaveItem)
        .Property("itemID", &Self::ShownItemID)
        .Property("amount", &Self::ShownAmount)
        .Operation("ClickItemSlot", &Self::ClickItemSlot)
        .Operation("SlotHighlighted", &Self::SlotHighlighted)
        .Operation("SlotNotHighlighted", &Self::SlotNotHighlighted)
        .Operation("SetEmpty", &Self::SetEmpty);
}

void UIInventory_ItemSlot::OnCreate() {
    // Both highlight methods compute from this stored size, so it has to be read before either
    // changes the rectangle. Without a rectangle the declared default remains.
    if (engine::ui::UiRect* rect = GetComponent<engine::ui::UiRect>()) defaultSizeItemSlot = rect->size;
    SlotNotHighlighted();
}

void UIInventory_ItemSlot::OnDisable() {
    ownChanged_.Reset();
    // Cleared together with the subscription, so that the next SetInitializeSlot subscribes anew.
    flagSubUpdate = false;
}

void UIInventory_ItemSlot::SetInitializeSlot(const ItemDataStatus* record) {
    if (!record || record->IsEmpty() || !record->data()) {
        SetEmpty();
        return;
    }
    followsInventory_ = LiveRecord(record->itemID) != nullptr;
    Show(*record);
    // One subscription serves all refills: Refresh comes back through here on each change and must
    // not replace the subscription that is calling it.
    if (!flagSubUpdate) ownChanged_ = PlayerInventory::OnAnyItemOwnChanged.Subscribe([this] { Refresh(); });
    flagSubUpdate = true;
    OnFilled.Raise();
}

void UIInventory_ItemSlot::Show(const ItemDataStatus& record) {
    currentItem = record;
    if (UIItemCardStatus* card = uIItemCardStatus.Get()) card->Set(record);
}

void UIInventory_ItemSlot::Refresh() {
    // SetEmpty keeps the subscription, so an empty slot still gets here and must stop before its
    // record is read.
    if (!currentItem || !followsInventory_) return;
    SetInitializeSlot(LiveRecord(currentItem->itemID));
}

void UIInventory_ItemSlot::SetEmpty() {
    if (UIItemCardStatus* card = uIItemCardStatus.Get()) card->SetEmpty();
    currentItem.reset();
    followsInventory_ = false;
    OnEmpty.Raise();
    engine::log::Debug("Set Empty Slot: {}", slotUIItem);
}

void UIInventory_ItemSlot::ClickItemSlot() {
    OnClickItemSlot.Raise(*this);
}

void UIInventory_ItemSlot::SlotHighlighted() {
    if (engine::ui::UiRect* rect = GetComponent<engine::ui::UiRect>())
        rect->SetSize(defaultSizeItemSlot * 1.2f);
}

void UIInventory_ItemSlot::SlotNotHighlighted() {
    if (engine::ui::UiRect* rect = GetComponent<engine::ui::UiRect>()) rect->SetSize(defaultSizeItemSlot);
}

std::string UIInventory_ItemSlot::ShownItemID() const {
    return currentItem ? currentItem->itemID : std::string();
}

int UIInventory_ItemSlot::ShownAmount() const {
    return currentItem ? currentItem->amount : 0;
}

}  // namespace TamrokCode
