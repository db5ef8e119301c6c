#pragma once
// The exit door, on the game controller: one flag per obstacle on the door, set by the look ray
// when the player takes it off; the extra locks the difficulty and the extra-locks option put on
// the door in the first frame, with the code paper and the battery at the places of this game's
// item layout; and the try of the door with the house key, which refuses with a hint or stops
// everything and loads "EndScene".
#include "engine/audio/AudioClip.h"
#include <array>

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Image;
class World;
} // namespace engine

namespace game {

class CameraFollowExample;

class CheckExitDoor : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Image = engine::Handle<engine::Image>;
    using Look = engine::Handle<CameraFollowExample>;

    Image blackScreenTexture;
    Object Vexa;
    Object VexaSkin;
    Object VexaBone;
    Object player;
    Object playerStop;
    Look playerStopscript;
    Object swipe;
    Object footstepScriptHolder;
    Object joystick;
    Object crouchButton;
    Image removeBar;
    Object trapButton;
    Object trapBar;
    Object dooropener;
    Object seeHolder;
    Object soundHolder;
    bool lampa1ok = false;
    bool lampa2ok = false;
    bool planka1Bort = false;
    bool planka2Bort = false;
    bool hangLockBort = false;
    bool DpadlockBort = false;
    bool batteryLockOk = false;
    bool extremeLockOk = false;
    Object CantopenDoorYetText;
    float counter = 0;
    Object extraLock;
    Object extraLockHard;
    Object extraLockExtreme;
    bool extraLockPlaced = false;
    Object padlockCodePL1;
    Object padlockCodePL2;
    Object padlockCodePL3;
    Object padlockCodePL4;
    Object padlockCodePL5;
    Object battery1;
    Object battery2;
    Object battery3;
    Object battery4;
    Object battery5;
    bool easyDiff = false;
    bool normalDiff = false;
    bool hardDiff = false;
    bool extremeDiff = false;
    bool practiseDiff = false;

    static constexpr double kBlackFade = 0.1;   // seconds to black when the door opens
    static constexpr double kEndSceneDelay = 5; // seconds from the open door to "EndScene"

    // Whether the door opens with the obstacles dealt with now, for a "DiffData" and a
    // "twoLocksOnOff" value read at the try.
    bool opens(int diffData, int twoLocksOnOff) const;

    // The try of the door with the house key; started by the look ray on its own component.
    engine::Sequence openExitdoor();
    // The code padlock on the door, and its paper at the place of the stored layout.
    void ExtralockTimer();
    // The battery lock on the door, and its battery at the place of the stored layout.
    void ExtralockTimerHard();

    // Puts the difficulty's extra locks on the door, once per difficulty.
    void update() override;

    static void registerType(engine::World& world);

private:
    // Shows the one of five places that follows the stored layout number (1 shows place 2, ...,
    // 5 shows place 1); no place for any other number.
    void showPlaceFor(int randomNR, const std::array<Object*, 5>& places);
    void placeAll(bool codeLast);
    void hideEnemy();
};

// The table where the three shotgun parts are laid down; the third, in any order, assembles the
// gun.
class DeliverShotgunParts : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    Object gameController;
    bool shotgunPart1 = false, shotgunPart2 = false, shotgunPart3 = false;
    Object shotgunPart1Table, shotgunPart2Table, shotgunPart3Table;
    Object shotgunPart1Hand, shotgunPart2Hand, shotgunPart3Hand;
    Object dropObjectButton;
    Object Shotgun;
    Object moreAmmo;
    engine::AssetRef<engine::AudioClip> placeObjectSound;

    void onTriggerStay(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

// Tells the player, once a game, that the way out is through this door.
class NeedToGetOuttrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> needToGetOutText;

    void onTriggerEnter(engine::Collider& other) override;

    static void registerType(engine::World& world);
};

// Props of the door's area that scenes carry; they do nothing.
class PlayHouseLock : public engine::Component {
public:
    bool kugg1OK = false;
    bool kugg2OK = false;
    static void registerType(engine::World& world);
};

class PressNoThanks : public engine::Component {
public:
    static void registerType(engine::World& world);
};

class ExtraLockPlaceLjud : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> lockPlaced;
    static void registerType(engine::World& world);
};

} // namespace game
