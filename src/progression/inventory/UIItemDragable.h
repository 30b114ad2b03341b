#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"
#include "progression/inventory/UIInventory_ItemSlot.h"

namespace TamrokCode {

/// Drag and drop on an inventory slot: a filled slot is carried as a copy under the pointer and
/// dropped on another slot, which swaps the two records' indices, or moves the record to an empty
/// slot. Bound to the slot's pointer area (begin, drag, end) and drop target.
class UIItemDragable : public engine::Component {
public:
    static void Describe(engine::Schema<UIItemDragable>& schema);
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    /// Only a slot that shows a record starts a drag.
    void OnBeginDrag(engine::Vec2 pointer);
    void OnDrag(engine::Vec2 pointer, engine::Vec2 delta);
    void OnEndDrag(engine::Vec2 pointer);
    /// `dropped` is the object whose slot was dragged here. Nothing without a slot or record there,
    /// nor onto itself; a record of anything but the player's inventory is not moved. A move asks for
    /// a forced save.
    void OnDrop(engine::Ref<engine::SceneObject> dropped);

    engine::Ref<engine::ui::UiCanvasGroup> canvasGroup;
    engine::Ref<UIInventory_ItemSlot> uIItemSlot;
    /// The slot drawn under the pointer while dragging.
    engine::Ref<UIInventory_ItemSlot> cloneVisualToDrag;
    /// The rectangle the drag image is drawn in, above the grid: the outermost one when not given.
    engine::Ref<engine::ui::UiRect> canvasRectTransform;
    engine::Ref<engine::ui::UiRect> originalRectTransform;
    engine::Ref<engine::SceneObject> clone;

private:
    void DestroyClone();
};

}  // namespace TamrokCode
