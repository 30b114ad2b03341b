#pragma once

#include <string>

#include "engine/ui/UiWidget.h"

namespace engine::ui {

/// An on-screen stick: a finger or the mouse pressed on it pulls the knob, and the direction (length
/// at most 1, +Y up) follows until it lets go. Other fingers stay free for the rest of the screen.
class UiJoystick : public UiWidget {
public:
    static void Describe(Schema<UiJoystick>& schema);
    void OnCreate() override;
    void OnDisable() override;
    void Paint(UiPainter& painter) const override;
    bool Opaque() const override { return true; }
    bool Interactive() const override { return true; }
    bool Interactable() const override { return interactable; }
    DragMode Drags() const override { return DragMode::AtPress; }
    void PointerDown(const UiPointer& pointer) override;
    void Drag(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer, bool over) override;

    /// Canvas units the knob travels from the centre; 0: to the edge of the rectangle.
    float radius = 0;
    /// Directions shorter than this fraction read as none.
    float deadZone = 0.12f;
    /// An input action ("Player/Move") that follows the stick.
    std::string action;
    std::string style = "joystick";
    bool interactable = true;

    Vec2 Direction() const { return direction_; }
    bool Touched() const { return touched_; }

private:
    void Follow(Vec2 screen);
    void Let();

    Vec2 direction_{0};
    Vec2 knob_{0};  ///< Knob offset in canvas units.
    bool touched_ = false;
};

}  // namespace engine::ui
