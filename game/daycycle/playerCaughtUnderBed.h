#pragma once
// Being found under a bed. Unlike every other capture this ends the day without the usual
// end-of-day sequence: the screen goes black, an interstitial may show, the player wakes in bed
// on the next day and the enemy stands at its start point, switched off until the day begins.
// Also the small caught-sound holder of each bed.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
class Image;
} // namespace engine

namespace game {

class CameraFollowExample;

class playerCaughtUnderBed : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Point = engine::Handle<engine::Transform>;
    using ImageRef = engine::Handle<engine::Image>;

    ImageRef blackScreenTexture;
    Object daysCountHolder; // startNewDay and resetDay
    Object playerBedAnim;   // the clip "PlayerInBed"
    Object playerInBedCam;
    Object Vexa;
    Object Player;
    Point PlayerStartPos, VexaStartPos;
    Point playerCam;
    Object joystick;
    ImageRef joystickTexture, joystickRingTexture;
    Object crouchButton, optionButton;
    Object mittPrick;
    Object furnitureHolder;
    std::vector<Object> beartraps;
    Object allBedButtons;
    Object bedCam1Holder, bedCam2Holder, bedCam3Holder;
    Object bedCam1, bedCam2, bedCam3;
    Object bedButton1, bedButton2, bedButton3;
    engine::Handle<CameraFollowExample> playerStopscript;
    Object playerStop;
    Object DoorHolder, PickUpHolder;
    Object dropButtonHolder, shootButtonHolder, dropButton;
    Object soundHolder2;
    Object teddyMusicHolder, vexaHuntMusicHolder;
    Object bastuSteamHolder;
    Object spraySoundholder, remoteAndSprayButtonParent;

    // The under-bed end of the day; the enemy starts it on its own component.
    engine::Sequence EndDayUnderBed();
    // Destroys every bear trap that holds the player (tag "BearTrapActivated").
    void beartrapDestroy();

    void start() override;

    static void registerType(engine::World& world);

private:
    // The views under the beds and the hide buttons put back for the new day.
    void bedReset();
    Object ads_; // the advertising manager, when the game has one
};

// On each of the enemy's bed sound holders: the caught sound at that bed.
class soundEffectsBeds : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> PCaught;

    void playerCaught();

    static void registerType(engine::World& world);
};

} // namespace game
