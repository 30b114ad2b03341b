#pragma once
// The interface's rectangles. A Canvas is the screen: it scales with the window from a reference size
// so that a layout made for that size fits every window, and canvases draw in their sort order. Under
// it, each element's UiRect is placed in its parent's rectangle by anchors, pivot, offset and size, in
// canvas units with Y up; a UiLayout on the parent places its children in a row, a column or a grid
// instead. The object's local scale scales the element and its children about its pivot.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Theme;
struct Fonts;

/// What measuring content needs: the faces and the pixels per canvas unit.
struct LayoutContext {
    const Fonts* fonts = nullptr;
    const Theme* theme = nullptr;
    float scale = 1;
};

/// The screen: the root of an interface. Its object needs no UiRect; its children are placed in it.
class Canvas : public Component {
public:
    static void Describe(Schema<Canvas>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// The window size the layout is made for, in canvas units.
    Vec2 referenceSize{1920, 1080};
    /// Higher draws later, on top, and is hit first.
    int sortOrder = 0;
    /// Makes the whole interface larger or smaller (a player's setting).
    float scaleFactor = 1;

    /// Pixels per canvas unit in a window of `window` pixels: the reference size fits inside it.
    float ScaleFor(IVec2 window) const;
    /// The canvas size in units at the last layout.
    Vec2 Size() const { return size_; }
    float Scale() const { return scale_; }

private:
    friend class UiSystem;
    Vec2 size_{0};
    float scale_ = 1;
};

enum class Anchor {
    Custom,  ///< anchorMin, anchorMax and pivot as written.
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Stretch,     ///< Fills the parent (less `size` when it is negative).
    StretchTop,  ///< Full width along the top edge.
    StretchBottom,
    StretchLeft,  ///< Full height along the left edge.
    StretchRight,
    StretchMiddle,  ///< Full width through the middle.
};
inline EnumInfo DescribeEnum(Anchor*) {
    return {"Anchor",
            {{"custom", 0},
             {"center", 1},
             {"top", 2},
             {"bottom", 3},
             {"left", 4},
             {"right", 5},
             {"topLeft", 6},
             {"topRight", 7},
             {"bottomLeft", 8},
             {"bottomRight", 9},
             {"stretch", 10},
             {"stretchTop", 11},
             {"stretchBottom", 12},
             {"stretchLeft", 13},
             {"stretchRight", 14},
             {"stretchMiddle", 15}}};
}

/// Which sides take the size of the element's content (its text, or its layout's children).
enum class Fit { None, Width, Height, Both };
inline EnumInfo DescribeEnum(Fit*) {
    return {"Fit", {{"none", 0}, {"width", 1}, {"height", 2}, {"both", 3}}};
}

/// An element's rectangle in its parent. Anchors are fractions of the parent's rectangle; the point
/// of the anchors at `pivot`, moved by `offset`, is where the element's own `pivot` sits. The size is
/// the anchors' span plus `size`: with both anchors at one point it is `size` itself, stretched it is
/// the parent's size less an inset.
class UiRect : public Component {
public:
    static void Describe(Schema<UiRect>& schema);

    Anchor anchor = Anchor::Custom;
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 offset{0};
    Vec2 size{100, 100};
    Fit fit = Fit::None;
    /// With a fitted width, the widest the content may make the element (0: as wide as it asks); text
    /// inside wraps to it, and a fitted height follows the wrapped lines.
    float maxWidth = 0;
    /// Share of the spare room along a parent row or column (0: keeps its own size).
    float grow = 0;
    /// A parent layout leaves this element to its anchors.
    bool ignoreLayout = false;
    /// Off: the element never stops the pointer; what lies beneath gets it.
    bool blocksPointer = true;

    void SetSize(Vec2 value) { size = value; }
    void SetOffset(Vec2 value) { offset = value; }

    Vec2 AnchorMin() const;
    Vec2 AnchorMax() const;
    Vec2 Pivot() const;
    bool FitsWidth() const { return fit == Fit::Width || fit == Fit::Both; }
    bool FitsHeight() const { return fit == Fit::Height || fit == Fit::Both; }
    /// The width a fitted width takes: the content's own, held to `maxWidth`.
    float FittedWidth(const LayoutContext& context) const;

    /// The rectangle at the last layout, in canvas units.
    const Rect& Area() const { return area_; }
    /// The rectangle on screen at the last layout, in pixels (scales of the element and its parents
    /// included).
    const Rect& ScreenArea() const { return screen_; }
    /// Laid out and shown at the last layout.
    bool Shown() const { return shown_; }
    /// Canvas units → pixels for what the element draws.
    const Xform& ToScreen() const { return xform_; }
    /// A screen point in the element's canvas units.
    Vec2 ScreenToUnits(Vec2 screen) const { return xform_.Invert(screen); }

    /// Where the element sits in `parent` by its anchors, measuring content for the sides that fit it.
    Rect PlaceIn(const Rect& parent, const LayoutContext& context) const;

private:
    friend class UiSystem;
    Vec4 AreaValue() const { return {area_.min, area_.Size()}; }
    Vec4 ScreenValue() const { return {screen_.min, screen_.Size()}; }

    Rect area_;
    Rect screen_;
    Xform xform_;
    bool shown_ = false;
};

enum class LayoutDirection { Row, Column, Grid };
inline EnumInfo DescribeEnum(LayoutDirection*) {
    return {"LayoutDirection", {{"row", 0}, {"column", 1}, {"grid", 2}}};
}

enum class Align { Start, Center, End, Stretch };
inline EnumInfo DescribeEnum(Align*) {
    return {"Align", {{"start", 0}, {"center", 1}, {"end", 2}, {"stretch", 3}}};
}

/// Places the element's children (those with a UiRect that do not ignore layout) one after another:
/// a row from the left, a column from the top, or a grid of cells left to right, top to bottom.
class UiLayout : public Component {
public:
    static void Describe(Schema<UiLayout>& schema);

    LayoutDirection direction = LayoutDirection::Column;
    /// Between children: x in rows and grids, y in columns and grids.
    Vec2 spacing{0};
    /// Inside the element's edges: x left and right, y top and bottom.
    Vec2 padding{0};
    /// Where the children sit along the direction when there is room to spare (grids: the block of
    /// cells across).
    Align align = Align::Start;
    /// Where each child sits across the direction; stretch gives it the full breadth.
    Align crossAlign = Align::Start;
    /// Grids: the size of each cell; 0 on a side takes the child's own size.
    Vec2 cellSize{100, 100};
    /// Grids: cells in a row; 0 fits as many as the width allows.
    int columns = 0;

    /// The size the children need, at most `maxWidth` wide when it is above 0.
    Vec2 Measure(const SceneObject& self, float maxWidth, const LayoutContext& context) const;
    /// The children's rectangles inside `area`, in the order of `children`.
    std::vector<Rect> Place(const Rect& area, const std::vector<UiRect*>& children,
                            const LayoutContext& context) const;
};

/// Fades, locks or lets the pointer through a whole subtree.
class UiCanvasGroup : public Component {
public:
    static void Describe(Schema<UiCanvasGroup>& schema);

    float alpha = 1;
    /// Off: nothing inside reacts to the pointer, though it may still stop it.
    bool interactable = true;
    /// Off: nothing inside stops the pointer; it reaches what lies beneath, or the world.
    bool blocksPointer = true;

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }
};

/// The content size of `object`: its layout's need, else the largest a widget on it asks for, else
/// the largest of its children's, else its rectangle's `size`.
Vec2 MeasureContent(const SceneObject& object, float maxWidth, const LayoutContext& context);
/// The children of `object` that a layout places.
std::vector<UiRect*> LaidOutChildren(const SceneObject& object);

}  // namespace engine::ui
