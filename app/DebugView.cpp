/*
 * Turns engine and enemy state into coloured debug lines. addDebugViews registers up to three
 * providers with the renderer; when asked, they run colliderDebugLines, navMeshDebugLines and, for
 * the live enemies, enemyDebugLines, which builds on the cross, ray and sight cone helpers. The
 * functions append to the DebugLines passed in and keep no state of their own between calls.
 */
#include "app/DebugView.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"

namespace vexa {

using engine::Color;
using engine::DebugLines;
using engine::Vec3;

void colliderDebugLines(engine::PhysicsWorld& physics, DebugLines& out) {
    physics.debugShapes([&out](const engine::physics::DebugShape& s) {
        // A trigger that also moves gets the trigger's yellow, since that test comes first.
        const Color c = s.trigger  ? Color{1, 0.9f, 0.2f, 0.8f}
                        : s.moving ? Color{0.2f, 0.9f, 1, 0.9f}
                                   : Color{0.3f, 1, 0.3f, 0.8f};
        switch (s.kind) {
        case engine::physics::DebugShape::Kind::Box:
            out.box(s.position, s.halfExtents * 2.0f, s.rotation, c);
            break;
        case engine::physics::DebugShape::Kind::Sphere:
            out.sphere(s.position, s.radius, c);
            break;
        case engine::physics::DebugShape::Kind::Capsule:
            out.capsule(s.position, s.radius, s.height, s.rotation, c);
            break;
        case engine::physics::DebugShape::Kind::Lines:
            for (const auto& [a, b] : s.lines) {
                out.line(a, b, c);
            }
            break;
        }
    });
}

void navMeshDebugLines(const engine::Navigation& navigation, DebugLines& out) {
    const std::vector<Vec3> corners = navigation.debugTriangles();
    const Vec3 lift{0, 0.03f, 0};
    // Three corners in a row make a triangle. Writing i + 2 < size keeps an empty list out of the
    // loop, where size - 2 would wrap round to a huge unsigned value.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        out.triangle(corners[i] + lift, corners[i + 1] + lift, corners[i + 2] + lift,
                     Color{0.3f, 0.5f, 1, 0.7f});
    }
}

namespace {

void cross(DebugLines& out, const Vec3& at, float size, const Color& c) {
    out.line(at - Vec3(size, 0, 0), at + Vec3(size, 0, 0), c);
    out.line(at - Vec3(0, size, 0), at + Vec3(0, size, 0), c);
    out.line(at - Vec3(0, 0, size), at + Vec3(0, 0, size), c);
}

// A ray as the enemy casts it: white to its full length, or red up to what it hits.
void ray(engine::PhysicsWorld* physics, DebugLines& out, const Vec3& from, const Vec3& direction,
         float length) {
    // Without a physics world the ray counts as a miss. The direction should have length 1, so
    // that a miss is drawn exactly `length` long.
    const auto hit = physics ? physics->raycast(from, direction, length) : std::nullopt;
    if (hit) {
        out.line(from, hit->point, enemycolors::kRayHit);
        cross(out, hit->point, 0.08f, enemycolors::kRayHit);
    } else {
        out.line(from, from + direction * length, enemycolors::kRay);
    }
}

void sightCone(const game::EnemyEye& eye, bool seeing, DebugLines& out) {
    const engine::Camera* cam = eye.cam.get();
    const engine::Transform* from = eye.myTransform.get();
    // The range test is written as a negation so that NaN is refused along with zero and negative
    // values.
    if (!cam || !from || !(eye.seeRange > 0)) {
        return;
    }
    // seeRange holds a squared distance: 100 gives a cone 10 long.
    const float range = std::sqrt(eye.seeRange);
    const Color c = seeing ? enemycolors::kSeeing : enemycolors::kSight;
    const Vec3 apex = from->position();
    // The view's corners and the centre of its edges, pushed out to the sight range.
    const engine::Vec2 rim[] = {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0.5f},
                                {1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f}};
    Vec3 ends[8];
    for (size_t i = 0; i < 8; ++i) {
        // A point at depth 1 in front of the camera gives the direction through that spot of the
        // view. Normalising puts the eight ends at equal distance from the apex, which is the
        // eye's own transform and may lie apart from the camera.
        const Vec3 through = cam->viewportToWorldPoint(Vec3(rim[i], 1.0f));
        ends[i] = apex + glm::normalize(through - cam->transform().position()) * range;
    }
    for (size_t i = 0; i < 8; ++i) {
        // Even entries of rim are the corners, and they alone get a line from the apex; the modulo
        // below joins the last end to the first.
        if (i % 2 == 0) {
            out.line(apex, ends[i], c);
        }
        out.line(ends[i], ends[(i + 1) % 8], c);
    }
}

} // namespace

void enemyDebugLines(engine::World& world, const game::EnemyAIVexa& enemy,
                     const game::EnemyEye* eye, DebugLines& out) {
    const Vec3 at = enemy.transform().position() + Vec3(0, 0.1f, 0);
    if (const engine::Transform* target = enemy.target.get()) {
        out.line(at, target->position(), enemycolors::kTarget);
        cross(out, target->position(), 0.3f, enemycolors::kTarget);
    }
    if (const engine::NavMeshAgent* agent = enemy.navComponent.get()) {
        const Vec3 destination = agent->destination();
        cross(out, destination, 0.2f, enemycolors::kPath);
        if (auto* nav = world.findService<engine::Navigation>()) {
            // The route is worked out afresh here, from where the agent now stands; with fewer
            // than two corners no segment is drawn.
            const engine::NavPath path =
                nav->calculatePath(agent->transform().position(), destination);
            const Vec3 lift{0, 0.1f, 0};
            for (size_t i = 1; i < path.corners.size(); ++i) {
                out.line(path.corners[i - 1] + lift, path.corners[i] + lift, enemycolors::kPath);
            }
        }
    }
    auto* physics = world.findService<engine::PhysicsWorld>();
    if (const engine::GameObject* door = enemy.doorRay.get()) {
        ray(physics, out, door->transform().position(), door->transform().forward(),
            game::EnemyAIVexa::kDoorRayLength);
    }
    if (const engine::GameObject* ground = enemy.checkGround.get()) {
        ray(physics, out, ground->transform().position(), Vec3(0, -1, 0),
            game::EnemyAIVexa::kGroundRayLength);
    }
    if (eye) {
        sightCone(*eye, enemy.seePlayer, out);
    }
}

void addDebugViews(engine::World& world) {
    auto* renderer = world.findService<engine::Renderer>();
    if (!renderer) {
        return;
    }
    // The lambdas keep plain pointers to the services and a reference to the world, so these must
    // outlive the providers. Services are looked up once, here: one added later gets no view.
    if (auto* physics = world.findService<engine::PhysicsWorld>()) {
        renderer->addDebugProvider(
            [physics](DebugLines& out) { colliderDebugLines(*physics, out); });
    }
    if (auto* nav = world.findService<engine::Navigation>()) {
        renderer->addDebugProvider([nav](DebugLines& out) { navMeshDebugLines(*nav, out); });
    }
    // An enemy is drawn with the eye that watches for it.
    renderer->addDebugProvider([&world](DebugLines& out) {
        for (game::EnemyAIVexa* enemy : world.live<game::EnemyAIVexa>()) {
            const game::EnemyEye* eye = nullptr;
            // If several eyes watch the same enemy, the last one in the list is drawn; with none,
            // eye stays null and the cone is left out.
            for (const game::EnemyEye* e : world.live<game::EnemyEye>()) {
                if (e->vexa.get() == &enemy->gameObject()) {
                    eye = e;
                }
            }
            enemyDebugLines(world, *enemy, eye, out);
        }
    });
}

} // namespace vexa
