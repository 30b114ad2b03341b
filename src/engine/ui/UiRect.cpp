/*
 * Works out where interface elements go, in canvas units with y growing upwards. Canvas derives
 * the scale from the window, UiRect places itself in its parent from anchors, and UiLayout
 * arranges children in a row, column or grid. Sizes that fit their content come from
 * MeasureContent, which calls layouts, widgets and child rectangles and so recurses down the tree.
 * Widths are settled before heights throughout, because the height of wrapped text depends on its
 * width.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWidget.h"

namespace engine::ui {

namespace {

// min and max are fractions of the parent, pivot a fraction of the rectangle itself; 0 is left or
// bottom, 1 right or top.
struct Preset {
    Vec2 min, max, pivot;
};

// Each pivot lies on the anchored edge or corner, so a zero offset sits flush with it and a
// growing size extends inwards.
Preset PresetOf(Anchor anchor) {
    switch (anchor) {
        // The accessors below answer Custom from the rectangle's own fields, so it does not come
        // here through them.
        case Anchor::Custom:
        case Anchor::Center:
            return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
        case Anchor::Top:
            return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}};
        case Anchor::Bottom:
            return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}};
        case Anchor::Left:
            return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}};
        case Anchor::Right:
            return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}};
        case Anchor::TopLeft:
            return {{0, 1}, {0, 1}, {0, 1}};
        case Anchor::TopRight:
            return {{1, 1}, {1, 1}, {1, 1}};
        case Anchor::BottomLeft:
            return {{0, 0}, {0, 0}, {0, 0}};
        case Anchor::BottomRight:
            return {{1, 0}, {1, 0}, {1, 0}};
        case Anchor::Stretch:
            // Where min and max differ, the rectangle spans the parent on that axis and `size` is
            // added to the span.
            return {{0, 0}, {1, 1}, {0.5f, 0.5f}};
        case Anchor::StretchTop:
            return {{0, 1}, {1, 1}, {0.5f, 1}};
        case Anchor::StretchBottom:
            return {{0, 0}, {1, 0}, {0.5f, 0}};
        case Anchor::StretchLeft:
            return {{0, 0}, {0, 1}, {0, 0.5f}};
        case Anchor::StretchRight:
            return {{1, 0}, {1, 1}, {1, 0.5f}};
        case Anchor::StretchMiddle:
            return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}};
    }
    // Reached only by a value outside the enumeration.
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
}

// Main is the axis children follow, Cross the one across it; Join turns such a pair back into x
// and y. They let rows and columns share one algorithm.
float Main(Vec2 v, bool row) {
    return row ? v.x : v.y;
}

float Cross(Vec2 v, bool row) {
    return row ? v.y : v.x;
}

Vec2 Join(float main, float cross, bool row) {
    return row ? Vec2{main, cross} : Vec2{cross, main};
}

float AlignFraction(Align align) {
    // Start and Stretch both give 0.
    return align == Align::Center ? 0.5f : align == Align::End ? 1.0f : 0.0f;
}

/// A child's size in a row or column: its own size, its content on the sides it fits, the full breadth
/// across when stretched.
Vec2 ChildSize(const UiRect& child, bool row, bool stretch, float breadth, const LayoutContext& context) {
    Vec2 size = child.size;
    // Stretching takes precedence over fitting on the cross axis.
    if (stretch && !row)
        size.x = breadth;
    else if (child.FitsWidth())
        size.x = child.FittedWidth(context);
    // Runs after the width is final, since size.x is the wrapping width for the height measured
    // here.
    if (stretch && row)
        size.y = breadth;
    else if (child.FitsHeight())
        size.y = MeasureContent(child.Object(), size.x, context).y;
    return size;
}

// The result is at least 1, so callers can divide by it.
int GridColumns(const UiLayout& layout, float innerWidth, float cellWidth, size_t count) {
    if (layout.columns > 0) return layout.columns;
    // Without a known width nothing wraps and all cells go on one line.
    if (innerWidth <= 0) return std::max<int>(1, static_cast<int>(count));
    // n cells need only n - 1 gaps, so one gap is added to the width before dividing: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
    return std::max(
        1, static_cast<int>(std::floor((innerWidth + layout.spacing.x) / (cellWidth + layout.spacing.x))));
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("referenceSize", &Canvas::referenceSize)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Property("size", &Canvas::Size)
        .Property("scale", &Canvas::Scale);
}

void Canvas::OnEnable() {
    // With no current system the canvas is simply not registered.
    if (UiSystem* system = UiSystem::Current()) system->Add(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* system = UiSystem::Current()) system->Remove(*this);
}

float Canvas::ScaleFor(IVec2 window) const {
    // Keeps the divisor at 1 or more, so a zero reference size cannot divide by zero.
    Vec2 reference = glm::max(referenceSize, Vec2{1});
    Vec2 ratio = Vec2(window) / reference;
    // The smaller ratio makes the whole reference area fit: 1920 by 1080 in a 1280 by 1080 window
    // gives about 0.667, from the width. The lower bound keeps the scale positive, as measuring
    // divides by it.
    return std::max(std::min(ratio.x, ratio.y) * scaleFactor, 1e-3f);
}

void UiRect::Describe(Schema<UiRect>& schema) {
    schema.Field("anchor", &UiRect::anchor)
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("offset", &UiRect::offset)
        .Field("size", &UiRect::size)
        .Field("fit", &UiRect::fit)
        .Field("maxWidth", &UiRect::maxWidth)
        .Field("grow", &UiRect::grow)
        .Field("ignoreLayout", &UiRect::ignoreLayout)
        .Field("blocksPointer", &UiRect::blocksPointer)
        .Property("area", &UiRect::AreaValue)
        .Property("screenArea", &UiRect::ScreenValue)
        .Property("shown", &UiRect::Shown)
        .Operation("SetSize", &UiRect::SetSize)
        .Operation("SetOffset", &UiRect::SetOffset);
}

Vec2 UiRect::AnchorMin() const {
    // With a preset, the anchorMin, anchorMax and pivot fields have no effect.
    return anchor == Anchor::Custom ? anchorMin : PresetOf(anchor).min;
}

Vec2 UiRect::AnchorMax() const {
    return anchor == Anchor::Custom ? anchorMax : PresetOf(anchor).max;
}

Vec2 UiRect::Pivot() const {
    return anchor == Anchor::Custom ? pivot : PresetOf(anchor).pivot;
}

float UiRect::FittedWidth(const LayoutContext& context) const {
    // A width of 0 asks for the unwrapped size; maxWidth then caps it, and the height is measured
    // later at the capped width.
    float natural = MeasureContent(Object(), 0, context).x;
    return maxWidth > 0 ? std::min(natural, maxWidth) : natural;
}

Rect UiRect::PlaceIn(const Rect& parent, const LayoutContext& context) const {
    Vec2 low = parent.At(AnchorMin()), high = parent.At(AnchorMax());
    Vec2 span = high - low;
    // In a 400 by 300 parent, StretchTop with size (-20, 50) spans (400, 0) and becomes 380 by 50.
    // Its pivot point is (200, 300), so its lower left corner lands at (10, 250), leaving 10 units
    // on each side.
    Vec2 own = span + size;
    if (FitsWidth()) own.x = FittedWidth(context);
    if (FitsHeight()) own.y = MeasureContent(Object(), own.x, context).y;
    // A negative size larger than the span would turn the rectangle inside out.
    own = glm::max(own, Vec2{0});
    Vec2 at = low + span * Pivot() + offset;
    return Rect::FromSize(at - own * Pivot(), own);
}

void UiLayout::Describe(Schema<UiLayout>& schema) {
    schema.Field("direction", &UiLayout::direction)
        .Field("spacing", &UiLayout::spacing)
        .Field("padding", &UiLayout::padding)
        .Field("align", &UiLayout::align)
        .Field("crossAlign", &UiLayout::crossAlign)
        .Field("cellSize", &UiLayout::cellSize)
        .Field("columns", &UiLayout::columns);
}

// The size the container would need, padding included. maxWidth of 0 or less means the width is
// not known. The arithmetic has to agree with Place, or a fitted container would not match its
// contents.
Vec2 UiLayout::Measure(const SceneObject& self, float maxWidth, const LayoutContext& context) const {
    std::vector<UiRect*> children = LaidOutChildren(self);
    float innerWidth = maxWidth > 0 ? std::max(maxWidth - 2 * padding.x, 0.0f) : 0;
    if (direction == LayoutDirection::Grid) {
        size_t count = children.size();
        Vec2 cell = cellSize;
        for (UiRect* c : children) {
            // An axis of cellSize that is 0 or less takes the largest child's `size`; content
            // fitting plays no part in grids.
            if (cellSize.x <= 0) cell.x = std::max(cell.x, c->size.x);
            if (cellSize.y <= 0) cell.y = std::max(cell.y, c->size.y);
        }
        int columnCount = GridColumns(*this, innerWidth, cell.x, count);
        // Rounds up, so a partly filled last line counts: 7 children in 3 columns give (7 + 2) / 3
        // = 3 rows.
        int rows = count == 0 ? 0 : static_cast<int>((count + columnCount - 1) / columnCount);
        // With fewer children than columns, the empty columns add no width.
        int shownColumns = std::min<int>(columnCount, static_cast<int>(count));
        Vec2 grid{shownColumns * cell.x + std::max(shownColumns - 1, 0) * spacing.x,
                  rows * cell.y + std::max(rows - 1, 0) * spacing.y};
        return grid + 2.0f * padding;
    }
    bool row = direction == LayoutDirection::Row;
    bool stretch = crossAlign == Align::Stretch;
    float gap = row ? spacing.x : spacing.y;
    float main = 0, cross = 0;
    for (UiRect* c : children) {
        // Only a column with a known width can stretch here; a row's breadth is its height, which
        // is still being worked out.
        Vec2 s = ChildSize(*c, row, stretch && !row && innerWidth > 0, innerWidth, context);
        main += Main(s, row);
        cross = std::max(cross, Cross(s, row));
    }
    // The check matters: size() is unsigned, and 0 - 1 would wrap to a huge count.
    if (!children.empty()) main += gap * static_cast<float>(children.size() - 1);
    if (stretch && !row && innerWidth > 0) cross = std::max(cross, innerWidth);
    return Join(main, cross, row) + 2.0f * padding;
}

// Returns one rectangle per child, in the order of `children`.
std::vector<Rect> UiLayout::Place(const Rect& area, const std::vector<UiRect*>& children,
                                  const LayoutContext& context) const {
    std::vector<Rect> placed;
    placed.reserve(children.size());
    Rect inner = area.Inset(padding);
    // Padding larger than the area leaves an inner size of zero rather than a negative one.
    Vec2 innerSize = glm::max(inner.Size(), Vec2{0});
    if (direction == LayoutDirection::Grid) {
        Vec2 cell = cellSize;
        for (UiRect* c : children) {
            if (cellSize.x <= 0) cell.x = std::max(cell.x, c->size.x);
            if (cellSize.y <= 0) cell.y = std::max(cell.y, c->size.y);
        }
        int columnCount = GridColumns(*this, innerSize.x, cell.x, children.size());
        int shown = std::min<int>(columnCount, static_cast<int>(children.size()));
        float blockWidth = shown * cell.x + std::max(shown - 1, 0) * spacing.x;
        // The block of columns is aligned as a whole, so a short last line still begins at the
        // left column.
        float left = inner.min.x + (innerSize.x - blockWidth) * AlignFraction(align);
        for (size_t i = 0; i < children.size(); ++i) {
            int column = static_cast<int>(i) % columnCount, line = static_cast<int>(i) / columnCount;
            // Lines fill from the top. With the inner top at 300, cells 40 high and spacing 10,
            // the first line's bottom is 260 and the second's 210.
            Vec2 at{left + column * (cell.x + spacing.x),
                    inner.max.y - (line + 1) * cell.y - line * spacing.y};
            placed.push_back(Rect::FromSize(at, cell));
        }
        return placed;
    }
    bool row = direction == LayoutDirection::Row;
    bool stretch = crossAlign == Align::Stretch;
    float gap = row ? spacing.x : spacing.y;
    float breadth = Cross(innerSize, row);
    std::vector<Vec2> sizes;
    float used = 0, weights = 0;
    // First pass: each child's size before growing, and the sum of the grow weights, where a
    // negative weight counts as 0.
    for (UiRect* c : children) {
        sizes.push_back(ChildSize(*c, row, stretch, breadth, context));
        used += Main(sizes.back(), row);
        weights += std::max(c->grow, 0.0f);
    }
    if (!children.empty()) used += gap * static_cast<float>(children.size() - 1);
    float spare = Main(innerSize, row) - used;
    // Children grow into spare room but are not shrunk when it is lacking. In 300 units, children
    // of 50 and 100 with a gap of 10 leave 140; weights 1 and 3 add 35 and 105, giving 85 and 205.
    if (spare > 0 && weights > 0) {
        for (size_t i = 0; i < children.size(); ++i) {
            float share = spare * std::max(children[i]->grow, 0.0f) / weights;
            (row ? sizes[i].x : sizes[i].y) += share;
        }
        // Growth has used all the room, so `align` has nothing left to shift.
        spare = 0;
    }
    // When the children overflow, spare is negative; clamping it keeps the first child at the
    // start edge and lets the last ones run past the end.
    float pen = std::max(spare, 0.0f) * AlignFraction(align);
    float crossAt = AlignFraction(crossAlign == Align::Stretch ? Align::Start : crossAlign);
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 s = sizes[i];
        // Zero for a stretched child, whose cross size equals the breadth. It is negative for a
        // child broader than the container unless aligned to the start: centred, 120 in 100 gives
        // -10, so it overhangs both sides equally.
        float crossOffset = (breadth - Cross(s, row)) * crossAt;
        // The pen moves right in a row but down from the top in a column, hence the subtraction
        // from max.y.
        Vec2 at = row ? Vec2{inner.min.x + pen, inner.max.y - crossOffset - s.y}
                      : Vec2{inner.min.x + crossOffset, inner.max.y - pen - s.y};
        placed.push_back(Rect::FromSize(at, s));
        pen += Main(s, row) + gap;
    }
    return placed;
}

void UiCanvasGroup::Describe(Schema<UiCanvasGroup>& schema) {
    schema.Field("alpha", &UiCanvasGroup::alpha)
        .Field("interactable", &UiCanvasGroup::interactable)
        .Field("blocksPointer", &UiCanvasGroup::blocksPointer)
        .Operation("SetAlpha", &UiCanvasGroup::SetAlpha)
        .Operation("SetInteractable", &UiCanvasGroup::SetInteractable)
        .Operation("SetBlocksPointer", &UiCanvasGroup::SetBlocksPointer);
}

// Measure and MeasureContent both choose children here, in the object's child order. Inactive
// children, those without a UiRect and those with ignoreLayout set take up no room.
std::vector<UiRect*> LaidOutChildren(const SceneObject& object) {
    std::vector<UiRect*> children;
    for (SceneObject* child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        if (UiRect* r = child->GetComponent<UiRect>(); r && !r->ignoreLayout) children.push_back(r);
    }
    return children;
}

// Tries sources in turn: a UiLayout decides alone, then widgets that can measure themselves, then
// child rectangles, and last the object's own size.
Vec2 MeasureContent(const SceneObject& object, float maxWidth, const LayoutContext& context) {
    if (const UiLayout* layout = object.GetComponent<UiLayout>())
        return layout->Measure(object, maxWidth, context);
    bool found = false;
    Vec2 best{0};
    for (const auto& component : object.Components()) {
        if (const UiWidget* widget = detail::ComponentAs<UiWidget>(component.get())) {
            Vec2 size;
            // False means the widget has no size to offer, as a label does without fonts or a
            // theme. Widgets on one object share its rectangle, so the largest extent on each axis
            // is taken, not the sum.
            if (widget->Measure(context, maxWidth, size)) {
                best = glm::max(best, size);
                found = true;
            }
        }
    }
    if (found) return best;
    // Without a layout, children are taken as overlapping: their anchors and offsets are ignored
    // and the largest extent on each axis counts.
    for (UiRect* child : LaidOutChildren(object)) {
        Vec2 size = child->size;
        if (child->FitsWidth()) size.x = child->FittedWidth(context);
        if (child->FitsHeight()) size.y = MeasureContent(child->Object(), size.x, context).y;
        best = glm::max(best, size);
        found = true;
    }
    if (found) return best;
    // Nothing inside has a size, so fitting falls back to the set size, or to zero for an object
    // without a UiRect.
    const UiRect* own = object.GetComponent<UiRect>();
    return own ? glm::max(own->size, Vec2{0}) : Vec2{0};
}

}  // namespace engine::ui
