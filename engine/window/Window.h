#pragma once
// The desktop window and its OpenGL 3.3 core context. With SDL_VIDEODRIVER=offscreen SDL makes an
// EGL pbuffer context instead of a window, so the renderer runs for real with no X server (mesa's
// llvmpipe); `dummy` gives no GL at all and is refused here with a clear message.
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Orientation { Landscape, Portrait };

struct WindowConfig {
    std::string title = "Vexa's House";
    // The long and the short side; `orientation` decides which one is the width.
    int longSide = 1280;
    int shortSide = 720;
    Orientation orientation = Orientation::Landscape;
    bool resizable = true;
    bool vsync = true;
    // Not shown on screen (tests, benchmarks, screenshots under Xvfb).
    bool hidden = false;
};

// Whether the EGL library (`library`, or the system's when null or empty) can be loaded.
bool eglLibraryLoads(const char* library);

class Window {
public:
    // Throws WindowError naming what SDL or GL refused.
    explicit Window(const WindowConfig& config = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in window coordinates (what mouse events use).
    glm::ivec2 size() const;
    // Size of the GL drawable in pixels (differs from size() on high-density screens).
    glm::ivec2 drawableSize() const;
    Orientation orientation() const;
    void resize(int width, int height);
    void setOrientation(Orientation orientation);

    // Vsync is a wish: a driver may refuse it (the offscreen one does), which vsync() reports.
    void setVsync(bool on);
    bool vsync() const { return vsync_; }

    void makeCurrent();
    void swap();
    // A frame is presented once everything has drawn into it (the 3D scene, then the UI): the
    // renderer marks the back buffer as holding a finished frame, and the frame loop presents it
    // after the world's frame. After a swap the back buffer's contents are undefined.
    void markFrameDrawn() { frameDrawn_ = true; }
    bool hasUnpresentedFrame() const { return frameDrawn_; }
    // Swaps when a frame was drawn since the last present.
    void present();

    // "x11", "wayland", "offscreen", ...
    std::string videoDriver() const;
    // GL_VERSION and GL_RENDERER of the context, for logs.
    std::string glDescription() const;

    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr; // SDL_GLContext
    bool vsync_ = false;
    bool frameDrawn_ = false;
};

} // namespace engine
