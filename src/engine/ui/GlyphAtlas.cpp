/*
 * Keeps a CPU copy of the coverage texture and packs glyphs into it on shelves, left to right and
 * then downwards. A lookup that misses rasterises the glyph, finds it a place, copies its rows and
 * widens the dirty range. Nothing reaches the GPU until the upload, which sends either the whole
 * image after a resize or restart, or just the changed rows.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace engine::ui {

namespace {
constexpr int kLargest = 4096;
constexpr int kGap = 1;  ///< Empty texels around each glyph so that filtering never bleeds.

uint64_t Key(int font, uint32_t codepoint, int pixelSize) {
    // Font in the top byte, size in the next 24 bits, codepoint in the low 32: font 1, size 16,
    // codepoint 0x41 gives 0x0100001000000041.
    return (static_cast<uint64_t>(font) << 56) | (static_cast<uint64_t>(pixelSize & 0xFFFFFF) << 32) |
           codepoint;
}
}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(render::gl::NewTexture()) {
    pixels_.assign(static_cast<size_t>(size_.x) * size_.y, 0);
}

// The returned reference survives later insertions, but not the clearing of the map when the full
// texture starts over; positions handed out earlier lose their meaning then as well.
const AtlasGlyph& GlyphAtlas::Get(const Font& face, int font, uint32_t codepoint, int pixelSize) {
    uint64_t key = Key(font, codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    GlyphBitmap bitmap = face.Rasterise(codepoint, pixelSize);
    AtlasGlyph glyph;
    glyph.size = {bitmap.width, bitmap.height};
    glyph.bearing = {bitmap.left, bitmap.top};
    // Glyphs without ink, such as a space, take no room but are still cached, so they are not
    // rasterised again.
    if (bitmap.width > 0 && bitmap.height > 0) {
        while (!Place(glyph.size, glyph.position)) {
            if (size_.x < kLargest) {
                Grow();
            } else {
                log::Warn("interface: the glyph texture is full; it starts over");
                glyphs_.clear();
                std::fill(pixels_.begin(), pixels_.end(), 0);
                shelf_ = {kGap, kGap};
                shelfHeight_ = 0;
                // Forces a full upload, so that the texels of the dropped glyphs also vanish from
                // the GPU copy.
                resized_ = true;
            }
        }
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(bitmap.coverage.begin() + static_cast<ptrdiff_t>(row) * bitmap.width, bitmap.width,
                        pixels_.begin() + static_cast<ptrdiff_t>(glyph.position.y + row) * size_.x +
                            glyph.position.x);
        dirtyTop_ = std::min(dirtyTop_, glyph.position.y);
        dirtyBottom_ = std::max(dirtyBottom_, glyph.position.y + bitmap.height);
    }
    return glyphs_[key] = glyph;
}

// Changes the shelf but writes no pixels; false means the caller must make room and try again.
bool GlyphAtlas::Place(IVec2 size, IVec2& at) {
    if (size.x + 2 * kGap > size_.x) return false;
    // With a width of 512 and the pen at 500, a glyph 11 wide still fits (500 + 11 + 1 = 512),
    // while one 12 wide opens a new row.
    if (shelf_.x + size.x + kGap > size_.x) {
        shelf_ = {kGap, shelf_.y + shelfHeight_ + kGap};
        shelfHeight_ = 0;
    }
    if (shelf_.y + size.y + kGap > size_.y) return false;
    at = shelf_;
    shelf_.x += size.x + kGap;
    // The tallest glyph of a row decides where the next row starts.
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return true;
}

// Doubles both sides and copies row by row, because the row stride changes. Texel positions stay
// valid, but coordinates divided by the size must use the new one.
void GlyphAtlas::Grow() {
    IVec2 grown = size_ * 2;
    std::vector<uint8_t> pixels(static_cast<size_t>(grown.x) * grown.y, 0);
    for (int row = 0; row < size_.y; ++row)
        std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(row) * size_.x, size_.x,
                    pixels.begin() + static_cast<ptrdiff_t>(row) * grown.x);
    // Rows continue below the old area; the old rows keep their places.
    shelf_ = {kGap, shelf_.y + shelfHeight_ + kGap};
    shelfHeight_ = 0;
    pixels_ = std::move(pixels);
    size_ = grown;
    resized_ = true;
}

void GlyphAtlas::Upload() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_.Get());
    // Rows are tightly packed single bytes; the default of 4 is restored below for other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (resized_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_.x, size_.y, 0, GL_RED, GL_UNSIGNED_BYTE, pixels_.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        resized_ = false;
    } else if (dirtyBottom_ > dirtyTop_) {
        // Sends full-width rows, so the source is one contiguous block: a glyph at y 40 and 12
        // high sends rows 40 to 51.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, size_.x, dirtyBottom_ - dirtyTop_, GL_RED,
                        GL_UNSIGNED_BYTE, pixels_.data() + static_cast<ptrdiff_t>(dirtyTop_) * size_.x);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // An empty range, top beyond bottom, so that the next glyph's min and max set both ends.
    dirtyTop_ = size_.y;
    dirtyBottom_ = 0;
}

}  // namespace engine::ui
