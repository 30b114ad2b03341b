/*
 * Ties a row of slots to the first inventory places and turns a click into the choice of the held
 * item. A click and SelectSlot share one path: the slot raises its click event, and the handler
 * passes the slot to PlayerInventory and then sets the highlight. Ownership changes refill the
 * row, and an emptied hand clears the highlight.
 */
#include "progression/inventory/UIInventory_QuickSlot.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/player/PlayerHand.h"
#include "progression/inventory/UIInventory_ItemSlot.h"

namespace TamrokCode {

void UIInventory_QuickSlot::Describe(engine::Schema<UIInventory_QuickSlot>& schema) {
    using Self = UIInventory_QuickSlot;
    schema.Field("quickSlot", &Self::quickSlot)
        .Operation("InitializeQuickSlot", &Self::InitializeQuickSlot)
        .Operation("SelectSlot", &Self::SelectSlot);
}

void UIInventory_QuickSlot::OnStart() {
    ownChanged_ = PlayerInventory::OnAnyItemOwnChanged.Subscribe([this] { InitializeQuickSlot(); });
    handEmptied_ = PlayerHand::OnPlayerHandSetEmpty.Subscribe([this] { SetHighlightSelected(nullptr); });
    InitializeQuickSlot();
}

void UIInventory_QuickSlot::OnDestroy() {
    slotClicks_.Clear();
    ownChanged_.Reset();
    handEmptied_.Reset();
}

void UIInventory_QuickSlot::InitializeQuickSlot() {
    InventoryManager* inventory = InventoryManager::TryGetInstance();
    for (size_t i = 0; i < quickSlot.size(); ++i) {
        UIInventory_ItemSlot* slot = quickSlot[i].Get();
        if (!slot) continue;
        slot->SetSlotIndex(static_cast<int>(i));
        // This method runs on every ownership change, but a second click subscription would select
        // the item twice per click. Slots are therefore bound on the first run only, and quickSlot
        // has to be complete by then.
        if (!isAlreadySubed)
            slotClicks_ += slot->OnClickItemSlot.Subscribe(
                [this](UIInventory_ItemSlot& clicked) { ItemSlot_OnClickItemSlot(clicked); });
        slot->SetInitializeSlot(inventory ? inventory->GetMatchSlotIndex(static_cast<int>(i)) : nullptr);
    }
    isAlreadySubed = true;
}

void UIInventory_QuickSlot::ItemSlot_OnClickItemSlot(UIInventory_ItemSlot& slot) {
    PlayerInventory::QuickSlotItemSelected(slot);
    // Set after the selection, so that if choosing the item empties the hand on the way, the
    // highlight cleared by that event is put back.
    SetHighlightSelected(slot.isHaveItem() ? &slot : nullptr);
    engine::log::Debug("Clicked: {}", slot.Object().Name());
}

void UIInventory_QuickSlot::SelectSlot(int index) {
    // With 5 slots, indices 0 to 4 pass and others are ignored.
    if (index < 0 || index >= static_cast<int>(quickSlot.size())) return;
    if (UIInventory_ItemSlot* slot = quickSlot[index].Get()) slot->ClickItemSlot();
}

void UIInventory_QuickSlot::SetHighlightSelected(UIInventory_ItemSlot* selected) {
    for (const engine::Ref<UIInventory_ItemSlot>& listed : quickSlot) {
        UIInventory_ItemSlot* slot = listed.Get();
        if (!slot) continue;
        if (slot == selected)
            slot->SlotHighlighted();
        else
            slot->SlotNotHighlighted();
    }
}

}  // namespace TamrokCode
