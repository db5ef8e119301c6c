// The typed entries through which weapons, traps and the car knock the enemy out. Each only sets
// the cause; her next physics step starts the reaction (hitReactionStep) once.
#include "game/enemies/EnemyAIVexa.h"

namespace game {

void EnemyAIVexa::hitWithShot() {
    hitByGun = true;
    spiderIsDead = false;
    playerHaveTeddy = false;
}

void EnemyAIVexa::hitWithArrow() {
    hitByArrow = true;
    spiderIsDead = false;
    playerHaveTeddy = false;
}

void EnemyAIVexa::hitWithCar() {
    hitByCar = true;
}

void EnemyAIVexa::freezeInTrap() {
    freeze = true;
}

} // namespace game
