#pragma once
// Lays UTF-8 text out in lines: colour tags, inline icons, wrapping at spaces (a word longer than the
// line is cut), and hard breaks at "\n". Everything is in pixels at the size the text is drawn.
//
// Mark-up: <color=#RRGGBB>…</color> (also #RRGGBBAA or a theme colour name) and <icon=NAME>. A tag
// that is not understood is shown as written; literal text shows every character as typed.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct Fonts;

/// Inline icons are drawn this much larger than the text around them, to match its capitals.
inline constexpr float kInlineIconScale = 1.2f;
/// The pixel size of an inline icon in text of `pixelSize`.
inline int InlineIconSize(int pixelSize) {
    return static_cast<int>(static_cast<float>(pixelSize) * kInlineIconScale + 0.5f);
}

struct LaidGlyph {
    uint32_t codepoint = 0;
    int font = 0;  ///< 0 the text face, 1 the icon face.
    int line = 0;
    float x = 0;  ///< Pen position from the start of its line.
    float advance = 0;
    int source = 0;        ///< Index of the codepoint in the text (for carets), -1 for an icon tag.
    bool colored = false;  ///< A colour tag set `color`; otherwise the drawer's colour is used.
    Color color{1};
};

struct LaidLine {
    size_t first = 0, count = 0;  ///< Glyph range.
    float width = 0;              ///< Without trailing spaces.
};

struct TextOptions {
    int pixelSize = 16;
    /// Lines wrap to this width in pixels; 0 or less: only hard breaks.
    float maxWidth = 0;
    bool markup = true;
    /// Baseline-to-baseline distance as a multiple of the face's line height.
    float lineSpacing = 1;
    /// Resolves colour names in tags; may be empty.
    std::function<bool(std::string_view name, Color& out)> namedColor;
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    Vec2 size{0};  ///< Widest line by the number of lines times the line height.
    float lineHeight = 0;
    float ascender = 0;
    int pixelSize = 0;
    int codepoints = 0;  ///< Codepoints in the source text.

    /// The pen position at codepoint index `index` of a text laid out literally (for a caret).
    Vec2 CaretAt(int index) const;
};

TextLayout LayOutText(const Fonts& fonts, std::string_view utf8, const TextOptions& options);

/// Codepoints in UTF-8 text (bytes that start a sequence).
int CountCodepoints(std::string_view utf8);
/// The first `count` codepoints of the text.
std::string FirstCodepoints(std::string_view utf8, int count);
/// Byte offset of codepoint index `index` (the length when past the end).
size_t ByteOffsetOf(std::string_view utf8, int index);

}  // namespace engine::ui
