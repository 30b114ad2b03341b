#pragma once
// The base of the components that draw on a UiRect or answer the pointer. The interface system calls
// them: Measure while laying out, Paint while drawing, and the pointer calls as presses, drags and
// releases reach them. A press goes to the nearest interactive widget at or above the topmost
// element that stops the pointer, so a covered widget never hears it.

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class UiPainter;

/// The mouse's id among pointers; fingers keep their own ids.
inline constexpr int64_t kMousePointer = std::numeric_limits<int64_t>::min();

/// A pointer as widgets are told of it, in window pixels with Y up.
struct UiPointer {
    int64_t id = kMousePointer;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the pointer's previous event.
    Vec2 pressPosition{0};
};

/// How a widget takes a pointer that moves while pressed.
enum class DragMode {
    None,
    /// Once it has moved a few pixels (scrolling, dragging an item); a press inside stops clicking.
    AfterThreshold,
    /// From the press on (sliders, joysticks, look areas).
    AtPress,
};

class UiWidget : public Component {
public:
    /// Every widget shows whether it is hovered and pressed.
    static void Describe(Schema<UiWidget>& schema);

    /// The rectangle on the same object; nullptr when there is none.
    UiRect* OwnRect() const;

    /// The content size in canvas units, at most `maxWidth` wide when it is above 0; false when the
    /// widget has no size of its own.
    virtual bool Measure(const LayoutContext&, float /*maxWidth*/, Vec2& /*size*/) const { return false; }
    virtual void Paint(UiPainter&) const {}
    /// Drawn after the element's children.
    virtual void PaintOver(UiPainter&) const {}
    /// Stops the pointer where it is drawn (interactive widgets always do).
    virtual bool Opaque() const { return false; }
    /// Paints every pixel of its rectangle at full opacity (before the element's alpha), hiding what
    /// lies beneath.
    virtual bool PaintsSolid() const { return false; }
    /// Its children are drawn and hit only inside its rectangle.
    virtual bool Clips() const { return false; }
    /// Scales the element and its children about the pivot while drawn (pressed buttons).
    virtual Vec2 VisualScale() const { return Vec2{1}; }
    /// Fades the element and its children (a button that cannot be used).
    virtual float VisualAlpha() const { return 1; }

    /// Takes presses.
    virtual bool Interactive() const { return false; }
    /// Its own switch; canvas groups above may lock it as well.
    virtual bool Interactable() const { return true; }
    virtual DragMode Drags() const { return DragMode::None; }
    virtual void PointerDown(const UiPointer&) {}
    /// `over`: the pointer is still over the widget.
    virtual void PointerUp(const UiPointer&, bool /*over*/) {}
    virtual void Click(const UiPointer&) {}
    virtual void BeginDrag(const UiPointer&) {}
    virtual void Drag(const UiPointer&) {}
    virtual void EndDrag(const UiPointer&) {}
    /// Wheel steps while the mouse is over the widget; true when it used them.
    virtual bool Scroll(Vec2) { return false; }

    /// The mouse is over it and nothing covers it.
    bool Hovered() const { return hovered_; }
    /// A pointer pressed it and is still over it.
    bool Pressed() const { return pressed_ > 0; }
    /// Interactable by its own switch and by every canvas group above it, at the last layout.
    bool CanInteract() const { return Interactable() && groupInteractable_; }

protected:
    /// Moves `value` towards `target` at the theme's transition speed (unscaled time).
    float Approach(float value, float target, float dt) const;
    /// Holds an input action ("Map/Action") at `value` for on-screen controls; 0 lets it go.
    void HoldAction(const std::string& action, Vec2 value) const;

private:
    friend class UiSystem;
    bool hovered_ = false;
    int pressed_ = 0;
    bool groupInteractable_ = true;
};

}  // namespace engine::ui
