#include "engine/physics/Simulation.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/Shapes.h"

namespace engine::physics {

namespace {

// Overlaps this close count as touching: a box resting on a trigger floor is inside it.
constexpr btScalar kTouchDistance = 1e-3f;

uint64_t pairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

// Whether Bullet needs to look at a pair at all, from how the two move. Only dynamic bodies
// respond to contacts, and trigger volumes need a mover on one side; everything else (static
// against static, kinematic against kinematic, the capsule against solid geometry, which its own
// sweeps handle) is never paired.
bool relevant(const ObjectTag& a, const ObjectTag& b) {
    if (a.parts.empty() || b.parts.empty()) {
        return false; // a body with no solid collider touches nothing
    }
    if (a.group && a.group == b.group) {
        return false;
    }
    if (a.motion == Motion::Static && b.motion == Motion::Static) {
        return false;
    }
    if (a.trigger || b.trigger) {
        return true;
    }
    return a.motion == Motion::Dynamic || b.motion == Motion::Dynamic;
}

// The compound child a contact or hit index names, for objects with a compound shape.
int childOf(const btCollisionObject& o, int index) {
    const btCollisionShape* s = o.getCollisionShape();
    if (s && s->isCompound()) {
        const auto* c = static_cast<const btCompoundShape*>(s);
        return index >= 0 && index < c->getNumChildShapes() ? index : 0;
    }
    return 0;
}

int childOf(const btCollisionObject& o, const btCollisionWorld::LocalShapeInfo* info) {
    return info && info->m_shapePart == -1 ? childOf(o, info->m_triangleIndex) : 0;
}

// The shape and world pose of one child (or the whole shape).
std::pair<const btCollisionShape*, btTransform> childShape(const btCollisionObject& o, int child) {
    const btCollisionShape* s = o.getCollisionShape();
    if (s->isCompound()) {
        const auto* c = static_cast<const btCompoundShape*>(s);
        if (child >= 0 && child < c->getNumChildShapes()) {
            return {c->getChildShape(child), o.getWorldTransform() * c->getChildTransform(child)};
        }
    }
    return {s, o.getWorldTransform()};
}

bool anyLayerIn(const ObjectTag& t, uint32_t mask) {
    for (const Part& p : t.parts) {
        if (mask & layerBit(p.layer)) {
            return true;
        }
    }
    return false;
}

// The step each trigger pair was last worked out in, by the pair's algorithm. Open addressing in
// storage kept from step to step, so a steady frame allocates nothing.
class PairSteps {
public:
    PairSteps() : slots_(1024), spare_(1024) {}

    uint64_t& at(const void* key) {
        if ((used_ + 1) * 2 > slots_.size()) {
            grow();
        }
        Slot& s = find(slots_, key);
        if (!s.key) {
            s.key = key;
            ++used_;
        }
        return s.step;
    }

    // Drops the entries last set before `step`.
    void keepFrom(uint64_t step) {
        std::fill(spare_.begin(), spare_.end(), Slot{});
        used_ = 0;
        for (const Slot& s : slots_) {
            if (s.key && s.step >= step) {
                find(spare_, s.key) = s;
                ++used_;
            }
        }
        slots_.swap(spare_);
    }

private:
    struct Slot {
        const void* key = nullptr;
        uint64_t step = 0;
    };

    static Slot& find(std::vector<Slot>& slots, const void* key) {
        const size_t mask = slots.size() - 1;
        size_t i = (reinterpret_cast<uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull & mask;
        while (slots[i].key && slots[i].key != key) {
            i = (i + 1) & mask;
        }
        return slots[i];
    }

    void grow() {
        std::vector<Slot> bigger(slots_.size() * 2);
        for (const Slot& s : slots_) {
            if (s.key) {
                find(bigger, s.key) = s;
            }
        }
        slots_.swap(bigger);
        spare_.assign(slots_.size(), Slot{});
    }

    std::vector<Slot> slots_, spare_; // sizes are equal powers of two
    size_t used_ = 0;
};

} // namespace

// Collides only pairs the tags allow; clears what a pair that stopped colliding left behind, and
// keeps trigger pairs alive while both sides sleep.
//
// A trigger pair is worked out afresh each step: a persistent manifold keeps its deepest point
// while the two move apart along that point's normal, so a capsule that walked into a volume
// through one side and out through the other would stay inside until the bounds parted. Most
// trigger pairs in a house are still (a room's volume and the closed door in it), and working
// each out again costs more than the rest of the step: where neither side has moved since the
// pair was last worked out, its contacts stand as they are.
class Simulation::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* config, const Simulation& sim)
        : btCollisionDispatcher(config), sim_(sim) {
        setNearCallback(&Dispatcher::nearCallback);
    }

    // Forgets the pairs that have not been worked out for a while (they left the broadphase, and
    // their algorithm's address may come back for a new pair, which is worked out first anyway).
    void beginStep(uint64_t step) {
        step_ = step;
        if (step % 16 == 0) {
            current_.keepFrom(step - 1);
        }
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        const ObjectTag* ta = tagOf(a);
        const ObjectTag* tb = tagOf(b);
        if (ta && tb) {
            if (!sim_.pairAllowed(*ta, *tb)) {
                return false;
            }
            if (ta->trigger || tb->trigger) {
                return true;
            }
        }
        return btCollisionDispatcher::needsCollision(a, b);
    }

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d,
                             const btDispatcherInfo& info) {
        auto& self = static_cast<Dispatcher&>(d);
        const ObjectTag* ta =
            tagOf(static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject));
        const ObjectTag* tb =
            tagOf(static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject));
        const bool trigger = ta && tb && (ta->trigger || tb->trigger);
        if (pair.m_algorithm) {
            if (ta && tb && !self.sim_.pairAllowed(*ta, *tb)) {
                self.clear(pair);
                return;
            }
            if (trigger) {
                uint64_t& current = self.current_.at(pair.m_algorithm);
                if (current + 1 == self.step_ && still(*ta, self.step_) && still(*tb, self.step_)) {
                    current = self.step_;
                    return;
                }
                self.clear(pair);
            }
        }
        defaultNearCallback(pair, d, info);
        if (trigger && pair.m_algorithm) {
            self.current_.at(pair.m_algorithm) = self.step_;
        }
    }

    void clear(btBroadphasePair& pair) {
        manifolds_.resize(0); // keeps its storage
        pair.m_algorithm->getAllContactManifolds(manifolds_);
        for (int i = 0; i < manifolds_.size(); ++i) {
            manifolds_[i]->clearManifold();
        }
    }

    // Not moved since the step before `step`: scenery and kinematic objects move only by code,
    // which reports it; bodies the simulation moves and characters count as moving.
    static bool still(const ObjectTag& t, uint64_t step) {
        return (t.motion == Motion::Static || t.motion == Motion::Kinematic) &&
               t.movedAt + 1 < step;
    }

    const Simulation& sim_;
    uint64_t step_ = 0;
    // The step in which each trigger pair (by its algorithm) was last worked out or found still.
    PairSteps current_;
    btManifoldArray manifolds_;
};

class Simulation::BroadphaseFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectTag* a = tagOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const ObjectTag* b = tagOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return a && b && relevant(*a, *b);
    }
};

// Bullet's step walks every collision object several times (bounds, kinematic state, islands, the
// solver's island build), although a static object takes part in none of it. Static objects live
// in the broadphase only: pairs, contacts and queries reach them through it, and the step's passes
// walk the objects that can move, so a step costs the same whatever the amount of scenery.
class Simulation::StepWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void addCollisionObject(btCollisionObject* o, int group, int mask) override {
        if (!o->isStaticObject()) {
            btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
            return;
        }
        // As Bullet adds one, without the entry in its list.
        btVector3 lo, hi;
        o->getCollisionShape()->getAabb(o->getWorldTransform(), lo, hi);
        o->setBroadphaseHandle(getBroadphase()->createProxy(
            lo, hi, o->getCollisionShape()->getShapeType(), o, group, mask, getDispatcher()));
        // No island and no solver body: what a moving object left here would misfile contacts.
        o->setIslandTag(-1);
        o->setCompanionId(-2);
        o->setWorldArrayIndex(static_cast<int>(statics_.size()));
        statics_.push_back(o);
    }

    void removeCollisionObject(btCollisionObject* o) override {
        if (!removeStatic(*o)) {
            btDiscreteDynamicsWorld::removeCollisionObject(o);
        }
    }

    void removeRigidBody(btRigidBody* body) override {
        if (!removeStatic(*body)) {
            btDiscreteDynamicsWorld::removeRigidBody(body);
        }
    }

    size_t staticCount() const { return statics_.size(); }
    btCollisionObject* staticAt(size_t i) const { return statics_[i]; }

private:
    bool removeStatic(btCollisionObject& o) {
        const int i = o.getWorldArrayIndex();
        if (i < 0 || static_cast<size_t>(i) >= statics_.size() || statics_[i] != &o) {
            return false;
        }
        if (btBroadphaseProxy* proxy = o.getBroadphaseHandle()) {
            getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, getDispatcher());
            getBroadphase()->destroyProxy(proxy, getDispatcher());
            o.setBroadphaseHandle(nullptr);
        }
        statics_[i] = statics_.back();
        statics_[i]->setWorldArrayIndex(i);
        statics_.pop_back();
        o.setWorldArrayIndex(-1);
        return true;
    }

    std::vector<btCollisionObject*> statics_;
};

Simulation::Simulation(const btVector3& gravity)
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(config_.get(), *this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      broadphaseFilter_(std::make_unique<BroadphaseFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<StepWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                         config_.get())) {
    world_->setGravity(gravity);
    world_->getPairCache()->setOverlapFilterCallback(broadphaseFilter_.get());
    // Only moving objects need new bounds each step; code-moved ones report through moved().
    world_->setForceUpdateAllAabbs(false);
}

Simulation::~Simulation() {
    // Whatever the owners left in: Bullet must not keep pointers into freed objects.
    for (int i = world_->getNumConstraints() - 1; i >= 0; --i) {
        world_->removeConstraint(world_->getConstraint(i));
    }
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
    }
    while (world_->staticCount() > 0) {
        world_->removeCollisionObject(world_->staticAt(world_->staticCount() - 1));
    }
}

btDiscreteDynamicsWorld& Simulation::world() {
    return *world_;
}

const btDiscreteDynamicsWorld& Simulation::world() const {
    return *world_;
}

size_t Simulation::objectCount() const {
    return steppedCount() + world_->staticCount();
}

size_t Simulation::steppedCount() const {
    return static_cast<size_t>(world_->getNumCollisionObjects());
}

void Simulation::setIgnored(uint32_t a, uint32_t b, bool ignore) {
    if (ignore) {
        ignored_.insert(pairKey(a, b));
    } else {
        ignored_.erase(pairKey(a, b));
    }
}

bool Simulation::ignored(uint32_t a, uint32_t b) const {
    return !ignored_.empty() && ignored_.count(pairKey(a, b)) != 0;
}

void Simulation::forgetIgnored(uint32_t collider) {
    std::erase_if(ignored_, [collider](uint64_t k) {
        return static_cast<uint32_t>(k >> 32) == collider || static_cast<uint32_t>(k) == collider;
    });
}

bool Simulation::pairAllowed(const ObjectTag& a, const ObjectTag& b) const {
    if (!relevant(a, b) || !matrix_.collides(a.layer, b.layer)) {
        return false;
    }
    if (!ignored_.empty()) {
        for (const Part& pa : a.parts) {
            for (const Part& pb : b.parts) {
                if (ignored(pa.collider, pb.collider)) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool Simulation::partsAllowed(const ObjectTag& a, const Part& pa, const ObjectTag& b,
                              const Part& pb) const {
    return relevant(a, b) && matrix_.collides(pa.layer, pb.layer) &&
           !ignored(pa.collider, pb.collider);
}

void Simulation::add(btCollisionObject& object, ObjectTag& tag) {
    object.setUserPointer(&tag);
    int flags =
        object.getCollisionFlags() &
        ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
          btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_CHARACTER_OBJECT);
    switch (tag.motion) {
    case Motion::Static:
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        break;
    case Motion::Character:
        flags |= btCollisionObject::CF_CHARACTER_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT;
        break;
    case Motion::Kinematic:
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        break;
    case Motion::Dynamic:
        break;
    }
    if (tag.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setCollisionFlags(flags);
    // Static objects sleep: Bullet then leaves their bounds alone until moved() says otherwise.
    if (tag.motion == Motion::Static) {
        object.forceActivationState(ISLAND_SLEEPING);
    } else if (tag.motion == Motion::Dynamic) {
        object.forceActivationState(ACTIVE_TAG);
        object.activate(true);
    } else {
        object.forceActivationState(DISABLE_DEACTIVATION);
    }
    const int group = btBroadphaseProxy::DefaultFilter;
    const int mask = btBroadphaseProxy::AllFilter;
    if (auto* body = btRigidBody::upcast(&object)) {
        world_->addRigidBody(body, group, mask);
    } else {
        world_->addCollisionObject(&object, group, mask);
    }
}

void Simulation::remove(btCollisionObject& object) {
    if (auto* body = btRigidBody::upcast(&object)) {
        world_->removeRigidBody(body);
    } else {
        world_->removeCollisionObject(&object);
    }
}

void Simulation::moved(btCollisionObject& object) {
    if (ObjectTag* tag = tagOf(&object)) {
        tag->movedAt = step_;
    }
    if (object.getBroadphaseHandle()) {
        world_->updateSingleAabb(&object);
    }
}

void Simulation::step(double dt) {
    if (dt > 0) {
        dispatcher_->beginStep(++step_);
        world_->stepSimulation(static_cast<btScalar>(dt), 0, static_cast<btScalar>(dt));
    }
}

void Simulation::overlaps(std::vector<Overlap>& out) const {
    out.clear();
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getInternalManifoldPointer()[i];
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        const ObjectTag* ta = tagOf(a);
        const ObjectTag* tb = tagOf(b);
        if (!ta || !tb || !(ta->trigger || tb->trigger) || !pairAllowed(*ta, *tb)) {
            continue;
        }
        int lastA = -1, lastB = -1;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > kTouchDistance) {
                continue;
            }
            const int childA = childOf(*a, pt.m_index0);
            const int childB = childOf(*b, pt.m_index1);
            if (!partsAllowed(*ta, ta->part(childA), *tb, tb->part(childB))) {
                continue;
            }
            if (ta->trigger && childB != lastB) {
                out.push_back({a, b, childB});
                lastB = childB;
            }
            if (tb->trigger && childA != lastA) {
                out.push_back({b, a, childA});
                lastA = childA;
            }
        }
    }
}

bool Simulation::queryAccepts(const btCollisionObject& o, int child, const QueryFilter& f) const {
    const ObjectTag* t = tagOf(&o);
    if (!t || &o == f.exclude) {
        return false;
    }
    if (t->trigger && f.triggers == QueryTriggers::Ignore) {
        return false;
    }
    if (!(f.mask & layerBit(t->part(child).layer))) {
        return false;
    }
    return !(f.skip && f.skip(*t, child));
}

namespace {

// What every query callback lets through: tagged objects of the masked layers, triggers only when
// asked, never the excluded object.
bool passesQueryFilter(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const ObjectTag* t = tagOf(o);
    if (!t || o == filter.exclude) {
        return false;
    }
    if (t->trigger && filter.triggers == QueryTriggers::Ignore) {
        return false;
    }
    return anyLayerIn(*t, filter.mask);
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const QueryFilter& f, bool all,
                std::function<bool(const btCollisionObject&, int)> accepts)
        : from_(from), to_(to), filter_(f), all_(all), accepts_(std::move(accepts)) {
        // Mesh colliders are one-sided for rays: a ray from inside a closed mesh leaves it.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return passesQueryFilter(proxy, filter_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const btCollisionObject& o = *r.m_collisionObject;
        const int child = childOf(o, r.m_localShapeInfo);
        if (!accepts_(o, child)) {
            return m_closestHitFraction;
        }
        // Bullet reports the collider a ray starts in; we never do.
        const auto [shape, pose] = childShape(o, child);
        if (containsPoint(*shape, pose, from_)) {
            return m_closestHitFraction;
        }
        RayHit hit;
        hit.object = &o;
        hit.tag = tagOf(&o);
        hit.child = child;
        hit.point = from_.lerp(to_, r.m_hitFraction);
        hit.normal = normalInWorld ? r.m_hitNormalLocal
                                   : o.getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (hit.normal.length2() > 0) {
            hit.normal.normalize();
        }
        hit.distance = (to_ - from_).length() * r.m_hitFraction;
        m_collisionObject = &o;
        if (all_) {
            hits.push_back(hit);
            return m_closestHitFraction;
        }
        best = hit;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    btVector3 from_, to_;
    const QueryFilter& filter_;
    bool all_;
    std::function<bool(const btCollisionObject&, int)> accepts_;
    RayHit best;
    std::vector<RayHit> hits;
};

// Walks the broadphase along the ray like btCollisionWorld::rayTest, but answers boxes (most of a
// house) with Bullet's exact ray-box test instead of its general convex cast.
struct RayWalk : btBroadphaseRayCallback {
    RayWalk(const btVector3& from, const btVector3& to, RayCallback& cb)
        : from_(from), to_(to), fromT_(btQuaternion::getIdentity(), from),
          toT_(btQuaternion::getIdentity(), to), cb_(cb) {
        const btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (cb_.m_closestHitFraction == 0) {
            return false;
        }
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!cb_.needsCollision(o->getBroadphaseHandle())) {
            return true;
        }
        const btCollisionShape* shape = o->getCollisionShape();
        const btTransform& pose = o->getWorldTransform();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            btScalar fraction = cb_.m_closestHitFraction;
            btVector3 normal(0, 0, 0);
            if (btRayAabb(pose.invXform(from_), pose.invXform(to_), -h, h, fraction, normal)) {
                // btRayAabb's normal points into the face it enters; ours points out of it.
                btCollisionWorld::LocalRayResult r(o, nullptr, pose.getBasis() * -normal, fraction);
                cb_.addSingleResult(r, true);
            }
        } else {
            btCollisionWorld::rayTestSingle(fromT_, toT_, o, shape, pose, cb_);
        }
        return true;
    }

    btVector3 from_, to_;
    btTransform fromT_, toT_;
    RayCallback& cb_;
};

} // namespace

void Simulation::walkRay(const btVector3& from, const btVector3& to,
                         btCollisionWorld::RayResultCallback& cb) const {
    RayWalk walk(from, to, static_cast<RayCallback&>(cb));
    broadphase_->rayTest(from, to, walk);
}

std::optional<RayHit> Simulation::raycast(const btVector3& from, const btVector3& to,
                                          const QueryFilter& filter) const {
    if ((to - from).length2() <= 0) {
        return std::nullopt;
    }
    RayCallback cb(from, to, filter, false, [&](const btCollisionObject& o, int child) {
        return queryAccepts(o, child, filter);
    });
    walkRay(from, to, cb);
    if (!cb.hasHit()) {
        return std::nullopt;
    }
    return cb.best;
}

std::vector<RayHit> Simulation::raycastAll(const btVector3& from, const btVector3& to,
                                           const QueryFilter& filter) const {
    if ((to - from).length2() <= 0) {
        return {};
    }
    RayCallback cb(from, to, filter, true, [&](const btCollisionObject& o, int child) {
        return queryAccepts(o, child, filter);
    });
    walkRay(from, to, cb);
    // A mesh reports each triangle it is hit on: keep the nearest per collider.
    std::map<std::pair<const btCollisionObject*, int>, RayHit> nearest;
    for (const RayHit& h : cb.hits) {
        auto [it, fresh] = nearest.try_emplace({h.object, h.child}, h);
        if (!fresh && h.distance < it->second.distance) {
            it->second = h;
        }
    }
    std::vector<RayHit> out;
    out.reserve(nearest.size());
    for (auto& [key, h] : nearest) {
        out.push_back(h);
    }
    std::sort(out.begin(), out.end(),
              [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return out;
}

namespace {

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const btVector3& dir, const QueryFilter& f,
                  std::function<bool(const btCollisionObject&, int)> accepts)
        : dir_(dir), filter_(f), accepts_(std::move(accepts)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return passesQueryFilter(proxy, filter_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btCollisionObject& o = *r.m_hitCollisionObject;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : o.getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.length2() > 0) {
            n.normalize();
        }
        // A surface the shape slides along or leaves does not stop it.
        if (n.dot(dir_) >= -1e-4f) {
            return m_closestHitFraction;
        }
        const int child = childOf(o, r.m_localShapeInfo);
        if (!accepts_(o, child)) {
            return m_closestHitFraction;
        }
        hit.object = &o;
        hit.tag = tagOf(&o);
        hit.child = child;
        hit.fraction = r.m_hitFraction;
        hit.point = r.m_hitPointLocal;
        hit.normal = n;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

    btVector3 dir_;
    const QueryFilter& filter_;
    std::function<bool(const btCollisionObject&, int)> accepts_;
    SweepHit hit;
};

struct ContactCallback : btCollisionWorld::ContactResultCallback {
    ContactCallback(const btCollisionObject& self, const QueryFilter& f,
                    std::function<bool(const btCollisionObject&, int)> accepts,
                    const std::function<void(const Contact&)>& out)
        : self_(self), filter_(f), accepts_(std::move(accepts)), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ObjectTag* t = tagOf(o);
        if (!t || o == &self_ || o == filter_.exclude) {
            return false;
        }
        if (t->trigger && filter_.triggers == QueryTriggers::Ignore) {
            return false;
        }
        // A single-collider object can be left out before Bullet computes its contacts.
        if (t->parts.size() == 1 && filter_.skip && filter_.skip(*t, 0)) {
            return false;
        }
        return anyLayerIn(*t, filter_.mask);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        const bool selfFirst = w0->getCollisionObject() == &self_;
        const btCollisionObject& other =
            *(selfFirst ? w1->getCollisionObject() : w0->getCollisionObject());
        const int child = childOf(other, selfFirst ? index1 : index0);
        if (!accepts_(other, child)) {
            return 0;
        }
        Contact c;
        c.other = &other;
        c.tag = tagOf(&other);
        c.child = child;
        c.normal = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        c.distance = cp.getDistance();
        out_(c);
        return 0;
    }

    const btCollisionObject& self_;
    const QueryFilter& filter_;
    std::function<bool(const btCollisionObject&, int)> accepts_;
    const std::function<void(const Contact&)>& out_;
};

} // namespace

std::optional<SweepHit> Simulation::sweep(const btConvexShape& shape, const btTransform& from,
                                          const btTransform& to, const QueryFilter& filter) const {
    const btVector3 d = to.getOrigin() - from.getOrigin();
    if (d.length2() <= 0) {
        return std::nullopt;
    }
    SweepCallback cb(d.normalized(), filter, [&](const btCollisionObject& o, int child) {
        return queryAccepts(o, child, filter);
    });
    world_->convexSweepTest(&shape, from, to, cb);
    if (!cb.hit.object) {
        return std::nullopt;
    }
    return cb.hit;
}

void Simulation::contacts(btCollisionObject& object, const QueryFilter& filter,
                          const std::function<void(const Contact&)>& out) const {
    ContactCallback cb(
        object, filter,
        [&](const btCollisionObject& o, int child) { return queryAccepts(o, child, filter); }, out);
    world_->contactTest(&object, cb);
}

} // namespace engine::physics
