#pragma once
// Turns SDL events into engine::Input calls, once per frame before World::frame:
// - the left mouse button is touch 0, real fingers are touches 1 and up (pixels, origin
//   bottom-left, in drawable pixels so that touches and the rendered frame agree);
// - WASD and the arrow keys drive "Vertical" and "Horizontal" (source "keyboard");
// - a drag with the right mouse button (and with the left one when asked) drives "Mouse X" and
//   "Mouse Y" (drag source "mouse") like the touch kit's look area: the frame's pixels times
//   lookScale as the axis' travel, unclamped, zero in a frame without motion, so the view turns
//   by how far the mouse moves whatever the frame rate;
// - Escape is the back key; focus lost and gained are background and foreground;
// - the window size is the screen size; a quit event raises quitRequested().
// The accelerometer keeps the "lying flat" reading Input starts with.
#include <cstdint>
#include <map>
#include <set>
#include <string_view>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class Input;
class Window;

struct WindowInputConfig {
    float lookScale = 1.0f / 600.0f; // axis travel per pixel, as the touch look area
    // The game's own touch look pad reads touch 0; looking with the left button too would turn
    // the view twice on a desktop, so it is off unless asked for.
    bool leftDragLooks = false;
};

// Whether `name` is a key name as the feed writes it into Input (SDL's name, lower case:
// "w", "space", "left shift"); scripts that fake keys are checked against it.
bool isKeyName(std::string_view name);

// Sets "Vertical" and "Horizontal" (source "keyboard") from the move keys held in `input` by
// name ("w", "a", "s", "d" and the arrows), as a window does from the keys under the fingers:
// scripted key presses walk like real ones.
void applyMoveKeyNames(Input& input);

class WindowInput {
public:
    WindowInput(Window& window, Input& input, WindowInputConfig config = {});
    // Without a window (tests): sizes given directly.
    WindowInput(Input& input, glm::ivec2 windowSize, glm::ivec2 drawableSize,
                WindowInputConfig config = {});

    // Drains SDL's event queue into Input and writes this frame's axes.
    void pump();
    // The pieces of pump(), for tests that feed made-up events.
    void handle(const SDL_Event& event);
    void finishFrame();

    bool quitRequested() const { return quit_; }
    // Null for a feed made without a window.
    Window* window() const { return window_; }
    void clearQuit() { quit_ = false; }

private:
    Vec2 toPixels(float windowX, float windowY) const;
    void setSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    void releaseMouseTouch();
    int fingerSlot(int64_t sdlFinger);

    Window* window_ = nullptr;
    Input& input_;
    WindowInputConfig config_;
    glm::ivec2 windowSize_{1, 1};
    glm::ivec2 drawableSize_{1, 1};
    bool quit_ = false;

    bool leftDown_ = false;
    bool rightDown_ = false;
    Vec2 lastMouse_{0, 0};
    Vec2 lookDelta_{0, 0}; // window coordinates, y down, summed over the frame
    std::set<int> heldScancodes_;
    std::map<int64_t, int> fingers_; // SDL finger id -> touch id (1, 2, ...)
};

} // namespace engine
