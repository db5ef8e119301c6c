#pragma once
// Input state of one frame: touches (the mouse is touch 0 on a desktop), the touch kit's named
// axes, the back key, the accelerometer and the app's focus changes. The window, the virtual
// stick widgets and scenario scripts all feed it; game code only reads it.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0}; // pixels, origin bottom-left
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

// A button pressed by object path (scenario scripts); the UI consumes these.
struct ButtonCommand {
    std::string path;
    enum class Kind { Click, Down, Up } kind = Kind::Click;
};

class Input : public Service {
public:
    // ---- read by the game
    // The held sources of an axis (sticks, keys, scripts): a rate, clamped to [-1, 1].
    float axis(std::string_view name) const;
    // How far an axis moves something over a frame of `seconds`: the held sources as a rate times
    // the time, plus what the drag sources (a finger, the mouse) travelled this frame. A drag
    // turns by its length however many frames it is cut into, and a fast drag is not clamped;
    // nothing moves in a frame that takes no time (the game is paused).
    float axisTravel(std::string_view name, float seconds) const;
    // The drag sources' travel this frame, unclamped.
    float axisDrag(std::string_view name) const;
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* touchByFinger(int fingerId) const;
    bool backPressed() const { return backPressed_; }
    Vec3 acceleration() const { return acceleration_; }
    bool wentToBackground() const { return background_; }
    bool cameToForeground() const { return foreground_; }
    // Off the screen (focus lost or sent to the background) as of this frame's last such event.
    bool inBackground() const { return inBackground_; }
    bool keyHeld(std::string_view key) const;
    Vec2 screenSize() const { return screenSize_; }

    // ---- written by feeders
    // Sources of an axis add up and are clamped to [-1, 1]; each source keeps its value until it
    // writes another.
    void setAxis(std::string_view name, std::string_view source, float value);
    // A drag source of an axis: how far it moved this frame, in axis units times seconds (what a
    // held value of 1 gives over one second); kept until the source writes another.
    void setAxisDrag(std::string_view name, std::string_view source, float travel);
    void touchDown(int fingerId, Vec2 position);
    void touchMove(int fingerId, Vec2 position);
    void touchUp(int fingerId, Vec2 position);
    // The system took the touch away (a call, a gesture of its own): it ends as cancelled.
    void touchCancel(int fingerId, Vec2 position);
    void pressBack() { backPressedNext_ = true; }
    void setAcceleration(Vec3 a) { acceleration_ = a; }
    void sendToBackground() { backgroundNext_ = inBackgroundNext_ = true; }
    void bringToForeground() {
        foregroundNext_ = true;
        inBackgroundNext_ = false;
    }
    void setKey(std::string_view key, bool held);
    void setScreenSize(Vec2 size) { screenSize_ = size; }
    void queueButton(ButtonCommand command) { buttonsNext_.push_back(std::move(command)); }
    const std::vector<ButtonCommand>& buttonCommands() const { return buttons_; }

    // Start of a frame: events fed since the last frame become this frame's state.
    void input() override;

private:
    struct PendingTouch {
        int fingerId;
        Vec2 position;
        enum class Kind { Down, Move, Up, Cancel } kind;
    };
    using Sources = std::map<std::string, std::map<std::string, float, std::less<>>, std::less<>>;
    static void write(Sources& sources, std::string_view name, std::string_view source,
                      float value);
    static float sum(const Sources& sources, std::string_view name);

    Sources axes_;
    Sources drags_;
    std::vector<Touch> touches_;
    std::vector<PendingTouch> pending_;
    std::map<std::string, bool, std::less<>> keys_;
    std::vector<ButtonCommand> buttons_, buttonsNext_;
    Vec3 acceleration_{0, 0, -1}; // lying flat, screen up
    Vec2 screenSize_{1280, 720};
    bool backPressed_ = false, backPressedNext_ = false;
    bool background_ = false, backgroundNext_ = false;
    bool foreground_ = false, foregroundNext_ = false;
    bool inBackground_ = false, inBackgroundNext_ = false;
};

} // namespace engine
