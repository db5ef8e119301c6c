/*
 * Adds the destroyTempNav component to the world's types under that name.
 */
#include "game/Register.h"
#include "engine/core/World.h"
#include "game/common/destroyTempNav.h"

namespace game {

void registerCommonTypes(engine::World& world) {
    world.types().add<destroyTempNav>("destroyTempNav");
}

} // namespace game
