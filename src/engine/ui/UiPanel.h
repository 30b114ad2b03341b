#pragma once

#include <string>

#include "engine/ui/Theme.h"
#include "engine/ui/UiWidget.h"

namespace engine::ui {

/// A rounded card in a theme style: soft shadow, fill and border. It stops the pointer.
class UiPanel : public UiWidget {
public:
    static void Describe(Schema<UiPanel>& schema);
    void OnCreate() override;
    void Paint(UiPainter& painter) const override;
    bool Opaque() const override { return true; }

    std::string style = "card";
    /// Replaces the style's fill when set.
    Color color{kUnset};

    void SetColor(Color value) { color = value; }
    void SetStyle(const std::string& value) { style = value; }
};

/// Reports a style the theme does not have, naming the component.
void CheckStyle(const Component& component, const std::string& style);

}  // namespace engine::ui
