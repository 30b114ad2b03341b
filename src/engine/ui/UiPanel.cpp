/*
 * Paints a themed box over the widget's rectangle and holds the style check that labels also run
 * when created.
 */
#include "engine/ui/UiPanel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {

void UiPanel::Describe(Schema<UiPanel>& schema) {
    schema.Base<UiWidget>()
        .Field("style", &UiPanel::style)
        .Field("color", &UiPanel::color)
        .Operation("SetColor", &UiPanel::SetColor)
        .Operation("SetStyle", &UiPanel::SetStyle);
}

void UiPanel::OnCreate() {
    CheckStyle(*this, style);
}

void UiPanel::Paint(UiPainter& painter) const {
    const UiStyle& look = painter.GetTheme().Style(style);
    // A NaN in the first component means no override is set.
    painter.Box(painter.Area(), look, std::isnan(color.x) ? look.fill : color);
}

// Looks in the current theme, while Paint uses the painter's.
void CheckStyle(const Component& component, const std::string& style) {
    if (!Theme::Current().Has(style))
        log::Fault("{}: the theme has no style \"{}\"", component.DebugName(), style);
}

}  // namespace engine::ui
