#pragma once
// The shipped house begins day 1 with the player in bed behind the black screen and the caption;
// the player, the joystick and the enemy come on at the end of the wake-up, some twenty seconds of
// game time after the load. Tests that play in the house first wait for it, as a player does.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game_test {

// Runs frames of `dt` until the enemy's brain is on, the wake-up's last step; false when it has
// not come within a minute of game time.
inline bool wakeUp(engine::World& world, double dt) {
    for (double waited = 0; waited < 60; waited += dt) {
        const engine::GameObject* vexa = world.findByPath("VexaParent");
        const engine::Component* brain = vexa ? vexa->getComponent("EnemyAIVexa") : nullptr;
        if (brain && brain->enabled()) {
            return true;
        }
        world.frame(dt);
    }
    return false;
}

// Test rooms built from the shipped actors have no day to wake into: they switch on what the
// wake-up switches on (the player, the stick, the crouch button, the enemy's brain), each that
// the room holds.
inline void upAsAfterTheWakeUp(engine::World& world) {
    for (const char* path :
         {"Player", "PlayerControls/MovePad", "PlayerControls/CrawlButtonParent/CrouchButton"}) {
        if (engine::GameObject* o = world.findByPath(path)) {
            o->setActive(true);
        }
    }
    if (engine::GameObject* vexa = world.findByPath("VexaParent")) {
        if (engine::Component* brain = vexa->getComponent("EnemyAIVexa")) {
            brain->setEnabled(true);
        }
    }
}

} // namespace game_test
