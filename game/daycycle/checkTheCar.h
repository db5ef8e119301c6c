#pragma once
// The car's repair state and its start, on the game controller. The part flags only go from false
// to true; `carMoving` is set while a drive clip plays, and is the only thing that keeps the enemy
// from taking a player who sits in a standing car.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class checkTheCar : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kScrewsNeeded = 6;
    static constexpr float kHintSeconds = 3;
    static constexpr double kEngineOnDelay = 0.6;

    Object vexa;
    bool batteryOK = false;
    bool topplockOK = false;
    bool sparkplugOK = false;
    bool fuelOK = false;
    bool playerHaveCarKey = false;
    float topplocksskruvar = 0;
    Object startButton, forwardButton, reverseButton;
    bool forwardOK = false, reverseOK = false;
    bool engineOn = false;
    Object engineStartSound, engineOnSound;
    Object canNotStartCarText, needCarKeyText;
    bool textTimerOnOff = false;
    float textTimer = 0;
    bool carMoving = false;

    // Whether every part is in place and the screw count is exactly six.
    bool ready() const;
    // The start button: starts the engine and offers a drive direction, or shows why not.
    void startCar();
    // The engine starting: the enemy hears it and hunts the player.
    engine::Sequence startEngine();

    void update() override;

    static void registerType(engine::World& world);
};

} // namespace game
