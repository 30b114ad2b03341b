#pragma once
// The game's window and its OpenGL ES 3.0 context. Works with a real display (X11) and with SDL's
// offscreen video driver (SDL_VIDEODRIVER=offscreen), which gives a context and no visible window.
// The window does not poll events: the engine's loop does, and matches them with Id().

#include <memory>
#include <string>

#include <epoxy/gl.h>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

struct SDL_Window;

namespace engine::render {

struct WindowDesc {
    std::string title = "Frangipani";
    IVec2 size{1280, 720};
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = false;
};

/// A second GL context that shares the window's buffers, textures, programs and fences, for drawing
/// on another thread into framebuffers of its own (framebuffers and vertex arrays are not shared).
/// Current on at most one thread at a time; made and destroyed on the window's thread.
class SharedContext {
public:
    ~SharedContext();
    SharedContext(const SharedContext&) = delete;
    SharedContext& operator=(const SharedContext&) = delete;

    /// Makes the context current on the calling thread; false when the driver refused.
    bool MakeCurrent();
    /// Leaves the calling thread with no current context, and frees what the windowing library kept
    /// for the thread: the last call of a thread of one's own.
    void Release();

private:
    friend class Window;
    SharedContext(SDL_Window* surface, void* context) : surface_(surface), context_(context) {}

    /// A hidden window of its own: a surface is current on one thread only.
    SDL_Window* surface_;
    void* context_;
};

class Window {
public:
    /// Opens the window and makes its context current. Throws EngineError when there is no display
    /// to open it on, or when OpenGL ES 3.0 cannot be had.
    explicit Window(const WindowDesc& desc = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the back buffer in pixels; follows resizes as soon as SDL has processed them.
    IVec2 DrawableSize() const;
    /// Size in screen coordinates (differs from the drawable size on high-density displays).
    IVec2 Size() const;
    void Resize(IVec2 size);
    void SetFullscreen(bool fullscreen);
    void SetTitle(const std::string& title);
    /// Turns waiting for the display's refresh on or off; false when the driver refused.
    bool SetVsync(bool vsync);

    /// Ends the frame drawn into the back buffer. It is shown by the next ShowLastFrame, so that the game
    /// goes on with the next frame while the rasteriser writes this one's last pixels.
    void EndFrame();
    /// Shows the frame ended last, once it is drawn whole; nothing when no frame is waiting. Call
    /// before drawing the next frame into the back buffer.
    void ShowLastFrame();
    /// The back buffer as it is now, upright, RGBA8.
    Image ReadPixels() const;

    /// SDL's id for this window, as found in SDL_WindowEvent::windowID.
    unsigned Id() const;
    SDL_Window* Handle() const { return window_; }
    /// A context sharing this one's objects; null when the driver cannot share. Call with the window's
    /// context current, which it stays.
    std::unique_ptr<SharedContext> ShareContext();

    /// Name of the GL renderer, e.g. for the log and the settings screen.
    std::string RendererName() const;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    /// Signalled when the frame waiting to be shown is drawn.
    GLsync frameDrawn_ = nullptr;
};

}  // namespace engine::render
