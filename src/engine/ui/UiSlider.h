#pragma once

#include <string>

#include "engine/scene/EventSlot.h"
#include "engine/ui/UiWidget.h"

namespace engine::ui {

/// A value between `min` and `max` set by dragging a knob along a track. OnValueChanged follows the
/// knob; OnReleased comes once with the final value when the pointer lets go.
class UiSlider : public UiWidget {
public:
    static void Describe(Schema<UiSlider>& schema);
    void OnCreate() override;
    void OnUpdate(float dt) override;
    void Paint(UiPainter& painter) const override;
    float VisualAlpha() const override { return CanInteract() ? 1.0f : 0.6f; }
    bool Interactive() const override { return true; }
    bool Interactable() const override { return interactable; }
    DragMode Drags() const override { return DragMode::AtPress; }
    void PointerDown(const UiPointer& pointer) override;
    void Drag(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer, bool over) override;

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    std::string style = "slider";
    bool interactable = true;
    EventSlot<float> OnValueChanged;
    EventSlot<float> OnReleased;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float Value() const { return value; }
    /// The value as a fraction of the range.
    float Fraction() const;

private:
    float Clean(float v) const;
    void FollowPointer(const UiPointer& pointer);

    float hoverLook_ = 0;
    float pressLook_ = 0;
};

}  // namespace engine::ui
