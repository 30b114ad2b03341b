/*
 * Turns dragging on a touch area into look input per frame. The pointer callbacks only record
 * positions and the pressed state; OnUpdate takes the difference since the last frame and raises
 * it.
 */
#include "player/FixedTouchField.h"

namespace TamrokCode::Player {

void FixedTouchField::Describe(engine::Schema<FixedTouchField>& schema) {
    using Self = FixedTouchField;
    schema.Base<engine::ui::UiPointerArea>()
        .Field("distMultiplier", &Self::distMultiplier)
        .Field("YAxisInvert", &Self::YAxisInvert)
        .Event("FreelookInput", &Self::FreelookInput);
}

void FixedTouchField::PointerDown(const engine::ui::UiPointer& pointer) {
    UiPointerArea::PointerDown(pointer);
    Pressed = true;
    // Both points start at the touch, so the first update yields no jump from an earlier drag.
    PointerOld = pointer.position;
    PointerNew = pointer.position;
}

void FixedTouchField::Drag(const engine::ui::UiPointer& pointer) {
    UiPointerArea::Drag(pointer);
    PointerNew = pointer.position;
}

void FixedTouchField::PointerUp(const engine::ui::UiPointer& pointer, bool over) {
    UiPointerArea::PointerUp(pointer, over);
    Pressed = false;
    // Tells listeners to stop, since OnUpdate raises nothing once released.
    FreelookInput.Raise(engine::Vec2{0});
}

void FixedTouchField::OnUpdate(float) {
    if (!Pressed) {
        TouchDist = engine::Vec2{0};
        return;
    }
    TouchDist = PointerNew - PointerOld;
    // Consumes the movement: a finger held still gives zero next frame.
    PointerOld = PointerNew;
    finalOutput = TouchDist;
    // A drag of (4, 3) becomes (4, -3), which a distMultiplier of 2 raises as (8, -6).
    if (YAxisInvert) finalOutput.y = -finalOutput.y;
    FreelookInput.Raise(finalOutput * distMultiplier);
}

}  // namespace TamrokCode::Player
