#pragma once
// The use ray of the doors, on the player's door-ray object: the fields the rest of the game
// writes and reads (the capture's stop, the garage padlock, the window zones). The ray itself
// comes with the doors.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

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

    static void registerType(engine::World& world);
};

} // namespace game
