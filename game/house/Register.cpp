#include "game/Register.h"
#include "engine/core/World.h"
#include "game/house/BearTrap.h"
#include "game/house/backgroundSound.h"
#include "game/house/furnitureControlls.h"
#include "game/house/openDoors.h"
#include "game/house/soundEffects.h"
#include "game/house/stratFallTimer.h"

namespace game {

void registerHouseTypes(engine::World& world) {
    furnitureControlls::registerType(world);
    soundEffects::registerType(world);
    backgroundSound::registerType(world);
    BearTrap::registerType(world);
    organicBeartrap::registerType(world);
    stratFallTimer::registerType(world);
    openDoors::registerType(world);
}

} // namespace game
