#include "game/Register.h"
#include "engine/core/World.h"
#include "game/daycycle/RegisterEnemyServices.h"
#include "game/daycycle/endDay.h"

namespace game {

void registerDaycycleCaptureTypes(engine::World& world);

void registerDaycycleTypes(engine::World& world) {
    registerDaycycleCaptureTypes(world);
    registerDaycycleEnemyServiceTypes(world);
    endDay::registerType(world);
}

} // namespace game
