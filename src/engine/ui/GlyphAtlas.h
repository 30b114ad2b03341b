#pragma once
// Glyphs rasterised on first use at the size they are drawn, packed in rows into one coverage texture.
// The texture grows when full; at its largest it is emptied and filled again.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlHandle.h"

namespace engine::ui {

class Font;

struct AtlasGlyph {
    IVec2 position{0};  ///< Texel of the bitmap's top-left corner.
    IVec2 size{0};
    IVec2 bearing{0};  ///< Top-left corner relative to the pen: right of it and above the baseline.
};

class GlyphAtlas {
public:
    GlyphAtlas();

    /// The glyph of `font` (0 text, 1 icons) at `pixelSize`, rasterised when first asked for.
    const AtlasGlyph& Get(const Font& face, int font, uint32_t codepoint, int pixelSize);
    /// Sends new glyphs to the texture; call before drawing with it.
    void Upload();
    GLuint Texture() const { return texture_.Get(); }
    IVec2 Size() const { return size_; }
    size_t GlyphCount() const { return glyphs_.size(); }

private:
    bool Place(IVec2 size, IVec2& at);
    void Grow();

    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    std::vector<uint8_t> pixels_;
    IVec2 size_{512, 512};
    IVec2 shelf_{1, 1};  ///< Pen of the open row.
    int shelfHeight_ = 0;
    int dirtyTop_ = 0, dirtyBottom_ = 0;  ///< Rows changed since the last upload.
    bool resized_ = true;
    render::GlTexture texture_;
};

}  // namespace engine::ui
