/*
 * Lets the player swap the item shown on a button for another from a filtered inventory. A click
 * runs Changes, which opens the picker and subscribes to its slots; a pick updates the button,
 * closes the picker and raises OnItemChanged for the owner to apply. The picker reference and its
 * subscription belong together, and ClosePicker ends both.
 */
#include "progression/customize/Btn_ChangeableItem.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/UIItemCard.h"
#include "progression/inventory/Panel_InventoryFiltered.h"

namespace TamrokCode {

void Btn_ChangeableItem::Describe(engine::Schema<Btn_ChangeableItem>& schema) {
    schema.Base<Btn_Base>()
        .Field("itemCard", &Btn_ChangeableItem::itemCard)
        .Field("currentData", &Btn_ChangeableItem::currentData)
        .Field("isSkinItem", &Btn_ChangeableItem::isSkinItem)
        .Property("isPickerOpen", &Btn_ChangeableItem::IsPickerOpen)
        .Operation("Changes", &Btn_ChangeableItem::Changes);
}

void Btn_ChangeableItem::OnStart() {
    Btn_Base::OnStart();
    // currentData can be filled through the schema without a call to Set, so the flag is worked
    // out again here.
    isSkinItem = dynamic_cast<const ItemData_Skin*>(currentData.Get()) != nullptr;
}

void Btn_ChangeableItem::OnDestroy() {
    Btn_Base::OnDestroy();
    pickerClicked_.Reset();
}

void Btn_ChangeableItem::Set(const ItemData* item) {
    currentData = engine::AssetRef<ItemData>(item);
    isSkinItem = dynamic_cast<const ItemData_Skin*>(item) != nullptr;
    if (UIItemCard* card = itemCard.Get()) card->Set(item);
}

void Btn_ChangeableItem::Changes() {
    // A second click while a picker is open first drops the old one, so the button follows one
    // picker at a time.
    ClosePicker();
    PanelsManager& panels = PanelsManager::Instance();
    const auto* skin = dynamic_cast<const ItemData_Skin*>(currentData.Get());
    // A skin is matched by its skin type, so other skins of that type can be offered; anything
    // else passes the current item itself, which is null when the button shows none.
    Panel_InventoryFiltered* picker = skin ? panels.OpenPanelInventory_FilteredSkin(skin->skinType)
                                           : panels.OpenPanelInventory_Filtered(currentData.Get());
    if (!picker) return;
    inventoryFiltered = engine::Ref<Panel_InventoryFiltered>(picker);
    pickerClicked_ = picker->OnSlotItemClicked.Subscribe(
        [this](const ItemDataStatus& record) { InventoryFiltered_OnSlotItemClicked(&record); });
}

void Btn_ChangeableItem::InventoryFiltered_OnSlotItemClicked(const ItemDataStatus* record) {
    const ItemData* picked = record ? record->data() : nullptr;
    if (!picked) return;
    // Set runs before the event, so an owner that refuses the pick can Set the former item back
    // and have the last word.
    Set(picked);
    ClosePicker();
    OnItemChanged.Raise(picked);
}

void Btn_ChangeableItem::ClosePicker() {
    // Listening ends before the panel closes, so nothing raised while closing is taken as a pick.
    pickerClicked_.Reset();
    // The player may have closed the panel already, in which case only the reference is cleared.
    if (Panel_InventoryFiltered* picker = inventoryFiltered.Get(); picker && !picker->IsClosed())
        picker->ClosePanel();
    inventoryFiltered = {};
}

bool Btn_ChangeableItem::IsPickerOpen() const {
    const Panel_InventoryFiltered* picker = inventoryFiltered.Get();
    return picker && !picker->IsClosed();
}

}  // namespace TamrokCode
