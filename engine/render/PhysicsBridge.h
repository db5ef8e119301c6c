#pragma once
// Glue for a binary that links the renderer and physics together (the game). A header of inline
// functions, so that engine_render itself needs no physics; the includer links engine_physics.
//
//   connectParticlesToPhysics(world);             // particles with `collides` hit colliders
//   addColliderDebugView(renderer, physicsWorld); // colliders in the debug view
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

// Static colliders green, moving ones (bodies, the character capsule) cyan, triggers yellow.
inline int addColliderDebugView(Renderer& renderer, PhysicsWorld& physics) {
    return renderer.addDebugProvider([&physics](DebugLines& out) {
        physics.debugShapes([&out](const physics::DebugShape& s) {
            const Color c = s.trigger  ? Color{1, 0.9f, 0.2f, 0.8f}
                            : s.moving ? Color{0.2f, 0.9f, 1, 0.9f}
                                       : Color{0.3f, 1, 0.3f, 0.8f};
            switch (s.kind) {
            case physics::DebugShape::Kind::Box:
                out.box(s.position, s.halfExtents * 2.0f, s.rotation, c);
                break;
            case physics::DebugShape::Kind::Sphere:
                out.sphere(s.position, s.radius, c);
                break;
            case physics::DebugShape::Kind::Capsule:
                out.capsule(s.position, s.radius, s.height, s.rotation, c);
                break;
            case physics::DebugShape::Kind::Lines:
                for (const auto& [a, b] : s.lines) {
                    out.line(a, b, c);
                }
                break;
            }
        });
    });
}

} // namespace engine
