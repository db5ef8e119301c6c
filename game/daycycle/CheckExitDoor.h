#pragma once
// The exit door's state, on the game controller: one flag per obstacle on the door, set by the
// look ray when the player takes it off, and the count the ray raises. The door's own check, the
// extra locks and the ending come with the exit door.
#include "engine/core/Component.h"

namespace engine {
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

    // The try of the door with the house key; started by the look ray on its own component.
    engine::Sequence openExitdoor();

    static void registerType(engine::World& world);
};

} // namespace game
