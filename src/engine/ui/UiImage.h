#pragma once

#include "engine/ui/Theme.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiWidget.h"

namespace engine::ui {

inline EnumInfo DescribeEnum(FillMethod*) {
    return {"FillMethod", {{"none", 0}, {"horizontal", 1}, {"vertical", 2}, {"radial", 3}}};
}

/// A coloured rounded shape or a picture, shown in part by its fill amount (bars, timers). It stops
/// the pointer.
class UiImage : public UiWidget {
public:
    static void Describe(Schema<UiImage>& schema);
    void Paint(UiPainter& painter) const override;
    bool Opaque() const override { return true; }
    bool PaintsSolid() const override {
        return texture_ == 0 && radius <= 0 && softness <= 0 && color.w >= 1 &&
               (fill == FillMethod::None || fillAmount >= 1);
    }

    Color color{1};
    float radius = 0;
    /// Units over which the edge fades out, half inside the rectangle and half outside (hazes, glows).
    float softness = 0;
    FillMethod fill = FillMethod::None;
    /// 0..1 of the shape shown: from the left, from the bottom, or clockwise from the top.
    float fillAmount = 1;

    void SetFillAmount(float value);
    void SetColor(Color value) { color = value; }
    /// Shows a texture (e.g. a render target's colour, row 0 at the bottom) instead of the colour alone;
    /// 0 shows the colour.
    void SetTexture(unsigned texture) { texture_ = texture; }

private:
    unsigned texture_ = 0;
};

/// An icon glyph by name ("coin", "gear", "close"), as large as the smaller side of its rectangle.
class UiIcon : public UiWidget {
public:
    static void Describe(Schema<UiIcon>& schema);
    void OnCreate() override;
    bool Measure(const LayoutContext& context, float maxWidth, Vec2& size) const override;
    void Paint(UiPainter& painter) const override;

    std::string icon = "star";
    std::string style = "icon";
    /// Replaces the style's text colour when set.
    Color color{kUnset};

    /// An empty name shows no glyph; an unknown one is a fault.
    void SetIcon(const std::string& name);
    void SetColor(Color value) { color = value; }
};

}  // namespace engine::ui
