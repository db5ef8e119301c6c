#include "game/Register.h"
#include "engine/core/World.h"

namespace game {

void registerEnemyTypes(engine::World& /*world*/) {}

} // namespace game
