/*
 * Both widgets keep plain values and turn them into painter calls in Paint. The image chooses
 * between a texture and a filled shape, while the icon looks its glyph up by name each time it is
 * painted.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Icons.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiPanel.h"

namespace engine::ui {

void UiImage::Describe(Schema<UiImage>& schema) {
    schema.Base<UiWidget>()
        .Field("color", &UiImage::color)
        .Field("radius", &UiImage::radius)
        .Field("softness", &UiImage::softness)
        .Field("fill", &UiImage::fill)
        .Field("fillAmount", &UiImage::fillAmount)
        .Operation("SetFillAmount", &UiImage::SetFillAmount)
        .Operation("SetColor", &UiImage::SetColor);
}

void UiImage::SetFillAmount(float value) {
    fillAmount = std::clamp(value, 0.0f, 1.0f);
}

void UiImage::Paint(UiPainter& painter) const {
    // Texture 0 means none; any other takes the place of the shape and is given the same colour
    // and radius.
    if (texture_ != 0) {
        painter.Picture(texture_, painter.Area(), color, radius);
        return;
    }
    // The fields are public and can be filled from data without passing SetFillAmount, so the
    // limits are applied again: a fillAmount of 1.3 paints as 1.
    painter.Shape(painter.Area(), color, radius, std::max(softness, 0.0f), fill,
                  std::clamp(fillAmount, 0.0f, 1.0f));
}

void UiIcon::Describe(Schema<UiIcon>& schema) {
    schema.Base<UiWidget>()
        .Field("icon", &UiIcon::icon)
        .Field("style", &UiIcon::style)
        .Field("color", &UiIcon::color)
        .Operation("SetIcon", &UiIcon::SetIcon)
        .Operation("SetColor", &UiIcon::SetColor);
}

void UiIcon::OnCreate() {
    CheckStyle(*this, style);
    // Runs the name set in data through the same check as later changes. The argument is the
    // member itself, which string assignment allows.
    SetIcon(icon);
}

void UiIcon::SetIcon(const std::string& name) {
    icon = name;
    // The name is stored even when unknown; Paint then gets codepoint 0 and draws nothing.
    if (!name.empty() && IconCodepoint(name) == 0) {
        std::string known;
        for (const std::string& n : IconNames()) known += (known.empty() ? "" : ", ") + n;
        log::Fault("{}: no icon \"{}\" (the icons: {})", DebugName(), name, known);
    }
}

bool UiIcon::Measure(const LayoutContext& context, float, Vec2& size) const {
    // The icon asks for a square with the style's font size as its side. Without a theme it uses
    // 32, the plain style's size.
    float em = context.theme ? context.theme->Style(style).fontSize : 32;
    size = Vec2{em};
    return true;
}

void UiIcon::Paint(UiPainter& painter) const {
    const UiStyle& look = painter.GetTheme().Style(style);
    // A NaN in x marks the colour as unset, and the style's text colour is used.
    if (uint32_t codepoint = IconCodepoint(icon))
        painter.Icon(codepoint, painter.Area(), std::isnan(color.x) ? look.text : color);
}

}  // namespace engine::ui
