#pragma once
// Cranking the well: once the handle is fitted, looking at the crank offers the crank button,
// and holding it turns the crank and the winch, winds the rope up and plays the crank sound.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class playerVevar : public engine::Component {
public:
    static constexpr float kReach = 4;            // metres of the look ray
    static constexpr float kTurnPerSecond = 100;  // degrees, crank and winch
    static constexpr float kWindPerSecond = 0.5f; // metres of rope

    int layerMask = 256; // the layers the ray leaves out; inverted at start
    bool playerHoldButton = false;
    engine::Handle<engine::GameObject> brunnsVevButton;
    engine::Handle<engine::GameObject> doorRay;
    bool playerTaken = false;
    bool playSound = false; // not used
    engine::Handle<engine::GameObject> rope;
    engine::Handle<engine::GameObject> winch;
    bool noMoreVev = false;
    bool vevInPlace = false;
    engine::Handle<engine::GameObject> brunnsLjud; // carries vevarBrunnLjud

    void start() override;
    void update() override;

    static void registerType(engine::World& world);

private:
    void release();
};

} // namespace game
