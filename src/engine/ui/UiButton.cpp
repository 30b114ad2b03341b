/*
 * Two numbers from 0 to 1, one for hover and one for press, carry the button's look: OnUpdate
 * moves them and the painting and scaling code blends by them. Pointer events take a separate
 * path, holding the input action or raising OnClick, and do not wait for the look.
 */
#include "engine/ui/UiButton.h"

#include <glm/gtx/compatibility.hpp>

#include "engine/scene/World.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPanel.h"

namespace engine::ui {

void UiButton::Describe(Schema<UiButton>& schema) {
    schema.Base<UiWidget>()
        .Field("style", &UiButton::style)
        .Field("interactable", &UiButton::interactable)
        .Field("action", &UiButton::action)
        .Event("OnClick", &UiButton::OnClick)
        .Operation("SetInteractable", &UiButton::SetInteractable)
        .Operation("Press", &UiButton::Press);
}

void UiButton::OnCreate() {
    CheckStyle(*this, style);
}

void UiButton::OnUpdate(float) {
    // The unscaled delta replaces the parameter, so the look changes at its own pace whatever the
    // time scale.
    float dt = GetTime().unscaledDelta;
    hoverLook_ = Approach(hoverLook_, Hovered() && CanInteract() ? 1.0f : 0.0f, dt);
    pressLook_ = Approach(pressLook_, Pressed() && CanInteract() ? 1.0f : 0.0f, dt);
}

void UiButton::OnDisable() {
    // An action held at this moment would otherwise stay held.
    HoldAction(action, Vec2{0});
    hoverLook_ = pressLook_ = 0;
}

Vec2 UiButton::VisualScale() const {
    const UiStyle& look = Theme::Current().Style(style);
    float hovered = glm::mix(1.0f, look.hoverScale, hoverLook_);
    // Press is blended over hover, so a full press gives exactly pressScale. With hoverScale 1.1,
    // pressScale 0.9, full hover and half press, the scale is 1.0.
    return Vec2{glm::mix(hovered, look.pressScale, pressLook_)};
}

float UiButton::VisualAlpha() const {
    return CanInteract() ? 1.0f : 0.6f;
}

void UiButton::Paint(UiPainter& painter) const {
    const UiStyle& look = painter.GetTheme().Style(style);
    Color fill = glm::mix(look.fill, look.fillHover, hoverLook_);
    fill = glm::mix(fill, look.fillPressed, pressLook_);
    // Replaces the blended colour at once, without a transition.
    if (!CanInteract()) fill = look.fillDisabled;
    painter.Box(painter.Area(), look, fill);
}

void UiButton::PointerDown(const UiPointer&) {
    HoldAction(action, Vec2{1, 0});
}

void UiButton::PointerUp(const UiPointer&, bool) {
    HoldAction(action, Vec2{0});
}

void UiButton::Click(const UiPointer&) {
    OnClick.Raise();
}

// Calls from outside the pointer path come in here, so the check is made on the spot.
void UiButton::Press() {
    if (CanInteract()) OnClick.Raise();
}

}  // namespace engine::ui
