#pragma once
// The car's tank and body: the fuel filler that the player works with the gas can while looking at
// the tank, its hold button, and the props that come off the car (the hood when the car drives
// into its obstacle, the bumper when the player walks into it, the broken door once pulled off).
#include "engine/core/Component.h"

namespace engine {
class Collider;
class Image;
class World;
} // namespace engine

namespace game {

class fillingFuel : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kReach = 4;
    static constexpr float kFillPerSecond = 0.1f; // ten seconds from empty to full

    int layerMask = 256;
    Object gameController;
    bool playerHoldButton = false;
    Object fillFuelButton, fillFuelMeter;
    engine::Handle<engine::Image> fillFuealBar;
    Object doorRay;
    bool playerTaken = false;
    bool noMoreFill = false;
    Object pickUpButton;
    Object tanklockAnim;
    Object fillingGasSoundHolder;
    bool tanklockAnimPlayed = false;

    void start() override;
    void update() override;
    static void registerType(engine::World& world);

private:
    // The gauge and the button go, the hold is let go; the gauge keeps its level.
    void hideControls();
};

// The hold-to-fill button: down holds, up lets go.
class pressFueltankButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> brunnsVevScriptHolder;

    void start() override;
    static void registerType(engine::World& world);
};

class motorhuvLoss : public engine::Component {
public:
    static constexpr double kGone = 8; // seconds from the fall to the removal

    bool MotorhuvLoss = false;
    engine::Handle<engine::GameObject> motorhuv;

    engine::Sequence HoodLossRoutine();
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

class carbumberTrigger : public engine::Component {
public:
    static constexpr double kGone = 30; // seconds from the first knock to the removal

    engine::Sequence BumperDestroyRoutine();
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

class destroyCarDoor : public engine::Component {
public:
    float brokenCardoorTimer = 20;
    bool destroyBrokenCardorr = false;

    void update() override;
    static void registerType(engine::World& world);
};

} // namespace game
