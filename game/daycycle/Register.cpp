#include "game/Register.h"
#include "engine/core/World.h"

namespace game {

void registerDaycycleTypes(engine::World& /*world*/) {}

} // namespace game
