/*
 * Ties an object's transform to an AgentMotor, which holds the agent's place, path and velocity on
 * the mesh. Enabling registers the agent with the Navigation service, which places it through
 * placeOn and then steps it through advanceOn. After each placement or step writePose copies the
 * motor's position to the transform and records it in expected_. The next advance compares the
 * transform with expected_, so a position set from elsewhere leads to a new placement instead of
 * being overwritten.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/nav/Navigation.h"

namespace engine {

namespace {

// Farther than this from where we left it, the object was moved by code.
constexpr float kMovedTolerance = 1e-3f;

// Very large coordinates may not fit in the buffer; snprintf then cuts the text short but still
// terminates it.
std::string describe(const Vec3& p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    return buf;
}

} // namespace

void NavMeshAgent::registerType(TypeRegistry& types) {
    types.add<NavMeshAgent>("NavMeshAgent")
        .field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("radius", &NavMeshAgent::radius)
        .field("height", &NavMeshAgent::height)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .field("updateRotation", &NavMeshAgent::updateRotation)
        .field("autoBraking", &NavMeshAgent::autoBraking)
        .method("ResetPath", &NavMeshAgent::resetPath);
}

// The offset runs along world Y whatever the object's rotation or scale, and writePose adds the
// same amount back: an origin at y 2 with baseOffset 0.5 has its feet at 1.5.
Vec3 NavMeshAgent::feet() const {
    return transform().position() - Vec3(0, baseOffset, 0);
}

void NavMeshAgent::onEnable() {
    if (auto* nav = world().findService<Navigation>()) {
        nav->addAgent(*this);
    }
}

void NavMeshAgent::onDisable() {
    motor_.resetPath();
    motor_.unplace();
    if (auto* nav = world().findService<Navigation>()) {
        nav->removeAgent(*this);
    }
}

void NavMeshAgent::reportOffMesh(const char* what) {
    // One line per spell off the mesh, since a script may call setDestination every frame; a
    // successful placeOn arms the report again.
    if (offMeshReported_) {
        return;
    }
    offMeshReported_ = true;
    world().log().error("NavMeshAgent on \"" + gameObject().path() + "\": " + what +
                        ": no navigation mesh near " + describe(feet()) +
                        "; the agent stands still until it is moved onto the mesh");
}

void NavMeshAgent::placeOn(const TiledNavMesh* mesh) {
    if (!mesh) {
        motor_.unplace();
        return;
    }
    if (motor_.place(*mesh, feet())) {
        offMeshReported_ = false;
        // A dt of 0 moves the object to the point the motor chose and leaves its rotation alone.
        writePose(0);
    } else {
        // Remembering the mesh version and the position keeps advanceOn from repeating a failed
        // search each frame: it tries again only once one of them has changed.
        triedVersion_ = mesh->version();
        expected_ = transform().position();
    }
}

bool NavMeshAgent::setDestination(const Vec3& target) {
    if (!motor_.setDestination(target)) {
        world().log().error("NavMeshAgent on \"" + gameObject().path() +
                            "\": setDestination: " + describe(target) +
                            " is not a point in the world; the destination is unchanged");
        return false;
    }
    if (motor_.isPlaced()) {
        return true;
    }
    // Without any mesh the service has already said which bake is missing.
    if (isActiveAndEnabled()) {
        if (const auto* nav = world().findService<Navigation>(); nav && nav->hasMesh()) {
            reportOffMesh("setDestination");
        }
    }
    return false;
}

Vec3 NavMeshAgent::destination() const {
    return motor_.hasDestination() ? motor_.destination() : transform().position();
}

bool NavMeshAgent::warp(const Vec3& position) {
    const auto* nav = world().findService<Navigation>();
    if (!nav || !nav->mesh() || !isActiveAndEnabled()) {
        return false;
    }
    // The path goes before the placement is tried, so a warp that finds no mesh loses it too,
    // while the early return above keeps it. The position is meant for the feet: writePose puts
    // the origin baseOffset above it.
    motor_.resetPath();
    if (!motor_.place(*nav->mesh(), position)) {
        reportOffMesh("warp");
        return false;
    }
    writePose(0);
    return true;
}

void NavMeshAgent::advanceOn(const TiledNavMesh& mesh, float dt,
                             std::span<const BlockingBox> blockers) {
    if (isDestroyed() || gameObject().isDestroyed()) {
        return;
    }
    if (glm::distance(transform().position(), expected_) > kMovedTolerance ||
        (!motor_.isPlaced() && mesh.version() != triedVersion_)) {
        placeOn(&mesh); // moved by code, or the mesh changed under an agent that had none
    }
    // The placement just above may have failed, and an agent without a place has nothing to step
    // from.
    if (!motor_.isPlaced()) {
        return;
    }
    // The fields are handed over afresh at each step, so a changed speed or radius counts from the
    // next advance.
    motor_.step(mesh,
                AgentSteering{speed, acceleration, stoppingDistance, autoBraking, radius, height},
                dt, blockers);
    writePose(dt);
}

void NavMeshAgent::writePose(float dt) {
    Transform& t = transform();
    const Vec3 target = motor_.position() + Vec3(0, baseOffset, 0);
    if (t.position() != target) {
        t.setPosition(target);
    }
    // Read back from the transform, not copied from target, so that whatever rounding the
    // transform applies is not taken for a move by code.
    expected_ = t.position();
    const Vec3 v = motor_.velocity();
    // Written as !(dt > 0) so that NaN is turned away too. Below 1e-4 units a second the direction
    // of the velocity means nothing, and the object keeps its heading.
    if (!updateRotation || !(dt > 0) || !(angularSpeed > 0) || v.x * v.x + v.z * v.z < 1e-8f) {
        return;
    }
    const Vec3 f = t.forward();
    const float want = std::atan2(v.x, v.z);
    // Yaw 0 faces +Z, hence atan2(x, z). An object facing straight up or down has no heading to
    // turn from, so it takes the wanted one at once.
    const float have = f.x * f.x + f.z * f.z > 1e-8f ? std::atan2(f.x, f.z) : want;
    const float pi = glm::pi<float>();
    // With want at 170 and have at -170 degrees the difference of 340 becomes -20; at 120 degrees
    // a second and a dt of 0.05 the clamp allows 6, giving -176.
    float delta = std::remainder(want - have, 2.0f * pi); // shortest way round, [-pi, pi]
    const float maxTurn = glm::radians(angularSpeed) * dt;
    delta = std::clamp(delta, -maxTurn, maxTurn);
    // The rotation is rebuilt from yaw alone, so any pitch or roll the object had is dropped.
    t.setRotation(glm::angleAxis(have + delta, kUp));
}

} // namespace engine
