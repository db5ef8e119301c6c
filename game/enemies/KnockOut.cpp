/*
 * Knocks the enemy out when a body tagged as her enters the car's trigger. The handle that update
 * refreshes by name each frame is the one the trigger uses to reach her.
 */
#include "game/enemies/KnockOut.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"

namespace game {

void carHitVexa::update() {
    engine::GameObject* vexa = world().find("VexaParent");
    Vexa = vexa ? vexa->handle() : engine::Handle<engine::GameObject>();
}

void carHitVexa::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "vexa") {
        return;
    }
    EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    // A touch while she stands beside the car does not set `noMoreHit`, so a later one still
    // counts.
    if (enemy.vexaStandBesideCar || noMoreHit) {
        return;
    }
    noMoreHit = true;
    enemy.hitWithCar();
}

void carHitVexa::registerType(engine::World& world) {
    world.types()
        .add<carHitVexa>("carHitVexa")
        .field("noMoreHit", &carHitVexa::noMoreHit)
        .field("Vexa", &carHitVexa::Vexa)
        .expects<EnemyAIVexa>();
}

} // namespace game
