#pragma once

#include <string>
#include <vector>

#include "engine/scene/EventSlot.h"
#include "engine/ui/UiWidget.h"

namespace engine::ui {

class UiToggleGroup;

enum class ToggleLook {
    Checkbox,  ///< A box at the left edge, ticked when on.
    Switch,    ///< A sliding knob at the left edge.
    Radio,     ///< A round mark at the left edge.
    Button,    ///< The whole rectangle, in the accent colour when on (tabs, choices).
};
inline EnumInfo DescribeEnum(ToggleLook*) {
    return {"ToggleLook", {{"checkbox", 0}, {"switch", 1}, {"radio", 2}, {"button", 3}}};
}

/// Switches on and off when clicked and raises OnValueChanged with the new value. In a group, turning
/// one on turns the others off.
class UiToggle : public UiWidget {
public:
    static void Describe(Schema<UiToggle>& schema);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float dt) override;
    void Paint(UiPainter& painter) const override;
    float VisualAlpha() const override { return CanInteract() ? 1.0f : 0.6f; }
    bool Interactive() const override { return true; }
    bool Interactable() const override { return interactable; }
    void Click(const UiPointer& pointer) override;

    bool isOn = false;
    std::string style = "toggle";
    ToggleLook look = ToggleLook::Checkbox;
    Ref<UiToggleGroup> group;
    bool interactable = true;
    EventSlot<bool> OnValueChanged;

    void SetIsOn(bool value);
    /// Changes the value and the look without raising OnValueChanged (showing a stored choice).
    void SetIsOnWithoutNotify(bool value);
    void Toggle() { SetIsOn(!isOn); }
    void SetInteractable(bool value) { interactable = value; }
    bool IsOn() const { return isOn; }

private:
    float onLook_ = 0;
    float hoverLook_ = 0;
};

/// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class UiToggleGroup : public Component {
public:
    static void Describe(Schema<UiToggleGroup>& schema);

    /// The toggle that is on may be clicked off, leaving none on.
    bool allowSwitchOff = false;

    /// The toggle that is on, or nullptr.
    UiToggle* Active() const;
    /// Called by a toggle turning on: every other one turns off, raising its event when `notify`.
    void TurnedOn(UiToggle& toggle, bool notify);
    void Add(UiToggle& toggle);
    void Remove(UiToggle& toggle);

private:
    std::vector<Ref<UiToggle>> toggles_;
};

}  // namespace engine::ui
