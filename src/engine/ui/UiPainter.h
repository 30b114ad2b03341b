#pragma once
// What widgets draw with: shapes, styled boxes, text, icons and pictures in canvas units, carried to
// pixels by the element's transform and faded by its alpha. Text is rasterised at the pixel size it
// is drawn at (the canvas's scale), so it is crisp in every window.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

class GlyphAtlas;
class Theme;
struct Fonts;
struct UiStyle;

class UiPainter {
public:
    UiPainter(UiRenderer& renderer, GlyphAtlas& atlas, const Fonts& fonts, const Theme& theme)
        : renderer_(renderer), atlas_(atlas), fonts_(fonts), theme_(theme) {}

    /// The element about to draw: its rectangle in units, units → pixels, its alpha, the canvas scale.
    void SetElement(const Rect& area, const Xform& xform, float alpha, float canvasScale);

    const Rect& Area() const { return area_; }
    /// Units → pixels for this element.
    const Xform& Transform() const { return xform_; }
    const Theme& GetTheme() const { return theme_; }
    const Fonts& GetFonts() const { return fonts_; }
    /// Pixels for `units` at the canvas scale (the size text is rasterised at).
    int PixelSize(float units) const;
    float CanvasScale() const { return canvasScale_; }

    void Shape(const Rect& units, Color color, float radius, float softness = 0,
               FillMethod fill = FillMethod::None, float fillAmount = 1);
    /// A box in the style's look: soft shadow, lip, `fill`, border.
    void Box(const Rect& units, const UiStyle& style, Color fill);
    /// Text laid out at PixelSize(fontSize), placed in `units` at `align` (0..1 across each side;
    /// x 0 left, y 1 top); lines are each aligned across.
    void Text(const TextLayout& text, const Rect& units, Vec2 align, Color color);
    /// Lays text out for drawing in this element: `maxWidth` in units (0: no wrapping).
    TextLayout LayOut(std::string_view text, float fontSize, float maxWidth, bool markup) const;
    /// An icon glyph centred in `units`, as large as the smaller side.
    void Icon(uint32_t codepoint, const Rect& units, Color color);
    void Picture(unsigned texture, const Rect& units, Color color, float radius);
    /// Cuts later drawing to `units` (in this element's transform) until Unclip.
    void Clip(const Rect& units);
    void Unclip();

    UiRenderer& Renderer() { return renderer_; }

private:
    Color Faded(Color c) const { return {c.x, c.y, c.z, c.w * alpha_}; }

    UiRenderer& renderer_;
    GlyphAtlas& atlas_;
    const Fonts& fonts_;
    const Theme& theme_;
    Rect area_;
    Xform xform_;
    float alpha_ = 1;
    float canvasScale_ = 1;
    bool hadClip_ = false;
    Rect outerClip_;
};

}  // namespace engine::ui
