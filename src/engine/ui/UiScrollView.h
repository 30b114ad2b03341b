#pragma once

#include <string>

#include "engine/ui/UiWidget.h"

namespace engine::ui {

/// A window onto `content`, which may be taller (or wider) than it: the wheel or a drag moves the
/// content, which keeps gliding a little after a flick. Children are drawn and hit only inside.
class UiScrollView : public UiWidget {
public:
    static void Describe(Schema<UiScrollView>& schema);
    void OnCreate() override;
    void OnUpdate(float dt) override;
    void PaintOver(UiPainter& painter) const override;
    bool Opaque() const override { return true; }
    bool Clips() const override { return true; }
    bool Interactive() const override { return false; }
    DragMode Drags() const override { return DragMode::AfterThreshold; }
    void BeginDrag(const UiPointer& pointer) override;
    void Drag(const UiPointer& pointer) override;
    void EndDrag(const UiPointer& pointer) override;
    bool Scroll(Vec2 steps) override;

    /// The child that moves; laid out by its own anchors, then moved by the scroll position.
    Ref<UiRect> content;
    bool vertical = true;
    bool horizontal = false;
    /// Canvas units per wheel step.
    float wheelStep = 90;
    std::string style = "scrollbar";

    /// How far the content is moved, in canvas units: x to the left, y upwards (0: the top-left).
    Vec2 Position() const { return position_; }
    /// The furthest the content can move.
    Vec2 Range() const { return glm::max(contentSize_ - viewSize_, Vec2{0}); }
    /// Scrolls to a fraction (0 the top, 1 the bottom) of the range.
    void ScrollTo(float fraction);

    /// Called while laying out: the sizes of the view and the content, in canvas units.
    void SetExtents(Vec2 view, Vec2 contentSize);

private:
    void Clamp();

    Vec2 position_{0};
    Vec2 velocity_{0};
    Vec2 viewSize_{0};
    Vec2 contentSize_{0};
    bool dragging_ = false;
    float barLook_ = 0;
};

}  // namespace engine::ui
