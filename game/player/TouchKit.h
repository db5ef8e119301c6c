#pragma once
// The touch-control kit: an on-screen move stick that feeds the "Vertical" and "Horizontal" axes
// and a look area that feeds "Mouse X" and "Mouse Y" as drags: the view turns by how far the
// finger moves, not by how long it takes. Both sit on
// widgets of a canvas and take only fingers that land on them (not on a button above them). On a
// desktop the mouse is touch 0, the keyboard and the right mouse button feed the same axes, and
// keys press the same buttons.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
class World;
struct Touch;
} // namespace engine

namespace game {

class TouchStick : public engine::Component {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    engine::Handle<engine::RectTransform> knob; // follows the finger, if set
    engine::Vec2 value{0, 0};                   // the deflection, length at most 1
    int fingerId = -1;

    void update() override;
    void onDisable() override;

    // The deflection of a finger at `finger` on a stick whose rectangle is centred at `centre`
    // with half its size `half` (each axis scaled by its half size, the length at most 1).
    static engine::Vec2 deflection(engine::Vec2 finger, engine::Vec2 centre, engine::Vec2 half);

    static void registerType(engine::World& world);

private:
    void release();
    void write();
};

// A key that does on a desktop what a finger does on this widget: it clicks the object's button
// (crouch), or double-taps the object's touch pad (the jump). A hidden widget ignores its key, as
// it ignores fingers; holding the key down presses once.
class KeyPress : public engine::Component {
public:
    std::string key; // the input's key name ("space", "c")

    void update() override;
    void onDisable() override { held_ = false; }

    static void registerType(engine::World& world);

private:
    bool held_ = false;
};

class TouchLookArea : public engine::Component {
public:
    std::string horizontalAxis = "Mouse X";
    std::string verticalAxis = "Mouse Y";
    // Axis travel (units times seconds) per pixel of drag: at the default look speed of 150
    // degrees per second per unit, 300 pixels turn the body by 37.5 degrees.
    float sensitivity = 1.0f / 600.0f;
    engine::Vec2 value{0, 0}; // this frame's travel
    int fingerId = -1;

    void update() override;
    void onDisable() override;

    static void registerType(engine::World& world);

private:
    void write();
};

} // namespace game
