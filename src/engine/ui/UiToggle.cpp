/*
 * Holds an on/off value, eases the picture towards it and lets a group switch the other toggles
 * off. Clicks and Toggle go through SetIsOn, which raises OnValueChanged; SetIsOnWithoutNotify
 * takes the silent way. A toggle joins its group in OnEnable and leaves it in OnDisable. Turning
 * on sets isOn and then calls TurnedOn, which sends the other members back through a setter with
 * false; switching off doesn't call the group, so the exchange ends there.
 */
#include "engine/ui/UiToggle.h"

#include <glm/gtx/compatibility.hpp>

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPanel.h"

namespace engine::ui {

void UiToggle::Describe(Schema<UiToggle>& schema) {
    schema.Base<UiWidget>()
        .Field("isOn", &UiToggle::isOn)
        .Field("style", &UiToggle::style)
        .Field("look", &UiToggle::look)
        .Field("group", &UiToggle::group)
        .Field("interactable", &UiToggle::interactable)
        .Event("OnValueChanged", &UiToggle::OnValueChanged)
        .Operation("SetIsOn", &UiToggle::SetIsOn)
        .Operation("SetIsOnWithoutNotify", &UiToggle::SetIsOnWithoutNotify)
        .Operation("Toggle", &UiToggle::Toggle)
        .Operation("SetInteractable", &UiToggle::SetInteractable);
}

void UiToggle::OnCreate() {
    CheckStyle(*this, style);
    // Starts at the final look, so a toggle created on does not slide into place.
    onLook_ = isOn ? 1.0f : 0.0f;
}

void UiToggle::OnEnable() {
    if (UiToggleGroup* g = group.Get()) g->Add(*this);
}

void UiToggle::OnDisable() {
    if (UiToggleGroup* g = group.Get()) g->Remove(*this);
}

void UiToggle::OnUpdate(float) {
    float dt = GetTime().unscaledDelta;
    // Half the time step makes this change last twice the theme's transition: 0.2 s becomes 0.4 s.
    // Unscaled time keeps it independent of the game's time scale.
    onLook_ = Approach(onLook_, isOn ? 1.0f : 0.0f, dt * 0.5f);
    hoverLook_ = Approach(hoverLook_, Hovered() && CanInteract() ? 1.0f : 0.0f, dt);
}

void UiToggle::Click(const UiPointer&) {
    UiToggleGroup* g = group.Get();
    // The rule sits in Click and not in SetIsOn, because TurnedOn needs SetIsOn(false) to work on
    // members of such a group.
    if (isOn && g && !g->allowSwitchOff) return;
    Toggle();
}

void UiToggle::SetIsOn(bool value) {
    if (value == isOn) return;
    isOn = value;
    // The others raise their off events before this one raises its on event, and isOn is already
    // true while they do.
    if (value)
        if (UiToggleGroup* g = group.Get()) g->TurnedOn(*this, true);
    OnValueChanged.Raise(value);
}

void UiToggle::SetIsOnWithoutNotify(bool value) {
    // No early return for an equal value: passing true again still turns the rest of the group
    // off.
    isOn = value;
    if (value)
        if (UiToggleGroup* g = group.Get()) g->TurnedOn(*this, false);
}

void UiToggle::Paint(UiPainter& painter) const {
    const UiStyle& s = painter.GetTheme().Style(style);
    const Rect& area = painter.Area();
    float h = area.Size().y;
    Color fill = glm::mix(s.fill, s.fillHover, hoverLook_);
    switch (look) {
        case ToggleLook::Button: {
            painter.Box(area, s, glm::mix(fill, s.accent, onLook_));
            return;
        }
        case ToggleLook::Checkbox:
        case ToggleLook::Radio: {
            Rect mark = Rect::FromSize({area.min.x, area.Center().y - h * 0.5f}, Vec2{h});
            UiStyle markLook = s;
            markLook.radius = look == ToggleLook::Radio ? h * 0.5f : std::min(s.radius, h * 0.3f);
            if (look == ToggleLook::Checkbox) markLook.border = glm::mix(s.border, s.accent, onLook_);
            // A radio's box keeps its plain fill; its on state shows in the dot alone.
            painter.Box(mark, markLook,
                        glm::mix(fill, s.accent, look == ToggleLook::Checkbox ? onLook_ : 0.0f));
            if (look == ToggleLook::Checkbox) {
                Color tick = s.fill;
                tick.w *= onLook_;
                painter.Icon(IconCodepoint("check"), mark.Inset(Vec2{h * 0.12f}), tick);
            } else {
                // Serves as both half size and corner radius, which makes a circle. At h 40 it
                // grows from 0 to 11.2.
                float dot = h * 0.28f * onLook_;
                painter.Shape(Rect{mark.Center() - dot, mark.Center() + dot}, s.accent, dot);
            }
            return;
        }
        case ToggleLook::Switch: {
            Rect track = Rect::FromSize({area.min.x, area.Center().y - h * 0.5f}, {h * 1.8f, h});
            UiStyle trackLook = s;
            trackLook.radius = h * 0.5f;
            painter.Box(track, trackLook, glm::mix(s.fillPressed, s.accent, onLook_));
            float knob = h - 2 * s.padding.y;
            // At h 40 the track is 72 wide and the travel 32, so the knob's centre moves from 20
            // to 52 past the left edge.
            float travel = track.Size().x - h;
            Vec2 centre{track.min.x + h * 0.5f + travel * onLook_, track.Center().y};
            // The shadow goes first so that the knob covers it.
            painter.Shape(Rect{centre - knob * 0.5f, centre + knob * 0.5f}.Moved({0, -h * 0.04f}), s.shadow,
                          knob * 0.5f, h * 0.06f);
            painter.Shape(Rect{centre - knob * 0.5f, centre + knob * 0.5f}, s.fill, knob * 0.5f);
            return;
        }
    }
}

void UiToggleGroup::Describe(Schema<UiToggleGroup>& schema) {
    schema.Field("allowSwitchOff", &UiToggleGroup::allowSwitchOff);
}

UiToggle* UiToggleGroup::Active() const {
    for (const Ref<UiToggle>& t : toggles_)
        if (UiToggle* toggle = t.Get(); toggle && toggle->isOn) return toggle;
    return nullptr;
}

void UiToggleGroup::TurnedOn(UiToggle& toggle, bool notify) {
    // Walks a copy, because an event handler may enable or disable toggles and so change toggles_
    // during the loop.
    for (const Ref<UiToggle>& t : std::vector<Ref<UiToggle>>(toggles_)) {
        UiToggle* other = t.Get();
        if (!other || other == &toggle || !other->isOn) continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void UiToggleGroup::Add(UiToggle& toggle) {
    // Keeps a toggle from being listed twice.
    if (std::find(toggles_.begin(), toggles_.end(), Ref<UiToggle>(&toggle)) == toggles_.end())
        toggles_.emplace_back(&toggle);
}

void UiToggleGroup::Remove(UiToggle& toggle) {
    std::erase(toggles_, Ref<UiToggle>(&toggle));
}

}  // namespace engine::ui
