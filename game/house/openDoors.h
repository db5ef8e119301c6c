#pragma once
// The use ray of the doors, on the player's door-ray object. Each frame it looks 4 units ahead,
// reads the tag of what it meets and, for a tag it knows, shows the use button; a press left by
// `pressOpenDoor` runs that tag's row: most rows play the object's open or close clip and its door
// script does the rest; the others are locks, the car, the sauna, the crow and the like.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class NavMeshObstacle;
class World;
} // namespace engine

namespace game {

class openDoors : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Clip = engine::AssetRef<engine::AudioClip>;
    using Obstacle = engine::Handle<engine::NavMeshObstacle>;

    int layerMask = 256;
    Object vexa;
    Object gameController;
    Object openDoorButton;
    Object removeBTButton;
    bool resetBTbutton = false;
    Object doorRay;
    bool openTheDoor = false;
    bool playerTaken = false;
    bool removeBeartrap = false;
    Object footstepScriptHolder;
    Object player;
    Object joystick;
    Object microSparks;
    Clip doorLocked;
    Clip microDoor;
    Clip fingerFan;
    Clip giljotinLjud;
    Clip doorLockedLjud;
    Clip secretDoorButton;
    Clip garagePortSound;
    Clip bakluckaLocked;
    Clip brokenCarDoor;
    Clip switchOnOff;
    Clip bastuBomNer;
    Clip bokhyllaLjud;
    Clip crowAttack;
    Clip burDoor;
    Clip moveGaller;
    bool playSound = false;
    Object bloodScreenHolder;
    bool playerFanHurt = false;
    bool garageportLock = false;
    Object garageportAnimHolder;
    Object carSensorFront;
    Object needCarkeyText;
    Object garageportLockedText;
    bool textTimerOnOff = false;
    float textTimer = 0;
    bool canJumpOut = false;
    bool canJumpIn = false;
    Object camOutToIn;
    Object camInToOut;
    Object winController;
    Object checkPcrouch;
    Object giljotin;
    Object secretDoor;
    Object secretDoorTrigger;
    Object bastuSpak;
    Object bastuSteam;
    Object bastuBom;
    Object bastuDoor;
    Obstacle bastuDoorCarv;
    Object noiceObjectBastu;
    bool droppedNoiceObj = false;
    Object tavelspak;
    Object bokhylla;
    bool playerTrySteal = false;
    Object Crow;

    void start() override;
    void update() override;

    static void registerType(engine::World& world);

    // The rows with actions of their own, each given the object the ray hit.
    void lockedDoor(engine::GameObject& hit);
    void lockedSmallDoor(engine::GameObject& hit);
    void lockedBoot(engine::GameObject& hit);
    void garageDoor(engine::GameObject& hit);
    void microwave(engine::GameObject& hit);
    void lockedPrisonDoor(engine::GameObject& hit);
    void fan(engine::GameObject& hit);
    void window(engine::GameObject& hit);
    void guillotineLever(engine::GameObject& hit);
    void secretDoorButtonRow(engine::GameObject& hit);
    void saunaSwitchOff(engine::GameObject& hit);
    void saunaSwitchOn(engine::GameObject& hit);
    void saunaBarRaised(engine::GameObject& hit);
    void saunaBarLowered(engine::GameObject& hit);
    void brokenCarDoorRow(engine::GameObject& hit);
    void gloveBox(engine::GameObject& hit);
    void crowCageReach(engine::GameObject& hit);
    void paintingLever(engine::GameObject& hit);
    void crowCageDoor(engine::GameObject& hit);
    void grate(engine::GameObject& hit);
    void nothingToUse(engine::GameObject& hit);

private:
    bool latched();
    void show(bool on);
    void finish();
    void startHint();
    void play(const Clip& clip);
    engine::Sequence crowAttackPlayer();
    engine::Sequence bastuBommenNere();
    engine::Sequence bastuBommenUppe();
};

// On the use button: a press leaves `openTheDoor` for the use ray and frees its latch.
class pressOpenDoor : public engine::Component {
public:
    engine::Handle<engine::GameObject> doorScriptHolder; // carries openDoors

    void start() override;
    void TaskOnClick();
    static void registerType(engine::World& world);
};

// A second look ray that shows its button while the player looks at a door opener.
class SeeDooropener : public engine::Component {
public:
    engine::Handle<engine::GameObject> yellowRay1;
    engine::Handle<engine::GameObject> hitDoorButton;

    void update() override;
    static void registerType(engine::World& world);
};

// A development aid with no part in play: it says in the debug log when something other than a
// closed inner door stands within 3 units ahead of its transform.
class seeDoors : public engine::Component {
public:
    engine::Handle<engine::Transform> myTransform;
    float seeRange = 0; // read by nothing

    void fixedUpdate() override;
    static void registerType(engine::World& world);
};

} // namespace game
