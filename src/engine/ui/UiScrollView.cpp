/*
 * Keeps a scroll position between zero and the range by which the content exceeds the view. Layout
 * supplies the sizes through SetExtents; the wheel, drags and ScrollTo then change the position. A
 * drag also builds up a velocity, which OnUpdate spends as a glide once the drag ends. PaintOver
 * draws the vertical bar from the same position and sizes.
 */
#include "engine/ui/UiScrollView.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPanel.h"

namespace engine::ui {

namespace {
constexpr float kGlideDecay = 6;  ///< Per second: how fast a flick's speed dies away.
}

void UiScrollView::Describe(Schema<UiScrollView>& schema) {
    schema.Base<UiWidget>()
        .Field("content", &UiScrollView::content)
        .Field("vertical", &UiScrollView::vertical)
        .Field("horizontal", &UiScrollView::horizontal)
        .Field("wheelStep", &UiScrollView::wheelStep)
        .Field("style", &UiScrollView::style)
        .Property("position", &UiScrollView::Position)
        .Property("range", &UiScrollView::Range)
        .Operation("ScrollTo", &UiScrollView::ScrollTo);
}

void UiScrollView::OnCreate() {
    CheckStyle(*this, style);
}

// Clamping here pulls the position back when the content shrinks or the view grows.
void UiScrollView::SetExtents(Vec2 view, Vec2 contentSize) {
    viewSize_ = view;
    contentSize_ = contentSize;
    Clamp();
}

void UiScrollView::Clamp() {
    Vec2 range = Range();
    position_ = glm::clamp(position_, Vec2{0}, range);
    if (!horizontal) position_.x = 0;
    if (!vertical) position_.y = 0;
}

void UiScrollView::ScrollTo(float fraction) {
    position_.y = Range().y * std::clamp(fraction, 0.0f, 1.0f);
    velocity_ = {};
}

void UiScrollView::OnUpdate(float) {
    // Unscaled time, so the glide and the bar do not follow the game's time scale.
    float dt = GetTime().unscaledDelta;
    if (!dragging_ && glm::length(velocity_) > 1) {
        position_ += velocity_ * dt;
        // Exponential decay does not depend on the frame rate. A flick at 1200 units a second
        // glides about 1200 / 6 = 200 units.
        velocity_ *= std::exp(-kGlideDecay * dt);
        Clamp();
    }
    bool moving = dragging_ || glm::length(velocity_) > 1 || Hovered();
    barLook_ = Approach(barLook_, moving ? 1.0f : 0.4f, dt * 0.25f);
}

void UiScrollView::BeginDrag(const UiPointer&) {
    dragging_ = true;
    velocity_ = {};
}

void UiScrollView::Drag(const UiPointer& pointer) {
    UiRect* rect = OwnRect();
    float perPixel = rect ? 1.0f / rect->ToScreen().scale.x : 1.0f;
    // The position counts content moved left and up, so x is the negated pointer movement while y,
    // which points up in both, keeps its sign.
    Vec2 move{-pointer.delta.x * perPixel, pointer.delta.y * perPixel};
    position_ += move;
    // The floor avoids dividing by zero when no time has passed.
    float dt = std::max(GetTime().unscaledDelta, 1e-3f);
    // Averaging with the previous speed smooths uneven pointer steps: from rest, two moves at 600
    // give 300, then 450.
    velocity_ = glm::mix(velocity_, move / dt, 0.5f);
    Clamp();
}

void UiScrollView::EndDrag(const UiPointer&) {
    dragging_ = false;
}

bool UiScrollView::Scroll(Vec2 steps) {
    Vec2 before = position_;
    position_ += Vec2{steps.x, -steps.y} * wheelStep;
    velocity_ = {};
    Clamp();
    // Also true at either end of the range, where the position cannot change.
    return position_ != before || Range() != Vec2{0};
}

void UiScrollView::PaintOver(UiPainter& painter) const {
    // An empty range has no bar, and would be a division by zero below.
    if (!vertical || Range().y <= 0) return;
    const UiStyle& s = painter.GetTheme().Style(style);
    const ui::Rect& area = painter.Area();
    float width = s.padding.x;
    // The bar's share of the area is the view's share of the content: 400 of 1600 units gives a
    // quarter. It never gets shorter than twice its width.
    float length = std::max(area.Size().y * viewSize_.y / std::max(contentSize_.y, 1.0f), width * 2);
    float travel = area.Size().y - length - 2 * s.padding.y;
    float top = area.max.y - s.padding.y - travel * (position_.y / Range().y);
    ui::Rect bar{{area.max.x - width - s.padding.y, top - length}, {area.max.x - s.padding.y, top}};
    Color fill = s.fill;
    fill.w *= barLook_;
    painter.Shape(bar, fill, width * 0.5f);
}

}  // namespace engine::ui
