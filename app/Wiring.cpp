#include "app/Wiring.h"

#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DebugLines.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace vexa {

using namespace engine;

void connectFacilities(World& world) {
    auto* physics = world.findService<PhysicsWorld>();
    if (auto* particles = world.findService<ParticleSimulator>(); particles && physics) {
        particles->setCollisionQuery(
            [physics](const Vec3& from, const Vec3& to,
                      const GameObject& emitter) -> std::optional<ParticleHit> {
                const Vec3 d = to - from;
                const float length = glm::length(d);
                if (length <= 0) {
                    return std::nullopt;
                }
                // The nearest hit that is not the emitter's own body.
                for (const RaycastHit& hit : physics->raycastAll(from, d / length, length)) {
                    if (hit.object && hit.object != &emitter &&
                        !hit.object->transform().isChildOf(emitter.transform())) {
                        return ParticleHit{hit.object->handle(), hit.point};
                    }
                }
                return std::nullopt;
            });
    }
    auto* renderer = world.findService<Renderer>();
    if (!renderer) {
        return;
    }
    if (physics) {
        renderer->addDebugProvider([physics](DebugLines& lines) {
            physics->debugShapes([&](const DebugShape& s) {
                const Color c = s.trigger  ? Color{0.2f, 0.9f, 0.3f, 1}
                                : s.moving ? Color{0.9f, 0.6f, 0.1f, 1}
                                           : Color{0.3f, 0.6f, 1.0f, 1};
                switch (s.kind) {
                case DebugShape::Kind::Box:
                    lines.box(s.position, s.halfExtents * 2.0f, s.rotation, c);
                    break;
                case DebugShape::Kind::Sphere:
                    lines.sphere(s.position, s.radius, c);
                    break;
                case DebugShape::Kind::Capsule:
                    lines.capsule(s.position, s.radius, s.height, s.rotation, c);
                    break;
                case DebugShape::Kind::Lines:
                    for (const auto& [a, b] : s.lines) {
                        lines.line(a, b, c);
                    }
                    break;
                }
            });
        });
    }
    if (auto* nav = world.findService<Navigation>()) {
        renderer->addDebugProvider([nav](DebugLines& lines) {
            const std::vector<Vec3> tris = nav->debugTriangles();
            const Color c{0.1f, 0.9f, 0.9f, 1};
            for (size_t i = 0; i + 2 < tris.size(); i += 3) {
                lines.triangle(tris[i] + Vec3(0, 0.05f, 0), tris[i + 1] + Vec3(0, 0.05f, 0),
                               tris[i + 2] + Vec3(0, 0.05f, 0), c);
            }
        });
    }
}

} // namespace vexa
