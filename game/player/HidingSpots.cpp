/*
 * Turns the player's contact with trigger volumes, and clicks on the hide buttons, into changes on
 * the enemy, the on-screen controls and the physics world. The trigger classes work independently:
 * a physics callback filters by tag, then writes to the objects its handles name. The bed and
 * coffin buttons share hideButtonBase, where start() hooks a click to ToggleHide(), which reads
 * the button's own row through the virtual place(), swaps the player for the inside view or back,
 * and reports to the enemy through setFlags(). PlayerHiding alone decides whether a click leads in
 * or out.
 */
#include "game/player/HidingSpots.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/soundEffects.h"
#include "game/player/EnemyLink.h"
#include "game/player/sprayPepper.h"

namespace game {

namespace {

// The tag is read from the collider's own object, so a collider on another object of the player
// counts only if that object is tagged as well.
bool isPlayer(const engine::Collider& c) {
    return c.gameObject().compareTag("Player");
}

} // namespace

// Repeats for as long as the contact lasts, so the hidden state is renewed rather than set once.
// Where two of these volumes overlap, leaving one clears the state and the other's next stay call
// sets it again.
void hideTrigger::onTriggerStay(engine::Collider& other) {
    if (isPlayer(other)) {
        enemy::setHidden(require<EnemyAIVexa>(*this, "vexa", vexa), true);
    }
}

// Stay calls simply stop when the player is gone, so the hidden state has to be taken back here.
void hideTrigger::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) {
        enemy::setHidden(require<EnemyAIVexa>(*this, "vexa", vexa), false);
    }
}

void hideTrigger::registerType(engine::World& world) {
    world.types()
        .add<hideTrigger>("hideTrigger")
        .field("vexa", &hideTrigger::vexa)
        .expects<EnemyAIVexa>()
        .field("vexaEye", &hideTrigger::vexaEye);
}

void crawlHoleTrigger::onTriggerStay(engine::Collider& other) {
    if (isPlayer(other)) {
        EnemyAIVexa& foe = require<EnemyAIVexa>(*this, "vexa", vexa);
        enemy::setHidden(foe, true);
        // Done on each stay call, this also wipes a sighting that was set since the previous one.
        // Clearing it on entry alone would let such a sighting stand.
        foe.seePlayer = false;
        crouchButton->setActive(false);
    }
}

// Ends the hiding and gives the button back, but leaves seePlayer as it is: coming out does not by
// itself count as being seen.
void crawlHoleTrigger::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) {
        enemy::setHidden(require<EnemyAIVexa>(*this, "vexa", vexa), false);
        crouchButton->setActive(true);
    }
}

void crawlHoleTrigger::registerType(engine::World& world) {
    world.types()
        .add<crawlHoleTrigger>("crawlHoleTrigger")
        .field("vexa", &crawlHoleTrigger::vexa)
        .expects<EnemyAIVexa>()
        .field("vexaEyes", &crawlHoleTrigger::vexaEyes)
        .field("crouchButton", &crawlHoleTrigger::crouchButton);
}

// Unlike the crawl hole, this acts once, on entry. A value that other code changes while the
// player is inside is not put back until the exit.
void crawlVentilTrumma::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        EnemyAIVexa& foe = require<EnemyAIVexa>(*this, "vexa", vexa);
        enemy::setHidden(foe, true);
        foe.seePlayer = false;
        vexaEyes->setActive(false);
        crouchButton->setActive(false);
    }
}

void crawlVentilTrumma::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) {
        enemy::setHidden(require<EnemyAIVexa>(*this, "vexa", vexa), false);
        // The eyes and the button are switched on whatever their state was before the entry, since
        // nothing here remembers it.
        vexaEyes->setActive(true);
        crouchButton->setActive(true);
    }
}

void crawlVentilTrumma::registerType(engine::World& world) {
    world.types()
        .add<crawlVentilTrumma>("crawlVentilTrumma")
        .field("vexa", &crawlVentilTrumma::vexa)
        .expects<EnemyAIVexa>()
        .field("vexaEyes", &crawlVentilTrumma::vexaEyes)
        .field("crouchButton", &crawlVentilTrumma::crouchButton);
}

void hideCrouchButton::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        crouchButton->setActive(false);
    }
}

// Entries are not counted, so volumes that share one button should not overlap: leaving the first
// shows the button even if the player still stands in the second.
void hideCrouchButton::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) {
        crouchButton->setActive(true);
    }
}

void hideCrouchButton::registerType(engine::World& world) {
    world.types()
        .add<hideCrouchButton>("hideCrouchButton")
        .field("crouchButton", &hideCrouchButton::crouchButton);
}

// There is no exit handler, so this class never lifts the exception again. A later entry just
// names the same pair once more.
void ignoreCollider::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    auto& trapCollider = require<engine::Collider>(*this, "trap", trap);
    // The controller is looked up on the object that entered, so the tagged object itself has to
    // carry one.
    auto& capsule =
        require<engine::CharacterController>(*this, "the player entering", &other.gameObject());
    // The exception covers this one pair of colliders; the trap still collides with everything
    // else.
    world().service<engine::PhysicsWorld>().ignoreCollision(trapCollider, capsule);
}

void ignoreCollider::registerType(engine::World& world) {
    world.types()
        .add<ignoreCollider>("ignoreCollider")
        .field("trap", &ignoreCollider::trap)
        .expects<engine::Collider>();
}

void disableKinematic::onTriggerEnter(engine::Collider& other) {
    // Testing done first ends later calls without a tag lookup. Other colliders return before done
    // is set, so they cannot use up the single run.
    if (done || !isPlayer(other)) {
        return;
    }
    done = true;
    // A kinematic body ignores gravity and forces; clearing the flag hands it to the physics
    // simulation, which lets it fall.
    requireBeside<engine::Rigidbody>(*this).setKinematic(false);
    requireBeside<engine::AudioSource>(*this).playOneShot(sound);
}

// Because done is a registered field, an object can be set up with it already true, and then the
// body never drops.
void disableKinematic::registerType(engine::World& world) {
    world.types()
        .add<disableKinematic>("disableKinematic")
        .field("sound", &disableKinematic::sound)
        .field("done", &disableKinematic::done);
}

// ---- the hide buttons ---------------------------------------------------------------------------

void hideButtonBase::start() {
    if (engine::Image* picture = button.get()) {
        picture->sprite = hideTexture;
    }
    // Overrides any value the registered field was given, so the first click after the start leads
    // in, in step with the picture set above.
    PlayerHiding = false;
    if (engine::Button* b = btn1.get()) {
        // The listener keeps a handle instead of a raw this pointer. The button may outlive this
        // component, and a click that comes after that finds null and does nothing.
        const engine::Handle<hideButtonBase> self = handleAs<hideButtonBase>();
        b->addListener([self] {
            if (hideButtonBase* me = self.get()) {
                me->ToggleHide();
            }
        });
    }
}

// Writes the hiding state to the enemy as a pair: one flag for the kind of place and one for the
// exact spot. The three beds share playerHidingUnderBed, so going under bed 2 sets that and
// hidingUnderBed2, and coming out clears the same two.
void hideButtonBase::setFlags(bool hiding) {
    EnemyAIVexa& e = require<EnemyAIVexa>(*this, "vexa", vexa);
    using F = HidePlace::Flag;
    // The cases cover each Flag value and there is no default, so a new hiding place needs its own
    // case here or the enemy is not told.
    switch (place().flag) {
    case F::Bed1:
        e.playerHidingUnderBed = e.hidingUnderBed1 = hiding;
        break;
    case F::Bed2:
        e.playerHidingUnderBed = e.hidingUnderBed2 = hiding;
        break;
    case F::Bed3:
        e.playerHidingUnderBed = e.hidingUnderBed3 = hiding;
        break;
    case F::Coffin:
        e.playerHidingInCoffin = e.hidingInCoffin4 = hiding;
        break;
    case F::CoffinBackyard:
        e.playerHidingInCoffinBackyard = e.hidingInCoffinBY = hiding;
        break;
    }
    // Only going in resets this; coming out leaves it to other code.
    if (hiding) {
        e.playerNearVexa = false;
    }
}

void hideButtonBase::ToggleHide() {
    const HidePlace& p = place();
    // The sound holder is optional: sounds is null when it is not set, and both sound steps below
    // are then skipped.
    auto* sounds = requireIfSet<soundEffects>(*this, "soundHolder", soundHolder);
    if (!PlayerHiding) {
        player->setActive(false);
        PlayerHiding = true;
        setActiveIfAny(underBed, true);
        if (engine::GameObject* cam = underBedCam.get()) {
            cam->transform().setLocalEulerAngles(p.viewRotation);
        }
        // Both tests are needed: the lid handle may be empty, and beds have no lid to turn. The
        // angle goes to x, with y and z forced to 0.
        if (engine::GameObject* lid = coffinLock.get(); lid && p.coffin) {
            lid->transform().setLocalEulerAngles({lockRotXNer, 0, 0});
        }
        setFlags(true);
        // Takes the controls away while the player object is inactive. The pick-up button, the
        // door button and the ring are in this list but not in the one for coming out, so they
        // stay hidden until other code shows them.
        for (const Object* o :
             {&joystick, &crouchButton, &shootButtonHolder, &shootGunButtonHolder,
              &sprayButtonHolder, &dropButtonHolder, &pickupButton, &openDoorButton, &mittenRing}) {
            setActiveIfAny(*o, false);
        }
        if (sounds) {
            p.coffin ? sounds->CoffinIn() : sounds->underBed();
        }
        if (engine::Image* picture = button.get()) {
            picture->sprite = UnhideTexture;
        }
        return;
    }
    setActiveIfAny(underBed, false);
    engine::GameObject& body = *player;
    // The body is moved while still inactive, so it reappears at playerPosition and not where it
    // went in. For a coffin or bed alike, that marker has to lie outside the furniture.
    body.transform().setPosition(playerPosition->transform().position());
    body.setActive(true);
    body.transform().setLocalEulerAngles(p.playerRotation);
    if (engine::GameObject* lid = coffinLock.get(); lid && p.coffin) {
        lid->transform().setLocalEulerAngles({lockRotXUpp, 0, 0});
    }
    PlayerHiding = false;
    setFlags(false);
    for (const Object* o : {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder,
                            &shootGunButtonHolder, &sprayButtonHolder}) {
        setActiveIfAny(*o, true);
    }
    // The spray's button holder was switched off on the way in, possibly in the middle of a spray.
    // Effect, sound and sprayTime are therefore reset together, so that the button comes back
    // idle.
    setActiveIfAny(spraySoundholder, false);
    setActiveIfAny(sprayParticle, false);
    if (auto* spray = requireIfSet<sprayPepper>(*this, "sprayButton", sprayButton)) {
        spray->sprayTime = false;
    }
    if (sounds) {
        p.coffin ? sounds->CoffinUt() : sounds->fromBed();
    }
    if (engine::Image* picture = button.get()) {
        picture->sprite = hideTexture;
    }
}

// The body lives in this .cpp and the header only declares it, so a new kind of hide button has to
// be registered from here too.
template <class T>
void hideButtonBase::registerAs(engine::World& world, const char* name, bool coffin) {
    using B = hideButtonBase;
    auto t = world.types().add<T>(name);
    // &T::player has the type of a hideButtonBase member, not of a T member. Naming the field type
    // outright lets the pointer convert to T instead of being deduced; the template keyword is
    // needed because t's type depends on T.
    t.template field<decltype(B::player)>("player", &T::player)
        .template field<decltype(B::vexa)>("vexa", &T::vexa)
        .template expects<EnemyAIVexa>()
        .template field<decltype(B::underBed)>(coffin ? "inCoffin" : "underBed", &T::underBed)
        .template field<decltype(B::underBedCam)>("underBedCam", &T::underBedCam);
    // For beds the lid is not registered and its handle stays empty; the two lid angles further
    // down are likewise left at 0.
    if (coffin) {
        t.template field<decltype(B::coffinLock)>("coffinLock", &T::coffinLock);
    }
    t.template field<decltype(B::playerPosition)>("playerPosition", &T::playerPosition)
        .template field<decltype(B::PlayerHiding)>("PlayerHiding", &T::PlayerHiding)
        .template field<decltype(B::joystick)>("joystick", &T::joystick)
        .template field<decltype(B::crouchButton)>("crouchButton", &T::crouchButton)
        .template field<decltype(B::soundHolder)>("soundHolder", &T::soundHolder)
        .template expects<soundEffects>()
        .template field<decltype(B::dropButtonHolder)>("dropButtonHolder", &T::dropButtonHolder)
        .template field<decltype(B::shootButtonHolder)>("shootButtonHolder", &T::shootButtonHolder)
        .template field<decltype(B::shootGunButtonHolder)>("shootGunButtonHolder",
                                                           &T::shootGunButtonHolder)
        .template field<decltype(B::sprayButtonHolder)>("sprayButtonHolder", &T::sprayButtonHolder)
        .template field<decltype(B::spraySoundholder)>("spraySoundholder", &T::spraySoundholder)
        .template field<decltype(B::sprayParticle)>("sprayParticle", &T::sprayParticle)
        .template field<decltype(B::sprayButton)>("sprayButton", &T::sprayButton)
        .template expects<sprayPepper>()
        .template field<decltype(B::pickupButton)>("pickupButton", &T::pickupButton)
        .template field<decltype(B::openDoorButton)>("openDoorButton", &T::openDoorButton)
        .template field<decltype(B::mittenRing)>("mittenRing", &T::mittenRing)
        .template field<decltype(B::hideTexture)>("hideTexture", &T::hideTexture)
        .template field<decltype(B::UnhideTexture)>("UnhideTexture", &T::UnhideTexture)
        .template field<decltype(B::button)>("button", &T::button)
        .template field<decltype(B::btn1)>("btn1", &T::btn1);
    if (coffin) {
        t.template field<decltype(B::lockRotXNer)>("lockRotXNer", &T::lockRotXNer)
            .template field<decltype(B::lockRotXUpp)>("lockRotXUpp", &T::lockRotXUpp);
    }
    t.template method<void>("ToggleHide", &T::ToggleHide);
}

namespace {

using F = HidePlace::Flag;
// Columns are the flag, the camera rotation going in, the player rotation coming out and the
// coffin switch. For bed 1 the camera turns to y -90 and the player later comes out facing y 90;
// the three beds differ only in flag and exit rotation.
const HidePlace kBed1{F::Bed1, {0, -90, 0}, {0, 90, 0}, false};
const HidePlace kBed2{F::Bed2, {0, -90, 0}, {0, 0, 0}, false};
const HidePlace kBed3{F::Bed3, {0, -90, 0}, {0, -90, 0}, false};
const HidePlace kCoffin{F::Coffin, {0, -180, 0}, {0, 0, 0}, true};
const HidePlace kCoffinBackyard{F::CoffinBackyard, {0, -180, 0}, {0, 0, 0}, true};

} // namespace

// Returning a reference is fine because the rows are constants that live as long as the program.
const HidePlace& bedButton::place() const {
    return kBed1;
}
const HidePlace& bedButton2::place() const {
    return kBed2;
}
const HidePlace& bedButton3::place() const {
    return kBed3;
}
const HidePlace& coffinButton::place() const {
    return kCoffin;
}
const HidePlace& coffinButtonBackyard::place() const {
    return kCoffinBackyard;
}
void bedButton::registerType(engine::World& world) {
    registerAs<bedButton>(world, "bedButton", false);
}
void bedButton2::registerType(engine::World& world) {
    registerAs<bedButton2>(world, "bedButton2", false);
}
void bedButton3::registerType(engine::World& world) {
    registerAs<bedButton3>(world, "bedButton3", false);
}
void coffinButton::registerType(engine::World& world) {
    registerAs<coffinButton>(world, "coffinButton", true);
}
void coffinButtonBackyard::registerType(engine::World& world) {
    registerAs<coffinButtonBackyard>(world, "coffinButtonBackyard", true);
}

void bedTrigger::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        setActiveIfAny(button, true);
    }
}

void bedTrigger::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) {
        setActiveIfAny(button, false);
    }
}

void bedTrigger::registerType(engine::World& world) {
    world.types().add<bedTrigger>("bedTrigger").field("button", &bedTrigger::button);
}

// Sets the enemy's field directly instead of going through enemy::setHidden as the holes and the
// duct do. closePrisonDoorSimple inherits both handlers, so a change here affects it too.
void gardeTrigger::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        require<EnemyAIVexa>(*this, "vexa", vexa).playerHiding = true;
    }
}

void gardeTrigger::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) {
        require<EnemyAIVexa>(*this, "vexa", vexa).playerHiding = false;
    }
}

void gardeTrigger::registerType(engine::World& world) {
    world.types()
        .add<gardeTrigger>("gardeTrigger")
        .field("vexa", &gardeTrigger::vexa)
        .expects<EnemyAIVexa>();
}

// vexa is a member of gardeTrigger, so its type is spelled out for the same pointer conversion
// that registerAs relies on.
void closePrisonDoorSimple::registerType(engine::World& world) {
    world.types()
        .add<closePrisonDoorSimple>("closePrisonDoorSimple")
        .field<engine::Handle<engine::GameObject>>("vexa", &closePrisonDoorSimple::vexa)
        .expects<EnemyAIVexa>()
        .field("prisonDoor", &closePrisonDoorSimple::prisonDoor)
        .field("doorClosed", &closePrisonDoorSimple::doorClosed);
}

} // namespace game
