#pragma once
// The on-screen touch pad. It reads the raw touches itself: in touch-pad mode it takes a finger
// that lands in its zone, reports the drag from the landing point as `position` and counts the
// landings inside a short window as taps (two make the controller's double-tap jump). While a tap
// is fresh it keeps the head bob going, and it stops the footsteps once when its finger leaves.
// With `touchPad` clear it never takes a finger. A pad that is a widget of a canvas takes its
// touch zone from its widget's rectangle every frame, so the zone follows the canvas on any window
// size; the scene's zone serves a pad without one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "game/player/ScreenRect.h"

namespace engine {
class Image;
class World;
struct Touch;
} // namespace engine

namespace game {

class Joystick;

// What all pads of a world share: the list of pads and the tap window's length.
class JoystickPads : public engine::Service {
public:
    std::vector<engine::Handle<Joystick>> joysticks;
    bool enumeratedJoysticks = false;
    float tapTimeDelta = 0.3f; // seconds

    // The pads of the old scene are gone.
    void onSceneUnloaded() override {
        joysticks.clear();
        enumeratedJoysticks = false;
    }

    static JoystickPads& of(engine::World& world);
};

class Joystick : public engine::Component {
public:
    static constexpr float kHeldAlpha = 0.15f;
    static constexpr float kIdleAlpha = 0.025f;

    bool touchPad = false;
    ScreenRect touchZone;
    engine::Vec2 deadZone{0, 0};
    bool normalize = false;
    engine::Vec2 position{0, 0};
    int tapCount = 0;
    int lastFingerId = -1;
    float tapTimeWindow = 0;
    engine::Vec2 fingerDownPos{0, 0};
    float fingerDownTime = 0;
    float firstDeltaTime = 0.5f;
    engine::Handle<engine::Image> gui;
    ScreenRect defaultRect;
    ScreenBounds guiBoundary;
    engine::Vec2 guiTouchOffset{0, 0};
    engine::Vec2 guiCenter{0, 0};
    bool havestopped = false;
    engine::Handle<engine::Image> joystickRing;
    engine::Handle<engine::GameObject> footstepScriptHolder;
    engine::Handle<engine::GameObject> JoystickBase;
    engine::Handle<engine::GameObject> joystickCircle;

    bool IsFingerDown() const { return lastFingerId != -1; }
    // Switches the pad off; the other pads list themselves again.
    void Disable();
    // Another pad took `fingerId`.
    void LatchedFinger(int fingerId);
    void ResetJoystick();
    // Two taps at once without a finger (the jump key): the tap window opens as for a finger.
    void tapTwice();

    void start() override;
    void update() override;

    // The square every pad lays itself out in, from the screen size alone.
    static ScreenRect defaultRectFor(engine::Vec2 screen);
    // The dead zone of one axis.
    static float applyDeadZone(float value, float deadZone, bool normalize);

    static void registerType(engine::World& world);

private:
    void followWidget();
    void touch(const engine::Touch& t);
    void setAlpha(float alpha);
};

} // namespace game
