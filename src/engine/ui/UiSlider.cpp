/*
 * Maps a pointer position to a value between min and max, and the value back to a knob on a track.
 * Pointer presses and drags go through FollowPointer to SetValue, which cleans the value and
 * raises OnValueChanged if it differs; letting go raises OnReleased. Paint uses the same half-knob
 * margins as FollowPointer, so the knob stays under the pointer.
 */
#include "engine/ui/UiSlider.h"

#include <glm/gtx/compatibility.hpp>

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPanel.h"

namespace engine::ui {

void UiSlider::Describe(Schema<UiSlider>& schema) {
    schema.Base<UiWidget>()
        .Field("value", &UiSlider::value)
        .Field("min", &UiSlider::min)
        .Field("max", &UiSlider::max)
        .Field("wholeNumbers", &UiSlider::wholeNumbers)
        .Field("style", &UiSlider::style)
        .Field("interactable", &UiSlider::interactable)
        .Event("OnValueChanged", &UiSlider::OnValueChanged)
        .Event("OnReleased", &UiSlider::OnReleased)
        .Operation("SetValue", &UiSlider::SetValue)
        .Operation("SetValueWithoutNotify", &UiSlider::SetValueWithoutNotify);
}

void UiSlider::OnCreate() {
    CheckStyle(*this, style);
    // Assigned directly, so bringing a loaded value into range raises no event.
    value = Clean(value);
}

void UiSlider::OnUpdate(float) {
    float dt = GetTime().unscaledDelta;
    hoverLook_ = Approach(hoverLook_, Hovered() && CanInteract() ? 1.0f : 0.0f, dt);
    pressLook_ = Approach(pressLook_, Pressed() && CanInteract() ? 1.0f : 0.0f, dt);
}

float UiSlider::Clean(float v) const {
    // min may be larger than max, for a slider that runs backwards, but std::clamp needs its
    // bounds in order.
    float low = std::min(min, max), high = std::max(min, max);
    v = std::clamp(v, low, high);
    return wholeNumbers ? std::round(v) : v;
}

float UiSlider::Fraction() const {
    // Also holds for a reversed range: min 10, max 0 and value 2.5 give -7.5 / -10 = 0.75. Equal
    // ends give 0 instead of a division by zero.
    return max != min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0.0f;
}

void UiSlider::SetValue(float v) {
    v = Clean(v);
    // Compared after cleaning, so with whole numbers a drag from 3.1 to 3.4 stays at 3 and raises
    // nothing.
    if (v == value) return;
    value = v;
    OnValueChanged.Raise(value);
}

void UiSlider::SetValueWithoutNotify(float v) {
    value = Clean(v);
}

void UiSlider::FollowPointer(const UiPointer& pointer) {
    UiRect* rect = OwnRect();
    if (!rect) return;
    const ui::Rect& area = rect->Area();
    float knob = area.Size().y;
    float x = rect->ScreenToUnits(pointer.position).x;
    // The knob's centre travels from half a knob inside one end to half a knob inside the other.
    // In an area 220 wide and 20 high, x = 60 from the left gives (60 - 10) / 200 = 0.25. The
    // floor of 1 covers areas no wider than the knob.
    float t = std::clamp((x - area.min.x - knob * 0.5f) / std::max(area.Size().x - knob, 1.0f), 0.0f, 1.0f);
    SetValue(min + (max - min) * t);
}

void UiSlider::PointerDown(const UiPointer& pointer) {
    FollowPointer(pointer);
}

void UiSlider::Drag(const UiPointer& pointer) {
    FollowPointer(pointer);
}

void UiSlider::PointerUp(const UiPointer&, bool) {
    // Raised on every release, even if the value did not change.
    OnReleased.Raise(value);
}

void UiSlider::Paint(UiPainter& painter) const {
    const UiStyle& s = painter.GetTheme().Style(style);
    const ui::Rect& area = painter.Area();
    float h = area.Size().y;
    float thickness = h * 0.36f;
    float y = area.Center().y;
    // The track's rounded ends are centred on the knob's two extreme positions: at height 50 it is
    // 18 thick and starts 25 - 9 = 16 from the left.
    ui::Rect track{{area.min.x + h * 0.5f - thickness * 0.5f, y - thickness * 0.5f},
                   {area.max.x - h * 0.5f + thickness * 0.5f, y + thickness * 0.5f}};
    UiStyle trackLook = s;
    trackLook.radius = thickness * 0.5f;
    trackLook.lipHeight = 0;
    painter.Box(track, trackLook, s.fillPressed);
    float knobX = area.min.x + h * 0.5f + (area.Size().x - h) * Fraction();
    // Reaches half a thickness past the knob's centre, so its round end is hidden under the knob.
    ui::Rect filled{track.min, {knobX + thickness * 0.5f, track.max.y}};
    painter.Shape(filled, s.accent, thickness * 0.5f);
    // The knob rests at 90% and grows to full height when hovered or pressed; this changes only
    // its look, not the pointer mapping.
    float knob = h * glm::mix(0.9f, 1.0f, std::max(hoverLook_, pressLook_));
    Vec2 centre{knobX, y};
    ui::Rect knobArea{centre - knob * 0.5f, centre + knob * 0.5f};
    UiStyle knobLook = s;
    knobLook.radius = knob * 0.5f;
    knobLook.lipHeight = 0;
    painter.Box(knobArea, knobLook, s.fill);
    painter.Shape(knobArea.Inset(Vec2{knob * 0.3f}), s.accent, knob * 0.2f);
}

}  // namespace engine::ui
