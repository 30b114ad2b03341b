#pragma once
// A share of a frame's opaque drawing done on a thread of its own, through a context shared with the
// window's, into a colour and depth picture of its own that the renderer then merges into its view by
// depth. A software rasteriser transforms and sets up every triangle on the thread that submits it, and
// that thread is most of a busy frame; with a pass or two beside the window's thread, the submitting
// threads share the frame between them.

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include <epoxy/gl.h>

#include "engine/core/Math.h"
#include "engine/render/Window.h"

namespace engine::render {

class SplitPass {
public:
    /// The pass with its thread running; null when the window's context cannot be shared.
    static std::unique_ptr<SplitPass> Open(Window& window);
    /// Call on the window's thread, with no drawing started or with it finished.
    ~SplitPass();
    SplitPass(const SplitPass&) = delete;
    SplitPass& operator=(const SplitPass&) = delete;

    /// Starts `draw` on the pass's thread, its context current, its picture `size` big, bound, cleared
    /// to depth 1 and alpha 0, and a vertex array of its own bound.
    void Start(IVec2 size, std::function<void()> draw);
    /// Waits until the drawing started is done, every pixel of it written. Throws what `draw` threw.
    void Finish();

    /// Waits for the drawing started, at the latest when it goes out of scope: what the drawing reads
    /// must outlive it, also when the window's thread leaves by an exception.
    class Waiter {
    public:
        explicit Waiter(SplitPass& pass) : pass_(&pass) {}
        ~Waiter() {
            if (!pass_) return;
            pass_->toPass_.Hand(pass_->mutex_, pass_->changed_, nullptr);
            pass_->Wait();
        }
        Waiter(const Waiter&) = delete;
        Waiter& operator=(const Waiter&) = delete;
        void Finish() { std::exchange(pass_, nullptr)->Finish(); }

    private:
        SplitPass* pass_;
    };

    /// A fence handed from one thread to the other during a drawing (e.g. "the shadow map is drawn"):
    /// Take waits until it is handed, and gives null when the other side ended without handing it.
    void HandToPass(GLsync fence) { toPass_.Hand(mutex_, changed_, fence); }
    void HandToWindow(GLsync fence) { toWindow_.Hand(mutex_, changed_, fence); }
    GLsync TakeFromWindow() { return toPass_.Take(mutex_, changed_); }
    GLsync TakeFromPass() { return toWindow_.Take(mutex_, changed_); }

    /// On the pass's thread: binds its picture again, with its viewport.
    void BindPicture() const;
    /// On the pass's thread: a framebuffer of its context drawing depth into `texture` (a shared one).
    GLuint DepthTarget(GLuint texture);

    /// When the last drawing was done, every pixel of it written; read after Finish.
    std::chrono::steady_clock::time_point FinishedAt() const { return finishedAt_; }

    /// The picture of the last drawing, for the window's context to read after Finish.
    GLuint ColorTexture() const { return color_; }
    GLuint DepthTexture() const { return depth_; }

private:
    struct Handoff {
        GLsync fence = nullptr;
        bool handed = false;
        /// The other side will hand nothing more this drawing.
        bool closed = false;
        void Hand(std::mutex& mutex, std::condition_variable& changed, GLsync given);
        GLsync Take(std::mutex& mutex, std::condition_variable& changed);
    };

    explicit SplitPass(std::unique_ptr<SharedContext> context);
    void Run();
    void Wait();
    /// On the pass's thread: (re)makes the picture and its framebuffer at `size`.
    void Fit(IVec2 size);

    std::unique_ptr<SharedContext> context_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool finished_ = false;
    std::chrono::steady_clock::time_point finishedAt_;
    bool quit_ = false;
    /// Whether the thread's context could be made current.
    bool ready_ = false;
    bool opened_ = false;
    IVec2 size_{0, 0};
    std::function<void()> draw_;
    Handoff toPass_, toWindow_;
    std::exception_ptr failure_;
    // Made and deleted on the pass's thread, in its context.
    GLuint framebuffer_ = 0, vertexArray_ = 0, color_ = 0, depth_ = 0;
    GLuint depthTarget_ = 0, depthTargetTexture_ = 0;
    IVec2 pictureSize_{0, 0};
    std::thread thread_;
};

}  // namespace engine::render
