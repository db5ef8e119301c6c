/*
 * Drives the scripted scares around the house: figures that fade in and out, faces that flash up,
 * a mannequin that turns after the player, triggers that move a figure elsewhere, and the chasing
 * figure's sounds. Most of it follows one pattern: start() or a trigger launches a sequence, the
 * sequence waits and flips bool fields, and update() acts on those fields frame by frame. The
 * flags are therefore the only link between the timed and the per-frame halves, and their order
 * matters. The teleports also depend on AIfollow, whose seePlayer flag can veto a move.
 */
#include "game/enemies/Apparitions.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/enemies/AIfollow.h"
#include "game/house/soundEffects.h"

namespace game {

namespace {

bool byPlayer(const engine::Collider& c) {
    return c.gameObject().compareTag("Player");
}

// An empty handle is passed over silently, unlike the references fetched through require or
// reported by missingComponent, so an unset object simply means nothing is switched.
void show(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) {
        g->setActive(on);
    }
}

// Moves `who` to the point's position; its rotation stays. An agent on it finds itself moved and
// takes up the new place.
void moveTo(engine::GameObject& who, const engine::Transform& point) {
    who.transform().setPosition(point.position());
}

} // namespace

// ---- orlithAppear -------------------------------------------------------------------------------

void orlithAppear::start() {
    startSequence(appear());
}

// Only the timetable lives here; the alpha itself is moved by update(), which reads the two flags
// every frame. fadeUpDown false means fading in and true means fading out, so the waits set how
// long each leg lasts and thus how far the alpha travels.
engine::Sequence orlithAppear::appear() {
    // Opens the gate in update(). Nothing in the sequence closes it again, so the alpha keeps
    // moving until the object is destroyed. The first leg runs in whichever direction fadeUpDown
    // holds at this moment.
    OrlithAppear = true;
    co_await engine::waitSeconds(kFirstIn);
    fadeUpDown = true;
    co_await engine::waitSeconds(kFirstOut);
    fadeUpDown = false;
    co_await engine::waitSeconds(kSecondIn);
    fadeUpDown = true;
    co_await engine::waitSeconds(kLastOut);
    auto& mist = require<engine::ParticleSystem>(*this, "particleSys", particleSys);
    // The mist is stopped only after the last fade-out, and the object is kept for another
    // kMistSettles seconds before it goes.
    mist.emitting = false;
    mist.stop();
    co_await engine::waitSeconds(kMistSettles);
    // Must stay last: the sequence belongs to the object being destroyed.
    world().destroy(gameObject());
}

void orlithAppear::update() {
    if (!OrlithAppear) {
        return;
    }
    // Scaling by the frame time makes the fade independent of frame rate. If kFadeRate * fadeSpeed
    // were 0.5, a frame of 0.02 s would change the alpha by 0.01, upwards while fadeUpDown is
    // false and downwards while it is true.
    const float step = kFadeRate * fadeSpeed * world().time().dt() * (fadeUpDown ? -1.0f : 1.0f);
    // The body and the hair may share renderers (the hair inside the figure's group); each one
    // moves once.
    std::vector<engine::MeshRenderer*> shapes;
    for (const auto* part : {&orlithTexture, &orlithHairTexture}) {
        const engine::GameObject* o = part->get();
        // Both references are mandatory once the fade runs. The loop below dereferences o straight
        // away, so it relies on missingComponent not returning.
        if (!o) {
            missingComponent(*this, part == &orlithTexture ? "orlithTexture" : "orlithHairTexture",
                             nullptr, "MeshRenderer");
        }
        for (engine::MeshRenderer* r : o->getComponentsInChildren<engine::MeshRenderer>(true)) {
            if (std::find(shapes.begin(), shapes.end(), r) == shapes.end()) {
                shapes.push_back(r);
            }
        }
    }
    for (engine::MeshRenderer* r : shapes) {
        r->color.a += step; // unclamped, as the fade has always been
    }
}

void orlithAppear::registerType(engine::World& world) {
    using O = orlithAppear;
    // An expects entry qualifies the field just before it: here particleSys is the one tied to a
    // ParticleSystem, matching what appear() requires of it.
    world.types()
        .add<O>("orlithAppear")
        .field("OrlithAppear", &O::OrlithAppear)
        .field("fadeUpDown", &O::fadeUpDown)
        .field("fadeSpeed", &O::fadeSpeed)
        .field("orlithTexture", &O::orlithTexture)
        .field("orlithHairTexture", &O::orlithHairTexture)
        .field("particleSys", &O::particleSys)
        .expects<engine::ParticleSystem>()
        .method("appear", &O::appear);
}

// ---- deactivateOrlith ---------------------------------------------------------------------------

void deactivateOrlith::onTriggerEnter(engine::Collider& other) {
    // Works once: the first entry by the player hides the figure and removes the trigger with its
    // object. Other colliders leave it armed.
    if (!byPlayer(other)) {
        return;
    }
    show(orlith, false);
    world().destroy(gameObject());
}

void deactivateOrlith::registerType(engine::World& world) {
    world.types()
        .add<deactivateOrlith>("deactivateOrlith")
        .field("orlith", &deactivateOrlith::orlith);
}

// ---- the heads ----------------------------------------------------------------------------------

void MomHead::update() {
    // faceReady is the request and faceNot the latch that ends the scare for good. The request is
    // cleared before the sequence starts; otherwise every frame of the flash would start another
    // one.
    if (faceReady && !faceNot) {
        faceReady = false;
        show(momFaceScare, true);
        startSequence(faceScare());
    }
}

// The latch is set after the face is hidden, and nothing here clears it, so later requests in
// faceReady are ignored by update().
engine::Sequence MomHead::faceScare() {
    co_await engine::waitSeconds(kFlash);
    show(momFaceScare, false);
    faceNot = true;
}

void MomHead::registerType(engine::World& world) {
    world.types()
        .add<MomHead>("MomHead")
        .field("momFaceScare", &MomHead::momFaceScare)
        .field("faceReady", &MomHead::faceReady)
        .field("faceNot", &MomHead::faceNot)
        .field("ljudHolder", &MomHead::ljudHolder)
        .method("faceScare", &MomHead::faceScare);
}

void startMomHead::start() {
    startSequence(showLater());
}

// The wait runs on this component, not on head, which is why head can be inactive until the delay
// is over.
engine::Sequence startMomHead::showLater() {
    co_await engine::waitSeconds(kDelay);
    show(head, true);
}

void startMomHead::registerType(engine::World& world) {
    world.types()
        .add<startMomHead>("startMomHead")
        .field("head", &startMomHead::head)
        .method("showLater", &startMomHead::showLater);
}

void selfDestructMomFly::start() {
    startSequence(destroyLater());
}

// Destroys the object held in head; the object carrying this component stays unless it is the same
// one.
engine::Sequence selfDestructMomFly::destroyLater() {
    co_await engine::waitSeconds(kDelay);
    world().destroy(head);
}

void selfDestructMomFly::registerType(engine::World& world) {
    world.types()
        .add<selfDestructMomFly>("selfDestructMomFly")
        .field("head", &selfDestructMomFly::head)
        .method("destroyLater", &selfDestructMomFly::destroyLater);
}

// Within movHead this member hides the free show() above, so calls here set a sprite instead of
// switching an object on or off. The Image is fetched anew on each call.
void movHead::show(const std::string& picture) {
    require<engine::Image>(*this, "head", head).sprite = picture;
}

void movHead::start() {
    startSequence(firstSwap());
}

// Shows right at 0, left after kEach and right again after 2 * kEach seconds, then hands over to
// the loop by raising headMove.
engine::Sequence movHead::firstSwap() {
    show(headR);
    co_await engine::waitSeconds(kEach);
    show(headL);
    co_await engine::waitSeconds(kEach);
    show(headR);
    headMove = true;
}

// headMove is a baton: a finished sequence raises it, and this lowers it before starting the next
// round, so the loop keeps one moveHead running at a time.
void movHead::update() {
    if (headMove) {
        headMove = false;
        startSequence(moveHead());
    }
}

// Waits before the first swap because the right-hand picture is already showing when a round
// begins. It ends on that same picture, so rounds join up with each lasting about 2 * kEach
// seconds.
engine::Sequence movHead::moveHead() {
    co_await engine::waitSeconds(kEach);
    show(headL);
    co_await engine::waitSeconds(kEach);
    show(headR);
    headMove = true;
}

void movHead::registerType(engine::World& world) {
    world.types()
        .add<movHead>("movHead")
        .field("headR", &movHead::headR)
        .field("headL", &movHead::headL)
        .field("head", &movHead::head)
        .expects<engine::Image>()
        .field("headMove", &movHead::headMove)
        .method("moveHead", &movHead::moveHead);
}

// ---- manikinMove --------------------------------------------------------------------------------

void manikinMove::start() {
    // A lookup finds only active objects: while the player lies switched off in bed the scene's
    // own references stand.
    engine::World& w = world();
    if (engine::GameObject* p = w.find("Player")) {
        player = engine::Handle<engine::Transform>(p->handle());
    }
    if (engine::GameObject* s = w.find("SoundEffects")) {
        soundHolder = s->handle();
    }
    if (engine::GameObject* g = w.find("GameController")) {
        gameController = g->handle();
    }
}

void manikinMove::onTriggerEnter(engine::Collider& other) {
    if (!byPlayer(other)) {
        return;
    }
    // Lets update() turn the mannequin until Timer() lowers the flag again.
    startStopMoving = true;
    if (!soundPlayed) {
        soundPlayed = true;
        require<soundEffects>(*this, "soundHolder", soundHolder).manakinLook();
    }
    // Unlike the sound, the timer is started on every entry. The earliest one reaches its end
    // first, so the mannequin's lifetime counts from the player's first entry.
    startSequence(Timer());
}

// The mannequin follows the player for kWatch seconds, stands still for kThenGone seconds and is
// then removed.
engine::Sequence manikinMove::Timer() {
    co_await engine::waitSeconds(kWatch);
    startStopMoving = false;
    co_await engine::waitSeconds(kThenGone);
    world().destroy(gameObject());
}

void manikinMove::update() {
    const engine::Transform* p = player.get();
    if (!startStopMoving || !p) {
        return;
    }
    engine::Transform& t = transform();
    engine::Vec3 level = p->position() - t.position();
    // Dropping the height difference keeps the mannequin upright: it turns about the vertical axis
    // and does not tilt towards a player above or below.
    level.y = 0;
    // Standing on the mannequin's spot there is no heading to turn to.
    if (glm::length(level) < 1e-5f) {
        return;
    }
    // The share of the remaining angle covered this frame. With damping 2 and a frame of 0.02 s it
    // is 0.04, so a 90 degree gap closes by 3.6 degrees now and by less in each later frame,
    // easing out as it nears the player.
    const float fraction = static_cast<float>(damping) * world().time().dt();
    t.setRotation(glm::normalize(glm::slerp(t.rotation(), engine::lookRotation(level), fraction)));
}

void manikinMove::registerType(engine::World& world) {
    world.types()
        .add<manikinMove>("manikinMove")
        .field("startStopMoving", &manikinMove::startStopMoving)
        .field("soundPlayed", &manikinMove::soundPlayed)
        .field("player", &manikinMove::player)
        .field("damping", &manikinMove::damping)
        .field("soundHolder", &manikinMove::soundHolder)
        .expects<soundEffects>()
        .field("gameController", &manikinMove::gameController)
        .method("Timer", &manikinMove::Timer);
}

// ---- the teleports ------------------------------------------------------------------------------

namespace {

// Hides the chasing figure, moves it to the point and shows it again, unless it sees the player.
void teleportUnseen(const engine::Component& trigger, std::string_view field,
                    const engine::Handle<engine::GameObject>& figure,
                    const engine::Handle<engine::Transform>& point) {
    // Comes first for two reasons: a figure in a chase must not vanish, and the unchecked
    // dereference below relies on require having found the object. The field name is passed in
    // because the two callers name theirs differently.
    if (require<AIfollow>(trigger, field, figure).seePlayer) {
        return;
    }
    engine::GameObject& who = *figure.get();
    who.setActive(false);
    const engine::Transform* to = point.get();
    if (!to) {
        missingComponent(trigger, "teleportPoint", nullptr, "Transform");
    }
    moveTo(who, *to);
    // The figure ends up active whatever its state was before, so a teleport can also bring a
    // switched-off figure into play.
    who.setActive(true);
}

} // namespace

// The trigger is not used up, so each entry by the player moves the figure again as long as it
// does not see the player.
void MomTeleport::onTriggerEnter(engine::Collider& other) {
    if (byPlayer(other)) {
        teleportUnseen(*this, "mom", mom, teleportPoint);
    }
}

void MomTeleport::registerType(engine::World& world) {
    world.types()
        .add<MomTeleport>("MomTeleport")
        .field("mom", &MomTeleport::mom)
        .expects<AIfollow>()
        .field("teleportPoint", &MomTeleport::teleportPoint);
}

void TeleportMonster::onTriggerEnter(engine::Collider& other) {
    if (byPlayer(other)) {
        teleportUnseen(*this, "monster", monster, teleportPoint);
    }
}

void TeleportMonster::registerType(engine::World& world) {
    world.types()
        .add<TeleportMonster>("TeleportMonster")
        .field("monster", &TeleportMonster::monster)
        .expects<AIfollow>()
        .field("teleportPoint", &TeleportMonster::teleportPoint);
}

// Reacts to the tag "Maniac" rather than to the player, and moves the object in NOS, which need
// not be the one that entered. There is no seePlayer check here, and the object is not switched
// off for the move.
void teleportAwayTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Maniac")) {
        return;
    }
    engine::GameObject* nos = NOS.get();
    if (!nos) {
        missingComponent(*this, "NOS", nullptr, "GameObject");
    }
    const engine::Transform* to = teleportPointNOS.get();
    if (!to) {
        missingComponent(*this, "teleportPointNOS", nullptr, "Transform");
    }
    moveTo(*nos, *to);
}

void teleportAwayTrigger::registerType(engine::World& world) {
    world.types()
        .add<teleportAwayTrigger>("teleportAwayTrigger")
        .field("teleportPointNOS", &teleportAwayTrigger::teleportPointNOS)
        .field("NOS", &teleportAwayTrigger::NOS);
}

// ---- the chasing figure's sound tables ----------------------------------------------------------

void maniacBreath::start() {
    engine::AudioSource& own = requireBeside<engine::AudioSource>(*this);
    own.play();
    own.clip = breathSlow;
}

// The breathing sounds share the one AudioSource beside this component, so each call replaces the
// previous clip. The clip has to be assigned before play() for the new sound to be heard.
void maniacBreath::playOwn(const SoundClip& clip) {
    engine::AudioSource& own = requireBeside<engine::AudioSource>(*this);
    own.clip = clip;
    own.play();
}

void maniacBreath::maniacBreathSlow() {
    playOwn(breathSlow);
}
void maniacBreath::maniacBreathFast() {
    playOwn(breathFast);
}
void maniacBreath::maniachurt() {
    playOwn(hurt);
}
void maniacBreath::maniafreezed() {
    playOwn(freezed);
}

void maniacBreath::registerType(engine::World& world) {
    using B = maniacBreath;
    world.types()
        .add<B>("maniacBreath")
        .field("breathSlow", &B::breathSlow)
        .field("breathFast", &B::breathFast)
        .field("hurt", &B::hurt)
        .field("freezed", &B::freezed)
        .method("maniacBreathSlow", &B::maniacBreathSlow)
        .method("maniacBreathFast", &B::maniacBreathFast)
        .method("maniachurt", &B::maniachurt)
        .method("maniafreezed", &B::maniafreezed)
        .method("stopAudio", &B::stopAudio);
}

// Takes over the component's own source, whereas the two methods below play at the figure's
// current position and leave that source and its clip alone.
void maniacScream::maniacSeePlayer() {
    engine::AudioSource& own = requireBeside<engine::AudioSource>(*this);
    own.clip = seePlayerSound;
    own.play();
}

void maniacScream::swordHit() {
    engine::playClipAtPoint(world(), hitSword, transform().position(), 1.0f);
}

void maniacScream::ManiacScream() {
    engine::playClipAtPoint(world(), scream, transform().position(), 1.0f);
}

void maniacScream::registerType(engine::World& world) {
    using S = maniacScream;
    world.types()
        .add<S>("maniacScream")
        .field("seePlayerSound", &S::seePlayerSound)
        .field("hitSword", &S::hitSword)
        .field("scream", &S::scream)
        .field("screamNow", &S::screamNow)
        .method("maniacSeePlayer", &S::maniacSeePlayer)
        .method("swordHit", &S::swordHit)
        .method("ManiacScream", &S::ManiacScream);
}

void ManiacArmSmash::registerType(engine::World& world) {
    world.types()
        .add<ManiacArmSmash>("ManiacArmSmash")
        .field("smashSound", &ManiacArmSmash::smashSound);
}

// Registered by name alone: this type and the next expose no fields or methods.
void SetRotationHead::registerType(engine::World& world) {
    world.types().add<SetRotationHead>("SetRotationHead");
}

void NPCMovement::registerType(engine::World& world) {
    world.types().add<NPCMovement>("NPCMovement");
}

} // namespace game
