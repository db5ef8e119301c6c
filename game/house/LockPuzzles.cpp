/*
 * Four separate components that turn a touch of their trigger volume into an opened way or a
 * placed painting piece. The steel door's plate and the tunnel lock play a clip and a sound, then
 * a sequence destroys their object after `kGone`. The secret door opens at once and removes its
 * trigger. The painting trigger keeps no state of its own: it moves a piece from the
 * InventoryController's flags to those of startNewDay and switches the matching objects.
 */
#include "game/house/LockPuzzles.h"

#include <array>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/common/Require.h"
#include "game/daycycle/startNewDay.h"
#include "game/house/soundEffects.h"
#include "game/player/InventoryController.h"

namespace game {

namespace {

constexpr std::string_view kInnerClosed = "innerdoorClosed";

bool isPlayer(const engine::Collider& c) {
    return c.gameObject().tag() == "Player";
}

// An object can carry both a trigger volume, which reports entries, and a solid collider, which
// blocks. A plain `getComponent` might return the trigger, so this looks for the first one that is
// not; null when there is none.
engine::Collider* solidCollider(const engine::GameObject& object) {
    for (engine::Collider* c : object.getComponents<engine::Collider>()) {
        if (!c->isTrigger) {
            return c;
        }
    }
    return nullptr;
}

} // namespace

// ---- the lock plate of the steel door -----------------------------------------------------------

void SkjutplattaDoor::update() {
    // `doorUnlocked` is a request, not a state: it is lowered before the work, so one setting
    // gives one `unlock` and not one every frame.
    if (doorUnlocked) {
        doorUnlocked = false;
        unlock();
    }
}

void SkjutplattaDoor::onTriggerEnter(engine::Collider& other) {
    // The latch stays up, so a second arrow that hits while the plate waits to be removed does
    // nothing.
    if (other.gameObject().tag() == "arrow" && !doorUnlockedArrow) {
        doorUnlockedArrow = true;
        unlock();
    }
}

void SkjutplattaDoor::unlock() {
    // The door itself is not moved here; it only gets the closed tag in place of the one it had.
    // The two clips belong to the parts of the lock.
    steelDoor->setTag(std::string(kInnerClosed));
    require<engine::Animation>(*this, "lockDel1", lockDel1).play("skjutPlatta");
    require<engine::Animation>(*this, "lockDel2", lockDel2).play("skjutPlattaDel1");
    requireBeside<engine::AudioSource>(*this).playOneShot(unlockLjud);
    // The AudioSource sits on this object, so destroying it at once would cut the sound off; the
    // removal waits in a sequence.
    startSequence(ljudlength());
}

engine::Sequence SkjutplattaDoor::ljudlength() {
    co_await engine::waitSeconds(kGone);
    world().destroy(gameObject());
}

void SkjutplattaDoor::registerType(engine::World& world) {
    using P = SkjutplattaDoor;
    // `expects` follows the field it speaks of, and matches the component that `unlock` requires
    // from that object.
    world.types()
        .add<P>("SkjutplattaDoor")
        .field("doorUnlocked", &P::doorUnlocked)
        .field("doorUnlockedArrow", &P::doorUnlockedArrow)
        .field("steelDoor", &P::steelDoor)
        .field("lockDel1", &P::lockDel1)
        .expects<engine::Animation>()
        .field("lockDel2", &P::lockDel2)
        .expects<engine::Animation>()
        .field("unlockLjud", &P::unlockLjud)
        .method("ljudlength", &P::ljudlength);
}

// ---- the secret door ----------------------------------------------------------------------------

void openSecretDoorTrigger::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    require<engine::Animation>(*this, "door", door).play("SecretDoorOpen");
    doorljud->setActive(true);
    // No flag is kept, so removing `doorTrigger` is what prevents a second opening; it should be
    // the object that carries this volume.
    world().destroy(doorTrigger);
}

void openSecretDoorTrigger::registerType(engine::World& world) {
    using P = openSecretDoorTrigger;
    world.types()
        .add<P>("openSecretDoorTrigger")
        .field("door", &P::door)
        .expects<engine::Animation>()
        .field("doorljud", &P::doorljud)
        .field("doorTrigger", &P::doorTrigger);
}

// ---- the tunnel lock ----------------------------------------------------------------------------

void moveTunnellock::onTriggerEnter(engine::Collider& other) {
    // The sequence outlives this call, so it gets a handle by value and not a reference to the
    // collider. A body destroyed in the meantime then reads as null.
    startSequence(moved(engine::Handle<engine::GameObject>(other.gameObject().handle())));
}

engine::Sequence moveTunnellock::moved(engine::Handle<engine::GameObject> body) {
    // Only the first entry of the player moves the lock and sets its removal going.
    if (!body || body->tag() != "Player" || LockMoved) {
        co_return;
    }
    // Raised before the wait, so a player who steps out and in again is turned away by the check
    // above.
    LockMoved = true;
    requireBeside<engine::Animation>(*this).play("TunnelLock");
    requireBeside<engine::AudioSource>(*this).playOneShot(ObjectLjud);
    // Lets the player pass while the lock is still there, until `kGone` has run out. If either
    // collider is missing, the pair is skipped and the removal goes on all the same.
    engine::Collider* own = solidCollider(gameObject());
    engine::Collider* player = body->getComponent<engine::Collider>();
    if (own && player) {
        world().service<engine::PhysicsWorld>().ignoreCollision(*own, *player, true);
    }
    co_await engine::waitSeconds(kGone);
    world().destroy(gameObject());
}

void moveTunnellock::registerType(engine::World& world) {
    using P = moveTunnellock;
    world.types()
        .add<P>("moveTunnellock")
        .field("LockMoved", &P::LockMoved)
        .field("ObjectLjud", &P::ObjectLjud);
}

// ---- the painting pieces ------------------------------------------------------------------------

void tavelbitTrigger::onTriggerStay(engine::Collider& other) {
    // Called again and again while the player stands in the volume, so pieces are placed without
    // leaving it: carrying 1 and 3, the first call places 1 and the next one places 3.
    if (!isPlayer(other)) {
        return;
    }
    // One row ties a piece together through member pointers: its flag in the inventory, its flag
    // in startNewDay, and the two objects of this component to show and hide.
    struct Piece {
        bool InventoryController::*carried;
        bool startNewDay::*placed;
        Object tavelbitTrigger::*frame;
        Object tavelbitTrigger::*hand;
    };
    // The order of the rows is the order of placing. A new piece needs a row here, a larger array
    // size and its own two fields.
    static constexpr std::array<Piece, 4> kPieces{{
        {&InventoryController::havetb1, &startNewDay::tavelbit1, &tavelbitTrigger::tb1Ram,
         &tavelbitTrigger::tb1Hand},
        {&InventoryController::havetb2, &startNewDay::tavelbit2, &tavelbitTrigger::tb2Ram,
         &tavelbitTrigger::tb2Hand},
        {&InventoryController::havetb3, &startNewDay::tavelbit3, &tavelbitTrigger::tb3Ram,
         &tavelbitTrigger::tb3Hand},
        {&InventoryController::havetb4, &startNewDay::tavelbit4, &tavelbitTrigger::tb4Ram,
         &tavelbitTrigger::tb4Hand},
    }};
    // Looked up before any piece is checked, so a missing controller is reported even when the
    // player carries nothing.
    auto& inventory = require<InventoryController>(*this, "gameController", gameController);
    for (const Piece& piece : kPieces) {
        // The parentheses are needed: `!` binds tighter than `.*` and would otherwise apply to
        // `inventory`.
        if (!(inventory.*piece.carried)) {
            continue;
        }
        // Lowering the flag is what lets the next call move on to another piece; left up, the same
        // piece would be placed at every call.
        inventory.*piece.carried = false;
        require<startNewDay>(*this, "gameController", gameController).*piece.placed = true;
        (this->*piece.frame)->setActive(true);
        (this->*piece.hand)->setActive(false);
        dropObjectButton->setActive(false);
        mittenRing->setActive(false);
        require<soundEffects>(*this, "soundHolder", soundHolder).tavelbitPlace();
        return; // one piece a step
    }
}

void tavelbitTrigger::registerType(engine::World& world) {
    using P = tavelbitTrigger;
    world.types()
        .add<P>("tavelbitTrigger")
        .field("gameController", &P::gameController)
        .expects<InventoryController>()
        .expects<startNewDay>()
        .field("tb1Ram", &P::tb1Ram)
        .field("tb2Ram", &P::tb2Ram)
        .field("tb3Ram", &P::tb3Ram)
        .field("tb4Ram", &P::tb4Ram)
        .field("tb1Hand", &P::tb1Hand)
        .field("tb2Hand", &P::tb2Hand)
        .field("tb3Hand", &P::tb3Hand)
        .field("tb4Hand", &P::tb4Hand)
        .field("dropObjectButton", &P::dropObjectButton)
        .field("mittenRing", &P::mittenRing)
        .field("soundHolder", &P::soundHolder)
        .expects<soundEffects>();
}

} // namespace game
