#pragma once
// The interface's look, one data asset (content/ui/theme.json): named colours for mark-up and styles
// that widgets take by name. A style names a `base`; whatever it leaves out comes from the base, then
// from the style "default", then from the engine's own plain look.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Asset.h"

namespace engine::ui {

inline constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

struct NamedColor {
    static void Describe(Schema<NamedColor>& schema);
    std::string name;
    Color color{1};
};

/// One look. Sizes are in canvas units (the canvas's reference size), times in seconds.
struct UiStyle {
    static void Describe(Schema<UiStyle>& schema);

    std::string name;
    std::string base;
    Color fill{kUnset};  ///< Background.
    Color fillHover{kUnset};
    Color fillPressed{kUnset};
    Color fillDisabled{kUnset};
    Color text{kUnset};  ///< Text and icons.
    Color textDisabled{kUnset};
    Color accent{kUnset};  ///< Slider fill, a toggle that is on, the caret, focus.
    Color border{kUnset};
    float borderWidth = kUnset;
    float radius = kUnset;  ///< Corner radius.
    Color shadow{kUnset};   ///< Soft shadow under the shape.
    Vec2 shadowOffset{kUnset};
    float shadowBlur = kUnset;
    Color lip{kUnset};  ///< Hard darker edge below the shape: the chunky look of buttons.
    float lipHeight = kUnset;
    float fontSize = kUnset;
    Vec2 padding{kUnset};       ///< Space between a widget's edge and its content.
    float pressScale = kUnset;  ///< Size while pressed.
    float hoverScale = kUnset;  ///< Size under the mouse.

    /// Takes every value this style leaves unset from `from`.
    void Inherit(const UiStyle& from);
};

class Theme : public DataAsset {
public:
    static void Describe(Schema<Theme>& schema);
    void OnLoaded() override;

    /// The loaded "ui/theme", or the engine's plain look when there is none.
    static const Theme& Current();

    /// The resolved style; nullptr when the theme has no such style.
    const UiStyle* Find(std::string_view name) const;
    /// The resolved style, or "default" when there is no such style.
    const UiStyle& Style(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    /// A named colour of the theme (for colour tags).
    bool ColorNamed(std::string_view name, Color& out) const;

    std::vector<NamedColor> colors;
    std::vector<UiStyle> styles;
    /// Seconds a widget takes to change between its looks (hover, press, on and off).
    float transitionSeconds = 0.08f;

private:
    void Resolve();
    std::vector<UiStyle> resolved_;
    UiStyle fallback_;
};

/// The engine's plain look, every value set: what a theme leaves out.
UiStyle PlainStyle();

}  // namespace engine::ui
