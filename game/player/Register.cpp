#include "game/Register.h"
#include "engine/core/World.h"

namespace game {

void registerPlayerTypes(engine::World& /*world*/) {}

} // namespace game
