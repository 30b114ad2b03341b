/*
 * Places one rectangle's pivot on another's by working out where its anchors alone would put it
 * and setting the difference as its offset. Each call places it once, so it has to be called again
 * whenever the followed rectangle moves.
 */
#include "foundation/ui/UISnapToSlider.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode {

void UISnapToSlider::Describe(engine::Schema<UISnapToSlider>& schema) {
    schema.Field("target", &UISnapToSlider::target)
        .Operation("SetPositionBasedOnWorldRect", &UISnapToSlider::SetPositionBasedOnWorldRect);
}

void UISnapToSlider::SetPositionBasedOnWorldRect(engine::Ref<engine::ui::UiRect> targetRect) {
    engine::ui::UiRect* pinned = targetRect.Get();
    engine::ui::UiRect* followed = target.Get();
    if (!pinned || !followed) {
        engine::log::Error("{}: the pin needs a target and a rectangle to move", DebugName());
        return;
    }
    const engine::SceneObject* parentObject = pinned->Object().Parent();
    const engine::ui::UiRect* parent =
        parentObject ? parentObject->GetComponent<engine::ui::UiRect>() : nullptr;
    const engine::ui::Canvas* canvas =
        parentObject ? parentObject->GetComponent<engine::ui::Canvas>() : nullptr;
    // The parent's own rectangle comes first, then the size of a canvas from a zero origin; with
    // neither, a default rectangle is used.
    const engine::ui::Rect parentArea = parent   ? parent->Area()
                                        : canvas ? engine::ui::Rect::FromSize({0, 0}, canvas->Size())
                                                 : engine::ui::Rect{};
    const engine::Vec2 low = parentArea.At(pinned->AnchorMin());
    const engine::Vec2 span = parentArea.At(pinned->AnchorMax()) - low;
    const engine::ui::Rect& followedArea = followed->Area();
    // On one axis, with a parent from 0 to 200 and both anchors at 0.5, low is 100 and span 0; a
    // followed pivot at 130 then gives an offset of 30. The pinned pivot matters only when its
    // anchors lie apart.
    pinned->SetOffset(followedArea.At(followed->Pivot()) - (low + span * pinned->Pivot()));
}

}  // namespace TamrokCode
