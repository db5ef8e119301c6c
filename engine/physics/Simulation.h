#pragma once
// The Bullet world below the components: one btDiscreteDynamicsWorld whose every collision object
// carries an ObjectTag (how it moves, its layer, whether it is a trigger volume, which collider
// each compound child is). The tags drive every filter in one place: which pairs Bullet collides,
// which pairs meet in trigger volumes, and what rays, sweeps and overlap tests see.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Layers.h"

namespace engine::physics {

// How an object moves. Pairs of two Static objects never collide and never meet in triggers.
enum class Motion : uint8_t { Static, Kinematic, Dynamic, Character };

// One collider of an object: the compound child with the same index, or the whole shape.
struct Part {
    uint32_t collider = 0; // the owner's collider id
    int layer = 0;
};

struct ObjectTag {
    Motion motion = Motion::Static;
    bool trigger = false;
    int layer = 0;               // the layer pair filters use for the whole object
    std::vector<Part> parts;     // empty for a body with no solid collider
    const void* group = nullptr; // objects of one group never meet (one body, one scene object)
    void* owner = nullptr;       // the component layer's record
    uint64_t movedAt = 0;        // the simulation's last step when it was last moved by code

    const Part& part(int child) const {
        static const Part none{};
        if (parts.empty()) {
            return none;
        }
        return child >= 0 && static_cast<size_t>(child) < parts.size() ? parts[child]
                                                                       : parts.front();
    }
};

inline ObjectTag* tagOf(const btCollisionObject* o) {
    return o ? static_cast<ObjectTag*>(o->getUserPointer()) : nullptr;
}

// The caller's last word on a query candidate: true leaves a collider (an object's child) out
// (destroyed, ignored pair, ...). Asked for every candidate, so a plain function and a context
// rather than a std::function; the context must outlive the query.
struct SkipTest {
    bool (*test)(const void* context, const ObjectTag&, int child) = nullptr;
    const void* context = nullptr;
    explicit operator bool() const { return test != nullptr; }
    bool operator()(const ObjectTag& tag, int child) const { return test(context, tag, child); }
    // Asks `f` (a lambda that lives at least as long as the filter).
    template <class F> static SkipTest of(const F& f) {
        return {[](const void* c, const ObjectTag& tag, int child) {
                    return (*static_cast<const F*>(c))(tag, child);
                },
                &f};
    }
};

// What a query sees: layers, trigger volumes, and a last word from the caller.
struct QueryFilter {
    uint32_t mask = kDefaultRaycastLayers;
    QueryTriggers triggers = QueryTriggers::Ignore;
    const btCollisionObject* exclude = nullptr;
    SkipTest skip;
};

struct RayHit {
    const btCollisionObject* object = nullptr;
    const ObjectTag* tag = nullptr;
    int child = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
    float distance = 0;
};

struct SweepHit {
    const btCollisionObject* object = nullptr;
    const ObjectTag* tag = nullptr;
    int child = 0;
    float fraction = 1;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};

struct Contact {
    const btCollisionObject* other = nullptr;
    const ObjectTag* tag = nullptr;
    int child = 0;
    btVector3 normal{0, 1, 0}; // from the other object towards the queried one
    float distance = 0;        // negative when they overlap
};

// A trigger volume and a collider that overlap after a step.
struct Overlap {
    const btCollisionObject* trigger = nullptr;
    const btCollisionObject* other = nullptr;
    int otherChild = 0;
};

class Simulation {
public:
    explicit Simulation(const btVector3& gravity = {0, -9.81f, 0});
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    btDiscreteDynamicsWorld& world();
    const btDiscreteDynamicsWorld& world() const;

    CollisionMatrix& matrix() { return matrix_; }
    const CollisionMatrix& matrix() const { return matrix_; }
    void setIgnored(uint32_t colliderA, uint32_t colliderB, bool ignore);
    bool ignored(uint32_t colliderA, uint32_t colliderB) const;
    // Forgets every ignored pair of a collider that is gone.
    void forgetIgnored(uint32_t collider);

    // Whether two objects collide (or meet, when one is a trigger) under layers, ignored pairs and
    // the static-static rule.
    bool pairAllowed(const ObjectTag& a, const ObjectTag& b) const;
    bool partsAllowed(const ObjectTag& a, const Part& pa, const ObjectTag& b, const Part& pb) const;

    // Adds an object whose user pointer is `tag`; sets Bullet's flags from the tag. Rigid bodies
    // go in as rigid bodies. The tag must outlive the object's stay.
    void add(btCollisionObject& object, ObjectTag& tag);
    void remove(btCollisionObject& object);
    // After a pose change made outside the simulation.
    void moved(btCollisionObject& object);

    void step(double dt);

    // Trigger overlaps of the last step, one entry per (trigger, other object, other child); `out`
    // is refilled (keep it to reuse its storage).
    void overlaps(std::vector<Overlap>& out) const;

    std::optional<RayHit> raycast(const btVector3& from, const btVector3& to,
                                  const QueryFilter& filter) const;
    // Every hit along the ray, nearest first (one per collider).
    std::vector<RayHit> raycastAll(const btVector3& from, const btVector3& to,
                                   const QueryFilter& filter) const;
    // Nearest hit of a convex shape moved from `from` to `to` (same rotation). Hits on surfaces the
    // shape moves away from, and hits in the starting position, are left out.
    std::optional<SweepHit> sweep(const btConvexShape& shape, const btTransform& from,
                                  const btTransform& to, const QueryFilter& filter) const;
    // Every collider within Bullet's contact distance of `object` (which must be in the world).
    void contacts(btCollisionObject& object, const QueryFilter& filter,
                  const std::function<void(const Contact&)>& out) const;

    // Every object in the world, and those a step walks: all but the static ones, which the
    // broadphase alone holds.
    size_t objectCount() const;
    size_t steppedCount() const;

private:
    class Dispatcher;
    class BroadphaseFilter;
    class StepWorld;
    bool queryAccepts(const btCollisionObject& o, int child, const QueryFilter& f) const;
    void walkRay(const btVector3& from, const btVector3& to,
                 btCollisionWorld::RayResultCallback& cb) const;

    CollisionMatrix matrix_;
    std::unordered_set<uint64_t> ignored_;
    uint64_t step_ = 0; // steps begun
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<BroadphaseFilter> broadphaseFilter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<StepWorld> world_;
};

} // namespace engine::physics
