#include "app/Runtime.h"

namespace vexa {

// The game's subsystems register their component types here as they are built.
void installGameTypes(engine::World& /*world*/) {}

} // namespace vexa
