/*
 * Adds the enemy component types to one world by calling their static registerType functions in
 * turn. Nothing is described here: a class such as spiderControll hands over its own string name,
 * its fields and its callable methods, so a changed field is edited beside the class and this list
 * stays as it is. The function holds no state and creates no component; it passes the same world
 * reference to each call.
 */
#include "game/Register.h"
#include "engine/core/World.h"
#include "game/enemies/AIfollow.h"
#include "game/enemies/Apparitions.h"
#include "game/enemies/Bats.h"
#include "game/enemies/BedEyes.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/KnockOut.h"
#include "game/enemies/PlaceTriggers.h"
#include "game/enemies/Ragdolls.h"
#include "game/enemies/Rat.h"
#include "game/enemies/SenseZones.h"
#include "game/enemies/Spider.h"
#include "game/enemies/TeddyMusic.h"
#include "game/enemies/vexaRestart.h"

namespace game {

// A new enemy component needs two edits here, the include of its header and a call in this list.
// Leaving out the call still compiles, and the type then goes unregistered by this function.
void registerEnemyTypes(engine::World& world) {
    EnemyAIVexa::registerType(world);
    VexaSounds::registerType(world);
    VexaFootstep::registerType(world);
    EndVexaSound::registerType(world);
    fadeUpDownVexaHunt::registerType(world);
    fadeUpDownTeddyMusic::registerType(world);
    bedEyes::registerType(world);
    bedEyes2::registerType(world);
    bedEyes3::registerType(world);
    EnemyEye::registerType(world);
    VexaHear::registerType(world);
    vexaSeePlayerTrigger::registerType(world);
    vexaStandCarTrigger::registerType(world);
    turnOffGeyes::registerType(world);
    coffinEyes::registerType(world);
    vexaRestart::registerType(world);
    RagdollFade::registerType(world);
    RagdollShotFade::registerType(world);
    VexaBreak::registerType(world);
    adForceToBody::registerType(world);
    ragdollFallSound::registerType(world);
    spawnRagdoll::registerType(world);
    carHitVexa::registerType(world);
    VexaCloseSensor::registerType(world);
    vexaClosePrisondoor::registerType(world);
    stopVexa::registerType(world);
    // The list does not follow the expects links between types: spiderControll names
    // spiderSoundEffects as an expected component and is still added before it.
    spiderControll::registerType(world);
    spiderHuntPlayer::registerType(world);
    spiderTrigger::registerType(world);
    playerLeaveSpider::registerType(world);
    spiderHitPlayer::registerType(world);
    SpiderBackoff::registerType(world);
    resetSpider::registerType(world);
    spiderFoodTrigger::registerType(world);
    spiderSoundEffects::registerType(world);
    CrowControl::registerType(world);
    crowArrowShot::registerType(world);
    crowArrowShotEat::registerType(world);
    ratController::registerType(world);
    ratBite::registerType(world);
    // Marker types without fields, such as this one and coffinEyes, have their own entry like the
    // rest.
    playerRatBite::registerType(world);
    batsTrigger::registerType(world);
    TriggerBats::registerType(world);
    destroyBats::registerType(world);
    AIfollow::registerType(world);
    orlithAppear::registerType(world);
    deactivateOrlith::registerType(world);
    MomHead::registerType(world);
    startMomHead::registerType(world);
    selfDestructMomFly::registerType(world);
    movHead::registerType(world);
    manikinMove::registerType(world);
    MomTeleport::registerType(world);
    TeleportMonster::registerType(world);
    teleportAwayTrigger::registerType(world);
    maniacBreath::registerType(world);
    maniacScream::registerType(world);
    ManiacArmSmash::registerType(world);
    SetRotationHead::registerType(world);
    NPCMovement::registerType(world);
}

} // namespace game
