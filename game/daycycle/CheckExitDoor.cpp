#include "game/daycycle/CheckExitDoor.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/player/CameraFollowExample.h"

namespace game {

engine::Sequence CheckExitDoor::openExitdoor() {
    // Which locks the door still has, and the way out, belong to the door's own check.
    co_return;
}

void CheckExitDoor::registerType(engine::World& world) {
    world.types()
        .add<CheckExitDoor>("CheckExitDoor")
        .field("blackScreenTexture", &CheckExitDoor::blackScreenTexture)
        .field("Vexa", &CheckExitDoor::Vexa)
        .field("VexaSkin", &CheckExitDoor::VexaSkin)
        .field("VexaBone", &CheckExitDoor::VexaBone)
        .field("player", &CheckExitDoor::player)
        .field("playerStop", &CheckExitDoor::playerStop)
        .field("playerStopscript", &CheckExitDoor::playerStopscript)
        .field("swipe", &CheckExitDoor::swipe)
        .field("footstepScriptHolder", &CheckExitDoor::footstepScriptHolder)
        .field("joystick", &CheckExitDoor::joystick)
        .field("crouchButton", &CheckExitDoor::crouchButton)
        .field("removeBar", &CheckExitDoor::removeBar)
        .field("trapButton", &CheckExitDoor::trapButton)
        .field("trapBar", &CheckExitDoor::trapBar)
        .field("dooropener", &CheckExitDoor::dooropener)
        .field("seeHolder", &CheckExitDoor::seeHolder)
        .field("soundHolder", &CheckExitDoor::soundHolder)
        .field("lampa1ok", &CheckExitDoor::lampa1ok)
        .field("lampa2ok", &CheckExitDoor::lampa2ok)
        .field("planka1Bort", &CheckExitDoor::planka1Bort)
        .field("planka2Bort", &CheckExitDoor::planka2Bort)
        .field("hangLockBort", &CheckExitDoor::hangLockBort)
        .field("DpadlockBort", &CheckExitDoor::DpadlockBort)
        .field("batteryLockOk", &CheckExitDoor::batteryLockOk)
        .field("extremeLockOk", &CheckExitDoor::extremeLockOk)
        .field("CantopenDoorYetText", &CheckExitDoor::CantopenDoorYetText)
        .field("counter", &CheckExitDoor::counter)
        .field("extraLock", &CheckExitDoor::extraLock)
        .field("extraLockHard", &CheckExitDoor::extraLockHard)
        .field("extraLockExtreme", &CheckExitDoor::extraLockExtreme)
        .field("extraLockPlaced", &CheckExitDoor::extraLockPlaced)
        .field("padlockCodePL1", &CheckExitDoor::padlockCodePL1)
        .field("padlockCodePL2", &CheckExitDoor::padlockCodePL2)
        .field("padlockCodePL3", &CheckExitDoor::padlockCodePL3)
        .field("padlockCodePL4", &CheckExitDoor::padlockCodePL4)
        .field("padlockCodePL5", &CheckExitDoor::padlockCodePL5)
        .field("battery1", &CheckExitDoor::battery1)
        .field("battery2", &CheckExitDoor::battery2)
        .field("battery3", &CheckExitDoor::battery3)
        .field("battery4", &CheckExitDoor::battery4)
        .field("battery5", &CheckExitDoor::battery5)
        .field("easyDiff", &CheckExitDoor::easyDiff)
        .field("normalDiff", &CheckExitDoor::normalDiff)
        .field("hardDiff", &CheckExitDoor::hardDiff)
        .field("extremeDiff", &CheckExitDoor::extremeDiff)
        .field("practiseDiff", &CheckExitDoor::practiseDiff)
        .method("openExitdoor", &CheckExitDoor::openExitdoor);
}

} // namespace game
