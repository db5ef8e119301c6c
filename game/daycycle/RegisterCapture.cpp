// The capture component's registration. Both the day cycle and the player (whose controller
// starts the fall death) call it, so it registers only once.
#include "engine/core/World.h"
#include "game/daycycle/playerCaught.h"

namespace game {

void registerDaycycleCaptureTypes(engine::World& world) {
    if (world.types().find("playerCaught") == nullptr) {
        playerCaught::registerType(world);
    }
}

} // namespace game
