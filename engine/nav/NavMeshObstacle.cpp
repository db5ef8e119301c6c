/*
 * Keeps the hole that a carving obstacle cuts in the navigation mesh in step with its object. Each
 * sync compares the present world box with the carved one and with the one seen at the previous
 * sync, and cuts anew only when the difference matters. An id of 0 in carve_ means that nothing is
 * cut, and any other id is valid only for the mesh that issued it. Obstacles with carving off cut
 * nothing; the service reads their boxes through blocks and worldBox.
 */
#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/nav/Navigation.h"

namespace engine {

namespace {

// A moving box (a door swinging) is carved again once it has moved this far since its last
// carve, and once more where it comes to rest.
constexpr float kMoveThreshold = 0.1f;
constexpr float kTurnThreshold = 0.087f; // 5 degrees

// Wraps round the full circle: 3.1 and -3.1 radians are about 0.083 apart, not 6.2.
float turnBetween(float a, float b) {
    return std::abs(std::remainder(a - b, 2.0f * glm::pi<float>()));
}

bool same(const NavMeshObstacle::Box& a, const NavMeshObstacle::Box& b, float move, float turn) {
    const Vec3 dh = glm::abs(a.halfExtents - b.halfExtents);
    return glm::distance(a.center, b.center) <= move && std::max({dh.x, dh.y, dh.z}) <= move &&
           turnBetween(a.yaw, b.yaw) <= turn;
}

} // namespace

void NavMeshObstacle::registerType(TypeRegistry& types) {
    types.add<NavMeshObstacle>("NavMeshObstacle")
        .field("center", &NavMeshObstacle::center)
        .field("size", &NavMeshObstacle::size)
        .field("carving", &NavMeshObstacle::carving);
}

void NavMeshObstacle::onEnable() {
    if (auto* nav = world().findService<Navigation>()) {
        nav->addObstacle(*this);
    }
}

void NavMeshObstacle::onDisable() {
    if (auto* nav = world().findService<Navigation>()) {
        nav->removeObstacle(*this);
    }
}

bool NavMeshObstacle::blocks() const {
    return !carving && isActiveAndEnabled() && !isDestroyed() && !gameObject().isDestroyed();
}

NavMeshObstacle::Box NavMeshObstacle::worldBox() const {
    const Transform& t = transform();
    Box box;
    box.center = t.transformPoint(center);
    // The absolute values keep the extents positive under a negative size or a mirroring scale:
    // size 2 at scale -3 gives 3.
    const Vec3 half = 0.5f * glm::abs(size) * glm::abs(t.lossyScale());
    const Quat q = t.rotation();
    // This y is the cosine of the tilt, so a lean of up to about 2.5 degrees still counts as
    // upright and keeps its yaw.
    if ((q * kUp).y > 0.999f) {
        const Vec3 f = q * kForward;
        box.yaw = std::atan2(f.x, f.z);
        box.halfExtents = half;
    } else {
        // Tilted: the upright box around it.
        const glm::mat3 r = glm::mat3_cast(q);
        // Column j of r is the box's rotated axis j, so each extent sums the reach of all three
        // axes along world axis i. A unit-half cube rolled 45 degrees about Z gets 1.41, 1.41 and
        // 1, with yaw left at 0.
        for (int i = 0; i < 3; ++i) {
            box.halfExtents[i] = std::abs(r[0][i]) * half.x + std::abs(r[1][i]) * half.y +
                                 std::abs(r[2][i]) * half.z;
        }
    }
    return box;
}

void NavMeshObstacle::sync(TiledNavMesh& mesh) {
    // Destroyed this frame: the destroy itself comes at the end of the frame, the mesh opens now.
    if (!carving || !isActiveAndEnabled() || isDestroyed() || gameObject().isDestroyed()) {
        uncarve(&mesh);
        return;
    }
    const Box box = worldBox();
    if (carve_.id != 0) {
        const bool resting = same(box, seen_, 1e-4f, 1e-4f);
        const bool near = same(box, carve_.box, kMoveThreshold, kTurnThreshold);
        const bool exact = same(box, carve_.box, 1e-4f, 1e-4f);
        // Updated after the resting test, which needs the previous box, and before the return, or
        // the next sync would compare with an outdated one.
        seen_ = box;
        // A door sliding 0.04 per sync is left at 0.04 and 0.08 and cut again at 0.12. When it
        // stops 0.04 further on, the next sync finds it resting but not exact and cuts once more;
        // after that exact holds.
        if (exact || (near && !resting)) {
            return;
        }
    }
    seen_ = box;
    // The old cut goes first. If the new box is then refused, carve_ stays empty and every later
    // sync tries again, while reported_ limits the log to one line.
    uncarve(&mesh);
    std::string error;
    const TiledNavMesh::ObstacleId id =
        mesh.addBoxObstacle(box.center, box.halfExtents, box.yaw, error);
    if (id == 0) {
        if (!reported_) {
            reported_ = true;
            world().log().error("NavMeshObstacle on \"" + gameObject().path() + "\": " + error);
        }
        return;
    }
    carve_ = Carve{id, box};
}

// A null mesh means that the mesh itself is going away: the id is just forgotten, with nothing to
// remove it from.
void NavMeshObstacle::uncarve(TiledNavMesh* mesh) {
    if (carve_.id != 0 && mesh) {
        mesh->removeObstacle(carve_.id);
    }
    carve_ = Carve{};
}

} // namespace engine
