/*
 * Carries the player through a window by swapping the body for an animated camera and putting the
 * body back on the other side. Both directions share two steps: climb() switches everything over
 * at once, and arrive() waits out the animation and then restores control. The two zone components
 * at the end only keep flags on openDoors up to date while the player stands in them. They do not
 * call the controller themselves.
 */
#include "game/player/WindowPassage.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/backgroundSound.h"
#include "game/house/openDoors.h"

namespace game {

namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr const char* kWindowClip = "WindowOpenClose";
constexpr const char* kCamOutClip = "CamInToOut";
constexpr const char* kCamInClip = "CamOutToIn";

// The four zone handlers share this test, so a collider with another tag neither sets nor clears a
// flag.
bool isPlayer(const engine::Collider& other) {
    return other.gameObject().compareTag(kPlayerTag);
}

} // namespace

// The camera handed to climb() must be the one handed to arrive(), since the first switches it on
// and the second off. jumpIn() mirrors this with the other camera, landing point and yaw, and with
// the two sounds exchanged.
void PlayerWindowController::jumpOut() {
    climb({"camIndoor", camIndoor, kCamOutClip, "SoundOut", SoundOut, "SoundIn", SoundIn});
    startSequence(arrive(kOutTime, PlayerOutPos, "PlayerOutPos", kOutYaw, camIndoor));
}

void PlayerWindowController::jumpIn() {
    climb({"camOutdoor", camOutdoor, kCamInClip, "SoundIn", SoundIn, "SoundOut", SoundOut});
    startSequence(arrive(kInTime, PlayerInPos, "PlayerInPos", kInYaw, camOutdoor));
}

void PlayerWindowController::climb(const Side& side) {
    // The enemy loses the player at the window: what she saw goes out of sight with the body.
    require<EnemyAIVexa>(*this, "vexa", vexa).seePlayer = false;
    if (!player) {
        missingComponent(*this, "player", nullptr, "GameObject");
    }
    // The body stays off until arrive() turns it on again, so every climb() must be followed by
    // that sequence.
    player->setActive(false);
    // The camera object is activated before its clip is played further down. This lookup also
    // establishes that it has an Animation, which is why the later getComponent result is used
    // without a test.
    require<engine::Animation>(*this, side.cameraField, side.camera).gameObject().setActive(true);
    if (!holeCollider) {
        missingComponent(*this, "holeCollider", nullptr, "GameObject");
    }
    // On only for the length of the passage; arrive() switches it off as its last step.
    holeCollider->setActive(true);
    require<engine::Animation>(*this, "window", window).play(kWindowClip);
    side.camera->getComponent<engine::Animation>()->play(side.clip);
    require<backgroundSound>(*this, side.downField, side.down).fadeDown = true;
    require<backgroundSound>(*this, side.upField, side.up).fadeUp = true;
}

// The handles are taken by value because the sequence outlives the call that started it:
// references to a caller's temporaries would dangle after the wait. The field name is a bare
// pointer, so it must be a string that lasts, as the literals passed here do.
engine::Sequence PlayerWindowController::arrive(double after, engine::Handle<engine::Transform> at,
                                                const char* atField, float yaw, Object camera) {
    const engine::Handle<PlayerWindowController> self = handleAs<PlayerWindowController>();
    co_await engine::waitSeconds(after);
    // Resolved only after the wait, and the members below are reached through it and not through
    // this.
    PlayerWindowController& me = *self;
    if (!at) {
        missingComponent(me, atField, nullptr, "Transform");
    }
    // The body is still switched off here, so the capsule comes back where it is put.
    me.player->transform().setPosition(at->position());
    // Replaces the whole rotation, so any pitch or roll from before the jump is gone and the
    // player faces the fixed yaw of that side.
    me.player->transform().setLocalEulerAngles({0, yaw, 0});
    // The body returns before the camera goes off, with no wait between them, so both changes fall
    // in the same step of the sequence.
    me.player->setActive(true);
    if (camera) {
        camera->setActive(false);
    }
    if (!me.crouchButton) {
        missingComponent(me, "crouchButton", nullptr, "GameObject");
    }
    me.crouchButton->setActive(true);
    me.holeCollider->setActive(false);
}

// The landing points have no expects clause, as they are Transform handles already; arrive()
// checks them when they are used.
void PlayerWindowController::registerType(engine::World& world) {
    using P = PlayerWindowController;
    world.types()
        .add<P>("PlayerWindowController")
        .field("player", &P::player)
        .field("vexa", &P::vexa)
        .expects<EnemyAIVexa>()
        .field("window", &P::window)
        .expects<engine::Animation>()
        .field("camIndoor", &P::camIndoor)
        .expects<engine::Animation>()
        .field("camOutdoor", &P::camOutdoor)
        .expects<engine::Animation>()
        .field("PlayerOutPos", &P::PlayerOutPos)
        .field("PlayerInPos", &P::PlayerInPos)
        .field("crouchButton", &P::crouchButton)
        .field("holeCollider", &P::holeCollider)
        .field("SoundOut", &P::SoundOut)
        .expects<backgroundSound>()
        .field("SoundIn", &P::SoundIn)
        .expects<backgroundSound>()
        .method("jumpOut", &P::jumpOut)
        .method("jumpIn", &P::jumpIn);
}

// ---- the window zones ---------------------------------------------------------------------------

void CanJumpOut::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        // The flag lives on the openDoors component of the referenced object, not on the zone, so
        // the zone's player field must point at an object that carries one.
        require<openDoors>(*this, "player", player).canJumpOut = true;
    }
}

void CanJumpOut::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) {
        require<openDoors>(*this, "player", player).canJumpOut = false;
    }
}

void CanJumpOut::registerType(engine::World& world) {
    world.types()
        .add<CanJumpOut>("CanJumpOut")
        .field("player", &CanJumpOut::player)
        .expects<openDoors>();
}

void CanJumpIn::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        require<openDoors>(*this, "player", player).canJumpIn = true;
    }
}

// Clears only canJumpIn; canJumpOut has its own zone, so leaving one does not disturb the other.
void CanJumpIn::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) {
        require<openDoors>(*this, "player", player).canJumpIn = false;
    }
}

void CanJumpIn::registerType(engine::World& world) {
    world.types()
        .add<CanJumpIn>("CanJumpIn")
        .field("player", &CanJumpIn::player)
        .expects<openDoors>();
}

} // namespace game
