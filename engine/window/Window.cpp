/*
 * Owns an SDL window together with its OpenGL context, from starting SDL's video to shutting it
 * down. The constructor either completes every step or undoes the earlier ones and throws.
 * Afterwards drawing code marks the back buffer as finished, and present swaps only when that mark
 * is set, so a frame that drew nothing leaves the last picture standing. Sizes come from SDL on
 * each call, so they follow a user's resizing.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <dlfcn.h>

#include <utility>

namespace engine {

namespace {

std::string sdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

glm::ivec2 orientedSize(int longSide, int shortSide, Orientation o) {
    return o == Orientation::Landscape ? glm::ivec2(longSide, shortSide)
                                       : glm::ivec2(shortSide, longSide);
}

} // namespace

bool eglLibraryLoads(const char* library) {
    // The library stays loaded: SDL loads the same one right after, and a second dlopen of a
    // loaded library costs nothing.
    return dlopen(library && *library ? library : "libEGL.so.1", RTLD_LAZY | RTLD_LOCAL) != nullptr;
}

Window::Window(const WindowConfig& config) {
    // Checked before SDL starts, so there is nothing to undo.
    if (config.longSide <= 0 || config.shortSide <= 0) {
        throw WindowError("window size must be positive, got " + std::to_string(config.longSide) +
                          "x" + std::to_string(config.shortSide));
    }
    // On X11 SDL opens a window and its context through EGL markedly faster than through GLX (the
    // window of a launch took about a third less here, with the same picture). The choice is made
    // once, before video starts, from whether EGL loads at all: switching it between two tries in
    // one process was not reliable. SDL_VIDEO_X11_FORCE_EGL in the environment still decides.
    if (eglLibraryLoads(SDL_getenv("SDL_VIDEO_EGL_DRIVER"))) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw WindowError(sdlError("SDL video"));
    }
    if (std::string(SDL_GetCurrentVideoDriver()) == "dummy") {
        // A constructor that throws doesn't run the destructor, so each failure from here on
        // releases by hand what was already acquired.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("SDL video driver \"dummy\" has no OpenGL; use SDL_VIDEODRIVER=offscreen "
                          "to render without a display, or run headless");
    }
    // Set before SDL_CreateWindow, because SDL chooses the window's pixel format from these
    // attributes.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    // 1280 and 720 give 1280x720 in landscape and 720x1280 in portrait.
    const glm::ivec2 s = orientedSize(config.longSide, config.shortSide, config.orientation);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (config.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               s.x, s.y, flags);
    if (!window_) {
        // Copied before the cleanup, whose SDL calls may replace the error text.
        const std::string message = sdlError("window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError(message);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string message = sdlError("OpenGL 3.3 core context");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError(message);
    }
    setVsync(config.vsync);
}

Window::~Window() {
    // Reverse order of creation: the context needs its window, and both need the video subsystem.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

Orientation Window::orientation() const {
    const glm::ivec2 s = size();
    // A square window counts as landscape.
    return s.y > s.x ? Orientation::Portrait : Orientation::Landscape;
}

void Window::resize(int width, int height) {
    if (width > 0 && height > 0) {
        SDL_SetWindowSize(window_, width, height);
    }
}

void Window::setOrientation(Orientation o) {
    if (o == orientation()) {
        return;
    }
    const glm::ivec2 s = size();
    // Swaps the present sides, not the configured ones: a window resized to 1000x600 becomes
    // 600x1000.
    resize(s.y, s.x);
}

void Window::setVsync(bool on) {
    // The swap interval applies to the current context, so this one must be current first.
    makeCurrent();
    // SDL returns 0 on success, so vsync_ is true only when it was asked for and accepted.
    vsync_ = on && SDL_GL_SetSwapInterval(1) == 0;
    if (!on) {
        SDL_GL_SetSwapInterval(0);
    }
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
    // The back buffer is undefined after a swap, so it must be drawn and marked again before
    // present swaps once more.
    frameDrawn_ = false;
}

void Window::present() {
    if (frameDrawn_) {
        swap();
    }
}

std::string Window::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

std::string Window::glDescription() const {
    auto str = [](GLenum e) {
        // glGetString gives null when no context is current, and a std::string can't be built from
        // null.
        const auto* s = reinterpret_cast<const char*>(glGetString(e));
        return std::string(s ? s : "?");
    };
    return str(GL_VERSION) + " / " + str(GL_RENDERER);
}

} // namespace engine
