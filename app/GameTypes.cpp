/*
 * Registers the game's component types with a world, one group after another, as a step of
 * install.
 */
#include "app/Runtime.h"
#include "game/Register.h"

namespace vexa {

void installGameTypes(engine::World& world) {
    game::registerCommonTypes(world);
    game::registerPlayerTypes(world);
    game::registerEnemyTypes(world);
    game::registerDaycycleTypes(world);
    game::registerHouseTypes(world);
    game::registerShellTypes(world);
}

} // namespace vexa
