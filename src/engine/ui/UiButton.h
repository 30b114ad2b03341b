#pragma once

#include <string>

#include "engine/scene/EventSlot.h"
#include "engine/ui/UiWidget.h"

namespace engine::ui {

/// A button in a theme style. It lights up under the mouse, sinks while pressed and raises OnClick
/// when a press is let go over it; a button that is covered or not interactable never does.
class UiButton : public UiWidget {
public:
    static void Describe(Schema<UiButton>& schema);
    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;
    void Paint(UiPainter& painter) const override;
    Vec2 VisualScale() const override;
    float VisualAlpha() const override;
    bool Interactive() const override { return true; }
    bool Interactable() const override { return interactable; }
    void PointerDown(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer, bool over) override;
    void Click(const UiPointer& pointer) override;

    std::string style = "button";
    bool interactable = true;
    /// An input action ("Player/Jump") held while the button is pressed (on-screen controls).
    std::string action;
    EventSlot<> OnClick;

    void SetInteractable(bool value) { interactable = value; }
    /// Raises OnClick as a click would, when the button can be used.
    void Press();

private:
    float hoverLook_ = 0;
    float pressLook_ = 0;
};

}  // namespace engine::ui
