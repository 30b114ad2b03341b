/*
 * Wraps one FreeType face and answers questions about its glyphs in pixels. The face holds a
 * single current size and a single glyph slot, so methods that depend on the size set it first and
 * copy results out before the next load. Line and glyph metrics are cached per size; bitmaps are
 * rendered anew on each call.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Error.h"

namespace engine::ui {

namespace {

// Shared by measuring and rasterising, so that advances and bitmaps come from the same hinting.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT;

FT_Library Library() {
    // Created on first use and shared by all faces; if starting it throws, the next call tries
    // again.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) throw EngineError("the glyph library could not start");
        return made;
    }();
    return library;
}

uint64_t Key(uint32_t codepoint, int pixelSize) {
    // Size in the high half, codepoint in the low: size 16 with 0x41 gives 0x1000000041.
    return (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
}

// FreeType measures in 64ths of a pixel: 832 becomes 13.
float FromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.0f;
}

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    mutable int size = 0;
};

Font::Font(const std::string& file) : face_(std::make_unique<Face>()) {
    if (FT_New_Face(Library(), file.c_str(), 0, &face_->face) != 0)
        throw EngineError(fmt::format("the font '{}' could not be read", file));
}

Font::~Font() {
    if (face_->face) FT_Done_Face(face_->face);
}

void Font::SetSize(int pixelSize) const {
    if (face_->size == pixelSize) return;
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize));
    face_->size = pixelSize;
}

bool Font::Has(uint32_t codepoint) const {
    return FT_Get_Char_Index(face_->face, codepoint) != 0;
}

LineMetrics Font::Lines(int pixelSize) const {
    auto it = lines_.find(pixelSize);
    if (it != lines_.end()) return it->second;
    SetSize(pixelSize);
    const FT_Size_Metrics& m = face_->face->size->metrics;
    // FreeType's descender is normally negative below the baseline, hence the sign change.
    LineMetrics lines{FromFixed(m.ascender), -FromFixed(m.descender), FromFixed(m.height)};
    // Keeps successive lines from overlapping when the face states a height smaller than its
    // ascender plus descender.
    lines.lineHeight = std::max(lines.lineHeight, lines.ascender + lines.descender);
    return lines_[pixelSize] = lines;
}

const GlyphMetrics& Font::Glyph(uint32_t codepoint, int pixelSize) const {
    // The entry is inserted before loading, so a failed load is cached too, with a zero advance.
    // References into the map survive later insertions.
    auto [it, added] = glyphs_.try_emplace(Key(codepoint, pixelSize));
    if (!added) return it->second;
    SetSize(pixelSize);
    FT_UInt index = FT_Get_Char_Index(face_->face, codepoint);
    GlyphMetrics& g = it->second;
    g.present = index != 0;
    if (FT_Load_Glyph(face_->face, index, kLoadFlags) != 0) return g;
    const FT_GlyphSlot slot = face_->face->glyph;
    g.advance = FromFixed(slot->advance.x);
    return g;
}

float Font::Kerning(uint32_t left, uint32_t right, int pixelSize) const {
    if (!FT_HAS_KERNING(face_->face)) return 0;
    SetSize(pixelSize);
    FT_Vector delta{0, 0};
    // The default mode gives kerning scaled to the current size, which is why the size is set
    // first.
    FT_Get_Kerning(face_->face, FT_Get_Char_Index(face_->face, left), FT_Get_Char_Index(face_->face, right),
                   FT_KERNING_DEFAULT, &delta);
    return FromFixed(delta.x);
}

GlyphBitmap Font::Rasterise(uint32_t codepoint, int pixelSize) const {
    GlyphBitmap out;
    SetSize(pixelSize);
    FT_UInt index = FT_Get_Char_Index(face_->face, codepoint);
    // A failed load returns an empty bitmap, which callers can treat like a glyph without ink.
    if (FT_Load_Glyph(face_->face, index, kLoadFlags | FT_LOAD_RENDER) != 0) return out;
    const FT_Bitmap& bitmap = face_->face->glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = face_->face->glyph->bitmap_left;
    out.top = face_->face->glyph->bitmap_top;
    out.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.rows);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Source rows are pitch bytes apart, which may exceed the width; the copy packs them
        // without padding.
        const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + bitmap.width,
                  out.coverage.begin() + static_cast<ptrdiff_t>(row * bitmap.width));
    }
    return out;
}

}  // namespace engine::ui
