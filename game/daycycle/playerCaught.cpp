/*
 * Turns a capture, a bite, an explosion or a fall into the end of the day. `update` polls three
 * cause flags and starts the matching sequence, while a fall enters through `fallingDead`. Each
 * sequence freezes the player, plays the death clip where it applies, and hands over to `endDay`
 * through `endTheDay`, which also clears the flags. Until then a set flag starts a new sequence on
 * each update, so the freeze steps must stand being repeated; `soundPlaying` and
 * `endDay::enDayStart` absorb the repeats that would matter.
 */
#include "game/daycycle/playerCaught.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/daycycle/endDay.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Steering.h"
#include "game/enemies/vexaRestart.h"
#include "game/house/openDoors.h"
#include "game/house/soundEffects.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/InventoryController.h"
#include "game/player/PickUp.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"

namespace game {

namespace {

constexpr double kLastStepDelay = 0.2;
constexpr double kBeforeDeathClip = 0.8; // caught by the enemy, when the death clip plays

} // namespace

// Both handles are emptied when the camera is missing. `viewCamera` and `hideControls` depend on
// them, so a scene in which the player can die needs a "Main Camera" with `CameraFollowExample`.
void playerCaught::start() {
    engine::GameObject* camera = world().find("Main Camera");
    playerStop = camera ? camera->handle() : engine::Handle<engine::GameObject>();
    playerStopscript = {};
    if (camera) {
        if (auto* look = camera->getComponent<CameraFollowExample>()) {
            playerStopscript = look->handleAs<CameraFollowExample>();
        }
    }
}

// ---- the capture watch --------------------------------------------------------------------------

void playerCaught::update() {
    // Runs ahead of the capture tests, so the hiding flags are already cleared for a visible
    // player when a death starts.
    clearHidingFlags();
    // A cause counts only while it is the single flag set: a capture with a bite flagged in the
    // same frame satisfies none of the three tests.
    const bool byEnemy = vexaTakePlayer && !spiderBitePlayer && !explodingPlayer;
    const bool bySpider = spiderBitePlayer && !vexaTakePlayer && !explodingPlayer;
    const bool byExplosion = explodingPlayer && !vexaTakePlayer && !spiderBitePlayer;
    if (byEnemy) {
        // Started again on each update while the flag is set. At 60 frames a second, the 0.2 s
        // before `endTheDay` make about 12 starts, and each turns the eye a little further.
        startSequence(faceVexa());
    }
    if (bySpider) {
        startSequence(faceSpider());
        // Stays set through the end of the day; `endDay::resetForNewDay` clears it.
        enemy().dontHitPlayer = true;
    }
    if (byExplosion) {
        startSequence(playerExplode());
        enemy().dontHitPlayer = true;
    }
    if (startFOV) {
        narrowView();
    }
}

void playerCaught::clearHidingFlags() {
    const engine::GameObject* body = player.get();
    const engine::Transform* root = vexa.get();
    if (!body || !root || !root->gameObject().getComponent<EnemyAIVexa>()) {
        // A player without an enemy (a room of other tests) has nothing to clear; said once.
        if (!reportedNoEnemy_) {
            // This function runs on each update, so without the flag the warning would fill the
            // log.
            reportedNoEnemy_ = true;
            world().log().warning("playerCaught on \"" + gameObject().path() +
                                  "\": no player or no enemy; the hiding flags are left alone");
        }
        return;
    }
    // Out of hiding, the enemy must not look for the player in a hiding place.
    if (!body->activeInHierarchy()) {
        // Hiding switches the player's object off. The flags below are then in use and have to
        // stay as they are.
        return;
    }
    EnemyAIVexa& e = enemy();
    e.playerHidingUnderBed = false;
    e.playerHidingInCoffin = false;
    e.playerHidingInCoffinBackyard = false;
    e.playerHidingInCar = false;
    e.hidingUnderBed1 = false;
    e.hidingUnderBed2 = false;
    e.hidingUnderBed3 = false;
    e.hidingInCoffin4 = false;
    e.hidingInCoffinBY = false;
    e.hidingInCar = false;
}

// The limit is tested before the subtraction, so the last step may end slightly below
// `kNarrowestView`; the next call then sets `stopFOV` and ends the narrowing. A later `startFOV`
// has no effect on a wider view until `stopFOV` is cleared.
void playerCaught::narrowView() {
    engine::Camera& view = viewCamera();
    if (view.fieldOfView <= kNarrowestView) {
        world().log().info("StopFov True in PlayerCaught in Player");
        stopFOV = true;
        startFOV = false;
    } else if (!stopFOV) {
        view.fieldOfView -= world().time().dt() * kNarrowingRate;
    }
}

EnemyAIVexa& playerCaught::enemy() const {
    return require<EnemyAIVexa>(*this, "vexa", vexa);
}

engine::Camera& playerCaught::viewCamera() const {
    return require<engine::Camera>(*this, "playerStop", playerStop);
}

// ---- the freeze steps ---------------------------------------------------------------------------

void playerCaught::stopWalking() {
    require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder).stopwalk();
}

// The zeros last until `endDay::resetForNewDay` sets the standing speeds 5, 4 and 5.
void playerCaught::stopPlayer() {
    require<FPSControllerNEW>(*this, "player", player).setSpeeds(0, 0, 0);
}

// Uses its handles without a test, so all of them must be set. The reset of the day switches on
// again the swipe area, the look script, `trapButton` and `trapBar`; it leaves the joystick off
// and switches off the bed, crouch and option buttons itself.
void playerCaught::hideControls() {
    joystick->setActive(false);
    swipe->setActive(false);
    duckaKnapp->setActive(false);
    optionButton->setActive(false);
    playerStopscript->setEnabled(false);
    trapButton->setActive(false);
    removeBar->fillAmount = 0;
    trapBar->setActive(false);
    bedButton1->setActive(false);
    bedButton2->setActive(false);
    bedButton3->setActive(false);
}

void playerCaught::hideHidingButtons() {
    CoffinButton1->setActive(false);
    CoffinButton2->setActive(false);
    CarButton->setActive(false);
}

void playerCaught::takePlayer() {
    require<openDoors>(*this, "dooropener", dooropener).playerTaken = true;
    require<PickUp>(*this, "seeHolder", seeHolder).playerTaken = true;
}

void playerCaught::dropHeldItem() {
    require<InventoryController>(*this, "gameController", gameController).CheckInventory();
}

void playerCaught::playDeath() {
    auto& anim = require<engine::Animation>(*this, "MainCam", MainCam);
    // The end of the previous day left this state at speed -50. Without the line, a second death
    // would play the clip backwards.
    anim.state(kDeathClip).setSpeed(1);
    anim.crossFade(kDeathClip);
}

void playerCaught::turnEyeTowards(const engine::Transform& attacker) {
    engine::Transform& eye = *playerEye;
    const engine::Vec3 turned = rotateTowards(eye.forward(), attacker.position() - eye.position(),
                                              speed * world().time().dt());
    eye.setRotation(engine::lookRotation(turned));
}

void playerCaught::playCaughtSoundOnce() {
    if (soundPlaying) {
        return;
    }
    // Set before the table is looked up, so a scene without one is asked only once per death. The
    // reset of the day clears it.
    soundPlaying = true;
    // The sound table belongs to the house; a scene without it still ends the day.
    auto* table = requireIfSet<soundEffects>(*this, "soundHolder", soundHolder);
    if (!table) {
        return;
    }
    if (world().service<engine::Settings>().getInt(keys::NightMareOnOff) == 1) {
        table->playerCaughtNightmare();
    } else {
        table->playerCaught();
    }
}

void playerCaught::endTheDay() {
    // The flags go first, so that `update` starts no further sequences. Those already waiting
    // still arrive here and start `EndDay` again, which returns at once.
    explodingPlayer = false;
    vexaTakePlayer = false;
    spiderBitePlayer = false;
    // Runs on the end of day's own component, which stays active while the player object is
    // switched off; a day that is already ending ignores it.
    endDay& day = require<endDay>(*this, "gameController", gameController);
    day.startSequence(day.EndDay());
}

// ---- the deaths ---------------------------------------------------------------------------------

engine::Sequence playerCaught::faceVexa() {
    turnEyeTowards(*vexaEye);
    stopWalking();
    stopPlayer();
    require<playerInBeartrap>(*this, "gameController", gameController).playerHit();
    hideControls();
    hideHidingButtons();
    takePlayer();
    dropHeldItem();
    playCaughtSoundOnce();
    // Without this flag there is no death clip, and the day starts to end after 0.2 s. With it,
    // the clip starts at 0.8 s and the handover follows at 1.0 s.
    if (enemy().playerCaughtLastTime) {
        co_await engine::waitSeconds(kBeforeDeathClip);
        // `narrowView` may have left the view narrow, and the death clip should start from the
        // normal one.
        viewCamera().fieldOfView = kNormalView;
        playDeath();
    }
    co_await engine::waitSeconds(kLastStepDelay);
    endTheDay();
}

engine::Sequence playerCaught::faceSpider() {
    turnEyeTowards(*spiderPos);
    stopWalking();
    stopPlayer();
    hideControls();
    hideHidingButtons();
    takePlayer();
    dropHeldItem();
    // The bite's own sound has already played.
    soundPlaying = true;
    // The clip starts without the 0.8 s pause of a capture, and the field of view is not touched.
    if (enemy().playerCaughtLastTime) {
        playDeath();
    }
    co_await engine::waitSeconds(kLastStepDelay);
    endTheDay();
}

engine::Sequence playerCaught::playerExplode() {
    return fallOrExplosion();
}

// Hands on the inner sequence without being a coroutine itself. It does the same as
// `playerExplode`, but `update` has no flag for a fall, so the caller has to start it.
engine::Sequence playerCaught::fallingDead() {
    return fallOrExplosion();
}

// Differs from the two attacks: the eye is not turned, no caught sound is played, and the death
// clip runs whatever `playerCaughtLastTime` says.
engine::Sequence playerCaught::fallOrExplosion() {
    stopWalking();
    stopPlayer();
    require<playerInBeartrap>(*this, "gameController", gameController).playerStuck();
    require<playerCrawl>(*this, "playerHukaKnapp", playerHukaKnapp).standUp();
    hideControls();
    // The coffin and car buttons stay as they are after a fall or an explosion.
    takePlayer();
    dropHeldItem();
    playDeath();
    // The restart component is asked for only in this case, so a game controller without it
    // matters only when a ragdoll is spawned.
    if (enemy().ragdollSpawn) {
        require<vexaRestart>(*this, "gameController", gameController).playerFallDead = true;
    }
    co_await engine::waitSeconds(kLastStepDelay);
    endTheDay();
}

void playerCaught::registerType(engine::World& world) {
    // The four death sequences can be started by name. The freeze steps and `endTheDay` are not
    // registered, so they run only as part of a sequence. `gameController` lists several expected
    // components because different steps take different ones from the same object.
    world.types()
        .add<playerCaught>("playerCaught")
        .field("vexaTakePlayer", &playerCaught::vexaTakePlayer)
        .field("spiderBitePlayer", &playerCaught::spiderBitePlayer)
        .field("explodingPlayer", &playerCaught::explodingPlayer)
        .field("vexa", &playerCaught::vexa)
        .expects<EnemyAIVexa>()
        .field("vexaEye", &playerCaught::vexaEye)
        .field("spiderPos", &playerCaught::spiderPos)
        .field("playerEye", &playerCaught::playerEye)
        .field("speed", &playerCaught::speed)
        .field("joystick", &playerCaught::joystick)
        .field("swipe", &playerCaught::swipe)
        .field("duckaKnapp", &playerCaught::duckaKnapp)
        .field("playerHukaKnapp", &playerCaught::playerHukaKnapp)
        .expects<playerCrawl>()
        .field("optionButton", &playerCaught::optionButton)
        .field("footstepScriptHolder", &playerCaught::footstepScriptHolder)
        .expects<Footsteps>()
        .field("player", &playerCaught::player)
        .expects<FPSControllerNEW>()
        .field("dooropener", &playerCaught::dooropener)
        .expects<openDoors>()
        .field("seeHolder", &playerCaught::seeHolder)
        .expects<PickUp>()
        .field("removeBar", &playerCaught::removeBar)
        .field("trapButton", &playerCaught::trapButton)
        .field("trapBar", &playerCaught::trapBar)
        .field("playerStop", &playerCaught::playerStop)
        .expects<engine::Camera>()
        .field("MainCam", &playerCaught::MainCam)
        .expects<engine::Animation>()
        .field("playerStopscript", &playerCaught::playerStopscript)
        .field("stopFOV", &playerCaught::stopFOV)
        .field("startFOV", &playerCaught::startFOV)
        .field("soundHolder", &playerCaught::soundHolder)
        .expects<soundEffects>()
        .field("soundPlaying", &playerCaught::soundPlaying)
        .field("gameController", &playerCaught::gameController)
        .expects<InventoryController>()
        .expects<endDay>()
        .expects<playerInBeartrap>()
        .field("bedButton1", &playerCaught::bedButton1)
        .field("bedButton2", &playerCaught::bedButton2)
        .field("bedButton3", &playerCaught::bedButton3)
        .field("CoffinButton1", &playerCaught::CoffinButton1)
        .field("CoffinButton2", &playerCaught::CoffinButton2)
        .field("CarButton", &playerCaught::CarButton)
        .method("faceVexa", &playerCaught::faceVexa)
        .method("faceSpider", &playerCaught::faceSpider)
        .method("playerExplode", &playerCaught::playerExplode)
        .method("fallingDead", &playerCaught::fallingDead);
}

} // namespace game
