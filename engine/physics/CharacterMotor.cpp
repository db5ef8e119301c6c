#include "engine/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

constexpr int kSlideIterations = 4;
// Up, a sideways slide, down, and a slide down a slope too steep to stand on.
static_assert(MoveOutcome::kMaxContacts >= 2 + 2 * kSlideIterations);
constexpr int kPushIterations = 4;
constexpr btScalar kTiny = 1e-5f;

btTransform at(const btVector3& p) {
    return btTransform(btQuaternion::getIdentity(), p);
}

void place(Simulation& sim, btCollisionObject& self, const btVector3& centre) {
    self.setWorldTransform(at(centre));
    sim.moved(self);
}

class Mover {
public:
    Mover(Simulation& sim, const btCollisionObject& self, const btVector3& start,
          const MoveSettings& s, const QueryFilter& f)
        : pos(start), sim_(sim),
          shape_(static_cast<const btCapsuleShape&>(*self.getCollisionShape())), filter_(f),
          skin_(std::max(s.skinWidth, 0.001f)),
          cosSlope_(std::cos(std::clamp(s.slopeLimit, 0.0f, 90.0f) * SIMD_PI / 180)),
          reachY_(start.y() - shape_.getHalfHeight() - shape_.getRadius() +
                  std::max(s.stepOffset, 0.0f) + 1e-3f) {}

    btVector3 pos;
    MoveOutcome out;

    // Moves by `delta`, stopping a skin's width short of what it meets. The sweep reaches a skin
    // further, so that a surface already within the skin stops the capsule instead of letting a
    // sweep that starts in contact slip through it. Returns the hit, if any.
    std::optional<SweepHit> advance(const btVector3& delta, unsigned flag) {
        const btScalar len = delta.length();
        if (len < kTiny) {
            return std::nullopt;
        }
        const btVector3 dir = delta / len;
        const btScalar reach = len + skin_;
        auto hit = sim_.sweep(shape_, at(pos), at(pos + dir * reach), filter_);
        if (!hit) {
            pos += delta;
            return std::nullopt;
        }
        const btScalar dist = reach * hit->fraction;
        // Keep the skin measured along the surface's normal, not along the move.
        const btScalar facing = std::max(-hit->normal.dot(dir), btScalar(0.2));
        const btScalar travel = std::clamp(dist - skin_ / facing, btScalar(0), len);
        pos += dir * travel;
        record(*hit, flag, dir, len);
        return hit;
    }

    // Collide and slide along `delta`. On a sideways slide, surfaces steeper than the slope limit
    // act as vertical walls so the capsule cannot climb them.
    void slide(btVector3 delta, bool sideways) {
        const btVector3 original = delta;
        for (int i = 0; i < kSlideIterations && delta.length2() > kTiny * kTiny; ++i) {
            const btVector3 before = pos;
            auto hit = advance(delta, sideways ? kTouchSides : kTouchBelow);
            if (!hit) {
                return;
            }
            btVector3 n = hit->normal;
            if (sideways && !walkable(*hit)) {
                n.setY(0);
                if (n.length2() < kTiny) {
                    return;
                }
                n.normalize();
            }
            delta -= pos - before;
            delta -= n * delta.dot(n);
            if (delta.dot(original) <= 0) {
                return;
            }
        }
    }

    // A surface the capsule may walk onto: not too steep, and touched no higher above the feet
    // (where they were when the move began) than the step offset. The height rule keeps the
    // rounded bottom from rolling up ledges taller than the step offset.
    bool walkable(const SweepHit& hit) const {
        return hit.normal.y() >= cosSlope_ && hit.point.y() <= reachY_;
    }

    // Whether the capsule can stand where it landed. A rounded bottom resting on a ledge's edge
    // reports the edge's steep contact normal; the surface just past the edge decides.
    bool standable(const SweepHit& hit) const {
        if (hit.point.y() > reachY_) {
            return false;
        }
        if (hit.normal.y() >= cosSlope_) {
            return true;
        }
        btVector3 inward(-hit.normal.x(), 0, -hit.normal.z());
        if (inward.length2() < kTiny) {
            return false;
        }
        inward.normalize();
        const btVector3 from = hit.point + inward * 0.02f + btVector3(0, 0.05f, 0);
        auto below = sim_.raycast(from, from - btVector3(0, 0.1f, 0), filter_);
        return below && below->normal.y() >= cosSlope_;
    }

private:
    void record(const SweepHit& hit, unsigned flag, const btVector3& dir, btScalar len) {
        out.flags |= flag;
        for (size_t i = 0; i < out.contactCount; ++i) {
            if (out.contacts[i].object == hit.object && out.contacts[i].child == hit.child) {
                return;
            }
        }
        if (out.contactCount < out.contacts.size()) {
            out.contacts[out.contactCount++] = {hit.object, hit.child, hit.point,
                                                hit.normal, dir,       len};
        }
    }

    Simulation& sim_;
    const btCapsuleShape& shape_;
    const QueryFilter& filter_;
    btScalar skin_;
    btScalar cosSlope_;
    btScalar reachY_; // the highest point the feet may step onto in this move
};

MoveOutcome attempt(Simulation& sim, btCollisionObject& self, const btVector3& centre,
                    const btVector3& displacement, const MoveSettings& s, btScalar step,
                    const QueryFilter& filter, bool& stepRejected) {
    Mover m(sim, self, centre, s, filter);
    const btVector3 sideways(displacement.x(), 0, displacement.z());
    const btScalar up = std::max(displacement.y(), btScalar(0));
    const btScalar down = std::max(-displacement.y(), btScalar(0));

    // Up, by the move's rise plus the step offset: a ceiling stops it.
    const btScalar startY = m.pos.y();
    m.advance(btVector3(0, up + step, 0), kTouchAbove);
    const btScalar stepped = std::max(btScalar(0), m.pos.y() - startY - up);

    m.slide(sideways, true);

    // Down, by the move's fall plus whatever the step added.
    const btScalar fall = down + stepped;
    if (fall > kTiny) {
        const btScalar y0 = m.pos.y();
        auto hit = m.advance(btVector3(0, -fall, 0), kTouchBelow);
        if (hit && !m.standable(*hit)) {
            if (stepped > 0) {
                stepRejected = true;
                return m.out;
            }
            // Too steep to stand on: the rest of the fall slides down it.
            const btScalar left = fall - (y0 - m.pos.y());
            if (left > kTiny) {
                btVector3 rest(0, -left, 0);
                rest -= hit->normal * rest.dot(hit->normal);
                m.slide(rest, false);
            }
        }
    }
    m.out.centre = m.pos;
    return m.out;
}

} // namespace

MoveOutcome moveCapsule(Simulation& sim, btCollisionObject& self, const btVector3& centre,
                        const btVector3& displacement, const MoveSettings& settings, bool grounded,
                        const QueryFilter& given) {
    QueryFilter filter = given;
    filter.exclude = &self;
    filter.triggers = QueryTriggers::Ignore;
    const btVector3 start = pushOut(sim, self, centre, filter);
    const bool sideways =
        displacement.x() * displacement.x() + displacement.z() * displacement.z() > kTiny * kTiny;
    const btScalar step = grounded && sideways ? std::max(settings.stepOffset, 0.0f) : 0;
    bool rejected = false;
    MoveOutcome out = attempt(sim, self, start, displacement, settings, step, filter, rejected);
    if (rejected) {
        // The ledge led onto a slope too steep to stand on: walk as if there were no step.
        out = attempt(sim, self, start, displacement, settings, 0, filter, rejected);
    }
    place(sim, self, out.centre);
    return out;
}

btVector3 pushOut(Simulation& sim, btCollisionObject& self, const btVector3& centre,
                  const QueryFilter& given) {
    QueryFilter filter = given;
    filter.exclude = &self;
    filter.triggers = QueryTriggers::Ignore;
    btVector3 pos = centre;
    place(sim, self, pos);
    for (int i = 0; i < kPushIterations; ++i) {
        btScalar deepest = -1e-4f;
        btVector3 normal(0, 0, 0);
        sim.contacts(self, filter, [&](const Contact& c) {
            if (c.distance < deepest) {
                deepest = c.distance;
                normal = c.normal;
            }
        });
        if (normal.length2() < kTiny) {
            break;
        }
        pos += normal * (-deepest + 1e-3f);
        place(sim, self, pos);
    }
    return pos;
}

} // namespace engine::physics
