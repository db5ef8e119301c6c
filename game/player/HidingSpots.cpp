#include "game/player/HidingSpots.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/player/EnemyLink.h"

namespace game {

namespace {

bool isPlayer(const engine::Collider& c) {
    return c.gameObject().compareTag("Player");
}

} // namespace

void hideTrigger::onTriggerStay(engine::Collider& other) {
    if (isPlayer(other)) {
        enemy::setHidden(require<EnemyAIVexa>(*this, "vexa", vexa), true);
    }
}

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
        foe.seePlayer = false;
        crouchButton->setActive(false);
    }
}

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

void ignoreCollider::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    auto& trapCollider = require<engine::Collider>(*this, "trap", trap);
    auto& capsule =
        require<engine::CharacterController>(*this, "the player entering", &other.gameObject());
    world().service<engine::PhysicsWorld>().ignoreCollision(trapCollider, capsule);
}

void ignoreCollider::registerType(engine::World& world) {
    world.types()
        .add<ignoreCollider>("ignoreCollider")
        .field("trap", &ignoreCollider::trap)
        .expects<engine::Collider>();
}

void disableKinematic::onTriggerEnter(engine::Collider& other) {
    if (done || !isPlayer(other)) {
        return;
    }
    done = true;
    requireBeside<engine::Rigidbody>(*this).setKinematic(false);
    requireBeside<engine::AudioSource>(*this).playOneShot(sound);
}

void disableKinematic::registerType(engine::World& world) {
    world.types()
        .add<disableKinematic>("disableKinematic")
        .field("sound", &disableKinematic::sound)
        .field("done", &disableKinematic::done);
}

} // namespace game
