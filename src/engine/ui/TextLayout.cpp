/*
 * Text passes through three steps: Decode turns UTF-8 into codepoints, Read turns those into
 * pieces with font and colour settled, and LineBuilder gives each piece a line and a pen position.
 * The builder writes straight into the TextLayout that LayOutText returns, and LayOutText derives
 * the total size once the last line is finished. The caret and byte-offset helpers share no state
 * with this path; they tie codepoint indexes to glyph positions or bytes.
 */
#include "engine/ui/TextLayout.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/Icons.h"

namespace engine::ui {

namespace {

/// One codepoint to place, after mark-up has been read.
struct Piece {
    uint32_t codepoint;
    int font;
    int source;
    bool colored;
    Color color;
};

std::u32string Decode(std::string_view utf8) {
    // Malformed sequences are replaced first because the unchecked conversion below does no
    // validation of its own.
    std::string valid = utf8::replace_invalid(std::string(utf8));
    std::u32string out;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    utf8::unchecked::utf32to8(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

/// Reads a tag starting at text[at] == '<'; returns its length, or 0 when it is not a tag we know.
size_t ReadTag(std::u32string_view text, size_t at, const TextOptions& options, std::vector<Color>& colors,
               uint32_t& icon) {
    // The search runs to the next '>' anywhere in the rest of the text. For "<icon=coin>" at 0,
    // close is 10, the tag is the 9 characters between the brackets and length is 11.
    size_t close = text.find(U'>', at);
    if (close == std::u32string_view::npos) return 0;
    std::string tag = Encode(text.substr(at + 1, close - at - 1));
    size_t length = close - at + 1;
    if (tag == "/color") {
        // With no colour open, "</color>" counts as unknown and is shown as typed.
        if (colors.empty()) return 0;
        colors.pop_back();
        return length;
    }
    if (tag.rfind("color=", 0) == 0) {
        std::string value = tag.substr(6);
        Color c;
        // Hex is tried before theme names. The std::function is tested first because calling an
        // empty one throws.
        if (ParseHexColor(value.c_str(), c) || (options.namedColor && options.namedColor(value, c))) {
            colors.push_back(c);
            return length;
        }
        return 0;
    }
    if (tag.rfind("icon=", 0) == 0) {
        icon = IconCodepoint(tag.substr(5));
        return icon != 0 ? length : 0;
    }
    return 0;
}

// Colour tags nest as a stack: a closing tag brings back the colour that was in force before its
// opening tag. Source indexes count the codepoints of the whole text, tags included.
std::vector<Piece> Read(std::u32string_view text, const TextOptions& options) {
    std::vector<Piece> pieces;
    std::vector<Color> colors;
    for (size_t i = 0; i < text.size(); ++i) {
        if (options.markup && text[i] == U'<') {
            uint32_t icon = 0;
            if (size_t length = ReadTag(text, i, options, colors, icon)) {
                if (icon)
                    pieces.push_back(
                        {icon, 1, -1, !colors.empty(), colors.empty() ? Color{1} : colors.back()});
                // The loop's own ++i steps over the last character of the tag, hence length - 1.
                i += length - 1;
                continue;
            }
        }
        pieces.push_back(
            {text[i], 0, static_cast<int>(i), !colors.empty(), colors.empty() ? Color{1} : colors.back()});
    }
    return pieces;
}

bool IsSpace(uint32_t c) {
    return c == U' ' || c == U'\t';
}

// The current line is the glyphs from first_ to the end of the layout's list. breakAfter_ is the
// index just past the last space on that line, or 0 when it has none.
class LineBuilder {
public:
    LineBuilder(TextLayout& layout, float maxWidth) : layout_(layout), maxWidth_(maxWidth) {}

    void Add(LaidGlyph glyph, float kerning) {
        bool space = IsSpace(glyph.codepoint);
        // Spaces never cause a wrap, so they may hang past the edge. An empty line takes any
        // glyph, so one wider than maxWidth_ still gets placed.
        if (maxWidth_ > 0 && !space && pen_ + kerning + glyph.advance > maxWidth_ && Count() > 0) Wrap();
        // Count() is asked again because Wrap may have left an empty line, where kerning has no
        // left neighbour.
        if (Count() > 0) pen_ += kerning;
        glyph.x = pen_;
        glyph.line = line_;
        pen_ += glyph.advance;
        layout_.glyphs.push_back(glyph);
        if (space) breakAfter_ = layout_.glyphs.size();
    }

    void Break() {
        Finish();
        Begin();
    }

    // Closes the current line, even an empty one. Width ends at the last glyph that is not a
    // space, so a line of spaces has width 0.
    void Finish() {
        LaidLine line{first_, layout_.glyphs.size() - first_, 0};
        for (size_t i = line.first + line.count; i > line.first; --i) {
            const LaidGlyph& g = layout_.glyphs[i - 1];
            if (!IsSpace(g.codepoint)) {
                line.width = g.x + g.advance;
                break;
            }
        }
        layout_.lines.push_back(line);
    }

private:
    size_t Count() const { return layout_.glyphs.size() - first_; }

    void Begin() {
        ++line_;
        first_ = layout_.glyphs.size();
        breakAfter_ = 0;
        pen_ = 0;
    }

    /// Moves the word being written to a new line, or cuts it when it alone is wider than a line.
    void Wrap() {
        // Example with maxWidth 50 and advances of 10: in "aaa bbb" the second b would end at 60,
        // so the cut is at 4. The first b moves from x 40 to 0, the pen goes to 10, and the closed
        // line has width 30. Without a space the cut is at the end and nothing is carried.
        size_t cut = breakAfter_ > first_ ? breakAfter_ : layout_.glyphs.size();
        std::vector<LaidGlyph> carried(layout_.glyphs.begin() + static_cast<ptrdiff_t>(cut),
                                       layout_.glyphs.end());
        layout_.glyphs.resize(cut);
        // The carried glyphs must be out of the list by now, as Finish counts up to its end and
        // Begin starts the new line there.
        Break();
        float shift = carried.empty() ? 0 : carried.front().x;
        for (LaidGlyph& g : carried) {
            g.x -= shift;
            g.line = line_;
            layout_.glyphs.push_back(g);
        }
        pen_ = carried.empty() ? 0 : carried.back().x + carried.back().advance;
    }

    TextLayout& layout_;
    float maxWidth_;
    size_t first_ = 0;
    size_t breakAfter_ = 0;
    int line_ = 0;
    float pen_ = 0;
};

}  // namespace

TextLayout LayOutText(const Fonts& fonts, std::string_view utf8, const TextOptions& options) {
    TextLayout layout;
    layout.pixelSize = std::max(options.pixelSize, 1);
    LineMetrics metrics = fonts.text.Lines(layout.pixelSize);
    layout.lineHeight = std::round(metrics.lineHeight * options.lineSpacing);
    layout.ascender = metrics.ascender;
    std::u32string text = Decode(utf8);
    layout.codepoints = static_cast<int>(text.size());

    LineBuilder lines(layout, options.maxWidth);
    // Points into `pieces`, which must not change during the loop.
    const Piece* previous = nullptr;
    std::vector<Piece> pieces = Read(text, options);
    for (const Piece& piece : pieces) {
        if (piece.codepoint == U'\n') {
            lines.Break();
            // Kerning does not reach across a hard break.
            previous = nullptr;
            continue;
        }
        const Font& face = piece.font == 0 ? fonts.text : fonts.icons;
        LaidGlyph glyph;
        glyph.codepoint = piece.codepoint;
        glyph.font = piece.font;
        glyph.source = piece.source;
        glyph.colored = piece.colored;
        glyph.color = piece.color;
        int size = piece.font == 0 ? layout.pixelSize : InlineIconSize(layout.pixelSize);
        glyph.advance = face.Glyph(piece.codepoint, size).advance;
        // Only neighbours from the same face are kerned; text next to an icon gets 0.
        float kerning = previous && previous->font == piece.font
                            ? face.Kerning(previous->codepoint, piece.codepoint, layout.pixelSize)
                            : 0;
        lines.Add(glyph, kerning);
        previous = &piece;
    }
    // Without this the last line would never be recorded. Empty text therefore has one line and
    // the height of one.
    lines.Finish();
    for (const LaidLine& line : layout.lines) layout.size.x = std::max(layout.size.x, line.width);
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
}

// Takes the left edge of the first glyph whose source is at or past the index; beyond the last
// one, the right edge of the final glyph. With "ab" and advances of 10, index 1 gives x 10 and
// index 2 gives x 20.
Vec2 TextLayout::CaretAt(int index) const {
    for (const LaidGlyph& g : glyphs)
        if (g.source >= index) return {g.x, static_cast<float>(g.line) * lineHeight};
    if (glyphs.empty()) return {0, 0};
    const LaidGlyph& last = glyphs.back();
    return {last.x + last.advance, static_cast<float>(last.line) * lineHeight};
}

int CountCodepoints(std::string_view utf8) {
    int count = 0;
    // Continuation bytes have the top bits 10, so "é" (C3 A9) counts once, for C3.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Cuts at the start of a codepoint, so no sequence is split; a count past the end keeps the whole
// text.
std::string FirstCodepoints(std::string_view utf8, int count) {
    return std::string(utf8.substr(0, ByteOffsetOf(utf8, count)));
}

// In "éa", index 1 gives byte 2.
size_t ByteOffsetOf(std::string_view utf8, int index) {
    int seen = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            if (seen == index) return i;
            ++seen;
        }
    }
    return utf8.size();
}

}  // namespace engine::ui
