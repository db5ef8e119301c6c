#pragma once
// Glue for a binary that links the renderer and physics together (the game). A header of inline
// functions, so that engine_render itself needs no physics; the includer links engine_physics.
// (The debug views of colliders and the navigation mesh live with the game, app/DebugView.h.)
//
//   connectParticlesToPhysics(world); // particles with `collides` hit colliders
#include <optional>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

// Particles collide with what a ray along their step meets (triggers and the ignore-ray layer
// left out), but never with the emitter's own object or its children: a spray held in a hand must
// not hit the hand.
inline void connectParticlesToPhysics(World& world) {
    world.service<ParticleSimulator>().setCollisionQuery(
        [&world](const Vec3& from, const Vec3& to,
                 const GameObject& emitter) -> std::optional<ParticleHit> {
            auto* physics = world.findService<PhysicsWorld>();
            const Vec3 step = to - from;
            const float length = glm::length(step);
            if (!physics || !(length > 1e-6f)) {
                return std::nullopt;
            }
            for (const RaycastHit& hit : physics->raycastAll(from, step / length, length)) {
                if (!hit.object || &hit.object->transform() == &emitter.transform() ||
                    hit.object->transform().isChildOf(emitter.transform())) {
                    continue;
                }
                return ParticleHit{hit.object->handle(), hit.point};
            }
            return std::nullopt;
        });
}

} // namespace engine
