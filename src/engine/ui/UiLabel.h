#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiWidget.h"

namespace engine::ui {

enum class TextAlign { Left, Center, Right };
inline EnumInfo DescribeEnum(TextAlign*) {
    return {"TextAlign", {{"left", 0}, {"center", 1}, {"right", 2}}};
}

enum class VerticalAlign { Top, Middle, Bottom };
inline EnumInfo DescribeEnum(VerticalAlign*) {
    return {"VerticalAlign", {{"top", 0}, {"middle", 1}, {"bottom", 2}}};
}

/// Text in a theme style: UTF-8, wrapped to the rectangle's width, with colour tags and inline icons
/// unless `literal` (a player's name is always shown as typed). With `localized` set, the text follows
/// the string table in the selected language.
class UiLabel : public UiWidget {
public:
    static void Describe(Schema<UiLabel>& schema);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Measure(const LayoutContext& context, float maxWidth, Vec2& size) const override;
    void Paint(UiPainter& painter) const override;

    std::string text;
    /// Replaces `text` while the label is shown, in the selected language.
    text::LocalizedString localized;
    std::string style = "body";
    /// Replace the style's colour and size when set.
    Color color{kUnset};
    float fontSize = kUnset;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Shows mark-up as typed.
    bool literal = false;
    /// Makes the text smaller (down to half) when it would not fit the rectangle.
    bool shrink = false;
    float lineSpacing = 1;

    void SetText(const std::string& value) { text = value; }
    const std::string& Text() const { return text; }
    void SetColor(Color value) { color = value; }

    /// The lines as last laid out for drawing, in pixels.
    const TextLayout& LastLayout() const { return cache_.layout; }
    /// The layout at `pixelSize` for a width of `maxWidth` pixels (0: unwrapped).
    const TextLayout& LayOut(const Fonts& fonts, const Theme& theme, int pixelSize, float maxWidth) const;

private:
    float Size(const Theme& theme) const;

    struct Cache {
        std::string text;
        int pixelSize = 0;
        float maxWidth = -1;
        bool markup = true;
        float lineSpacing = 1;
        TextLayout layout;
    };
    mutable Cache cache_;
    Subscription binding_;
};

}  // namespace engine::ui
