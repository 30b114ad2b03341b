#pragma once
// A font face read with FreeType: line metrics, glyph advances and glyphs rasterised at a pixel size.
// Sizes are whole pixels, as drawn, so that glyphs stay crisp at every interface scale.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {

struct LineMetrics {
    float ascender = 0;    ///< Pixels above the baseline.
    float descender = 0;   ///< Pixels below the baseline (positive).
    float lineHeight = 0;  ///< Baseline to baseline.
};

struct GlyphMetrics {
    float advance = 0;     ///< Pixels the pen moves on.
    bool present = false;  ///< The face has this glyph.
};

/// A glyph's coverage at one pixel size, placed relative to the pen on the baseline.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;          ///< Top-left corner: pixels right of the pen and above the baseline.
    std::vector<uint8_t> coverage;  ///< width × height bytes, top row first.
};

class Font {
public:
    /// Opens the face; throws EngineError naming the file when it cannot be read.
    explicit Font(const std::string& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(uint32_t codepoint) const;
    LineMetrics Lines(int pixelSize) const;
    /// Cached; a codepoint the face lacks has `present` false and the advance of its missing glyph.
    const GlyphMetrics& Glyph(uint32_t codepoint, int pixelSize) const;
    /// Extra advance between two glyphs from the face's kerning table (0 when it has none).
    float Kerning(uint32_t left, uint32_t right, int pixelSize) const;
    GlyphBitmap Rasterise(uint32_t codepoint, int pixelSize) const;

private:
    struct Face;
    void SetSize(int pixelSize) const;

    std::unique_ptr<Face> face_;
    mutable std::unordered_map<uint64_t, GlyphMetrics> glyphs_;
    mutable std::unordered_map<int, LineMetrics> lines_;
};

/// The interface's two faces: the text face and the icon face.
struct Fonts {
    Fonts(const std::string& textFile, const std::string& iconFile) : text(textFile), icons(iconFile) {}
    Font text;
    Font icons;
};

}  // namespace engine::ui
