/*
 * Holds the player still for a set time under a frost screen, then gives control back.
 * playerFreezeStuck() takes the controls and speeds away, alerts the enemy and starts a countdown
 * in update(). When that runs out, playerFreezeFree() restores what was taken, unless the enemy
 * has caught the player meanwhile. The flags freezeON and freezeOFF drive the frost's fades, which
 * run beside the countdown.
 */
#include "game/player/PlayerFreeze.h"

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"
#include "game/house/MusicAmbience.h"
#include "game/player/EnemyLink.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/playerCrawl.h"

namespace game {

void PlayerFreeze::start() {
    FreezeScreen->setAlpha(0);
}

// A second call during a freeze does not lengthen it: timerCount is refilled only when it runs
// out, so the switches below are repeated but the time left stays.
void PlayerFreeze::playerFreezeStuck() {
    playerStuckTimer = true;
    EnemyAIVexa& foe = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    foe.timerSearch = 0;
    require<Footsteps>(*this, "footstepScriptHolder", footstepScriptHolder).stopwalk();
    // Sight is widened only for an enemy that is not knocked out and whose eye object is switched
    // on.
    if (!enemy::knockedOut(foe) && VexaEye->activeSelf()) {
        require<EnemyEye>(*this, "VexaEye", VexaEye).seeRange = kWideSight;
    }
    require<FPSControllerNEW>(*this, "player", player).setSpeeds(0, 0, 0);
    foe.vexaHearObject = true;
    foe.startTimerSearch = false;
    foe.VexaSearching = false;
    joystick->setActive(false);
    crawlButtonParent->setActive(false);
    allBedButtons->setActive(false);
    doorRay->setActive(false);
    pickUpRay->setActive(false);
    freezeON = true;
}

void PlayerFreeze::playerFreezeFree() {
    // A caught player gets back only the two rays set at the end; the joystick, buttons and speeds
    // stay as the freeze left them, and no ice sound plays.
    if (!require<EnemyAIVexa>(*this, "Vexa", Vexa).playerGetCaught) {
        joystick->setActive(true);
        crawlButtonParent->setActive(true);
        allBedButtons->setActive(true);
        require<deactivateIceBreakSound>(*this, "iceBreakSoundHolder", iceBreakSoundHolder)
            .playIceBreak();
        // The posture decides the speeds; a capsule of any other height leaves them at 0.
        const float height = require<engine::CharacterController>(*this, "player", player).height;
        auto& controller = require<FPSControllerNEW>(*this, "player", player);
        if (height == kStanding.height) {
            controller.setSpeeds(kStanding.forward, kStanding.backward, kStanding.sidestep);
        } else if (height == kCrouching.height) {
            controller.setSpeeds(kCrouching.forward, kCrouching.backward, kCrouching.sidestep);
        }
    }
    doorRay->setActive(true);
    pickUpRay->setActive(true);
}

void PlayerFreeze::update() {
    if (playerStuckTimer) {
        timerCount -= world().time().dt();
        if (timerCount <= 0) {
            freezeOFF = true;
            playerStuckTimer = false;
            timerCount = kFreezeSeconds;
            playerFreezeFree();
        }
    }
    // Each fade restarts from where the last frame's got to, so the frost eases in and out.
    if (freezeON) {
        FreezeScreen->crossFadeAlpha(1, kFrostInSeconds);
        // A fade restarted each frame covers only part of what remains and slows as it nears 1, so
        // the frost counts as complete above 0.9.
        if (FreezeScreen->alpha() > 0.9f) {
            freezeON = false;
        }
    }
    if (freezeOFF) {
        FreezeScreen->crossFadeAlpha(0, kFrostOutSeconds);
        // The same on the way out: below 0.1 the fade ends and the remainder is cleared at once.
        if (FreezeScreen->alpha() < 0.1f) {
            freezeOFF = false;
            FreezeScreen->setAlpha(0);
        }
    }
}

// An expects entry applies to the field above it and names a component that the methods look up
// there. A new require on one of these objects should get its own entry.
void PlayerFreeze::registerType(engine::World& world) {
    world.types()
        .add<PlayerFreeze>("PlayerFreeze")
        .field("FreezeScreen", &PlayerFreeze::FreezeScreen)
        .field("FreezeScreenTexture", &PlayerFreeze::FreezeScreenTexture)
        .field("freezeON", &PlayerFreeze::freezeON)
        .field("freezeOFF", &PlayerFreeze::freezeOFF)
        .field("Vexa", &PlayerFreeze::Vexa)
        .expects<EnemyAIVexa>()
        .field("footstepScriptHolder", &PlayerFreeze::footstepScriptHolder)
        .expects<Footsteps>()
        .field("player", &PlayerFreeze::player)
        .expects<FPSControllerNEW>()
        .expects<engine::CharacterController>()
        .field("playerHead", &PlayerFreeze::playerHead)
        .field("VexaEye", &PlayerFreeze::VexaEye)
        .expects<EnemyEye>()
        .field("crawlButtonParent", &PlayerFreeze::crawlButtonParent)
        .field("joystick", &PlayerFreeze::joystick)
        .field("allBedButtons", &PlayerFreeze::allBedButtons)
        .field("doorRay", &PlayerFreeze::doorRay)
        .field("pickUpRay", &PlayerFreeze::pickUpRay)
        .field("iceBreakSoundHolder", &PlayerFreeze::iceBreakSoundHolder)
        .expects<deactivateIceBreakSound>()
        .field("playerStuckTimer", &PlayerFreeze::playerStuckTimer)
        .field("timerCount", &PlayerFreeze::timerCount)
        .method("playerFreezeStuck", &PlayerFreeze::playerFreezeStuck)
        .method("playerFreezeFree", &PlayerFreeze::playerFreezeFree);
}

} // namespace game
