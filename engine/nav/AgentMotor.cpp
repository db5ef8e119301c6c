/*
 * Walks one agent over a Detour navigation mesh towards a destination. Placing snaps the agent to
 * a polygon, and setting a destination only records it and raises pending_; the path work happens
 * in step(), which bends the present path to the new end or, failing that, searches afresh. Each
 * step then measures the way left, steers the velocity, clips the move against blocking boxes and
 * lets the path corridor keep the result on the mesh. The corridor's first polygon is where the
 * agent stands, so every search starts from it, and step() does nothing but zero the velocity
 * until a placement has succeeded.
 */
#include "engine/nav/AgentMotor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

namespace engine {

namespace {

// Sizes both the corridor and the search buffer; the corridor must hold at least as many polygons
// as a search can return.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 8;
// Close to the end the distance left is measured again after the move rather than estimated.
constexpr float kExactMeasureRange = 0.5f;
// A blocked agent stops this far short of the box, so that rounding never puts it inside.
constexpr float kBlockSkin = 1e-3f;
// A slide along one side may meet another box; a second pass clips it without sliding again.
constexpr int kBlockPasses = 2;

// Turns about the y axis; the same call with -yaw undoes it. A quarter turn takes +x to -z.
Vec3 turnY(const Vec3& v, float yaw) {
    const float c = std::cos(yaw), s = std::sin(yaw);
    return {c * v.x + s * v.z, v.y, -s * v.x + c * v.z};
}

// Where along `move` (0..1) the point `p` enters the box of half sides `ex`, `ez` round the
// origin, and the outward normal of the side it enters by; nothing when it does not. A point
// already inside (rounding, or a box that came round it) is held at once against going deeper
// than the nearest side: it may slide and leave, not cross.
struct Entry {
    float t = 0;
    Vec3 normal{0};
};
std::optional<Entry> enters(const Vec3& p, const Vec3& move, float ex, float ez) {
    if (std::abs(p.x) < ex && std::abs(p.z) < ez) {
        Vec3 normal{0};
        // The shallower side wins: with ex 1, ez 2 and p at x 0.9, z 0, the depths are 0.1 and 2,
        // so the normal is +x.
        if (ex - std::abs(p.x) < ez - std::abs(p.z)) {
            normal.x = p.x < 0 ? -1.0f : 1.0f;
        } else {
            normal.z = p.z < 0 ? -1.0f : 1.0f;
        }
        if (glm::dot(move, normal) >= 0) {
            return std::nullopt;
        }
        return Entry{0, normal};
    }
    // The point is in the box while it is between both pairs of sides, so the latest entry and the
    // earliest exit bound that stretch.
    float tEnter = 0, tExit = 1;
    Vec3 normal{0};
    const std::array<std::pair<int, float>, 2> axes{{{0, ex}, {2, ez}}};
    for (const auto& [axis, e] : axes) {
        const float from = p[axis], d = move[axis];
        // Moving parallel to these sides would divide by zero: the point either stays outside them
        // for good or they set no limit.
        if (std::abs(d) < 1e-9f) {
            if (std::abs(from) >= e) {
                return std::nullopt;
            }
            continue;
        }
        // With e 1, from -3 and d 4 the sides are crossed at 0.5 and 1, and the entry normal is -1
        // on this axis.
        float t0 = (-e - from) / d, t1 = (e - from) / d;
        float side = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            side = 1;
        }
        // The equality case gives a normal to a point that starts exactly on a side and heads
        // inwards; without it the move would count as a miss.
        if (t0 > tEnter || (t0 == tEnter && normal == Vec3(0))) {
            tEnter = t0;
            normal = Vec3(0);
            normal[axis] = side;
        }
        tExit = std::min(tExit, t1);
    }
    // A miss: one axis is left before the other is entered, the box lies beyond this move, or no
    // side is crossed inwards.
    if (tEnter > tExit || tEnter >= 1 || normal == Vec3(0)) {
        return std::nullopt;
    }
    return Entry{std::max(tEnter, 0.0f), normal};
}

// Detour takes points as three consecutive floats, which is how x, y and z lie in Vec3.
const float* ptr(const Vec3& v) {
    return &v.x;
}
Vec3 vec(const float* p) {
    return {p[0], p[1], p[2]};
}

} // namespace

AgentMotor::AgentMotor() : corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(kMaxPathPolys);
}

// Defined here because deleting through unique_ptr needs the complete corridor type.
AgentMotor::~AgentMotor() = default;

bool AgentMotor::place(const TiledNavMesh& mesh, const Vec3& position) {
    dtPolyRef ref = 0;
    Vec3 snapped = position;
    if (TiledNavMesh::usable(position)) {
        mesh.query().findNearestPoly(ptr(position), ptr(TiledNavMesh::kSnapExtents), &mesh.filter(),
                                     &ref, &snapped.x);
    }
    // Recorded even when the snap fails; step() does not retry an unplaced agent, so the caller
    // must place it again.
    meshVersion_ = mesh.version();
    hasPath_ = false;
    status_ = NavPathStatus::None;
    remaining_ = 0;
    truncated_ = false;
    placed_ = ref != 0;
    position_ = placed_ ? snapped : position;
    corridor_->reset(ref, ptr(position_));
    if (!placed_) {
        velocity_ = Vec3(0);
        return false;
    }
    // The old path is gone but the destination survives, so the next step plans to it from the new
    // spot.
    pending_ = hasDestination_;
    return true;
}

void AgentMotor::unplace() {
    placed_ = false;
    hasPath_ = false;
    status_ = NavPathStatus::None;
    remaining_ = 0;
    velocity_ = Vec3(0);
    corridor_->reset(0, ptr(position_));
    pending_ = hasDestination_;
}

// True means the target was accepted, not that it can be reached. An unusable target leaves the
// former destination in force.
bool AgentMotor::setDestination(const Vec3& target) {
    if (!TiledNavMesh::usable(target)) {
        return false;
    }
    if (hasDestination_) {
        const Vec3 d = target - destination_;
        // Within a millionth of a unit (squared here) it is the same target, so repeating the call
        // every frame causes no new search.
        if (glm::dot(d, d) <= 1e-12f) {
            return true;
        }
    }
    destination_ = target;
    hasDestination_ = true;
    pending_ = true;
    return true;
}

void AgentMotor::resetPath() {
    hasDestination_ = false;
    pending_ = false;
    hasPath_ = false;
    truncated_ = false;
    status_ = NavPathStatus::None;
    remaining_ = 0;
    // Keeps the first polygon, so the agent remains placed and can plan again without another
    // snap.
    corridor_->reset(corridor_->getFirstPoly(), ptr(position_));
}

Vec3 AgentMotor::pathEnd() const {
    return hasPath_ ? vec(corridor_->getTarget()) : position_;
}

// The result fields are cleared first, so each early return leaves the agent without a path. Such
// a failure is not retried until a new destination or placement raises pending_.
void AgentMotor::plan(const TiledNavMesh& mesh) {
    ++plans_;
    hasPath_ = false;
    truncated_ = false;
    status_ = NavPathStatus::None;
    remaining_ = 0;
    const dtNavMeshQuery& query = mesh.query();
    const dtPolyRef startRef = corridor_->getFirstPoly();
    dtPolyRef endRef = 0;
    Vec3 end{0};
    query.findNearestPoly(ptr(destination_), ptr(TiledNavMesh::kSnapExtents), &mesh.filter(),
                          &endRef, &end.x);
    if (!startRef || !endRef) {
        corridor_->reset(startRef, ptr(position_));
        return;
    }
    std::array<dtPolyRef, kMaxPathPolys> polys{};
    int count = 0;
    const dtStatus status = query.findPath(startRef, endRef, ptr(position_), &end.x, &mesh.filter(),
                                           polys.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        corridor_->reset(startRef, ptr(position_));
        return;
    }
    const dtPolyRef last = polys[static_cast<size_t>(count - 1)];
    // The search ran out of room or nodes, so its last polygon is only a waypoint; step() searches
    // again on arriving there.
    truncated_ =
        dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || dtStatusDetail(status, DT_OUT_OF_NODES);
    // The end polygon was not reached, so the end is pulled to the nearest point of the last
    // polygon that was.
    if (last != endRef) {
        query.closestPointOnPoly(last, &end.x, &end.x, nullptr);
    }
    corridor_->setCorridor(&end.x, polys.data(), count);
    hasPath_ = true;
    status_ = last == endRef ? NavPathStatus::Complete : NavPathStatus::Partial;
}

bool AgentMotor::retarget(const TiledNavMesh& mesh) {
    // Only a complete path ends at the old destination; any other needs a full search.
    if (!hasPath_ || truncated_ || status_ != NavPathStatus::Complete) {
        return false;
    }
    dtPolyRef endRef = 0;
    Vec3 end{0};
    mesh.query().findNearestPoly(ptr(destination_), ptr(TiledNavMesh::kSnapExtents), &mesh.filter(),
                                 &endRef, &end.x);
    if (!endRef || glm::distance(end, pathEnd()) > kRetargetDistance) {
        return false;
    }
    if (!corridor_->moveTargetPosition(&end.x, &mesh.query(), &mesh.filter())) {
        return false;
    }
    // Followed all the way only when nothing stood between the old end and the new one.
    const Vec3 reached = pathEnd();
    // A false result here may leave the corridor's end already moved. step() follows it with
    // plan(), which uses only the first polygon and replaces the rest.
    return corridor_->getLastPoly() == endRef && std::abs(reached.x - end.x) < 1e-3f &&
           std::abs(reached.z - end.z) < 1e-3f;
}

// Returns the length along the corners: from the origin by (3,0,0) to (3,0,4) it is 3 + 4 = 7.
// When reachesEnd is false, the result is a lower bound.
float AgentMotor::measure(const TiledNavMesh& mesh, Vec3& next, bool& nextIsEnd, bool& reachesEnd) {
    std::array<float, 3 * kMaxCorners> verts{};
    std::array<unsigned char, kMaxCorners> flags{};
    std::array<dtPolyRef, kMaxCorners> polys{};
    const int n = corridor_->findCorners(verts.data(), flags.data(), polys.data(), kMaxCorners,
                                         &mesh.query(), &mesh.filter());
    if (n == 0) {
        next = pathEnd();
        nextIsEnd = true;
        reachesEnd = true;
        return glm::distance(position_, next);
    }
    next = vec(verts.data());
    nextIsEnd = (flags[0] & DT_STRAIGHTPATH_END) != 0;
    reachesEnd = (flags[static_cast<size_t>(n - 1)] & DT_STRAIGHTPATH_END) != 0;
    float sum = glm::distance(position_, next);
    for (int i = 1; i < n; ++i) {
        sum += glm::distance(vec(&verts[static_cast<size_t>(3 * (i - 1))]),
                             vec(&verts[static_cast<size_t>(3 * i)]));
    }
    if (!reachesEnd) { // more corners than were asked for: at least the straight line to the end
        sum += glm::distance(vec(&verts[static_cast<size_t>(3 * (n - 1))]), pathEnd());
    }
    return sum;
}

Vec3 AgentMotor::blockedMove(Vec3 move, const AgentSteering& steering,
                             std::span<const BlockingBox> blockers) {
    const float radius = std::max(steering.radius, 0.0f);
    const float height = std::max(steering.height, 0.0f);
    for (int pass = 0; pass < kBlockPasses; ++pass) {
        bool clipped = false;
        for (const BlockingBox& box : blockers) {
            const float bottom = box.center.y - box.halfExtents.y;
            const float top = box.center.y + box.halfExtents.y;
            // Boxes wholly above the agent's head or below its feet do not block; position_.y is
            // the feet.
            if (position_.y + height < bottom || position_.y > top) {
                continue;
            }
            // In the box's own frame, the box widened by the radius round the agent's centre.
            const Vec3 p = turnY(position_ - box.center, -box.yaw);
            const Vec3 d = turnY(move, -box.yaw);
            const auto entry = enters(p, d, box.halfExtents.x + radius, box.halfExtents.z + radius);
            if (!entry) {
                continue;
            }
            clipped = true;
            const float length = glm::length(Vec3(d.x, 0, d.z));
            // Turns the skin into a fraction of the move: at length 0.1 it takes 0.01 off t. The
            // floor on the length avoids dividing by zero.
            const float t = std::max(entry->t - kBlockSkin / std::max(length, 1e-6f), 0.0f);
            Vec3 rest = d * (1 - t);
            rest -= glm::dot(rest, entry->normal) * entry->normal; // what is left slides
            // With d (1,0,1), t 0.25 and normal -x, the rest (0.75,0,0.75) slides as (0,0,0.75),
            // giving (0.25,0,1). The last pass drops the slide, as no later pass would check it.
            const Vec3 local = d * t + (pass + 1 < kBlockPasses ? rest : Vec3(0));
            move = turnY(local, box.yaw);
            const Vec3 n = turnY(entry->normal, box.yaw);
            // Speed into the side is removed, or it would carry over and push at the box again
            // next step.
            if (const float into = glm::dot(velocity_, n); into < 0) {
                velocity_ -= into * n;
            }
        }
        if (!clipped) {
            break;
        }
    }
    return move;
}

void AgentMotor::step(const TiledNavMesh& mesh, const AgentSteering& steering, float dt,
                      std::span<const BlockingBox> blockers) {
    if (!placed_) {
        velocity_ = Vec3(0);
        return;
    }
    // Must come before the pending check, because place() raises pending_ for the lost path.
    if (mesh.version() != meshVersion_) {
        // A carve rebuilt tiles: the polygons under the agent and along its path are new.
        const Vec3 keep = velocity_;
        if (!place(mesh, position_)) {
            return;
        }
        velocity_ = keep;
    }
    if (pending_) {
        // Cleared before planning, so a failed search does not run again every step.
        pending_ = false;
        if (!retarget(mesh)) {
            plan(mesh);
        }
    }
    if (!hasPath_) {
        velocity_ = Vec3(0);
        remaining_ = 0;
        return;
    }

    Vec3 next{0};
    bool nextIsEnd = false, reachesEnd = false;
    remaining_ = measure(mesh, next, nextIsEnd, reachesEnd);
    const float stopping = steering.stoppingDistance > 0.0f ? steering.stoppingDistance : 0.0f;
    const float stopAt = std::max(stopping, kArrivalEpsilon);
    // A lower bound never counts as arrival, however short it is.
    auto arrived = [&] { return reachesEnd && remaining_ <= stopAt; };
    if (arrived()) {
        velocity_ = Vec3(0);
        if (truncated_) {
            pending_ = true; // the search stopped short of the end: go on from here
        }
        return;
    }
    // The halt is immediate, but the path stays, so the agent can go on from here later.
    if (stopped_ || !(steering.speed > 0.0f) || !std::isfinite(steering.speed)) {
        velocity_ = Vec3(0);
        return;
    }
    // A step without time leaves velocity and position alone, so motion resumes unchanged after a
    // pause.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }

    const float accel = steering.acceleration > 0.0f ? steering.acceleration : 0.0f; // NaN: 0
    float wanted = steering.speed;
    if (steering.autoBraking && reachesEnd) {
        // The speed from which `accel` stops the agent exactly at its stopping distance.
        wanted = std::min(wanted, std::sqrt(2.0f * accel * std::max(remaining_ - stopping, 0.0f)));
    }
    const Vec3 toNext = next - position_;
    const float toNextLength = glm::length(toNext);
    const Vec3 desired = toNextLength > 1e-6f ? toNext * (wanted / toNextLength) : Vec3(0);
    Vec3 change = desired - velocity_;
    const float changeLength = glm::length(change);
    const float maxChange = accel * dt;
    // Limits turning as well as speeding up: accel 8 over 0.02 s allows a change of 0.16.
    if (changeLength > maxChange) {
        change *= maxChange / changeLength;
    }
    velocity_ += change;
    // Takes effect at once when the allowed speed has been lowered below the current one.
    if (const float v = glm::length(velocity_); v > steering.speed) {
        velocity_ *= steering.speed / v;
    }
    Vec3 move = velocity_ * dt;
    if (const float m = glm::length(move); nextIsEnd && m > toNextLength) {
        move *= toNextLength / m; // never past the end
    }
    if (!blockers.empty()) {
        move = blockedMove(move, steering, blockers);
    }
    const Vec3 from = position_;
    const Vec3 wantedPos = from + move;
    corridor_->movePosition(ptr(wantedPos), &mesh.query(), &mesh.filter());
    // Read back because the corridor may stop or slide the move at the mesh border; the distance
    // covered is taken from this result.
    position_ = vec(corridor_->getPos());
    const float moved = glm::distance(from, position_);
    // The estimate assumes all movement shortened the way, which is too rough for deciding on
    // arrival.
    if (reachesEnd && remaining_ - moved <= stopAt + kExactMeasureRange) {
        remaining_ = measure(mesh, next, nextIsEnd, reachesEnd);
    } else {
        remaining_ = std::max(remaining_ - moved, 0.0f);
    }
    // Tested again so that the velocity is zero in the very step that arrives.
    if (arrived()) {
        velocity_ = Vec3(0);
    }
}

} // namespace engine
