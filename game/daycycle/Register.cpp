#include "engine/core/World.h"
#include "game/Register.h"
#include "game/daycycle/RegisterEnemyServices.h"

namespace game {

void registerDaycycleCaptureTypes(engine::World& world);

void registerDaycycleTypes(engine::World& world) {
    registerDaycycleCaptureTypes(world);
    registerDaycycleEnemyServiceTypes(world);
}

} // namespace game
