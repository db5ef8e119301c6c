#include "game/Register.h"
#include "engine/core/World.h"
#include "game/common/Peers.h"
#include "game/common/destroyTempNav.h"

namespace game {

void registerCommonTypes(engine::World& world) {
    world.types().add<destroyTempNav>("destroyTempNav");
    peers::install(world);
}

} // namespace game
