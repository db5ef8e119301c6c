/*
 * Lets the player use whatever the look ray meets, choosing the action by the tag of the object
 * hit. Each frame openDoors casts the ray, tries the plain open/close table and then the table of
 * special handlers, and shows or hides the use button to match. pressOpenDoor turns a click into
 * two flags on openDoors: openTheDoor says a press is waiting, and playSound says it has been
 * used, so a handler acts once however many frames the press lasts. Handlers record progress
 * mostly by changing tags, which decides the row that applies next. Two small ray components, one
 * for a door-opener button and one for a debug line, stand apart from this.
 */
#include "game/house/openDoors.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "game/common/DoorClips.h"
#include "game/common/DoorTags.h"
#include "game/common/Require.h"
#include "game/common/UseTags.h"
#include "game/daycycle/Car.h"
#include "game/daycycle/CarBody.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/DoorScripts.h"
#include "game/player/InventoryController.h"
#include "game/player/WindowPassage.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"

namespace game {

namespace {

namespace clips = doorclips;
namespace tags = doortags;
namespace use = usetags;

constexpr float kUseRayLength = 4;
constexpr float kHintSeconds = 3;
// Handed to the enemy's bastuTimer when the sauna switch goes off.
constexpr float kSaunaHeaterAfterSwitchOff = 20;
constexpr double kCrowAgain = 2;
constexpr double kSaunaBarMoves = 1;
constexpr float kOpenerRayLength = 4;
constexpr float kSeeDoorsRange = 3;

// The plain rows: a closed and an open tag, and the clip each plays when pressed.
struct PlainRow {
    std::string_view closedTag, openTag, openClip, closeClip;
};

// These rows only start a clip on the object hit; they change no tag themselves. A tag listed here
// is taken before the special rows are tried, so it must not be given to both tables.
constexpr std::array<PlainRow, 14> kPlainRows{{
    {tags::kInnerClosed, tags::kInnerOpen, clips::kInnerOpenedByEnemy, clips::kInnerClose},
    {tags::kSmallClosed, tags::kSmallOpen, clips::kSmallOpenedByEnemy, clips::kSmallClose},
    {tags::kCabinetRClosed, tags::kCabinetROpen, clips::kCabinetROpen, clips::kCabinetRClose},
    {tags::kCabinetLClosed, tags::kCabinetLOpen, clips::kCabinetLOpen, clips::kCabinetLClose},
    {tags::kCabinetVRLClosed, tags::kCabinetVRLOpen, clips::kCabinetVRLOpen,
     clips::kCabinetVRLClose},
    {tags::kCabinetVRRClosed, tags::kCabinetVRROpen, clips::kCabinetVRROpen,
     clips::kCabinetVRRClose},
    {tags::kFridgeClosed, tags::kFridgeOpen, clips::kFridgeOpen, clips::kFridgeClose},
    {tags::kKitchen1Closed, tags::kKitchen1Open, clips::kKitchen1Open, clips::kKitchen1Close},
    {tags::kKitchen2Closed, tags::kKitchen2Open, clips::kKitchen2Open, clips::kKitchen2Close},
    {tags::kDrawer1Closed, tags::kDrawer1Open, clips::kDrawer1Open, clips::kDrawer1Close},
    {tags::kDrawer2Closed, tags::kDrawer2Open, clips::kDrawer2Open, clips::kDrawer2Close},
    {tags::kWardrobeClosed, tags::kWardrobeOpen, clips::kWardrobeOpenedByEnemy,
     clips::kWardrobeClose},
    {tags::kBootClosed, tags::kBootOpen, clips::kBootOpen, clips::kBootClose},
    {use::kBonnetClosed, use::kBonnetOpen, "motorhuvOpen", "motorhuvClose"},
}};

// The rows with actions of their own; each decides when it applies and what the button shows.
struct SpecialRow {
    std::string_view tag;
    void (openDoors::*act)(engine::GameObject& hit);
};

// Tags that must do nothing still need a row: nothingToUse() also drops a waiting press, which the
// fallback for unknown tags does not. The size must equal the number of rows, since a larger one
// would add rows with an empty tag and a null handler.
constexpr std::array<SpecialRow, 25> kSpecialRows{{
    {tags::kInnerLocked, &openDoors::lockedDoor},
    {tags::kSteelLocked, &openDoors::lockedDoor},
    {use::kRoofLocked, &openDoors::lockedDoor},
    {use::kSmallLocked, &openDoors::lockedSmallDoor},
    {use::kBootLocked, &openDoors::lockedBoot},
    {use::kGarageDoor, &openDoors::garageDoor},
    {use::kMicrowave, &openDoors::microwave},
    {use::kPrisonLocked, &openDoors::lockedPrisonDoor},
    {use::kFan, &openDoors::fan},
    {use::kWindow, &openDoors::window},
    {use::kGuillotineLever, &openDoors::guillotineLever},
    {use::kSecretDoorButton, &openDoors::secretDoorButtonRow},
    {use::kSaunaSwitchOff, &openDoors::saunaSwitchOff},
    {use::kSaunaSwitchOn, &openDoors::saunaSwitchOn},
    {use::kSaunaBarUp, &openDoors::saunaBarRaised},
    {use::kSaunaBarDown, &openDoors::saunaBarLowered},
    {use::kBrokenCarDoor, &openDoors::brokenCarDoorRow},
    {use::kGloveBox, &openDoors::gloveBox},
    {use::kCrowCageReach, &openDoors::crowCageReach},
    {use::kPaintingLever, &openDoors::paintingLever},
    {use::kCrowCageDoor, &openDoors::crowCageDoor},
    {use::kGrate, &openDoors::grate},
    {use::kFloor, &openDoors::nothingToUse},
    {engine::GameObject::kUntagged, &openDoors::nothingToUse},
    {use::kRemoteLock, &openDoors::nothingToUse},
}};

void playOn(const engine::Component& owner, std::string_view field, engine::GameObject& object,
            std::string_view clip) {
    require<engine::Animation>(owner, field, &object).play(clip);
}

void untag(engine::GameObject& object) {
    object.setTag(std::string(engine::GameObject::kUntagged));
}

// The player's rattle is the locked clip the door's own script watches, so the script adds its
// sound; a door without a moving-door script gets the enemy's rattle.
std::string_view playerRattle(const engine::GameObject& door) {
    if (const auto* script = door.getComponent<MovingDoor>()) {
        // A script with an empty locked clip gets the same fallback as a door without a script.
        if (!script->row().lockedClip.empty()) {
            return script->row().lockedClip;
        }
    }
    return clips::kInnerRattle;
}

} // namespace

void openDoors::start() {
    // The field lists the layers to leave out, while the ray wants those it may hit. A value of
    // 256, for example, becomes every bit except bit 8. Inverting a second time would undo this,
    // so it belongs in start() and not in update().
    layerMask = ~layerMask;
}

// Claims the waiting press: it returns true on the first call after a click and false until the
// next click, because it sets playSound as it answers. Call it only at the point of acting, since
// a true result that is ignored uses the press up.
bool openDoors::latched() {
    if (!openTheDoor || playSound) {
        return false;
    }
    playSound = true;
    return true;
}

void openDoors::show(bool on) {
    openDoorButton->setActive(on);
}

// Drops the press as well as hiding the button, so it cannot carry over to the next object looked
// at. playSound is left alone; the next click resets it.
void openDoors::finish() {
    show(false);
    openTheDoor = false;
}

// Both hint texts share this one timer. If the boot hint appears at 0 seconds and the garage hint
// at 2, the restart keeps both on screen until just after 5.
void openDoors::startHint() {
    textTimer = 0;
    textTimerOnOff = true;
}

void openDoors::play(const Clip& clip) {
    requireBeside<engine::AudioSource>(*this).playOneShot(clip);
}

// The order is fixed: a taken player gets no ray and no button, otherwise the plain rows are
// tried, then the special ones, then the fallback. The hint timer runs after all of that in every
// case, so a hint still disappears while the player is held.
void openDoors::update() {
    if (playerTaken) {
        openDoorButton->setActive(false);
    } else {
        const engine::Transform& ray = doorRay->transform();
        const auto hit = world().service<engine::PhysicsWorld>().raycast(
            ray.position(), ray.forward(), kUseRayLength, static_cast<uint32_t>(layerMask));
        if (!hit) {
            // Looking at nothing within reach also cancels a press that has not been used.
            finish();
        } else {
            engine::GameObject& object = *hit->object;
            const std::string& tag = object.tag();
            bool known = false;
            for (const PlainRow& row : kPlainRows) {
                if (tag == row.closedTag || tag == row.openTag) {
                    known = true;
                    openDoorButton->setActive(true);
                    // Plain rows do not go through latched(), so play() is called on each frame
                    // that finds the press still set. The press ends here through finish(), when
                    // the ray misses or meets a tag that has nothing to use.
                    if (openTheDoor) {
                        playOn(*this, "the door looked at", object,
                               tag == row.closedTag ? row.openClip : row.closeClip);
                    }
                    break;
                }
            }
            for (const SpecialRow& row : kSpecialRows) {
                // known is tested before the tag because a handler may have changed the tag or
                // destroyed the object. Without it, switching the sauna on would retag the switch
                // and the very next row would match in the same pass.
                if (!known && tag == row.tag) {
                    known = true;
                    (this->*row.act)(object);
                }
            }
            if (!known) {
                // Only the button is hidden here; a waiting press is kept.
                world().log().debug("OpenDoor see a different item not openable");
                openDoorButton->setActive(false);
            }
        }
    }
    if (textTimerOnOff) {
        textTimer += world().time().dt();
        if (textTimer > kHintSeconds) {
            textTimer = 0;
            textTimerOnOff = false;
            // Both texts are hidden whichever one was shown, as the timer does not record which it
            // was.
            needCarkeyText->setActive(false);
            garageportLockedText->setActive(false);
        }
    }
}

// Serves several locked tags. The clip comes from the door itself through playerRattle(), and the
// door stays locked, so each new press rattles it once more.
void openDoors::lockedDoor(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "the door looked at", hit, playerRattle(hit));
    }
}

void openDoors::lockedSmallDoor(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "the door looked at", hit, clips::kSmallLocked);
    }
}

// With the car key the boot's opening clip plays on the object hit; without it the player gets the
// hint text and the locked sound. The press is claimed before the key is checked, so either answer
// comes once per click.
void openDoors::lockedBoot(engine::GameObject& hit) {
    show(true);
    if (!latched()) {
        return;
    }
    if (require<InventoryController>(*this, "gameController", gameController).havecarKey) {
        playOn(*this, "the boot looked at", hit, clips::kBootOpen);
        return;
    }
    needCarkeyText->setActive(true);
    startHint();
    play(bakluckaLocked);
}

// The door opens when garageportLock is true and stays shut, with a hint, when it is false.
void openDoors::garageDoor(engine::GameObject& hit) {
    show(true);
    if (!openTheDoor) {
        return;
    }
    if (garageportLock) {
        playOn(*this, "garageportAnimHolder", *garageportAnimHolder, "garageportOpen");
        play(garagePortSound);
        // The object hit goes away while the clip plays on garageportAnimHolder, a separate
        // reference. The car's front sensor is then told that the way is open.
        world().destroy(hit);
        require<carFrontSensor>(*this, "carSensorFront", carSensorFront).garagedoorOpen = true;
        return;
    }
    // Claimed only on the refusing path, so that the hint and its sound do not restart on every
    // frame of one press.
    if (latched()) {
        garageportLockedText->setActive(true);
        startHint();
        play(brokenCarDoor);
    }
}

void openDoors::microwave(engine::GameObject& hit) {
    show(true);
    if (!openTheDoor) {
        return;
    }
    playOn(*this, "the microwave looked at", hit, "MicroDoorOpen");
    // Removing the tag is what makes this happen once, as there is no latch: on the next frame the
    // ray finds an untagged object, and nothingToUse() hides the button and clears the press.
    untag(hit);
    play(microDoor);
    microSparks->setActive(true);
}

// The sound is played here beside the clip, unlike lockedDoor(), which leaves it to the door's own
// script.
void openDoors::lockedPrisonDoor(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "the cage door looked at", hit, "prisondoorLocked");
        play(doorLockedLjud);
    }
}

// While playerFanHurt is set the row returns before the button is shown, so the fan hurts the
// player once and then offers nothing.
void openDoors::fan(engine::GameObject&) {
    if (playerFanHurt) {
        return;
    }
    show(true);
    if (latched()) {
        playOn(*this, "footstepScriptHolder", *footstepScriptHolder, "playerHurt");
        require<playerInBeartrap>(*this, "bloodScreenHolder", bloodScreenHolder).playerStuck();
        playerFanHurt = true;
        show(false);
        play(fingerFan);
    }
}

// Offers a jump only while the player is not in the PlayerHukarSig state and one of the two jump
// flags is set. If both are set, jumping out wins.
void openDoors::window(engine::GameObject&) {
    if (require<playerCrawl>(*this, "checkPcrouch", checkPcrouch).PlayerHukarSig) {
        return;
    }
    if (!canJumpOut && !canJumpIn) {
        show(false);
        return;
    }
    show(true);
    if (!latched()) {
        return;
    }
    // The direction is read once, before the passage starts, so that the flag cleared below
    // belongs to the jump that was made.
    const bool out = canJumpOut;
    auto& passage = require<PlayerWindowController>(*this, "winController", winController);
    if (out) {
        passage.jumpOut();
    } else {
        passage.jumpIn();
    }
    show(false);
    (out ? canJumpOut : canJumpIn) = false;
    // playerCrawl is taken from this object at the top of the handler, so the reference must still
    // resolve while the object is inactive.
    checkPcrouch->setActive(false);
}

void openDoors::guillotineLever(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "giljotin", *giljotin, "giljotinOn");
        play(giljotinLjud);
        show(false);
        // Untagging the lever stops it from being pulled again until something gives it its tag
        // back.
        untag(hit);
    }
}

void openDoors::secretDoorButtonRow(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "secretDoor", *secretDoor, "SecretDoorOpenLittle");
        play(secretDoorButton);
        // The door moves only a little here; the trigger switched on with it is a separate object.
        secretDoorTrigger->setActive(true);
        show(false);
        untag(hit);
    }
}

// Turns the sauna on: the lever moves, steam is emitted and the enemy is told. The tag flips to
// the "on" row at once, so on the next frame the same press reaches saunaSwitchOn(), where the
// latch keeps it from switching straight back.
void openDoors::saunaSwitchOff(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "bastuSpak", *bastuSpak, "BastuSpakOn");
        play(switchOnOff);
        hit.setTag(std::string(use::kSaunaSwitchOn));
        require<engine::ParticleSystem>(*this, "bastuSteam", bastuSteam).emitting = true;
        require<EnemyAIVexa>(*this, "vexa", vexa).bastuswitchOn = true;
    }
}

void openDoors::saunaSwitchOn(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "bastuSpak", *bastuSpak, "BastuSpakOff");
        play(switchOnOff);
        hit.setTag(std::string(use::kSaunaSwitchOff));
        require<engine::ParticleSystem>(*this, "bastuSteam", bastuSteam).emitting = false;
        auto& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
        enemy.bastuswitchOn = false;
        // Set only when switching off; switching on leaves this timer as it stands.
        enemy.bastuTimer = kSaunaHeaterAfterSwitchOff;
    }
}

void openDoors::saunaBarRaised(engine::GameObject& hit) {
    // The bar goes down only across a closed, unbarred sauna door.
    if (!bastuDoor->compareTag(tags::kInnerClosed)) {
        return;
    }
    show(true);
    if (!latched()) {
        return;
    }
    playOn(*this, "bastuBom", *bastuBom, "BastuBomNer");
    play(bastuBomNer);
    // The object hit loses its tag at once and bastuBommenNere() tags the bar as down a second
    // later, so this row cannot start the move twice.
    untag(hit);
    // Besides barring the door, this tag makes the test at the top fail until the bar has been
    // raised again.
    bastuDoor->setTag(std::string(tags::kSaunaLocked));
    auto& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
    // The obstacle and the noise object matter only with the enemy inside. With the sauna empty,
    // the bar still goes down and bastuBomNere is still set, but the navigation mesh is left as it
    // was.
    if (enemy.vexaInBastu) {
        require<engine::NavMeshObstacle>(*this, "bastuDoorCarv", bastuDoorCarv).carving = enabled();
        noiceObjectBastu->setActive(true);
    }
    startSequence(bastuBommenNere());
    enemy.bastuBomNere = true;
    finish();
}

// Undoes saunaBarRaised() in two steps. The enemy learns at once that the bar is no longer down,
// while the door keeps its locked tag until the bar has finished moving.
void openDoors::saunaBarLowered(engine::GameObject& hit) {
    show(true);
    if (!latched()) {
        return;
    }
    playOn(*this, "bastuBom", *bastuBom, "BastuBomUpp");
    untag(hit);
    // Set without asking where the enemy is, since she may have left the sauna since the bar went
    // down.
    require<engine::NavMeshObstacle>(*this, "bastuDoorCarv", bastuDoorCarv).carving = !enabled();
    startSequence(bastuBommenUppe());
    auto& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
    enemy.bastuBomNere = false;
    enemy.bastuSafeTimer = 0;
    finish();
}

void openDoors::brokenCarDoorRow(engine::GameObject& hit) {
    show(true);
    if (!latched()) {
        return;
    }
    play(brokenCarDoor);
    // A kinematic body is not moved by forces, so turning that off lets the door fall.
    require<engine::Rigidbody>(*this, "the car door looked at", &hit).setKinematic(false);
    untag(hit);
    finish();
    // The door's own destroyCarDoor component is only given a flag; the object is not destroyed
    // here.
    require<destroyCarDoor>(*this, "the car door looked at", &hit).destroyBrokenCardorr = true;
}

void openDoors::gloveBox(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "the glove box looked at", hit, "handskfackOpen");
        play(secretDoorButton);
        untag(hit);
        // finish() ends the press now instead of leaving it to the next frame's untagged hit.
        finish();
    }
}

// The tag is kept, so the player can try again. playerTrySteal blocks the row for 2 seconds after
// an attack, and because the press was claimed, holding the view on the cage then brings back the
// button but not a second attack without a new click.
void openDoors::crowCageReach(engine::GameObject&) {
    if (playerTrySteal) {
        return;
    }
    show(true);
    if (!latched()) {
        return;
    }
    require<CrowControl>(*this, "Crow", Crow).playerSteal = true;
    playOn(*this, "footstepScriptHolder", *footstepScriptHolder, "playerHurt");
    require<playerInBeartrap>(*this, "bloodScreenHolder", bloodScreenHolder).playerStuck();
    playerTrySteal = true;
    show(false);
    play(crowAttack);
    startSequence(crowAttackPlayer());
}

void openDoors::paintingLever(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "tavelspak", *tavelspak, "Tavelspak");
        playOn(*this, "bokhylla", *bokhylla, "BookShelfMove");
        // Played from the bookcase's own source, unlike the other sounds here, so it comes from
        // where the movement is. The bookcase therefore needs both an Animation and an
        // AudioSource.
        require<engine::AudioSource>(*this, "bokhylla", bokhylla).playOneShot(bokhyllaLjud);
        untag(hit);
        finish();
    }
}

void openDoors::crowCageDoor(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "the cage door looked at", hit, "BurDoorOpen");
        // The crow learns of the open door through this flag, while the untagging below keeps the
        // clip from being started again.
        require<CrowControl>(*this, "Crow", Crow).burdoorIsOpen = true;
        play(burDoor);
        untag(hit);
        finish();
    }
}

void openDoors::grate(engine::GameObject& hit) {
    show(true);
    if (latched()) {
        playOn(*this, "the grate looked at", hit, "GallerHole");
        play(moveGaller);
        untag(hit);
        finish();
    }
}

// Makes floors and untagged objects end a press just as a miss does. Handlers that untag what they
// used rely on this for the following frame.
void openDoors::nothingToUse(engine::GameObject&) {
    finish();
}

// Ends the pause that crowCageReach() starts.
engine::Sequence openDoors::crowAttackPlayer() {
    co_await engine::waitSeconds(kCrowAgain);
    playerTrySteal = false;
}

// Runs after the bar's lowering has begun: only now can it be raised again. The noise object is
// switched off whether or not it was switched on, so a run with the enemy elsewhere needs no case
// of its own.
engine::Sequence openDoors::bastuBommenNere() {
    co_await engine::waitSeconds(kSaunaBarMoves);
    bastuBom->setTag(std::string(use::kSaunaBarDown));
    noiceObjectBastu->setActive(false);
}

// The bar and the door get their tags back together, because saunaBarRaised() needs the bar marked
// as up and the door marked as closed before it will lower the bar.
engine::Sequence openDoors::bastuBommenUppe() {
    co_await engine::waitSeconds(kSaunaBarMoves);
    bastuBom->setTag(std::string(use::kSaunaBarUp));
    bastuDoor->setTag(std::string(tags::kInnerClosed));
}

void pressOpenDoor::start() {
    // An object without a Button gets no listener; TaskOnClick() can still be called through its
    // registered name.
    if (auto* button = getComponent<engine::Button>()) {
        button->addListener([this] { TaskOnClick(); });
    }
}

// Both flags are needed. With openTheDoor alone, a click on a door already tried would be ignored,
// as playSound would still be set from the previous press.
void pressOpenDoor::TaskOnClick() {
    auto& ray = require<openDoors>(*this, "doorScriptHolder", doorScriptHolder);
    ray.openTheDoor = true;
    ray.playSound = false;
}

void pressOpenDoor::registerType(engine::World& world) {
    world.types()
        .add<pressOpenDoor>("pressOpenDoor")
        .field("doorScriptHolder", &pressOpenDoor::doorScriptHolder)
        .method("TaskOnClick", &pressOpenDoor::TaskOnClick);
}

// A door opener in view shows the button, and a miss or an untagged object hides it. An object
// with some other tag leaves the button as it was on the previous frame.
void SeeDooropener::update() {
    const engine::Transform& ray = yellowRay1->transform();
    const auto hit = world().service<engine::PhysicsWorld>().raycast(ray.position(), ray.forward(),
                                                                     kOpenerRayLength);
    if (!hit) {
        hitDoorButton->setActive(false);
    } else if (hit->object->compareTag(use::kDoorOpener)) {
        hitDoorButton->setActive(true);
    } else if (hit->object->compareTag(engine::GameObject::kUntagged)) {
        hitDoorButton->setActive(false);
    }
}

void SeeDooropener::registerType(engine::World& world) {
    world.types()
        .add<SeeDooropener>("SeeDooropener")
        .field("yellowRay1", &SeeDooropener::yellowRay1)
        .field("hitDoorButton", &SeeDooropener::hitDoorButton);
}

// Writes a debug line and changes nothing else, on each fixed step in which the ray hits
// something.
void seeDoors::fixedUpdate() {
    const engine::Transform& from = *myTransform;
    const auto hit = world().service<engine::PhysicsWorld>().raycast(
        from.position(), from.forward(), kSeeDoorsRange);
    // The tag it compares with is written in lower case, so every hit is reported.
    if (hit && !hit->object->compareTag("innerdoorclosed")) {
        world().log().debug("There is something in front of the object!");
    }
}

void seeDoors::registerType(engine::World& world) {
    world.types()
        .add<seeDoors>("seeDoors")
        .field("myTransform", &seeDoors::myTransform)
        .field("seeRange", &seeDoors::seeRange);
}

// Each expects() belongs to the field just before it, so the two must be moved together. The field
// bokhylla has two because paintingLever() takes two components from it.
void openDoors::registerType(engine::World& world) {
    world.types()
        .add<openDoors>("openDoors")
        .field("layerMask", &openDoors::layerMask)
        .field("vexa", &openDoors::vexa)
        .expects<EnemyAIVexa>()
        .field("gameController", &openDoors::gameController)
        .expects<InventoryController>()
        .field("openDoorButton", &openDoors::openDoorButton)
        .field("removeBTButton", &openDoors::removeBTButton)
        .field("resetBTbutton", &openDoors::resetBTbutton)
        .field("doorRay", &openDoors::doorRay)
        .field("openTheDoor", &openDoors::openTheDoor)
        .field("playerTaken", &openDoors::playerTaken)
        .field("removeBeartrap", &openDoors::removeBeartrap)
        .field("footstepScriptHolder", &openDoors::footstepScriptHolder)
        .expects<engine::Animation>()
        .field("player", &openDoors::player)
        .field("joystick", &openDoors::joystick)
        .field("microSparks", &openDoors::microSparks)
        .field("doorLocked", &openDoors::doorLocked)
        .field("microDoor", &openDoors::microDoor)
        .field("fingerFan", &openDoors::fingerFan)
        .field("giljotinLjud", &openDoors::giljotinLjud)
        .field("doorLockedLjud", &openDoors::doorLockedLjud)
        .field("secretDoorButton", &openDoors::secretDoorButton)
        .field("garagePortSound", &openDoors::garagePortSound)
        .field("bakluckaLocked", &openDoors::bakluckaLocked)
        .field("brokenCarDoor", &openDoors::brokenCarDoor)
        .field("switchOnOff", &openDoors::switchOnOff)
        .field("bastuBomNer", &openDoors::bastuBomNer)
        .field("bokhyllaLjud", &openDoors::bokhyllaLjud)
        .field("crowAttack", &openDoors::crowAttack)
        .field("burDoor", &openDoors::burDoor)
        .field("moveGaller", &openDoors::moveGaller)
        .field("playSound", &openDoors::playSound)
        .field("bloodScreenHolder", &openDoors::bloodScreenHolder)
        .expects<playerInBeartrap>()
        .field("playerFanHurt", &openDoors::playerFanHurt)
        .field("garageportLock", &openDoors::garageportLock)
        .field("garageportAnimHolder", &openDoors::garageportAnimHolder)
        .expects<engine::Animation>()
        .field("carSensorFront", &openDoors::carSensorFront)
        .expects<carFrontSensor>()
        .field("needCarkeyText", &openDoors::needCarkeyText)
        .field("garageportLockedText", &openDoors::garageportLockedText)
        .field("textTimerOnOff", &openDoors::textTimerOnOff)
        .field("textTimer", &openDoors::textTimer)
        .field("canJumpOut", &openDoors::canJumpOut)
        .field("canJumpIn", &openDoors::canJumpIn)
        .field("camOutToIn", &openDoors::camOutToIn)
        .field("camInToOut", &openDoors::camInToOut)
        .field("winController", &openDoors::winController)
        .expects<PlayerWindowController>()
        .field("checkPcrouch", &openDoors::checkPcrouch)
        .expects<playerCrawl>()
        .field("giljotin", &openDoors::giljotin)
        .expects<engine::Animation>()
        .field("secretDoor", &openDoors::secretDoor)
        .expects<engine::Animation>()
        .field("secretDoorTrigger", &openDoors::secretDoorTrigger)
        .field("bastuSpak", &openDoors::bastuSpak)
        .expects<engine::Animation>()
        .field("bastuSteam", &openDoors::bastuSteam)
        .expects<engine::ParticleSystem>()
        .field("bastuBom", &openDoors::bastuBom)
        .expects<engine::Animation>()
        .field("bastuDoor", &openDoors::bastuDoor)
        .field("bastuDoorCarv", &openDoors::bastuDoorCarv)
        .field("noiceObjectBastu", &openDoors::noiceObjectBastu)
        .field("droppedNoiceObj", &openDoors::droppedNoiceObj)
        .field("tavelspak", &openDoors::tavelspak)
        .expects<engine::Animation>()
        .field("bokhylla", &openDoors::bokhylla)
        .expects<engine::Animation>()
        .expects<engine::AudioSource>()
        .field("playerTrySteal", &openDoors::playerTrySteal)
        .field("Crow", &openDoors::Crow)
        .expects<CrowControl>();
}

} // namespace game
