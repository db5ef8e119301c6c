/*
 * Translates SDL events into touches, keys and axes on Input. Each pump handles the queued events
 * one by one, then finishFrame writes the axes from what they left behind: the held scancodes and
 * the summed mouse motion. Touches and keys are passed on at once, while axes are written once per
 * pump. Positions are turned into drawable pixels with y up, using the sizes kept by setSizes, so
 * a size change must be handled before the events that follow it.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/input/Input.h"
#include "engine/window/Window.h"

namespace engine {

namespace {

// The desktop's move keys. The window finds them by key position (WASD wherever the layout puts
// those letters), scripts by the key's name on a US layout; both read this one table.
enum class Move { Forward, Back, Right, Left };
struct MoveKey {
    SDL_Scancode scancode;
    std::string_view name;
    Move move;
};
constexpr std::array<MoveKey, 8> kMoveKeys{{
    {SDL_SCANCODE_W, "w", Move::Forward},
    {SDL_SCANCODE_UP, "up", Move::Forward},
    {SDL_SCANCODE_S, "s", Move::Back},
    {SDL_SCANCODE_DOWN, "down", Move::Back},
    {SDL_SCANCODE_D, "d", Move::Right},
    {SDL_SCANCODE_RIGHT, "right", Move::Right},
    {SDL_SCANCODE_A, "a", Move::Left},
    {SDL_SCANCODE_LEFT, "left", Move::Left},
}};

template <class Held> void setMoveAxes(Input& input, Held held) {
    // Keys are first merged into directions, so W and Up together give 1, not 2, while W and S
    // cancel to 0.
    std::array<bool, 4> moving{};
    for (const MoveKey& k : kMoveKeys) {
        if (held(k)) {
            moving[static_cast<size_t>(k.move)] = true;
        }
    }
    auto on = [&](Move m) { return moving[static_cast<size_t>(m)] ? 1.0f : 0.0f; };
    input.setAxis("Vertical", "keyboard", on(Move::Forward) - on(Move::Back));
    input.setAxis("Horizontal", "keyboard", on(Move::Right) - on(Move::Left));
}

std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

} // namespace

void applyMoveKeyNames(Input& input) {
    setMoveAxes(input, [&](const MoveKey& k) { return input.keyHeld(k.name); });
}

bool isKeyName(std::string_view name) {
    const std::string text(name);
    // SDL's lookup ignores case, so the name is converted back and compared: "W" finds the key,
    // but its name here is "w", so "W" is refused.
    const SDL_Keycode key = SDL_GetKeyFromName(text.c_str());
    return key != SDLK_UNKNOWN && keyName(key) == text;
}

WindowInput::WindowInput(Window& window, Input& input, WindowInputConfig config)
    : window_(&window), input_(input), config_(config) {
    setSizes(window.size(), window.drawableSize());
}

WindowInput::WindowInput(Input& input, glm::ivec2 windowSize, glm::ivec2 drawableSize,
                         WindowInputConfig config)
    : input_(input), config_(config) {
    setSizes(windowSize, drawableSize);
}

void WindowInput::setSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // Kept at 1 or more because toPixels and the density calculation divide by the window size.
    windowSize_ = glm::max(windowSize, glm::ivec2(1));
    drawableSize_ = glm::max(drawableSize, glm::ivec2(1));
    input_.setScreenSize(Vec2(drawableSize_));
}

Vec2 WindowInput::toPixels(float windowX, float windowY) const {
    // In an 800x600 window with a 1600x1200 drawable, the point (100, 50) becomes (200, 1100).
    const Vec2 scale = Vec2(drawableSize_) / Vec2(windowSize_);
    return {windowX * scale.x, static_cast<float>(drawableSize_.y) - windowY * scale.y};
}

void WindowInput::pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handle(event);
    }
    // Runs even when no event came, so axes from the last frame don't linger.
    finishFrame();
}

void WindowInput::releaseMouseTouch() {
    // The button may be let go while another window has the focus, so touch 0 is ended here at the
    // last known position instead of staying down.
    if (leftDown_) {
        leftDown_ = false;
        input_.touchUp(0, toPixels(lastMouse_.x, lastMouse_.y));
    }
    rightDown_ = false;
}

int WindowInput::fingerSlot(int64_t sdlFinger) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) {
        return it->second;
    }
    // The lowest free id from 1, as a phone numbers its fingers.
    int id = 1;
    // Ids start at 1 because the mouse is touch 0. If fingers 1, 2 and 3 are down and 2 lifts, the
    // next finger gets 2.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& f) { return f.second == id; })) {
        ++id;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void WindowInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        input_.sendToBackground();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        input_.bringToForeground();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            releaseMouseTouch();
            input_.sendToBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            input_.bringToForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (window_) {
                setSizes(window_->size(), window_->drawableSize());
            } else {
                // Without a window the drawable follows the window at the same density.
                const Vec2 density = Vec2(drawableSize_) / Vec2(windowSize_);
                // The density is taken from the old sizes, before setSizes replaces them. Adding
                // 0.5 rounds to nearest, as the conversion to int truncates: 801 at density 1.5 is
                // 1201.5 and gives 1202.
                const glm::ivec2 w(e.window.data1, e.window.data2);
                setSizes(w, glm::ivec2(Vec2(w) * density + 0.5f));
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            break; // the finger events report these already
        }
        lastMouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        // A left press while one is already held must not start touch 0 a second time.
        if (e.button.button == SDL_BUTTON_LEFT && !leftDown_) {
            leftDown_ = true;
            input_.touchDown(0, toPixels(lastMouse_.x, lastMouse_.y));
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
            rightDown_ = true;
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        lastMouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        // A release without a recorded press is ignored, as after a focus loss that already ended
        // the touch.
        if (e.button.button == SDL_BUTTON_LEFT && leftDown_) {
            leftDown_ = false;
            input_.touchUp(0, toPixels(lastMouse_.x, lastMouse_.y));
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
            rightDown_ = false;
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        lastMouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
        if (leftDown_) {
            input_.touchMove(0, toPixels(lastMouse_.x, lastMouse_.y));
        }
        if (rightDown_ || (leftDown_ && config_.leftDragLooks)) {
            // Summed, because one frame can bring several motion events; with both buttons held,
            // each motion still counts once.
            lookDelta_ +=
                Vec2(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window, y down.
        const Vec2 p{e.tfinger.x * static_cast<float>(drawableSize_.x),
                     (1.0f - e.tfinger.y) * static_cast<float>(drawableSize_.y)};
        const auto sdlFinger = static_cast<int64_t>(e.tfinger.fingerId);
        if (e.type == SDL_FINGERDOWN) {
            input_.touchDown(fingerSlot(sdlFinger), p);
        } else if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) {
            // Reached only for a finger whose down was seen; motion or release of an unknown one
            // is dropped.
            if (e.type == SDL_FINGERMOTION) {
                input_.touchMove(it->second, p);
            } else {
                input_.touchUp(it->second, p);
                // Erased after touchUp, which still reads the id from this entry; the id is then
                // free for the next finger.
                fingers_.erase(it);
            }
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        if (down) {
            // A set, so the repeated key-downs of a held key change nothing and one key-up clears
            // it.
            heldScancodes_.insert(e.key.keysym.scancode);
        } else {
            heldScancodes_.erase(e.key.keysym.scancode);
        }
        // Named by the layout's key, whereas the move axes go by the scancode stored above.
        input_.setKey(keyName(e.key.keysym.sym), down);
        // Repeats are left out so that holding Escape goes back once.
        if (down && !e.key.repeat &&
            (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
            input_.pressBack();
        }
        break;
    }
    default:
        break;
    }
}

void WindowInput::finishFrame() {
    setMoveAxes(input_, [this](const MoveKey& k) { return heldScancodes_.count(k.scancode) != 0; });
    // Window y grows downwards; dragging up looks up.
    input_.setAxisDrag("Mouse X", "mouse", lookDelta_.x * config_.lookScale);
    input_.setAxisDrag("Mouse Y", "mouse", -lookDelta_.y * config_.lookScale);
    // Cleared after use, so a frame without motion writes zero and no motion is applied twice.
    lookDelta_ = {0, 0};
}

} // namespace engine
