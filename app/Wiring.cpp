#include "app/Wiring.h"

#include "app/BackgroundPause.h"

#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NavDebugView.h"
#include "engine/render/PhysicsBridge.h"
#include "engine/render/Renderer.h"

namespace vexa {

void connectFacilities(engine::World& world) {
    engine::connectParticlesToPhysics(world);
    world.addService<BackgroundPause>(world);
    auto* renderer = world.findService<engine::Renderer>();
    if (!renderer) {
        return;
    }
    if (auto* physics = world.findService<engine::PhysicsWorld>()) {
        engine::addColliderDebugView(*renderer, *physics);
    }
    if (auto* nav = world.findService<engine::Navigation>()) {
        engine::addNavMeshDebugView(*renderer, *nav);
    }
}

} // namespace vexa
