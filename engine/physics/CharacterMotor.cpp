#include "engine/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

constexpr int kSlideIterations = 4;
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
    Mover(Simulation& sim, const btCollisionObject& self, const MoveSettings& s,
          const QueryFilter& f)
        : sim_(sim), shape_(static_cast<const btCapsuleShape&>(*self.getCollisionShape())),
          filter_(f), skin_(std::max(s.skinWidth, 0.001f)),
          cosSlope_(std::cos(std::clamp(s.slopeLimit, 0.0f, 90.0f) * SIMD_PI / 180)) {}

    btVector3 pos{0, 0, 0};
    MoveOutcome out;

    // Sweeps by `delta`, stopping a skin short of what it hits. Returns the hit, if any.
    std::optional<SweepHit> advance(const btVector3& delta) {
        const btScalar len = delta.length();
        if (len < kTiny) {
            return std::nullopt;
        }
        auto hit = sim_.sweep(shape_, at(pos), at(pos + delta), filter_);
        if (!hit) {
            pos += delta;
            return std::nullopt;
        }
        const btVector3 dir = delta / len;
        const btScalar travel = std::max(btScalar(0), len * hit->fraction - skin_);
        const btVector3 atHit = pos + delta * hit->fraction;
        pos += dir * travel;
        record(*hit, atHit);
        return hit;
    }

    // Collide and slide along `delta`. On a sideways slide, surfaces steeper than the slope limit
    // act as vertical walls so the capsule cannot climb them.
    void slide(btVector3 delta, bool sideways) {
        const btVector3 original = delta;
        for (int i = 0; i < kSlideIterations && delta.length2() > kTiny * kTiny; ++i) {
            const btVector3 before = pos;
            auto hit = advance(delta);
            if (!hit) {
                return;
            }
            btVector3 n = hit->normal;
            if (sideways && n.y() < cosSlope_) {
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

    bool walkable(const btVector3& n) const { return n.y() >= cosSlope_; }

private:
    void record(const SweepHit& hit, const btVector3& centreAtHit) {
        const btScalar rel = hit.point.y() - centreAtHit.y();
        const btScalar half = shape_.getHalfHeight();
        if (rel < -half) {
            out.flags |= kTouchBelow;
        } else if (rel > half) {
            out.flags |= kTouchAbove;
        } else {
            out.flags |= kTouchSides;
        }
        for (const MoveContact& c : out.contacts) {
            if (c.object == hit.object && c.child == hit.child) {
                return;
            }
        }
        out.contacts.push_back({hit.object, hit.child, hit.point, hit.normal});
    }

    Simulation& sim_;
    const btCapsuleShape& shape_;
    const QueryFilter& filter_;
    btScalar skin_;
    btScalar cosSlope_;
};

MoveOutcome attempt(Simulation& sim, btCollisionObject& self, const btVector3& centre,
                    const btVector3& displacement, const MoveSettings& s, btScalar step,
                    const QueryFilter& filter, bool& stepRejected) {
    Mover m(sim, self, s, filter);
    m.pos = centre;
    const btVector3 sideways(displacement.x(), 0, displacement.z());
    const btScalar up = std::max(displacement.y(), btScalar(0));
    const btScalar down = std::max(-displacement.y(), btScalar(0));

    // Up, by the move's rise plus the step offset: a ceiling stops it.
    const btScalar startY = m.pos.y();
    m.advance(btVector3(0, up + step, 0));
    const btScalar stepped = std::max(btScalar(0), m.pos.y() - startY - up);

    m.slide(sideways, true);

    // Down, by the move's fall plus whatever the step added.
    const btScalar fall = down + stepped;
    if (fall > kTiny) {
        const btScalar y0 = m.pos.y();
        auto hit = m.advance(btVector3(0, -fall, 0));
        if (hit && !m.walkable(hit->normal)) {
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
