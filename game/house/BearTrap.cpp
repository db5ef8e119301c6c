/*
 * Runs a trap from its start to its removal. It springs when the player steps in, when a listed
 * item touches it, or when beartrapShot is raised, and each way ends in a snap, a noise for the
 * enemy and beartrapOn set, which keeps it from springing again. A lifetime timer destroys the
 * trap unless it holds the player. A small companion component plays an idle animation until the
 * trap has sprung.
 */
#include "game/house/BearTrap.h"

#include <algorithm>
#include <array>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/FloorTags.h"
#include "game/common/ItemTags.h"
#include "game/common/NoiseTarget.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"

namespace game {

namespace {

// The player's body and controls, found each frame by the paths our player scene gives them.
constexpr std::string_view kJoystick = "PlayerControls/MovePad";
constexpr std::string_view kFootsteps = "Main Camera";
constexpr std::string_view kPlayer = "Player";
constexpr std::string_view kPlayerHead = "Player/Head";
constexpr std::string_view kCrawlButtonParent = "PlayerControls/CrawlButtonParent";
constexpr std::string_view kCrawlButton = "PlayerControls/CrawlButtonParent/CrouchButton";
constexpr std::string_view kAllBedButtons = "PlayerControls/BedButtons";

// The items that snap a trap they fall onto.
constexpr std::array kSnappingItems{
    itemtags::vas,          itemtags::vas2,      itemtags::hammer,      itemtags::hanglockkey,
    itemtags::exitkey,      itemtags::avbitare,  itemtags::safekey,     itemtags::weaponkey,
    itemtags::armborst,     itemtags::arrow,     itemtags::screwdriver, itemtags::plankawalk,
    itemtags::battery,      itemtags::kugg1,     itemtags::kugg2,       itemtags::melon,
    itemtags::playhousekey, itemtags::shotgun,   itemtags::book,        itemtags::specialkey,
    itemtags::meat,         itemtags::wrench,    itemtags::gascan,      itemtags::carbattery,
    itemtags::topplock,     itemtags::sparkplug, itemtags::freezetrap,
};
// The array takes its size from the list, so this catches an entry dropped or added by accident.
// Change the number together with the list.
static_assert(kSnappingItems.size() == 27);

// Gives an empty handle when nothing has that name, so a failed lookup shows up only where the
// handle is used.
BearTrap::Object byName(engine::World& w, std::string_view name) {
    engine::GameObject* o = w.find(name);
    return o ? o->handle() : BearTrap::Object();
}

// Found once and kept while it lives: the player's body and controls stay the same objects, so
// the trap asks for them by path only when it has none (or the one it had was destroyed). A
// hidden object is not found, so a catch while the controls are hidden still has the reference
// found last to hide and show.
void keepFound(engine::World& w, std::string_view name, BearTrap::Object& into) {
    if (into) {
        return;
    }
    if (engine::GameObject* o = w.find(name)) {
        into = o->handle();
    }
}

} // namespace

bool isTrapSnappingItem(std::string_view tag) {
    return std::ranges::find(kSnappingItems, tag) != kSnappingItems.end();
}

void BearTrap::start() {
    Vexa = byName(world(), "VexaParent");
    gameController = byName(world(), "GameController");
    // timerStart does two jobs: it lets the lifetime run in update, and it lets the trap catch the
    // player.
    timerStart = true;
}

void BearTrap::lookUpMissing() {
    engine::World& w = world();
    keepFound(w, kJoystick, joystick);
    keepFound(w, kFootsteps, footstepScriptHolder);
    keepFound(w, kPlayer, player);
    keepFound(w, kPlayerHead, playerHead);
    keepFound(w, kCrawlButtonParent, crawlButtonParent);
    keepFound(w, kCrawlButton, crawlButton);
    keepFound(w, kAllBedButtons, allBedButtons);
}

void BearTrap::update() {
    lookUpMissing();
    // While the player is held the lifetime stands still, so the trap can't vanish around them.
    if (timerStart && !playerStuck) {
        timer -= world().time().dt();
        if (timer < 0) {
            world().destroy(gameObject());
            // Leaving here keeps a trap whose time has just run out from also handling a shot in
            // the same frame.
            return;
        }
    }
    if (beartrapShot) {
        // The request is used up even when the trap has already sprung and the call below does
        // nothing.
        beartrapShot = false;
        beartrapDestroyed();
    }
}

// Springs the trap without removing it. The timer is replaced, whatever was left on it, and update
// destroys the object once the new time has run out.
void BearTrap::beartrapDestroyed() {
    if (beartrapOn) {
        return;
    }
    timer = kLifeAfterShot;
    beartrapOn = true;
    snap();
    noise();
}

// Shared by all the ways of springing. Kinematic pins the trap where it lies; body, animation and
// sound are each optional, so a trap lacking one still does the rest.
void BearTrap::snap() {
    if (auto* body = getComponent<engine::Rigidbody>()) {
        body->setKinematic(true);
    }
    if (auto* anim = getComponent<engine::Animation>()) {
        anim->play("Beartrap_d1");
    }
    if (auto* source = getComponent<engine::AudioSource>()) {
        source->playOneShot(ObjectLjud);
    }
}

// Works in two steps: the enemy is told she heard something, with her search timer zeroed, and
// then the noise target is placed at the trap's own position and rotation. spawnObject supplies
// the object for that target, so it must be set.
void BearTrap::noise() {
    hearNoise(require<EnemyAIVexa>(*this, "Vexa", Vexa),
              {.clearsResetSafeTimer = false, .zeroesSearchTimer = true});
    if (!spawnObject) {
        missingComponent(*this, "spawnObject", nullptr, "Transform");
    }
    placeNoiseTarget(world(), spawnObject->gameObject(), transform().position(),
                     transform().rotation(), OldOnlyRule::Clear);
}

void BearTrap::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& body = other.gameObject();
    if (body.compareTag("Player")) {
        if (require<EnemyAIVexa>(*this, "Vexa", Vexa).playerInHole) {
            // In a crawl hole the jaws close beside the player: a snap now and the shot's snap
            // and noise in the next frame.
            if (!beartrapOn) {
                snap();
                // beartrapOn has to stay false here, because beartrapDestroyed returns at once
                // when it is set and the noise would never be made. playerStuck stays false too,
                // so the player can walk on.
                beartrapShot = true;
            }
        } else if (timerStart && !beartrapOn) {
            catchPlayer();
        }
    } else if (!beartrapOn && isTrapSnappingItem(body.tag())) {
        // An item needs no timerStart, unlike a catch. The timer is replaced, so the sprung trap
        // stays for kLifeAfterItem from now.
        timer = kLifeAfterItem;
        beartrapOn = true;
        snap();
        noise();
    }
    // Tested apart from the branches above, so touching wood makes its sound whether or not the
    // trap has sprung.
    if (body.compareTag(floortags::kWood)) {
        if (auto* source = getComponent<engine::AudioSource>()) {
            source->playOneShot(BeartrapOnFloor);
        }
    }
}

void BearTrap::catchPlayer() {
    // Set first, as this is the flag that stops the lifetime in update.
    playerStuck = true;
    beartrapOn = true;
    snap();
    require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder).stopwalk();
    require<engine::CharacterController>(*this, "player", player).height = kCaughtHeight;
    if (engine::GameObject* head = playerHead.get()) {
        head->transform().setLocalPosition(kCaughtHead);
    }
    // The crawl button may never have been found, since a hidden object isn't, so an empty handle
    // is accepted here. The player and the footsteps are required.
    if (auto* crawl = requireIfSet<playerCrawl>(*this, "crawlButton", crawlButton)) {
        crawl->PlayerHukarSig = false;
    }
    // Zero speeds hold the player in place; hiding the move pad below takes away the control
    // itself.
    require<FPSControllerNEW>(*this, "player", player).setSpeeds(0, 0, 0);
    setActiveIfAny(joystick, false);
    setActiveIfAny(crawlButtonParent, false);
    setActiveIfAny(allBedButtons, false);
    noise();
    require<playerInBeartrap>(*this, "gameController", gameController).playerStuck();
    // Only a trap holding the player gets this tag; one sprung by an item or a shot keeps its old
    // one.
    gameObject().setTag("BearTrapActivated");
}

void BearTrap::registerType(engine::World& world) {
    world.types()
        .add<BearTrap>("BearTrap")
        .field("beartrapOn", &BearTrap::beartrapOn)
        .field("beartrapShot", &BearTrap::beartrapShot)
        .field("Vexa", &BearTrap::Vexa)
        .expects<EnemyAIVexa>()
        .field("spawnObject", &BearTrap::spawnObject)
        .field("joystick", &BearTrap::joystick)
        .field("ObjectLjud", &BearTrap::ObjectLjud)
        .field("BeartrapOnFloor", &BearTrap::BeartrapOnFloor)
        .field("footstepScriptHolder", &BearTrap::footstepScriptHolder)
        .field("player", &BearTrap::player)
        .expects<FPSControllerNEW>()
        .field("playerHead", &BearTrap::playerHead)
        .field("crawlButtonParent", &BearTrap::crawlButtonParent)
        .field("crawlButton", &BearTrap::crawlButton)
        .field("allBedButtons", &BearTrap::allBedButtons)
        .field("timer", &BearTrap::timer)
        .field("timerStart", &BearTrap::timerStart)
        .field("playerStuck", &BearTrap::playerStuck)
        .field("gameController", &BearTrap::gameController)
        .expects<playerInBeartrap>()
        .method("beartrapDestroyed", &BearTrap::beartrapDestroyed);
}

void organicBeartrap::start() {
    startSequence(liveAnimDelay());
}

// A trap that springs during the delay still gets this animation started, and update below stops
// it again because beartrapOn is set.
engine::Sequence organicBeartrap::liveAnimDelay() {
    co_await engine::waitSeconds(kLiveDelay);
    if (auto* anim = getComponent<engine::Animation>()) {
        anim->play("BeartrapLive");
    }
}

// Stops only the idle animation, by name, so the snap started by BearTrap plays on. It repeats
// each frame while the trap is sprung, which also catches a late start from the delay. A BearTrap
// must sit on the same object.
void organicBeartrap::update() {
    const BearTrap& trap = requireBeside<BearTrap>(*this);
    if (trap.beartrapOn) {
        if (auto* anim = getComponent<engine::Animation>()) {
            anim->stop("BeartrapLive");
        }
    }
}

void organicBeartrap::registerType(engine::World& world) {
    world.types()
        .add<organicBeartrap>("organicBeartrap")
        .method("liveAnimDelay", &organicBeartrap::liveAnimDelay);
}

} // namespace game
