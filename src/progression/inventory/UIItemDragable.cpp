/*
 * Carries a slot's item under the pointer and rearranges the inventory on a drop. OnBeginDrag
 * spawns a visual copy, OnDrag moves it and OnEndDrag removes it, none of them touching the
 * inventory. The change is made in OnDrop, which acts for the slot dropped on and receives the
 * dragged object. Slots hold copies of records, so OnDrop looks up the inventory's own records by
 * itemID before it changes an index.
 */
#include "progression/inventory/UIItemDragable.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/economy/InventoryManager.h"

namespace TamrokCode {

namespace {
// The result points at the element in playerItem itself, so a change made through it reaches the
// inventory. It is valid only as long as that list is not resized.
ItemDataStatus* LiveRecord(InventoryManager& inventory, const std::string& itemID) {
    for (ItemDataStatus& record : inventory.playerItem)
        if (record.itemID == itemID) return &record;
    return nullptr;
}
}  // namespace

void UIItemDragable::Describe(engine::Schema<UIItemDragable>& schema) {
    using Self = UIItemDragable;
    schema.Field("canvasGroup", &Self::canvasGroup)
        .Field("uIItemSlot", &Self::uIItemSlot)
        .Field("cloneVisualToDrag", &Self::cloneVisualToDrag)
        .Field("canvasRectTransform", &Self::canvasRectTransform)
        .Operation("OnBeginDrag", &Self::OnBeginDrag)
        .Operation("OnDrag", &Self::OnDrag)
        .Operation("OnEndDrag", &Self::OnEndDrag)
        .Operation("OnDrop", &Self::OnDrop);
}

void UIItemDragable::OnCreate() {
    if (!uIItemSlot) uIItemSlot = engine::Ref<UIInventory_ItemSlot>(GetComponent<UIInventory_ItemSlot>());
    if (!canvasGroup)
        canvasGroup = engine::Ref<engine::ui::UiCanvasGroup>(GetComponent<engine::ui::UiCanvasGroup>());
}

void UIItemDragable::OnStart() {
    // Unless one is given, the drag image is drawn in the outermost rectangle, above the grid and its
    // scrolling view.
    if (!canvasRectTransform) {
        // The loop does not stop at the first hit: each rectangle found higher up replaces the one
        // before, which leaves the outermost.
        for (engine::SceneObject* above = Object().Parent(); above; above = above->Parent())
            if (auto* rect = above->GetComponent<engine::ui::UiRect>())
                canvasRectTransform = engine::Ref<engine::ui::UiRect>(rect);
    }
    originalRectTransform = engine::Ref<engine::ui::UiRect>(GetComponent<engine::ui::UiRect>());
}

void UIItemDragable::OnDisable() {
    DestroyClone();
}

void UIItemDragable::OnBeginDrag(engine::Vec2 pointer) {
    UIInventory_ItemSlot* slot = uIItemSlot.Get();
    UIInventory_ItemSlot* shape = cloneVisualToDrag.Get();
    if (!slot || !slot->isHaveItem() || !shape) return;
    // clone tracks a single copy, so one left from a drag that got no end must go before it is
    // overwritten.
    DestroyClone();
    engine::ui::UiRect* layer = canvasRectTransform.Get();
    engine::SceneObject* parent = layer ? &layer->Object() : Object().Parent();
    engine::SceneObject& made = TransformClass::Spawn(shape->Object(), parent);
    made.SetActive(true);
    clone = made.Self();
    if (auto* image = made.GetComponent<UIInventory_ItemSlot>())
        image->SetInitializeSlot(slot->GetCurrentItem());
    if (auto* rect = made.GetComponent<engine::ui::UiRect>()) {
        // A layout on the parent would otherwise place the copy itself and overrule the offset set
        // in OnDrag.
        rect->ignoreLayout = true;
        rect->blocksPointer = false;
        // Uses the area the slot really takes up, so the copy matches it whatever size its
        // template has.
        if (engine::ui::UiRect* own = originalRectTransform.Get()) rect->SetSize(own->Area().Size());
    }
    // Nothing of the copy catches the pointer, so that the drop lands on the slot beneath it.
    if (auto* group = made.GetComponent<engine::ui::UiCanvasGroup>()) group->SetBlocksPointer(false);
    // The source does not react while its copy is carried; OnEndDrag turns it on again.
    if (engine::ui::UiCanvasGroup* group = canvasGroup.Get()) group->SetInteractable(false);
    // Places the copy at once, so that it does not wait at its spawn position for the first
    // pointer move.
    OnDrag(pointer, engine::Vec2{0});
}

void UIItemDragable::OnDrag(engine::Vec2 pointer, engine::Vec2) {
    // When OnBeginDrag refused, as for an empty slot, clone is empty and the null checks below end
    // the call.
    engine::SceneObject* image = clone.Get();
    engine::SceneObject* parent = image ? image->Parent() : nullptr;
    engine::ui::UiRect* rect = image ? image->GetComponent<engine::ui::UiRect>() : nullptr;
    engine::ui::UiRect* frame = parent ? parent->GetComponent<engine::ui::UiRect>() : nullptr;
    if (!rect || !frame) return;
    rect->anchor = engine::ui::Anchor::Custom;
    // Both anchors sit at the parent's middle, so the offset counts from there and the centre is
    // subtracted. With the centre at (960, 540), a pointer at (1000, 500) in the frame's units
    // gives (40, -40).
    rect->anchorMin = rect->anchorMax = engine::Vec2{0.5f};
    rect->SetOffset(frame->ScreenToUnits(pointer) - frame->Area().Center());
}

void UIItemDragable::OnEndDrag(engine::Vec2) {
    DestroyClone();
    if (engine::ui::UiCanvasGroup* group = canvasGroup.Get()) group->SetInteractable(true);
}

void UIItemDragable::DestroyClone() {
    // The copy may already be on its way out, for instance along with its parent, and is not
    // destroyed a second time.
    if (engine::SceneObject* image = clone.Get(); image && !image->Destroying()) image->Destroy();
    clone.Reset();
}

void UIItemDragable::OnDrop(engine::Ref<engine::SceneObject> dropped) {
    engine::SceneObject* from = dropped.Get();
    UIInventory_ItemSlot* source = from ? from->GetComponent<UIInventory_ItemSlot>() : nullptr;
    UIInventory_ItemSlot* target = uIItemSlot.Get();
    InventoryManager* inventory = InventoryManager::TryGetInstance();
    if (!source || !target || source == target || !source->isHaveItem() || !inventory) return;
    ItemDataStatus* moving = LiveRecord(*inventory, source->GetCurrentItem()->itemID);
    if (!moving) return;
    // The record in the place dropped on: the one this slot shows, else any the inventory keeps
    // there, so that no two records ever share an index.
    ItemDataStatus* standing = target->isHaveItem()
                                   ? LiveRecord(*inventory, target->GetCurrentItem()->itemID)
                                   : inventory->GetMatchSlotIndex(target->GetEmptySlotIndex());
    // True when both slots show the same itemID, or when the moving record already has the
    // target's index. There is nothing to exchange, and the save is spared.
    if (standing == moving) return;
    // Dragging from place 2 to a filled place 5 hands over both records; if 5 is empty, the moving
    // record is given index 5. A negative target index names no place, and the drop ends without a
    // save.
    if (standing) {
        engine::log::Debug("DROP A");
        inventory->SwitchIndexSlot(*moving, *standing);
    } else if (target->GetEmptySlotIndex() >= 0) {
        engine::log::Debug("DROP B");
        inventory->SwitchIndexSlot(*moving, target->GetEmptySlotIndex());
    } else {
        return;
    }
    // The bag's order is the player's own arrangement: kept at once, as nothing else may save soon.
    TRSave::SaveAllByButton();
}

}  // namespace TamrokCode
