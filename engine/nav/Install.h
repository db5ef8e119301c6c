#pragma once

namespace engine {

class World;

// Adds the Navigation service and registers NavMeshAgent and NavMeshObstacle.
void installNavigation(World& world);

} // namespace engine
