/*
 * Makes navigation available in a world by adding a service built on it and entering two types in
 * its registry.
 */
#include "engine/nav/Install.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/Navigation.h"

namespace engine {

void installNavigation(World& world) {
    world.addService<Navigation>(world);
    NavMeshAgent::registerType(world.types());
    NavMeshObstacle::registerType(world.types());
}

} // namespace engine
