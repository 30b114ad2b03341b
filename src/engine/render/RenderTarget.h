#pragma once
// An offscreen picture the Renderer can draw into: item icons, portraits, or the scaled 3D view.
// Colour is RGBA8 holding sRGB-encoded values, with a depth buffer.

#include "engine/core/Math.h"
#include "engine/render/GlHandle.h"
#include "engine/render/Image.h"

namespace engine::render {

class RenderTarget {
public:
    /// Throws EngineError when the driver cannot make a target of this size.
    explicit RenderTarget(IVec2 size);

    IVec2 Size() const { return size_; }
    /// Reallocates for a new size; the contents are lost.
    void Resize(IVec2 size);
    /// The colour texture, e.g. for the interface to draw (row 0 at the bottom, GL's convention).
    GLuint ColorTexture() const { return color_.Get(); }
    GLuint Framebuffer() const { return framebuffer_.Get(); }
    /// The contents, upright, RGBA8 (alpha 0 where nothing was drawn on a transparent background).
    Image ReadPixels() const;

private:
    IVec2 size_{0, 0};
    GlFramebuffer framebuffer_;
    GlTexture color_;
    GlRenderbuffer depth_;
};

}  // namespace engine::render
