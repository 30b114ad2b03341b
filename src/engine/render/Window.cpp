/*
 * Opens an SDL window with an OpenGL ES 3.0 context, or throws with whatever had been set up
 * undone again. A finished frame is not shown at once: ending it leaves a fence behind, and the
 * next show waits on that fence before swapping the buffers. The fence handle doubles as the flag
 * that a frame is waiting. The GL calls here act on the calling thread's current context, so they
 * need the window's context current. A second context for another thread borrows a tiny hidden
 * window as its surface.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine::render {

namespace {

/// A software rasteriser shades on a thread a core unless told otherwise: two cores are left to the
/// threads that submit the frame (see SplitPass). A count the user set stands.
void LeaveCoresToSubmit() {
    // With 8 cores the rasteriser gets "6". With 4 or fewer nothing is set, nor when the count is
    // unknown, which the library reports as 0. The last argument 0 keeps a value already in the
    // environment.
    unsigned cores = std::thread::hardware_concurrency();
    if (cores > 4) setenv("LP_NUM_THREADS", std::to_string(cores - 2).c_str(), 0);
}

// SDL reads these attributes when a window or context is made, so this must run before
// SDL_CreateWindow. They stay in force afterwards, and ShareContext relies on them for its own
// window and context.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

/// SDL falls back to its offscreen driver when no display answers: a window nobody sees is opened only
/// for a caller who asked for that driver.
bool OffscreenUnasked() {
    // The hint is null when nobody chose a driver. It may also hold a list such as
    // "x11,offscreen", so a substring match is enough to count as asked for.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") == 0 && !(asked && std::strstr(asked, "offscreen"));
}

Uint32 WindowFlags(const WindowDesc& desc) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (desc.resizable) flags |= SDL_WINDOW_RESIZABLE;
    return flags;
}

}  // namespace

Window::Window(const WindowDesc& desc) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw EngineError(fmt::format(
            "No display to open a window on ({}). Run under a display, or set SDL_VIDEODRIVER=offscreen.",
            SDL_GetError()));
    }
    // The destructor does not run when a constructor throws, so each failure from here on shuts
    // down by hand what has been opened so far.
    if (OffscreenUnasked()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw EngineError(
            "No display to open a window on. Run under a display, or set SDL_VIDEODRIVER=offscreen.");
    }
    RequestContext();
    // The variable has to be in place before the context is created, because a software driver
    // picks its thread count as it starts.
    LeaveCoresToSubmit();
    window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               desc.size.x, desc.size.y, WindowFlags(desc));
    if (!window_) {
        // Copied before the shutdown calls, which could replace SDL's error text.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw EngineError(fmt::format("The window could not be opened ({}).", reason));
    }
    context_ = SDL_GL_CreateContext(window_);
    // epoxy gives the version as major times ten plus minor, so 3.0 is 30 and 2.0, at 20, is
    // turned down. The query needs a current context, hence the null test first.
    if (!context_ || epoxy_gl_version() < 30) {
        std::string reason = context_ ? "the driver offers an older version" : SDL_GetError();
        if (context_) SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw EngineError(fmt::format("OpenGL ES 3.0 is not available ({}).", reason));
    }
    // A refusal is ignored: the window also works without vsync.
    SetVsync(desc.vsync);
    log::Info("window {}x{} on '{}' with {}", desc.size.x, desc.size.y, SDL_GetCurrentVideoDriver(),
              RendererName());
}

Window::~Window() {
    // The fence belongs to the context, so it goes first, then the context, then the window it
    // draws to.
    if (frameDrawn_) glDeleteSync(frameDrawn_);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SharedContext> Window::ShareContext() {
    SDL_Window* surface = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!surface) return nullptr;
    // Sharing is with whichever context is current at creation, hence the caller's duty to have
    // the window's current. The attribute is global to SDL, so it is put back to 0 or later
    // contexts would share too.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext context = SDL_GL_CreateContext(surface);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Making a context makes it current.
    SDL_GL_MakeCurrent(window_, context_);
    if (!context) {
        log::Info("no second GL context ({}): the frame is drawn on one thread", SDL_GetError());
        SDL_DestroyWindow(surface);
        return nullptr;
    }
    return std::unique_ptr<SharedContext>(new SharedContext(surface, context));
}

SharedContext::~SharedContext() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(surface_);
}

bool SharedContext::MakeCurrent() {
    return SDL_GL_MakeCurrent(surface_, context_) == 0;
}

void SharedContext::Release() {
    // A context current on one thread cannot be made current on another, so it is let go here
    // before a different thread takes it.
    SDL_GL_MakeCurrent(surface_, nullptr);
    SDL_TLSCleanup();
}

IVec2 Window::DrawableSize() const {
    IVec2 size{0, 0};
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

IVec2 Window::Size() const {
    IVec2 size{0, 0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void Window::Resize(IVec2 size) {
    SDL_SetWindowSize(window_, size.x, size.y);
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

bool Window::SetVsync(bool vsync) {
    return SDL_GL_SetSwapInterval(vsync ? 1 : 0) == 0;
}

// A fence still waiting is dropped: after two calls in a row, ShowLastFrame waits for the newer
// frame only. The flush matters because that wait does not flush by itself, and an unsent fence
// might never be signalled.
void Window::EndFrame() {
    if (frameDrawn_) glDeleteSync(frameDrawn_);
    frameDrawn_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void Window::ShowLastFrame() {
    if (!frameDrawn_) return;
    // Also bounds the frames in flight to one when the swap itself does not wait (an offscreen window).
    glClientWaitSync(frameDrawn_, 0, GL_TIMEOUT_IGNORED);
    // Clearing the handle makes a second call return early instead of swapping again without a new
    // frame.
    glDeleteSync(std::exchange(frameDrawn_, nullptr));
    SDL_GL_SwapWindow(window_);
}

// Sized in pixels, not screen coordinates, to match the framebuffer. GL returns the bottom row
// first, hence the flip. Read before ShowLastFrame, since a swap leaves the back buffer's contents
// undefined. The default framebuffer stays bound for reading afterwards.
Image Window::ReadPixels() const {
    IVec2 size = DrawableSize();
    Image image(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    image.FlipVertically();
    return image;
}

unsigned Window::Id() const {
    return SDL_GetWindowID(window_);
}

std::string Window::RendererName() const {
    // GL returns null here when no context is current.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "unknown";
}

}  // namespace engine::render
