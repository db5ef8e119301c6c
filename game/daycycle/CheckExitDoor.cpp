/*
 * Works the exit door from both ends: update puts on the extra locks that difficulty and option
 * call for, and openExitdoor later asks opens whether enough has been taken off. The two have to
 * agree, since opens must not demand a lock that update leaves out. The obstacle flags come from
 * outside and are just read here, apart from extraLockPlaced, which ExtralockTimer sets. The
 * components after the door work without it: a table that turns three delivered parts into a gun,
 * a hint that fires once, and three that do no more than register themselves.
 */
#include "game/daycycle/CheckExitDoor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/openDoors.h"
#include "game/house/soundEffects.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/InventoryController.h"
#include "game/player/PickUp.h"
#include "game/shell/HintTexts.h"

namespace game {

namespace {

// Settings hold the difficulty as a plain int, so these int copies serve as case labels. The range
// check in openExitdoor also relies on Normal being the lowest of the five values and Practice the
// highest.
constexpr int kNormal = static_cast<int>(Difficulty::Normal);
constexpr int kEasy = static_cast<int>(Difficulty::Easy);
constexpr int kHard = static_cast<int>(Difficulty::Hard);
constexpr int kExtreme = static_cast<int>(Difficulty::Extreme);
constexpr int kPractice = static_cast<int>(Difficulty::Practice);

// Nothing is cached here, so a setting changed during the game is seen at the next call.
int setting(const engine::Component& c, std::string_view key) {
    return c.world().service<engine::Settings>().getInt(key);
}

} // namespace

// Pure check on the flags, without side effects. It must mirror the locks that update places: a
// lock added to a difficulty there needs its flag demanded here.
bool CheckExitDoor::opens(int diffData, int twoLocksOnOff) const {
    const bool base = lampa1ok && lampa2ok && planka1Bort && planka2Bort && hangLockBort;
    // Because extraLockPlaced is part of this, the full set stays false until ExtralockTimer has
    // run, whatever the other flags say.
    const bool all = base && extraLockPlaced && DpadlockBort && batteryLockOk && extremeLockOk;
    const bool option = twoLocksOnOff == 1;
    switch (diffData) {
    case kNormal:
    case kEasy:
    case kPractice:
        // The padlock counts only once it is on the door. On normal, with the five basic obstacles
        // gone and the padlock still on, this is true && (false || false), so the door stays shut.
        // On easy without the option update places no lock, extraLockPlaced stays false and the
        // five are enough.
        return option ? all : base && (!extraLockPlaced || DpadlockBort);
    case kHard:
        // Without the option, hard gets the padlock and the battery lock but not the third one, so
        // extremeLockOk is left out.
        return option ? all : base && extraLockPlaced && DpadlockBort && batteryLockOk;
    case kExtreme:
        // The option makes no difference on extreme, just as update places all three locks there
        // without reading it.
        return all;
    default:
        return false;
    }
}

// A refused try ends at once, without waiting. A successful one shuts down enemy, player and
// controls first, then waits on the black screen and changes scene.
engine::Sequence CheckExitDoor::openExitdoor() {
    const int diff = setting(*this, keys::DiffData);
    // An unknown difficulty ends the try silently; opens would refuse it too, but then the hint
    // would be shown.
    if (diff < kNormal || diff > kPractice) {
        co_return;
    }
    if (!opens(diff, setting(*this, keys::twoLocksOnOff))) {
        CantopenDoorYetText->setActive(true);
        auto& ray = require<PickUp>(*this, "seeHolder", seeHolder);
        // The timer starts again from 0 at each refused try, so time counted for an earlier hint
        // doesn't shorten this one.
        ray.textTimerOnOff = true;
        ray.textTimer = 0;
        co_return;
    }
    // The camera is looked up by name at the moment of opening, which overwrites whatever
    // playerStop and playerStopscript held before. Without a "Main Camera" the handle is empty
    // when it reaches the require below.
    engine::GameObject* camera = world().find("Main Camera");
    playerStop = camera ? camera->handle() : Object{};
    playerStopscript = require<CameraFollowExample>(*this, "playerStop", playerStop)
                           .handleAs<CameraFollowExample>();
    // Everything from here to the fade runs before the first wait, so enemy and player are already
    // stopped when the seconds to the scene change begin.
    require<EnemyAIVexa>(*this, "Vexa", Vexa).setEnabled(false);
    require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder).stopwalk();
    // The controller stays enabled; zero speeds in all three directions are what hold the player
    // in place.
    auto& body = require<FPSControllerNEW>(*this, "player", player);
    body.forwardSpeed = 0;
    body.backwardSpeed = 0;
    body.sidestepSpeed = 0;
    playerStopscript->setEnabled(false);
    swipe->setActive(false);
    joystick->setActive(false);
    crouchButton->setActive(false);
    trapButton->setActive(false);
    require<engine::Image>(*this, "removeBar", removeBar).fillAmount = 0;
    trapBar->setActive(false);
    require<openDoors>(*this, "dooropener", dooropener).playerTaken = true;
    require<PickUp>(*this, "seeHolder", seeHolder).playerTaken = true;
    require<soundEffects>(*this, "soundHolder", soundHolder).openExitDoor();
    // Black is reached after 0.1 seconds and the scene changes after 5, which leaves about 4.9
    // seconds of black screen for the door sound.
    require<engine::Image>(*this, "blackScreenTexture", blackScreenTexture)
        .crossFadeAlpha(1, static_cast<float>(kBlackFade));
    co_await engine::waitSeconds(kEndSceneDelay);
    world().loadScene("EndScene");
}

// Takes pointers to the handle fields, so the same rule serves the papers and the batteries.
void CheckExitDoor::showPlaceFor(int randomNR, const std::array<Object*, 5>& places) {
    // Must come before the cast below, where a negative number would turn into a huge index.
    if (randomNR < 1 || randomNR > 5) {
        return;
    }
    (*places[static_cast<std::size_t>(randomNR % 5)])->setActive(true);
}

// Has no latch of its own; update sees to it that it runs once per difficulty. Setting
// extraLockPlaced is what makes opens start to ask for the padlock.
void CheckExitDoor::ExtralockTimer() {
    extraLock->setActive(true);
    extraLockPlaced = true;
    // The battery uses the same randomNR, so paper and battery share a place number: with 2,
    // padlockCodePL3 and battery3 are shown.
    showPlaceFor(setting(*this, keys::randomNR), {&padlockCodePL1, &padlockCodePL2, &padlockCodePL3,
                                                  &padlockCodePL4, &padlockCodePL5});
}

// Unlike the padlock, this leaves no flag behind that it was placed; opens decides from difficulty
// and option whether batteryLockOk matters.
void CheckExitDoor::ExtralockTimerHard() {
    extraLockHard->setActive(true);
    showPlaceFor(setting(*this, keys::randomNR),
                 {&battery1, &battery2, &battery3, &battery4, &battery5});
}

// All three locks, in the order the option's branch puts them on.
void CheckExitDoor::placeAll(bool codeLast) {
    // Both branches switch on the same three locks and end in the same state; the order of
    // activation is all that differs.
    if (codeLast) {
        ExtralockTimerHard();
        extraLockExtreme->setActive(true);
        ExtralockTimer();
    } else {
        extraLockExtreme->setActive(true);
        ExtralockTimer();
        ExtralockTimerHard();
    }
}

// Takes away the enemy's collision and looks but leaves the Vexa object itself active. Its
// EnemyAIVexa component is not touched here; openExitdoor disables that when the door opens.
void CheckExitDoor::hideEnemy() {
    require<engine::Collider>(*this, "Vexa", Vexa).setEnabled(false);
    require<engine::MeshRenderer>(*this, "VexaSkin", VexaSkin).setEnabled(false);
    VexaBone->setActive(false);
}

// Checks the difficulty every frame, with a separate latch for each. Should DiffData change during
// the scene, the new difficulty's locks are added and those already placed stay on.
void CheckExitDoor::update() {
    const int diff = setting(*this, keys::DiffData);
    // Read when a branch runs: normal, hard, extreme and practice latch before they look, so
    // their choice is the first frame's; easy latches only once it placed the locks.
    const auto option = [this] { return setting(*this, keys::twoLocksOnOff) == 1; };
    switch (diff) {
    case kNormal:
        if (!normalDiff) {
            normalDiff = true;
            if (option()) {
                placeAll(true);
            } else {
                ExtralockTimer();
            }
        }
        break;
    case kEasy:
        // With the option off the latch stays open, so an option switched on later still brings
        // the locks on in the next frame. That fits opens, which reads the option at the try.
        if (!easyDiff && option()) {
            placeAll(true);
            easyDiff = true;
        }
        break;
    case kHard:
        if (!hardDiff) {
            hardDiff = true;
            if (option()) {
                placeAll(false);
            } else {
                ExtralockTimer();
                ExtralockTimerHard();
            }
        }
        break;
    case kExtreme:
        // No option is read here: the three locks always go on, in the order padlock, battery
        // lock, third lock.
        if (!extremeDiff) {
            extremeDiff = true;
            ExtralockTimer();
            ExtralockTimerHard();
            extraLockExtreme->setActive(true);
        }
        break;
    case kPractice:
        if (!practiseDiff) {
            practiseDiff = true;
            if (option()) {
                placeAll(true);
            } else {
                ExtralockTimer();
            }
            // Practice has the same locks as normal; the hidden enemy is what sets it apart here.
            hideEnemy();
        }
        break;
    default:
        break;
    }
}

void CheckExitDoor::registerType(engine::World& world) {
    // An expects belongs to the field just before it and names a component that the code above
    // requires from that object. Change the two together.
    world.types()
        .add<CheckExitDoor>("CheckExitDoor")
        .field("blackScreenTexture", &CheckExitDoor::blackScreenTexture)
        .field("Vexa", &CheckExitDoor::Vexa)
        .expects<EnemyAIVexa>()
        .field("VexaSkin", &CheckExitDoor::VexaSkin)
        .expects<engine::MeshRenderer>()
        .field("VexaBone", &CheckExitDoor::VexaBone)
        .field("player", &CheckExitDoor::player)
        .expects<FPSControllerNEW>()
        .field("playerStop", &CheckExitDoor::playerStop)
        .field("playerStopscript", &CheckExitDoor::playerStopscript)
        .field("swipe", &CheckExitDoor::swipe)
        .field("footstepScriptHolder", &CheckExitDoor::footstepScriptHolder)
        .expects<Footsteps>()
        .field("joystick", &CheckExitDoor::joystick)
        .field("crouchButton", &CheckExitDoor::crouchButton)
        .field("removeBar", &CheckExitDoor::removeBar)
        .field("trapButton", &CheckExitDoor::trapButton)
        .field("trapBar", &CheckExitDoor::trapBar)
        .field("dooropener", &CheckExitDoor::dooropener)
        .expects<openDoors>()
        .field("seeHolder", &CheckExitDoor::seeHolder)
        .expects<PickUp>()
        .field("soundHolder", &CheckExitDoor::soundHolder)
        .expects<soundEffects>()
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
        .method("openExitdoor", &CheckExitDoor::openExitdoor)
        .method("ExtralockTimer", &CheckExitDoor::ExtralockTimer)
        .method("ExtralockTimerHard", &CheckExitDoor::ExtralockTimerHard);
}

// ---- the shotgun table

void DeliverShotgunParts::onTriggerStay(engine::Collider& other) {
    // Works while the player stays in the trigger, so a part is accepted whenever its carried flag
    // is found set, not just on arrival.
    if (other.gameObject().tag() != "Player") {
        return;
    }
    auto& inventory = require<InventoryController>(*this, "gameController", gameController);
    // Member pointers tie a part's carried flag to its flag, table prop and hand prop on this
    // component, so one loop body handles all three parts.
    struct Part {
        bool InventoryController::*carried;
        bool DeliverShotgunParts::*onTable;
        Object DeliverShotgunParts::*table;
        Object DeliverShotgunParts::*hand;
    };
    static constexpr std::array<Part, 3> kParts{{
        {&InventoryController::havegunDel1, &DeliverShotgunParts::shotgunPart1,
         &DeliverShotgunParts::shotgunPart1Table, &DeliverShotgunParts::shotgunPart1Hand},
        {&InventoryController::havegunDel2, &DeliverShotgunParts::shotgunPart2,
         &DeliverShotgunParts::shotgunPart2Table, &DeliverShotgunParts::shotgunPart2Hand},
        {&InventoryController::havegunDel3, &DeliverShotgunParts::shotgunPart3,
         &DeliverShotgunParts::shotgunPart3Table, &DeliverShotgunParts::shotgunPart3Hand},
    }};
    // The loop goes on after a delivery, so a player carrying several parts lays them all down in
    // one call.
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const Part& part = kParts[i];
        if (!(inventory.*part.carried)) {
            continue;
        }
        (this->*part.table)->setActive(true);
        (this->*part.hand)->setActive(false);
        dropObjectButton->setActive(false);
        // Clearing the flag makes the delivery happen once; left set, the next call would lay the
        // part down and play the sound again.
        inventory.*part.carried = false;
        this->*part.onTable = true;
        requireBeside<engine::AudioSource>(*this).playOneShot(placeObjectSound);
        // Looks at the two other rows, wrapping round: for i = 2 these are 3 % 3 = 0 and 4 % 3 =
        // 1. The current part needs no check, as its flag was set just above.
        const bool others =
            this->*kParts[(i + 1) % 3].onTable && this->*kParts[(i + 2) % 3].onTable;
        if (others) {
            Shotgun->setActive(true);
            moreAmmo->setActive(true);
            // Hides all three table props, including the one shown a moment ago, since the whole
            // gun takes their place. The flags stay true.
            for (const Part& p : kParts) {
                (this->*p.table)->setActive(false);
            }
        }
    }
}

void DeliverShotgunParts::registerType(engine::World& world) {
    using D = DeliverShotgunParts;
    world.types()
        .add<D>("DeliverShotgunParts")
        .field("gameController", &D::gameController)
        .expects<InventoryController>()
        .field("shotgunPart1", &D::shotgunPart1)
        .field("shotgunPart2", &D::shotgunPart2)
        .field("shotgunPart3", &D::shotgunPart3)
        .field("shotgunPart1Table", &D::shotgunPart1Table)
        .field("shotgunPart2Table", &D::shotgunPart2Table)
        .field("shotgunPart3Table", &D::shotgunPart3Table)
        .field("shotgunPart1Hand", &D::shotgunPart1Hand)
        .field("shotgunPart2Hand", &D::shotgunPart2Hand)
        .field("shotgunPart3Hand", &D::shotgunPart3Hand)
        .field("dropObjectButton", &D::dropObjectButton)
        .field("Shotgun", &D::Shotgun)
        .field("moreAmmo", &D::moreAmmo)
        .field("placeObjectSound", &D::placeObjectSound);
}

// ---- the get-out hint

void NeedToGetOuttrigger::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Player") {
        return;
    }
    needToGetOutText->setActive(true);
    require<TextInactivate>(*this, "needToGetOutText", needToGetOutText).travelDown = true;
    // Removing the trigger's own object is what limits the hint to one showing. It comes last,
    // after the text has been dealt with.
    world().destroy(gameObject());
}

void NeedToGetOuttrigger::registerType(engine::World& world) {
    world.types()
        .add<NeedToGetOuttrigger>("NeedToGetOuttrigger")
        .field("needToGetOutText", &NeedToGetOuttrigger::needToGetOutText)
        .expects<TextInactivate>();
}

// ---- props without behaviour

void PlayHouseLock::registerType(engine::World& world) {
    // The two flags are plain data for scenes to fill; no code in this component acts on them.
    world.types()
        .add<PlayHouseLock>("PlayHouseLock")
        .field("kugg1OK", &PlayHouseLock::kugg1OK)
        .field("kugg2OK", &PlayHouseLock::kugg2OK);
}

void PressNoThanks::registerType(engine::World& world) {
    // Registered without fields, so that the name in a scene still finds a type.
    world.types().add<PressNoThanks>("PressNoThanks");
}

void ExtraLockPlaceLjud::registerType(engine::World& world) {
    world.types()
        .add<ExtraLockPlaceLjud>("ExtraLockPlaceLjud")
        .field("lockPlaced", &ExtraLockPlaceLjud::lockPlaced);
}

} // namespace game
