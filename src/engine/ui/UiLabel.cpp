/*
 * Draws themed text and reports how large it is. Measure works in canvas units for the layout
 * pass, and Paint works in pixels, yet both go through LayOut and so share one cached layout.
 * Enabling the label starts a binding that writes the localized string into `text`, and disabling
 * drops it.
 */
#include "engine/ui/UiLabel.h"

#include <cmath>

#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPanel.h"

namespace engine::ui {

void UiLabel::Describe(Schema<UiLabel>& schema) {
    schema.Base<UiWidget>()
        .Field("text", &UiLabel::text)
        .Field("localized", &UiLabel::localized)
        .Field("style", &UiLabel::style)
        .Field("color", &UiLabel::color)
        .Field("fontSize", &UiLabel::fontSize)
        .Field("align", &UiLabel::align)
        .Field("verticalAlign", &UiLabel::verticalAlign)
        .Field("wrap", &UiLabel::wrap)
        .Field("literal", &UiLabel::literal)
        .Field("shrink", &UiLabel::shrink)
        .Field("lineSpacing", &UiLabel::lineSpacing)
        .Operation("SetText", &UiLabel::SetText)
        .Operation("SetColor", &UiLabel::SetColor);
}

void UiLabel::OnCreate() {
    CheckStyle(*this, style);
}

void UiLabel::OnEnable() {
    // The callback captures this, so binding_ is kept as a member and reset in OnDisable.
    if (!localized.IsEmpty())
        binding_ = text::BindText(localized, [this](const std::string& shown) { text = shown; });
}

void UiLabel::OnDisable() {
    binding_.Reset();
}

float UiLabel::Size(const Theme& theme) const {
    // NaN marks an unset size, hence isnan: NaN compares unequal even to itself.
    return std::isnan(fontSize) ? theme.Style(style).fontSize : fontSize;
}

const TextLayout& UiLabel::LayOut(const Fonts& fonts, const Theme& theme, int pixelSize,
                                  float maxWidth) const {
    bool markup = !literal;
    // A change in any of these inputs forces a new layout. The returned reference points into
    // cache_, so the next call with other inputs overwrites what it refers to.
    if (cache_.text == text && cache_.pixelSize == pixelSize && cache_.maxWidth == maxWidth &&
        cache_.markup == markup && cache_.lineSpacing == lineSpacing)
        return cache_.layout;
    TextOptions options;
    options.pixelSize = pixelSize;
    options.maxWidth = maxWidth;
    options.markup = markup;
    options.lineSpacing = lineSpacing;
    options.namedColor = [&theme](std::string_view name, Color& out) { return theme.ColorNamed(name, out); };
    cache_ = {text, pixelSize, maxWidth, markup, lineSpacing, LayOutText(fonts, text, options)};
    return cache_.layout;
}

bool UiLabel::Measure(const LayoutContext& context, float maxWidth, Vec2& size) const {
    if (!context.fonts || !context.theme) return false;
    // Rounds as UiPainter::PixelSize does, so text is measured at the size it is drawn: 15 units
    // at scale 1.5 give 23 pixels.
    int pixelSize = std::max(1, static_cast<int>(std::lround(Size(*context.theme) * context.scale)));
    float width = wrap && maxWidth > 0 ? std::floor(maxWidth * context.scale) : 0;
    // The layout is in pixels; dividing by the scale returns it to canvas units.
    size = LayOut(*context.fonts, *context.theme, pixelSize, width).size / context.scale;
    return true;
}

void UiLabel::Paint(UiPainter& painter) const {
    const Theme& theme = painter.GetTheme();
    const Rect& area = painter.Area();
    float scale = painter.CanvasScale();
    float width = wrap ? std::floor(area.Size().x * scale) : 0;
    int pixelSize = painter.PixelSize(Size(theme));
    const TextLayout* layout = &LayOut(painter.GetFonts(), theme, pixelSize, width);
    if (shrink) {
        // Half a pixel of slack keeps rounding in the unit conversion from shrinking text that
        // fits.
        Vec2 room = area.Size() * scale + 0.5f;
        // Tries one pixel less each time, from 19 down to 10 for a size of 20, and keeps the last
        // attempt even if it still overflows.
        for (int smaller = pixelSize - 1;
             smaller >= pixelSize / 2 && (layout->size.x > room.x || layout->size.y > room.y); --smaller)
            layout = &LayOut(painter.GetFonts(), theme, smaller, width);
    }
    // Fractions of the free space, with y growing upwards, so Top is 1.
    Vec2 at{align == TextAlign::Left     ? 0.0f
            : align == TextAlign::Center ? 0.5f
                                         : 1.0f,
            verticalAlign == VerticalAlign::Top      ? 1.0f
            : verticalAlign == VerticalAlign::Middle ? 0.5f
                                                     : 0.0f};
    const UiStyle& look = theme.Style(style);
    painter.Text(*layout, area, at, std::isnan(color.x) ? look.text : color);
}

}  // namespace engine::ui
