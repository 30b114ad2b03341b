#pragma once

#include "engine/core/Math.h"
#include "engine/scene/EventSlot.h"
#include "engine/ui/UiPointerArea.h"

namespace TamrokCode::Player {

/// A drag-to-look area: every frame while a finger is down, its motion since the last frame (window
/// pixels, scaled by `distMultiplier`) goes to FreelookInput; lifting the finger sends zero at once.
/// A new touch starts from where it lands, so the view never jumps.
class FixedTouchField : public engine::ui::UiPointerArea {
public:
    static void Describe(engine::Schema<FixedTouchField>& schema);
    /// A look area follows the finger from the press on.
    engine::ui::DragMode Drags() const override { return engine::ui::DragMode::AtPress; }
    void OnUpdate(float dt) override;
    void PointerDown(const engine::ui::UiPointer& pointer) override;
    void Drag(const engine::ui::UiPointer& pointer) override;
    void PointerUp(const engine::ui::UiPointer& pointer, bool over) override;

    float distMultiplier = 0.4f;
    /// Screen up turns the view up.
    bool YAxisInvert = true;
    engine::Vec2 finalOutput{0};
    engine::Vec2 TouchDist{0};
    engine::Vec2 PointerOld{0};
    engine::Vec2 PointerNew{0};
    bool Pressed = false;
    engine::EventSlot<engine::Vec2> FreelookInput;
};

}  // namespace TamrokCode::Player
