#include "engine/render/SplitPass.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Error.h"
#include "engine/render/GlHandle.h"

namespace engine::render {

namespace {
/// When a context of the software rasteriser sets the textures it samples, it looks for them through
/// the work every other context has queued, with no lock against those contexts' own threads, which
/// free that work's memory once it is drawn: memory handed back to the system then faults the reader.
/// Kept by the heap, it is read as it was, which only decides whether to flush. So, once a split pass
/// draws beside the window's thread, the heap keeps what is freed.
void KeepFreedMemory() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}
}  // namespace

std::unique_ptr<SplitPass> SplitPass::Open(Window& window) {
    std::unique_ptr<SharedContext> context = window.ShareContext();
    if (!context) return nullptr;
    KeepFreedMemory();
    std::unique_ptr<SplitPass> pass(new SplitPass(std::move(context)));
    std::unique_lock lock(pass->mutex_);
    pass->changed_.wait(lock, [&] { return pass->opened_; });
    if (!pass->ready_) {
        lock.unlock();
        return nullptr;  // the destructor joins the thread, which has ended
    }
    return pass;
}

SplitPass::SplitPass(std::unique_ptr<SharedContext> context) : context_(std::move(context)) {
    thread_ = std::thread([this] { Run(); });
}

SplitPass::~SplitPass() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SplitPass::Start(IVec2 size, std::function<void()> draw) {
    {
        std::lock_guard lock(mutex_);
        size_ = glm::max(size, IVec2{1, 1});
        draw_ = std::move(draw);
        toPass_ = {};
        toWindow_ = {};
        started_ = true;
        finished_ = false;
    }
    changed_.notify_all();
}

void SplitPass::Handoff::Hand(std::mutex& mutex, std::condition_variable& changed, GLsync given) {
    {
        std::lock_guard lock(mutex);
        if (handed || closed) return;
        fence = given;
        handed = true;
    }
    changed.notify_all();
}

GLsync SplitPass::Handoff::Take(std::mutex& mutex, std::condition_variable& changed) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return handed || closed; });
    return handed ? fence : nullptr;
}

void SplitPass::BindPicture() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, pictureSize_.x, pictureSize_.y);
}

GLuint SplitPass::DepthTarget(GLuint texture) {
    if (depthTarget_ && depthTargetTexture_ == texture) return depthTarget_;
    if (!depthTarget_) glGenFramebuffers(1, &depthTarget_);
    depthTargetTexture_ = texture;
    glBindFramebuffer(GL_FRAMEBUFFER, depthTarget_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw EngineError("the split pass cannot draw into a shared depth map");
    return depthTarget_;
}

void SplitPass::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_; });
    draw_ = nullptr;
}

void SplitPass::Finish() {
    Wait();
    std::lock_guard lock(mutex_);
    if (std::exception_ptr failure = std::exchange(failure_, nullptr)) std::rethrow_exception(failure);
}

void SplitPass::Fit(IVec2 size) {
    if (size == pictureSize_ && framebuffer_) return;
    pictureSize_ = size;
    glDeleteTextures(1, &color_);
    glDeleteTextures(1, &depth_);
    glGenTextures(1, &color_);
    glGenTextures(1, &depth_);
    // Read texel by texel.
    gl::StoreTexture(color_, GL_RGBA8, size, GL_NEAREST);
    gl::StoreTexture(depth_, GL_DEPTH_COMPONENT24, size, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw EngineError("the split pass's picture cannot be drawn into");
}

void SplitPass::Run() {
    bool current = context_->MakeCurrent();
    {
        std::lock_guard lock(mutex_);
        ready_ = current;
        opened_ = true;
    }
    changed_.notify_all();
    if (!current) {
        context_->Release();
        return;
    }
    glGenVertexArrays(1, &vertexArray_);
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return started_ || quit_; });
        if (quit_) break;
        started_ = false;
        IVec2 size = size_;
        std::function<void()> draw = draw_;
        lock.unlock();
        std::exception_ptr failure;
        try {
            Fit(size);
            BindPicture();
            glBindVertexArray(vertexArray_);
            glDepthMask(GL_TRUE);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(0, 0, 0, 0);
            glClearDepthf(1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            draw();
        } catch (...) {
            failure = std::current_exception();
        }
        // The window's context reads the picture as soon as this says finished.
        glFinish();
        lock.lock();
        failure_ = failure;
        finished_ = true;
        finishedAt_ = std::chrono::steady_clock::now();
        toWindow_.closed = true;
        lock.unlock();
        changed_.notify_all();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteFramebuffers(1, &depthTarget_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteTextures(1, &color_);
    glDeleteTextures(1, &depth_);
    context_->Release();
}

}  // namespace engine::render
