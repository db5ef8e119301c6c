#pragma once
#include "engine/core/World.h"

namespace vexa {

// Connects facilities that must not know each other: particles collide through the physics
// queries, the input's focus changes pause the clock and the sound, and the renderer's debug
// view draws colliders and the navigation mesh.
void connectFacilities(engine::World& world);

} // namespace vexa
