#include "game/Register.h"
#include "engine/core/World.h"

namespace game {

void registerHouseTypes(engine::World& /*world*/) {}

} // namespace game
