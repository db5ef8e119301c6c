/*
 * Turns trigger callbacks into flags on the enemy or on the zone itself. A callback first checks
 * the collider's tag; the zones that act on the enemy then find EnemyAIVexa through their own
 * object reference and write one field. The noise zone goes through hearNoise instead and also
 * places a noise target, while turnOffGeyes writes a flag of its own. The zones do not call one
 * another.
 */
#include "game/enemies/SenseZones.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/NoiseTarget.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"

namespace game {

namespace {

bool isPlayer(const engine::Collider& c) {
    return c.gameObject().compareTag("Player");
}

} // namespace

// ---- VexaHear -----------------------------------------------------------------------------------

void VexaHear::onTriggerEnter(engine::Collider& other) {
    // The enemy is told before the target is placed, so the noise counts as heard even when no new
    // target comes out of the placement below.
    if (!isPlayer(other)) {
        return;
    }
    // This zone leaves the give-up timer and a running search count alone.
    hearNoise(require<EnemyAIVexa>(*this, "Vexa", Vexa), HearingWrites{});
    // With only an old target left, the zone clears it and says nothing more.
    const NoisePlacement placed =
        placeNoiseTarget(world(), spawnObject->gameObject(), transform().position(),
                         transform().rotation(), OldOnlyRule::Clear);
    // PlayerLjud goes with a newly created target only; an entry that merely cleared an old one
    // stays silent.
    if (placed.created) {
        requireBeside<engine::AudioSource>(*this).playOneShot(PlayerLjud);
    }
}

void VexaHear::registerType(engine::World& world) {
    world.types()
        .add<VexaHear>("VexaHear")
        .field("Vexa", &VexaHear::Vexa)
        .expects<EnemyAIVexa>()
        .field("spawnObject", &VexaHear::spawnObject)
        .field("PlayerLjud", &VexaHear::PlayerLjud);
}

// ---- vexaSeePlayerTrigger -----------------------------------------------------------------------

namespace {

// Both the stay and the leave keep a close enemy seeing; neither ever clears the flag.
void seeIfNear(const vexaSeePlayerTrigger& trigger, const engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    EnemyAIVexa& enemy = require<EnemyAIVexa>(trigger, "vexa", trigger.vexa);
    // With playerNearVexa false, seePlayer keeps the value it had, so a far enemy gains nothing
    // from the player being in the volume.
    if (enemy.playerNearVexa) {
        enemy.seePlayer = true;
    }
}

} // namespace

void vexaSeePlayerTrigger::onTriggerStay(engine::Collider& other) {
    seeIfNear(*this, other);
}

void vexaSeePlayerTrigger::onTriggerExit(engine::Collider& other) {
    seeIfNear(*this, other);
}

void vexaSeePlayerTrigger::registerType(engine::World& world) {
    world.types()
        .add<vexaSeePlayerTrigger>("vexaSeePlayerTrigger")
        .field("vexa", &vexaSeePlayerTrigger::vexa)
        .expects<EnemyAIVexa>();
}

// ---- vexaStandCarTrigger ------------------------------------------------------------------------

void vexaStandCarTrigger::onTriggerStay(engine::Collider& other) {
    // The tag picks out the enemy's collider, but the flag goes to the object in the vexa field,
    // so both have to belong to the same enemy.
    if (other.gameObject().compareTag("vexa")) {
        require<EnemyAIVexa>(*this, "vexa", vexa).vexaStandBesideCar = true;
    }
}

// Stay repeats the true while the enemy is inside; in this zone only the exit puts it back to
// false.
void vexaStandCarTrigger::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("vexa")) {
        require<EnemyAIVexa>(*this, "vexa", vexa).vexaStandBesideCar = false;
    }
}

void vexaStandCarTrigger::registerType(engine::World& world) {
    world.types()
        .add<vexaStandCarTrigger>("vexaStandCarTrigger")
        .field("vexa", &vexaStandCarTrigger::vexa)
        .expects<EnemyAIVexa>();
}

// ---- turnOffGeyes -------------------------------------------------------------------------------

void turnOffGeyes::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        Onvinden = true;
    }
}

void turnOffGeyes::onTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) {
        Onvinden = false;
    }
}

void turnOffGeyes::registerType(engine::World& world) {
    world.types().add<turnOffGeyes>("turnOffGeyes").field("Onvinden", &turnOffGeyes::Onvinden);
}

// ---- coffinEyes ---------------------------------------------------------------------------------

void coffinEyes::registerType(engine::World& world) {
    world.types().add<coffinEyes>("coffinEyes");
}

} // namespace game
