/*
 * Passes pointer callbacks on to event slots that scripts or other components can listen to. The
 * one piece of state is the dragging flag, which is true from BeginDrag until EndDrag.
 */
#include "engine/ui/UiPointerArea.h"

namespace engine::ui {

void UiPointerArea::Describe(Schema<UiPointerArea>& schema) {
    schema.Base<UiWidget>()
        .Field("interactable", &UiPointerArea::interactable)
        .Field("dragAtPress", &UiPointerArea::dragAtPress)
        .Event("OnPress", &UiPointerArea::OnPress)
        .Event("OnRelease", &UiPointerArea::OnRelease)
        .Event("OnClick", &UiPointerArea::OnClick)
        .Event("OnBeginDrag", &UiPointerArea::OnBeginDrag)
        .Event("OnDrag", &UiPointerArea::OnDrag)
        .Event("OnEndDrag", &UiPointerArea::OnEndDrag)
        .Property("dragging", &UiPointerArea::Dragging);
}

void UiPointerArea::PointerDown(const UiPointer& pointer) {
    OnPress.Raise(pointer.position);
}

// Raised whether or not the pointer is still over the area; Click is the separate report.
void UiPointerArea::PointerUp(const UiPointer& pointer, bool) {
    OnRelease.Raise(pointer.position);
}

void UiPointerArea::Click(const UiPointer& pointer) {
    OnClick.Raise(pointer.position);
}

void UiPointerArea::BeginDrag(const UiPointer& pointer) {
    // Set before the event, so listeners to OnBeginDrag already read Dragging() as true.
    dragging_ = true;
    OnBeginDrag.Raise(pointer.position);
}

void UiPointerArea::Drag(const UiPointer& pointer) {
    OnDrag.Raise(pointer.position, pointer.delta);
}

void UiPointerArea::EndDrag(const UiPointer& pointer) {
    // Cleared first, so listeners to OnEndDrag see the drag as finished.
    dragging_ = false;
    OnEndDrag.Raise(pointer.position);
}

void UiDropTarget::Describe(Schema<UiDropTarget>& schema) {
    schema.Event("OnDrop", &UiDropTarget::OnDrop);
}

}  // namespace engine::ui
