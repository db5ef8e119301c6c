#pragma once
// The car's buttons and the two sensors that end each drive. The car moves by clips, not by
// physics: the drive buttons play a clip on the car, and the sensors at the front and the back of
// the garage see the car's collider (tagged "car") arrive, stop the drive and offer the other
// direction. With the garage door open, the front sensor counts the hits on the brick wall; the
// third forward drive breaks through it and hands over to the escape camera.
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/render/TextureImage.h"

namespace engine {
class Button;
class Collider;
class Image;
class World;
} // namespace engine

namespace game {

class carFrontSensor;

// The get-in / get-out button beside the car: the player sits in the car, hidden from the enemy
// while the car moves.
class insideCarButton : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object player;
    Object vexa;
    Object inCoffin;
    Object underBedCam;
    Object playerPosition;
    bool PlayerHiding = false;
    Object joystick, crouchButton;
    Object soundHolder;
    Object dropButtonHolder, shootButtonHolder, shootGunButtonHolder, sprayButtonHolder;
    Object spraySoundholder, sprayParticle;
    Object sprayButton;
    Object pickupButton, openDoorButton, mittenRing;
    std::string hideTexture, UnhideTexture;
    engine::Handle<engine::Image> button;
    engine::Handle<engine::Button> btn1;
    Object startButton, reverseButton, forwardButton;
    Object gameController;
    Object engineOffSound, engineOnSound, engineStartSound;
    Object objectsHolder;

    void start() override;
    void toggle();

    static void registerType(engine::World& world);

private:
    void getIn();
    void getOut();
};

class startTheCar : public engine::Component {
public:
    engine::Handle<engine::GameObject> gameController;
    engine::Handle<engine::Button> btn1;

    void start() override;
    static void registerType(engine::World& world);
};

class reverseCar : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object carAnimation;
    Object reverseButton, outOffCarButton;
    bool reverse1Played = false;
    Object carReverseSound1, engineOnSound, frontCrashSound, frontCrashSound2;
    Object CarHitTriggers;
    Object optionButton;
    Object gameController;
    engine::Handle<engine::Button> btn1;

    void start() override;
    void reverse();
    static void registerType(engine::World& world);
};

class forwardCar : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object carAnimation;
    Object forwardButton, outOffCarButton;
    engine::Handle<carFrontSensor> carSensorFront;
    Object carForwardSound, engineOnSound, backCrashSound;
    Object CarHitTriggers;
    Object optionButton;
    Object escapeMusic, mainMusic;
    Object gameController;
    engine::Handle<engine::Button> btn1;

    void start() override;
    void forward();
    static void registerType(engine::World& world);
};

class carFrontSensor : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr float kEscapeHits = 2;
    static constexpr float kHintSeconds = 3;
    static constexpr int kPractice = 4;

    Object gameController;
    Object forwardButton, ReverseButton, outOffCarButton;
    bool garagedoorOpen = false;
    float hitGaragedoorCounter = 0;
    Object brickWallStart, brickWallBroken;
    engine::AssetRef<engine::TextureImage> brokenTextureMin, brokenTextureMax;
    Object camInCar;
    Object escapeCam, escapeCamNoVexa;
    Object vexa;
    Object dust1, dust2;
    Object headAnim;
    Object carForwardSound, engineOnSound, crashSound, crashSoundPort;
    Object CarHitTriggers;
    Object shouldOpenDoorFirstText;
    Object optionButton;
    bool textTimerOnOff = false;
    float textTimer = 0;
    bool textShown = false;

    engine::Sequence FrontHitRoutine();

    void onTriggerEnter(engine::Collider& other) override;
    void update() override;
    static void registerType(engine::World& world);

private:
    void escape();
};

class carBackSensor : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    static constexpr double kLidGone = 8; // seconds from the fall to the lid's removal

    Object gameController;
    Object forwardButton, ReverseButton;
    Object baklucka;
    bool bakluckaLoss = false;
    Object outOffCarButton;
    Object headAnim;
    Object carReverseSound1, engineOnSound, crashSound;
    Object CarHitTriggers;
    Object optionButton;

    engine::Sequence BackHitRoutine();

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Hides the car's buttons while the player stands in its volume (outside the car).
class inactivateButtons : public engine::Component {
public:
    engine::Handle<engine::GameObject> forwardButton, backButton, startButton;

    void onTriggerStay(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

} // namespace game
