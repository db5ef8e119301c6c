#pragma once

namespace engine {

class World;

// Adds the animation service and registers Animation and Animator.
void installAnimation(World& world);

} // namespace engine
