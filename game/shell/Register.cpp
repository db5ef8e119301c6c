#include "game/Register.h"
#include "engine/core/World.h"

namespace game {

void registerShellTypes(engine::World& /*world*/) {}

} // namespace game
