#pragma once

#include "engine/scene/EventSlot.h"
#include "engine/ui/UiWidget.h"

namespace engine::ui {

/// An area that reports what a pointer does on it, in window pixels: pressed, released, clicked,
/// and dragged (a drag-to-look area, or an item carried to a UiDropTarget). It stops the pointer.
class UiPointerArea : public UiWidget {
public:
    static void Describe(Schema<UiPointerArea>& schema);
    bool Opaque() const override { return true; }
    bool Interactive() const override { return true; }
    bool Interactable() const override { return interactable; }
    DragMode Drags() const override { return dragAtPress ? DragMode::AtPress : DragMode::AfterThreshold; }
    void PointerDown(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer, bool over) override;
    void Click(const UiPointer& pointer) override;
    void BeginDrag(const UiPointer& pointer) override;
    void Drag(const UiPointer& pointer) override;
    void EndDrag(const UiPointer& pointer) override;

    bool interactable = true;
    /// Drags start with the press (looking around) rather than after a few pixels (carrying).
    bool dragAtPress = false;
    EventSlot<Vec2> OnPress;
    EventSlot<Vec2> OnRelease;
    EventSlot<Vec2> OnClick;
    EventSlot<Vec2> OnBeginDrag;
    /// The pointer's position and its motion since the previous report.
    EventSlot<Vec2, Vec2> OnDrag;
    EventSlot<Vec2> OnEndDrag;

    bool Dragging() const { return dragging_; }

private:
    bool dragging_ = false;
};

/// Hears drags that end over it: OnDrop carries the object whose UiPointerArea was dragged.
class UiDropTarget : public Component {
public:
    static void Describe(Schema<UiDropTarget>& schema);

    EventSlot<Ref<SceneObject>> OnDrop;
};

}  // namespace engine::ui
