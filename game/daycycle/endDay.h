#pragma once
// The end of a day, on the game controller. A death starts `EndDay`: the ambience fades, an
// interstitial may show, the screen goes black, the death camera rewinds, and after 7 s the
// player, the enemy, the buttons, the hiding places, the cage and the music are put back in one
// frame. Then the furniture reset and the next day begin and the house's doors close.
//
// The routine runs on this component (the game controller stays active), not on the player's:
// the player object is switched off by hiding and by the reset itself, and a routine hosted
// there would end half way with `enDayStart` left set, so that no later day could end. A second
// start while one runs ends at once, so only the first death of a day counts.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class World;
} // namespace engine

namespace game {

class CameraFollowExample;
class startNewDay;

class endDay : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using ImageRef = engine::Handle<engine::Image>;
    using Point = engine::Handle<engine::Transform>;

    static constexpr float kStandingForward = 5, kStandingBackward = 4, kStandingSidestep = 5;
    static constexpr float kNormalView = 60;
    static constexpr int kDayWithoutAd = 6;

    Object gameController; // carries PlayerFreeze
    ImageRef blackScreenTexture;
    Object daysCountHolder; // carries startNewDay and resetDay
    Object playerBedAnim;   // the clip "PlayerInBed"
    Object playerInBedCam;
    Object Vexa;
    Object Player; // carries FPSControllerNEW and playerCaught
    Point PlayerStartPos;
    Point VexaStartPos;
    Point playerCam; // the clip "PlayerDie" and the camera
    Point playerHead;
    Object joystick;
    ImageRef joystickTexture, joystickRingTexture;
    Object crouchButton, optionButton, mittPrick;
    engine::Handle<CameraFollowExample> playerStopscript; // found at run time
    Object playerStop;                                    // "Main Camera", found at run time
    Object swipe;
    Object furnitureHolder;
    Object DoorHolder;
    Object PickUpHolder;
    std::vector<Object> beartraps;
    Object bedButton1, bedButton2, bedButton3;
    Object dropButtonHolder, shootButtonHolder;
    Object coffinButton1, coffinButton2;
    Object carButton;
    Object twoDoorWardrobe; // carries triggerCloseGarderobdoor: opened again for the next day
    ImageRef trapButtonUI;
    Object trapButton, trapBar;
    bool enDayStart = false; // an end of day is running
    Object soundHolder2;
    Object Sound1, Sound2, Sound3;
    Object cameraSee;
    Object prisonDoorTrigger;
    Object prisonDoor;
    Object prisonGaller;
    Object prisonGallerColliders;
    Object teddyMusicHolder;
    Object vexaHuntMusicHolder;
    Object brunnsvevButton;
    Object bastuSteamHolder;
    Object Spider;
    Object VexaEyeLock, VexaBlindSensor;
    Object spraySoundHolder, sprayButton;
    Object remoteButton, remoteAndSprayButtonParent;
    engine::Handle<startNewDay> DayCounterFetcher; // found at start

    void start() override;

    engine::Sequence EndDay();
    // Destroys every bear trap that holds the player (tag "BearTrapActivated").
    void beartrapDestroy();

    static void registerType(engine::World& world);

private:
    void resetForNewDay(); // the one-frame reset, step by step
    Object ads_;           // the advertising manager's object, when the game has one
};

} // namespace game
