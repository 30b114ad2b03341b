/*
 * Owns a framebuffer with a colour texture and a combined depth and stencil buffer, and reads its
 * pixels back into an Image. Construction goes through Resize, which replaces all three GL objects
 * together, so texture and framebuffer names fetched earlier must be fetched again after a change
 * of size.
 */
#include "engine/render/RenderTarget.h"

#include <fmt/core.h>

#include "engine/core/Error.h"

namespace engine::render {

RenderTarget::RenderTarget(IVec2 size) {
    Resize(size);
}

void RenderTarget::Resize(IVec2 size) {
    // A zero or negative edge becomes 1, so (0, 20) allocates 1 x 20.
    size = glm::max(size, IVec2{1, 1});
    if (size == size_ && framebuffer_) return;
    size_ = size;
    framebuffer_.Reset(gl::NewFramebuffer());
    color_.Reset(gl::NewTexture());
    depth_.Reset(gl::NewRenderbuffer());

    gl::StoreTexture(color_.Get(), GL_RGBA8, size, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);

    glBindRenderbuffer(GL_RENDERBUFFER, depth_.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.Get());
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound before the status is tested, so the throw below does not leave this framebuffer
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw EngineError(
            fmt::format("a {}x{} render target is not supported (status {:#x})", size.x, size.y, status));
    }
}

Image RenderTarget::ReadPixels() const {
    Image image(size_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL returns the bottom row first; flipping puts the top row first.
    image.FlipVertically();
    return image;
}

}  // namespace engine::render
