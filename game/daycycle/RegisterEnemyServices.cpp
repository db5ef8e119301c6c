/*
 * Registers, without the rest of the day cycle, the three component types that the enemy calls
 * into.
 */
#include "game/daycycle/RegisterEnemyServices.h"

#include "game/daycycle/checkTheCar.h"
#include "game/daycycle/playerCaughtUnderBed.h"

namespace game {

void registerDaycycleEnemyServiceTypes(engine::World& world) {
    playerCaughtUnderBed::registerType(world);
    soundEffectsBeds::registerType(world);
    checkTheCar::registerType(world);
}

} // namespace game
