#include "engine/core/World.h"
#include "game/Register.h"
#if __has_include("game/daycycle/RegisterEnemyServices.h")
#include "game/daycycle/RegisterEnemyServices.h"
#define VEXA_ENEMY_SERVICES 1
#endif

namespace game {

void registerDaycycleCaptureTypes(engine::World& world);

void registerDaycycleTypes(engine::World& world) {
    registerDaycycleCaptureTypes(world);
#ifdef VEXA_ENEMY_SERVICES
    registerDaycycleEnemyServiceTypes(world);
#endif
}

} // namespace game
