/*
 * Wires one world in a single call, leaving BackgroundPause in it as a service.
 */
#include "app/Wiring.h"

#include "app/BackgroundPause.h"

#include "app/DebugView.h"
#include "engine/render/PhysicsBridge.h"

namespace vexa {

void connectFacilities(engine::World& world) {
    engine::connectParticlesToPhysics(world);
    world.addService<BackgroundPause>(world);
    addDebugViews(world);
}

} // namespace vexa
