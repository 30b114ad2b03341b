/*
 * Turns drawing requests in canvas units into pixel quads for the renderer. SetElement must come
 * before an element's drawing, because the other calls read the transform, alpha and canvas scale
 * it stores. Text and icons are rasterised at the canvas scale, and whatever scale the element
 * adds stretches the finished glyphs.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Theme.h"

namespace engine::ui {

void UiPainter::SetElement(const Rect& area, const Xform& xform, float alpha, float canvasScale) {
    area_ = area;
    xform_ = xform;
    alpha_ = alpha;
    canvasScale_ = canvasScale;
}

int UiPainter::PixelSize(float units) const {
    // At least one pixel, so tiny sizes still give a usable font size: 0.3 units at scale 1 round
    // to 0 and become 1.
    return std::max(1, static_cast<int>(std::lround(units * canvasScale_)));
}

void UiPainter::Shape(const Rect& units, Color color, float radius, float softness, FillMethod fill,
                      float fillAmount) {
    // Lengths without a direction, such as radius and softness, take the x scale alone.
    float k = xform_.scale.x;
    ShapeQuad shape;
    shape.rect = xform_.Apply(units);
    shape.color = Faded(color);
    shape.radius = radius * k;
    shape.softness = softness * k;
    shape.fill = fill;
    shape.fillAmount = fillAmount;
    renderer_.Shape(shape);
}

// Paints back to front: shadow, lip, then the face over both.
void UiPainter::Box(const Rect& units, const UiStyle& style, Color fill) {
    float k = xform_.scale.x;
    // With neither blur nor offset the shadow would lie exactly under the face, so it is skipped.
    if (style.shadow.w > 0 && (style.shadowBlur > 0 || style.shadowOffset != Vec2{0})) {
        ShapeQuad shadow;
        shadow.rect = xform_.Apply(units.Moved(style.shadowOffset));
        shadow.color = Faded(style.shadow);
        shadow.radius = (style.radius + style.shadowBlur * 0.25f) * k;
        shadow.softness = style.shadowBlur * 0.5f * k;
        // An opaque face hides the shadow beneath its middle, away from its rounded corners.
        if (fill.w * alpha_ >= 1.0f) {
            // The inset is the corner radius plus one unit: radius 12 on a 100 by 60 box marks the
            // middle 74 by 34 as hidden.
            float corner = std::min(style.radius, std::min(units.Size().x, units.Size().y) * 0.5f);
            shadow.hidden = xform_.Apply(units.Inset(Vec2{corner + 1}));
        }
        renderer_.Shape(shadow);
    }
    // y grows upwards, so the negative move lets the lip show below the face. Shape applies the
    // element's alpha itself, so the colour goes in unfaded.
    if (style.lip.w > 0 && style.lipHeight > 0)
        Shape(units.Moved({0, -style.lipHeight}), style.lip, style.radius);
    ShapeQuad face;
    face.rect = xform_.Apply(units);
    face.color = Faded(fill);
    face.radius = style.radius * k;
    if (style.border.w > 0 && style.borderWidth > 0) {
        face.border = style.borderWidth * k;
        face.borderColor = Faded(style.border);
    }
    renderer_.Shape(face);
}

TextLayout UiPainter::LayOut(std::string_view text, float fontSize, float maxWidth, bool markup) const {
    TextOptions options;
    options.pixelSize = PixelSize(fontSize);
    options.maxWidth = maxWidth > 0 ? maxWidth * canvasScale_ : 0;
    options.markup = markup;
    // Copying the pointer into the lambda spares it from capturing the painter.
    const Theme* theme = &theme_;
    options.namedColor = [theme](std::string_view name, Color& out) { return theme->ColorNamed(name, out); };
    return LayOutText(fonts_, text, options);
}

void UiPainter::Text(const TextLayout& text, const Rect& units, Vec2 align, Color color) {
    Rect box = xform_.Apply(units);
    // The element's own scale on top of the canvas's (a pop-in): glyphs are stretched, not re-rasterised.
    float k = xform_.scale.x / canvasScale_;
    // At the canvas's own scale glyphs land on whole pixels and stay sharp. While the element is
    // scaled they keep fractional positions, so they move smoothly.
    bool snap = std::abs(k - 1) < 1e-4f;
    Vec2 block = text.size * k;
    // The top edge of the text block. With the box bottom at 100, height 40, a block of 20 and
    // align.y 0.5, it is 100 + 20 + 10 = 130, leaving 10 pixels above and below.
    float top = box.min.y + block.y + (box.Size().y - block.y) * align.y;
    const Font& textFace = fonts_.text;
    LineMetrics metrics = textFace.Lines(text.pixelSize);
    // Splits the line's spare height evenly above and below: a line height of 30 with ascender 18
    // and descender 6 gives 3.
    float lead = (text.lineHeight - metrics.ascender - metrics.descender) * 0.5f;
    // Must iterate by reference: the line's index is worked out from its address within the array.
    for (const LaidLine& line : text.lines) {
        float left = box.min.x + (box.Size().x - line.width * k) * align.x;
        float baseline =
            top -
            (lead + metrics.ascender + static_cast<float>(&line - text.lines.data()) * text.lineHeight) * k;
        if (snap) {
            left = std::round(left);
            baseline = std::round(baseline);
        }
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            const LaidGlyph& g = text.glyphs[i];
            // A space has nothing to draw, and later glyphs carry their own x.
            if (g.codepoint == U' ') continue;
            const Font& face = g.font == 0 ? fonts_.text : fonts_.icons;
            int size = g.font == 0 ? text.pixelSize : InlineIconSize(text.pixelSize);
            const AtlasGlyph& a = atlas_.Get(face, g.font, g.codepoint, size);
            if (a.size.x == 0) continue;
            // Centres an inline icon on half the ascender. With ascender 20, bearing 14 and height
            // 16, the icon's middle is 6 above the baseline, so it is lifted by 4.
            float lift =
                g.font == 1 ? std::round(metrics.ascender * 0.5f - (a.bearing.y - a.size.y * 0.5f)) : 0;
            Vec2 pen{left + (snap ? std::round(g.x) : g.x * k), baseline + lift * k};
            Vec2 corner = pen + Vec2{a.bearing.x, a.bearing.y - a.size.y} * k;
            Rect pixels = Rect::FromSize(corner, Vec2(a.size) * k);
            // The y values are swapped because atlas rows run downwards while the screen's y runs
            // upwards.
            Rect texels{{static_cast<float>(a.position.x), static_cast<float>(a.position.y + a.size.y)},
                        {static_cast<float>(a.position.x + a.size.x), static_cast<float>(a.position.y)}};
            // A glyph with its own colour keeps it and takes only the alpha of the requested
            // colour, so it fades with the rest of the text.
            renderer_.Glyph(pixels, texels,
                            Faded(g.colored ? Color{Vec3(g.color), g.color.w * color.w} : color));
        }
    }
}

void UiPainter::Icon(uint32_t codepoint, const Rect& units, Color color) {
    Rect box = xform_.Apply(units);
    float k = xform_.scale.x / canvasScale_;
    float em = std::min(units.Size().x, units.Size().y);
    // Rasterised for the canvas scale; k then stretches the bitmap by the element's own scale, as
    // in Text.
    int pixelSize = PixelSize(em);
    const AtlasGlyph& a = atlas_.Get(fonts_.icons, 1, codepoint, pixelSize);
    if (a.size.x == 0) return;
    Vec2 size = Vec2(a.size) * k;
    Vec2 corner = box.Center() - size * 0.5f;
    if (std::abs(k - 1) < 1e-4f) corner = glm::round(corner);
    Rect texels{{static_cast<float>(a.position.x), static_cast<float>(a.position.y + a.size.y)},
                {static_cast<float>(a.position.x + a.size.x), static_cast<float>(a.position.y)}};
    renderer_.Glyph(Rect::FromSize(corner, size), texels, Faded(color));
}

void UiPainter::Picture(unsigned texture, const Rect& units, Color color, float radius) {
    renderer_.Picture(texture, xform_.Apply(units), Faded(color), radius * xform_.scale.x);
}

void UiPainter::Clip(const Rect& units) {
    // One outer clip is remembered, so each Clip needs its Unclip before the painter clips again.
    hadClip_ = renderer_.Clipped();
    outerClip_ = renderer_.ClipArea();
    Rect pixels = xform_.Apply(units);
    // Intersecting with the clip already in force means an inner clip can narrow the visible area
    // but not widen it.
    renderer_.Clip(hadClip_ ? pixels.Intersect(outerClip_) : pixels);
}

void UiPainter::Unclip() {
    if (hadClip_)
        renderer_.Clip(outerClip_);
    else
        renderer_.Unclip();
}

}  // namespace engine::ui
