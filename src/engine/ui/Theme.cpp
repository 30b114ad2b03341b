/*
 * Styles are written with gaps, marked by NaN, and Resolve fills them once so that lookups only
 * have to compare names. Loading a theme runs Resolve, which builds the fallback style first and
 * then a completed copy of each style from its chain of bases. Find and Style read those copies,
 * so a later change to `styles` has no effect on them until Resolve runs again.
 */
#include "engine/ui/Theme.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {

bool Unset(float v) {
    // NaN is unequal even to itself, so comparing with kUnset would never match.
    return std::isnan(v);
}

template <typename V>
void Take(V& value, const V& from) {
    // The first component stands for the whole vector: a colour or size is taken entire or not at
    // all.
    if (Unset(value[0])) value = from;
}

void Take(float& value, float from) {
    if (Unset(value)) value = from;
}

}  // namespace

void NamedColor::Describe(Schema<NamedColor>& schema) {
    schema.Field("name", &NamedColor::name).Field("color", &NamedColor::color);
}

void UiStyle::Describe(Schema<UiStyle>& schema) {
    schema.Field("name", &UiStyle::name)
        .Field("base", &UiStyle::base)
        .Field("fill", &UiStyle::fill)
        .Field("fillHover", &UiStyle::fillHover)
        .Field("fillPressed", &UiStyle::fillPressed)
        .Field("fillDisabled", &UiStyle::fillDisabled)
        .Field("text", &UiStyle::text)
        .Field("textDisabled", &UiStyle::textDisabled)
        .Field("accent", &UiStyle::accent)
        .Field("border", &UiStyle::border)
        .Field("borderWidth", &UiStyle::borderWidth)
        .Field("radius", &UiStyle::radius)
        .Field("shadow", &UiStyle::shadow)
        .Field("shadowOffset", &UiStyle::shadowOffset)
        .Field("shadowBlur", &UiStyle::shadowBlur)
        .Field("lip", &UiStyle::lip)
        .Field("lipHeight", &UiStyle::lipHeight)
        .Field("fontSize", &UiStyle::fontSize)
        .Field("padding", &UiStyle::padding)
        .Field("pressScale", &UiStyle::pressScale)
        .Field("hoverScale", &UiStyle::hoverScale);
}

// Only gaps are filled, so the first source to offer a value wins and callers must go from the
// nearest base to the farthest. Name and base stay the style's own. A new look field needs a line
// here, in Describe and in PlainStyle, or it can stay NaN after resolving.
void UiStyle::Inherit(const UiStyle& from) {
    Take(fill, from.fill);
    Take(fillHover, from.fillHover);
    Take(fillPressed, from.fillPressed);
    Take(fillDisabled, from.fillDisabled);
    Take(text, from.text);
    Take(textDisabled, from.textDisabled);
    Take(accent, from.accent);
    Take(border, from.border);
    Take(borderWidth, from.borderWidth);
    Take(radius, from.radius);
    Take(shadow, from.shadow);
    Take(shadowOffset, from.shadowOffset);
    Take(shadowBlur, from.shadowBlur);
    Take(lip, from.lip);
    Take(lipHeight, from.lipHeight);
    Take(fontSize, from.fontSize);
    Take(padding, from.padding);
    Take(pressScale, from.pressScale);
    Take(hoverScale, from.hoverScale);
}

// This ends every chain of inheritance, so each look value must be set. Scales of 1 mean no change
// of size on hover or press.
UiStyle PlainStyle() {
    UiStyle s;
    s.name = "default";
    s.fill = {0.95f, 0.93f, 0.88f, 1};
    s.fillHover = s.fill;
    s.fillPressed = {0.85f, 0.82f, 0.76f, 1};
    s.fillDisabled = {0.7f, 0.7f, 0.7f, 1};
    s.text = {0.2f, 0.1f, 0.05f, 1};
    s.textDisabled = {0.4f, 0.4f, 0.4f, 1};
    s.accent = {0.2f, 0.45f, 0.15f, 1};
    s.border = {0, 0, 0, 0};
    s.borderWidth = 0;
    s.radius = 8;
    s.shadow = {0, 0, 0, 0};
    s.shadowOffset = {0, 0};
    s.shadowBlur = 0;
    s.lip = {0, 0, 0, 0};
    s.lipHeight = 0;
    s.fontSize = 32;
    s.padding = {16, 12};
    s.pressScale = 1;
    s.hoverScale = 1;
    return s;
}

void Theme::Describe(Schema<Theme>& schema) {
    schema.Field("colors", &Theme::colors)
        .Field("styles", &Theme::styles)
        .Field("transitionSeconds", &Theme::transitionSeconds);
}

const Theme& Theme::Current() {
    // The loaded theme is looked up on each call, so one that arrives later replaces the plain
    // look.
    if (const Theme* loaded = Assets::Get().Find<Theme>("ui/theme")) return *loaded;
    static Theme plain = [] {
        Theme t;
        // OnLoaded is not called for this hand-made theme, and without Resolve its fallback would
        // be all NaN.
        t.Resolve();
        return t;
    }();
    return plain;
}

void Theme::OnLoaded() {
    Resolve();
}

void Theme::Resolve() {
    // The fallback must be complete before the loop over all styles below, which finishes each one
    // with it.
    fallback_ = PlainStyle();
    for (const UiStyle& s : styles)
        if (s.name == "default") {
            UiStyle own = s;
            own.Inherit(fallback_);
            fallback_ = own;
        }
    resolved_.clear();
    for (const UiStyle& s : styles) {
        // Works on a copy because the entries in `styles` must keep their gaps: other styles walk
        // through them as bases. If "small" sets fontSize 20 and its base has fontSize 28 and
        // radius 12, the result is 20 and 12.
        UiStyle style = s;
        // Starting with the style's own name also catches a style that is its own base.
        std::vector<std::string> seen{s.name};
        for (std::string base = s.base; !base.empty();) {
            auto it =
                std::find_if(styles.begin(), styles.end(), [&](const UiStyle& o) { return o.name == base; });
            if (it == styles.end() || std::find(seen.begin(), seen.end(), base) != seen.end()) {
                log::Fault(
                    "{}: style \"{}\" has base \"{}\", which is not a style of the theme or leads back to it",
                    Path(), s.name, base);
                // Values gathered so far are kept, and the fallback supplies the rest.
                break;
            }
            seen.push_back(base);
            style.Inherit(*it);
            base = it->base;
        }
        style.Inherit(fallback_);
        resolved_.push_back(style);
    }
}

// The pointer leads into resolved_ or to fallback_, so it must not be kept across another Resolve.
// "default" is found even when the theme does not define it.
const UiStyle* Theme::Find(std::string_view name) const {
    for (const UiStyle& s : resolved_)
        if (s.name == name) return &s;
    return name == "default" ? &fallback_ : nullptr;
}

const UiStyle& Theme::Style(std::string_view name) const {
    const UiStyle* found = Find(name);
    return found ? *found : fallback_;
}

// The first entry with the name wins; `out` is left untouched when there is none.
bool Theme::ColorNamed(std::string_view name, Color& out) const {
    for (const NamedColor& c : colors)
        if (c.name == name) {
            out = c.color;
            return true;
        }
    return false;
}

}  // namespace engine::ui
