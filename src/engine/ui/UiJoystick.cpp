/*
 * Press and drag both lead to Follow, which turns the pointer position into a knob offset for
 * painting and a direction for the input action. Let undoes both when the pointer goes up or the
 * widget is disabled.
 */
#include "engine/ui/UiJoystick.h"

#include <algorithm>

#include "engine/ui/Theme.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPanel.h"

namespace engine::ui {

void UiJoystick::Describe(Schema<UiJoystick>& schema) {
    schema.Base<UiWidget>()
        .Field("radius", &UiJoystick::radius)
        .Field("deadZone", &UiJoystick::deadZone)
        .Field("action", &UiJoystick::action)
        .Field("style", &UiJoystick::style)
        .Field("interactable", &UiJoystick::interactable)
        .Property("direction", &UiJoystick::Direction)
        .Property("touched", &UiJoystick::Touched);
}

void UiJoystick::OnCreate() {
    CheckStyle(*this, style);
}

void UiJoystick::OnDisable() {
    Let();
}

void UiJoystick::Follow(Vec2 screen) {
    UiRect* rect = OwnRect();
    if (!rect) return;
    const ui::Rect& area = rect->Area();
    // By default the knob's centre can travel half the smaller side.
    float reach = radius > 0 ? radius : std::min(area.Size().x, area.Size().y) * 0.5f;
    Vec2 pull = rect->ScreenToUnits(screen) - area.Center();
    float length = glm::length(pull);
    // Shortens the pull but keeps its angle: with reach 100, (150, 0) becomes (100, 0).
    if (length > reach) pull *= reach / length;
    knob_ = pull;
    Vec2 direction = reach > 0 ? pull / reach : Vec2{0};
    float amount = glm::length(direction);
    // Stretches what lies beyond the dead zone back to 0..1, so the output starts from 0 at its
    // edge instead of jumping. With deadZone 0.12, an amount of 0.56 gives 0.44 / 0.88 = 0.5.
    // Dividing by amount removes the old length.
    direction_ = amount < deadZone ? Vec2{0} : direction * ((amount - deadZone) / (1 - deadZone) / amount);
    touched_ = true;
    HoldAction(action, direction_);
}

void UiJoystick::Let() {
    // A stick nobody touched leaves the action alone, for instance when it is disabled.
    if (touched_) HoldAction(action, Vec2{0});
    touched_ = false;
    direction_ = knob_ = {};
}

void UiJoystick::PointerDown(const UiPointer& pointer) {
    Follow(pointer.position);
}

void UiJoystick::Drag(const UiPointer& pointer) {
    Follow(pointer.position);
}

void UiJoystick::PointerUp(const UiPointer&, bool) {
    Let();
}

void UiJoystick::Paint(UiPainter& painter) const {
    const UiStyle& s = painter.GetTheme().Style(style);
    const ui::Rect& area = painter.Area();
    float size = std::min(area.Size().x, area.Size().y);
    Vec2 centre = area.Center();
    ui::Rect base{centre - size * 0.5f, centre + size * 0.5f};
    UiStyle baseLook = s;
    // Half the side as corner radius makes the square a circle; a 200 by 120 area gives size 120
    // and radius 60. The base is drawn flat, while the knob keeps the style's lip.
    baseLook.radius = size * 0.5f;
    baseLook.lipHeight = 0;
    painter.Box(base, baseLook, s.fillPressed);
    float knob = size * 0.46f;
    ui::Rect knobArea{centre + knob_ - knob * 0.5f, centre + knob_ + knob * 0.5f};
    UiStyle knobLook = s;
    knobLook.radius = knob * 0.5f;
    painter.Box(knobArea, knobLook, touched_ ? s.fillHover : s.fill);
    // An inset of 0.32 on each side leaves an accent mark 0.36 of the knob wide.
    painter.Shape(knobArea.Inset(Vec2{knob * 0.32f}), s.accent, knob * 0.2f);
}

}  // namespace engine::ui
