/*
 * Keeps Bullet in step with the scene's components and carries the results back. Enabled
 * components are queued, and flush turns the queues into bodies, colliders, compound shapes and
 * joints, in that order because the later stages need the earlier ones. A step takes in scene
 * changes, simulates, writes poses back, pushes characters out of moving things and compares
 * trigger pairs with the last step; a separate call delivers the events. Transform versions tell
 * moves made by code from moves made here, and ids stand in for pointers where a collider may
 * vanish in between.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

namespace {

// The limit also keeps an infinite distance out of the arithmetic: infinity times a zero direction
// component would be NaN.
constexpr float kRayLimit = 1e5f; // an "infinite" ray stops here

// The order of the arguments does not matter: (7, 3) and (3, 7) both give 3 in the high half and 7
// in the low half. Sorted keys are therefore ordered by the lower id first.
uint64_t pairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

// Removes every equal entry, keeps the order of the rest and does nothing when there is none. x
// must not refer to an element of v, since elements move while they are compared.
template <class T> void eraseValue(std::vector<T>& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// Pose of a collider's centre; the character capsule stays upright whatever its object's rotation.
btTransform colliderPose(const Collider& c) {
    // The centre is scaled per axis, then rotated, then moved. With centre (0, 1, 0), scale 2, no
    // rotation and position (5, 0, 0) the result is (5, 2, 0).
    const Transform& t = c.transform();
    const Quat q = t.rotation();
    const Vec3 p = t.position() + q * (c.localCenter() * t.lossyScale());
    return c.isCharacter() ? btTransform(btQuaternion::getIdentity(), toBt(p)) : toBt(p, q);
}

// Scale is left out because a Bullet transform here holds only rotation and position; the shapes
// carry the scale.
btTransform framePose(const Transform& t) {
    return toBt(t.position(), t.rotation());
}

bool samePose(const btTransform& a, const btTransform& b) {
    // The squared length puts the position tolerance at 1e-5 units. The absolute value of the dot
    // product is needed because q and -q are the same rotation.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < 1e-6f;
}

// Bullet damps by (1 - d)^dt; the game's drag slows by 1 / (1 + drag dt) per step.
btScalar damping(float drag) {
    // Written as a negation so that a NaN drag also ends here.
    if (!(drag > 0)) {
        return 0;
    }
    const double dt = Time::kFixedDeltaTime;
    // Solves (1 - d)^dt = 1 / (1 + drag dt) for d. With drag 1 and a dt of 0.02, 1.02^-50 is about
    // 0.372, so d is about 0.628.
    return static_cast<btScalar>(std::clamp(1.0 - std::pow(1.0 + drag * dt, -1.0 / dt), 0.0, 1.0));
}

bool finite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    const btQuaternion q = t.getRotation();
    return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) &&
           std::isfinite(q.w()) && std::isfinite(q.x()) && std::isfinite(q.y()) &&
           std::isfinite(q.z());
}

// A scale read back from a turning transform wobbles in its last bits: only a real change of
// scale rebuilds a shape.
bool sameScale(const Vec3& a, const Vec3& b) {
    // The tolerance is relative and per axis: 2e-5 at scale 2. Two zeros still match because the
    // test is <=, and a NaN matches nothing.
    const Vec3 tolerance = 1e-5f * glm::max(glm::abs(a), glm::abs(b));
    const Vec3 d = glm::abs(a - b);
    return d.x <= tolerance.x && d.y <= tolerance.y && d.z <= tolerance.z;
}

bool inScene(const Component& c) {
    // Used for colliders, bodies and joints taken from the queues, since any of them may have been
    // disabled or destroyed after it was queued.
    return c.isActiveAndEnabled() && !c.isDestroyed() && !c.gameObject().isDestroyed();
}

} // namespace

Impl::Impl(World& world) : world_(world) {
    // Room for a busy step's trigger pairs from the start, so that play does not grow them.
    constexpr size_t kPairs = 256;
    overlaps_.reserve(kPairs);
    // touching_ and touchingNext_ swap storage, as do events_ and dispatching_, so both of each
    // pair need the room.
    touching_.reserve(kPairs);
    touchingNext_.reserve(kPairs);
    events_.reserve(kPairs);
    dispatching_.reserve(kPairs);
}

// Constraints leave the world first because they refer to the bodies. Clearing each rec_ keeps
// components that outlive the service from pointing at freed records. The members are then
// destroyed in reverse order of declaration: joints, bodies with their compounds, the collider
// shapes those point at, and the simulation last.
Impl::~Impl() {
    for (auto& j : joints_) {
        if (j->constraint) {
            sim_.world().removeConstraint(j->constraint.get());
        }
        j->joint->rec_ = nullptr;
    }
    for (auto& r : recs_) {
        if (r->object) {
            sim_.remove(*r->object);
        }
        r->collider->rec_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) {
            sim_.remove(*b->body);
        }
        b->rb->rec_ = nullptr;
    }
}

uint32_t Impl::idFor(Collider& c) {
    // Zero means no id yet. The id stays with the collider while it is switched off and on, so
    // pairs set to ignore each other stay that way; ids are not reused.
    if (c.id_ == 0) {
        c.id_ = nextId_++;
    }
    return c.id_;
}

// Events and tags hold ids, so a collider that has gone shows up here as null and not as a
// dangling pointer.
ColliderRec* Impl::rec(uint32_t id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// ---- lifecycle ---------------------------------------------------------------------------------

void Impl::colliderOn(Collider& c) {
    // Only queued: flush creates waiting bodies before it places colliders, so the order in which
    // the components of an object are enabled does not matter.
    idFor(c);
    pendingColliders_.push_back(&c);
    dirty_ = true;
}

void Impl::colliderOff(Collider& c) {
    // A collider can be queued, placed or both, so both are undone. Otherwise flush could reach a
    // collider that has been destroyed.
    eraseValue(pendingColliders_, &c);
    if (c.rec_) {
        removeRec(*c.rec_);
    }
}

void Impl::colliderGone(Collider& c) {
    colliderOff(c);
    // Ignored pairs outlast a disable and are dropped only here, when the collider itself goes.
    if (c.id_) {
        sim_.forgetIgnored(c.id_);
    }
}

void Impl::bodyOn(Rigidbody& rb) {
    pendingBodies_.push_back(&rb);
    dirty_ = true;
}

void Impl::bodyOff(Rigidbody& rb) {
    // The body may be switched off before a flush ever created it; then leaving the queue is all
    // there is to do.
    eraseValue(pendingBodies_, &rb);
    BodyRec* b = rb.rec_;
    if (!b) {
        return;
    }
    // The velocities are kept on the component so that createBody can give them back when the body
    // is enabled again.
    rb.velocity_ = toGlm(b->body->getLinearVelocity());
    rb.angularVelocity_ = toGlm(b->body->getAngularVelocity());
    // Constraints refer to the Bullet body, so they must go before it is freed. Joints still in
    // the scene are queued again and get parked until the body returns.
    breakJoints(*b);
    if (b->inWorld) {
        sim_.remove(*b->body);
        b->inWorld = false;
    }
    // Its colliders become static geometry or join another body at the next flush.
    auto homeless = b->solids;
    // The list is a copy because detach erases from solids and riders while the loop runs.
    homeless.insert(homeless.end(), b->riders.begin(), b->riders.end());
    for (ColliderRec* r : homeless) {
        // No rebuild is needed, since the whole body with its compound is freed below.
        detach(*r, false);
        pendingColliders_.push_back(r->collider);
    }
    // Cleared before the next flush so that ownerOf passes over this body and finds the one above
    // it, or none.
    rb.rec_ = nullptr;
    std::erase_if(bodies_, [b](const auto& p) { return p.get() == b; });
    dirty_ = true;
}

void Impl::jointOn(Joint& j) {
    waitingJoints_.push_back(&j);
    dirty_ = true;
}

void Impl::jointOff(Joint& j) {
    // A joint can be waiting, parked or made; all three are undone.
    eraseValue(waitingJoints_, &j);
    eraseValue(parkedJoints_, &j);
    removeJoint(j);
}

// ---- structure ---------------------------------------------------------------------------------

BodyRec* Impl::ownerOf(const Collider& c) const {
    if (c.isCharacter()) {
        return nullptr;
    }
    // The nearest simulated body wins, starting with the collider's own object. A Rigidbody
    // without a record is passed over, so a collider under a disabled body joins the next body up
    // or becomes static.
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        if (Rigidbody* rb = o->getComponent<Rigidbody>(); rb && rb->rec_) {
            return rb->rec_;
        }
    }
    return nullptr;
}

void Impl::flush() {
    // Queries and moves call flush each time, so the usual case has to be cheap.
    if (!dirty_) {
        return;
    }
    dirty_ = false;
    for (Rigidbody* rb : std::exchange(pendingBodies_, {})) {
        // The test for a record makes a body that was queued twice harmless.
        if (!rb->rec_ && inScene(*rb)) {
            createBody(*rb);
            // Joints that waited for a body may be made now.
            waitingJoints_.insert(waitingJoints_.end(), parkedJoints_.begin(), parkedJoints_.end());
            parkedJoints_.clear();
        }
    }
    // Placing may queue more (a body's colliders move to it): loop until settled.
    while (!pendingColliders_.empty()) {
        for (Collider* c : std::exchange(pendingColliders_, {})) {
            place(*c);
        }
    }
    // Runs after the placing so that a body that gained five colliders is normally built once, not
    // five times.
    for (auto& b : bodies_) {
        if (b->shapeDirty) {
            rebuild(*b);
        }
    }
    if (!waitingJoints_.empty()) {
        // Joints come last because their pivots are measured from the final centres of mass. A
        // joint that lacks a body goes to the parked list, not back to this queue.
        for (Joint* j : std::exchange(waitingJoints_, {})) {
            createJoint(*j);
        }
    }
    // Placing and rebuilding set the flag again for work that the later stages of this same call
    // have finished.
    dirty_ = false;
}

void Impl::place(Collider& c) {
    if (!inScene(c)) {
        return;
    }
    BodyRec* owner = ownerOf(c);
    // A collider is solid only when a body owns it and it is not a trigger; the rest get a Bullet
    // object of their own.
    const bool solid = owner && !c.isTrigger;
    ColliderRec* r = c.rec_;
    steppingStale_ = true;
    if (r) {
        // Already in the right role, so a collider queued twice, or queued by a body that does not
        // own it, costs nothing.
        if (r->body == owner && r->solid() == solid) {
            return;
        }
        detach(*r, true);
    } else {
        // A new record is entered in three places: recs_, byId_ and the collider's rec_. removeRec
        // takes it out of all three.
        auto fresh = std::make_unique<ColliderRec>();
        r = fresh.get();
        r->collider = &c;
        r->id = idFor(c);
        recs_.push_back(std::move(fresh));
        byId_[r->id] = r;
        c.rec_ = r;
    }
    const Transform& t = c.transform();
    r->fields = c.fields();
    r->scale = t.lossyScale();
    if (!finite(colliderPose(c))) {
        r->scale = Vec3(1, 1, 1); // a NaN pose has a NaN scale too; placed at the origin below
    }
    r->layer = c.gameObject().layer();
    r->version = t.version();
    ShapeDesc desc = c.shapeAt(r->scale);
    if (desc.kind == ShapeDesc::Kind::TriangleMesh && owner) {
        desc.kind = ShapeDesc::Kind::ConvexMesh; // bodies are made of hulls
    }
    if ((desc.kind == ShapeDesc::Kind::TriangleMesh || desc.kind == ShapeDesc::Kind::ConvexMesh) &&
        !desc.mesh) {
        world_.log().warning("MeshCollider on \"" + c.gameObject().path() +
                             "\": no primitive mesh named \"" + r->fields.mesh +
                             "\"; using a box of its size");
    }
    // This frees the previous shape of a placed record. By now detach has dropped the object that
    // used it, and the old compound has been rebuilt or freed with its body.
    r->shape = std::make_unique<Shape>(desc);
    r->body = owner;
    // A solid gets no object; its missing object is what solid() tests. Marking the body dirty
    // makes flush add the shape as a child.
    if (solid) {
        owner->solids.push_back(r);
        owner->shapeDirty = true;
        dirty_ = true;
        return;
    }
    r->object = std::make_unique<btCollisionObject>();
    r->object->setCollisionShape(&r->shape->bullet());
    btTransform pose = colliderPose(c);
    if (!finite(pose)) {
        badPose(c.gameObject());
        pose = btTransform::getIdentity();
    }
    r->object->setWorldTransform(pose);
    r->tag = ObjectTag{};
    // A trigger on a body counts as kinematic because writeBack carries it along with that body.
    r->tag.motion =
        c.isCharacter() ? Motion::Character : (owner ? Motion::Kinematic : Motion::Static);
    r->tag.trigger = c.isTrigger && !c.isCharacter();
    r->tag.layer = r->layer;
    // The object is a single shape, so its tag has one part, at index 0. A body's tag has one part
    // per compound child.
    r->tag.parts = {{r->id, r->layer}};
    // A trigger on a body never meets that body; colliders of one object never meet each other.
    r->tag.group = owner ? static_cast<const void*>(owner) : &c.gameObject();
    r->tag.owner = r;
    if (owner) {
        owner->riders.push_back(r);
    }
    // Added last, once the shape, pose and tag are in place.
    sim_.add(*r->object, r->tag);
}

void Impl::detach(ColliderRec& r, bool rebuildBody) {
    steppingStale_ = true;
    if (r.object) {
        // The object has to leave the simulation before it is freed.
        sim_.remove(*r.object);
        r.object.reset();
        if (r.body) {
            eraseValue(r.body->riders, &r);
        }
    } else if (r.body) {
        BodyRec& b = *r.body;
        // The collider is taken off the list first, so that the rebuild below leaves it out.
        eraseValue(b.solids, &r);
        // The compound points at this collider's shape: rebuild it before the shape goes.
        if (rebuildBody) {
            rebuild(b);
        }
    }
    // A detached record has neither object nor body. place does not mistake this for a settled
    // state: without an owner it wants solid to be false, while solid() is now true.
    r.body = nullptr;
    r.child = -1;
}

void Impl::removeRec(ColliderRec& r) {
    steppingStale_ = true;
    Collider& c = *r.collider;
    // The pairs are forgotten, not ended: a collider that is switched off or destroyed causes no
    // onTriggerExit.
    dropPairs(r.id);
    detach(r, true);
    byId_.erase(r.id);
    c.rec_ = nullptr;
    // This frees r, so nothing may use it afterwards.
    std::erase_if(recs_, [&r](const auto& p) { return p.get() == &r; });
}

void Impl::createBody(Rigidbody& rb) {
    auto fresh = std::make_unique<BodyRec>();
    BodyRec& b = *fresh;
    b.rb = &rb;
    b.compound = std::make_unique<btCompoundShape>();
    // The mass of 1 and the empty shape only satisfy the constructor; rebuild sets the real ones
    // in the same flush.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &b.empty);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setSleepingThresholds(0.1f, 0.1f);
    b.tag.owner = &b;
    b.tag.group = &b;
    // Set before any collider is placed, because ownerOf recognises a simulated body by this
    // pointer.
    rb.rec_ = &b;
    bodies_.push_back(std::move(fresh));
    b.body->setLinearVelocity(toBt(rb.velocity_));
    b.body->setAngularVelocity(toBt(rb.angularVelocity_));
    // Colliders below it that are not part of a nearer body now belong to it.
    for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>()) {
        // Only colliders that already have a record need to move here. One enabled but not yet
        // placed is in the queue already.
        if (c->rec_) {
            pendingColliders_.push_back(c);
        }
    }
    b.shapeDirty = true;
}

void Impl::rebuild(BodyRec& b) {
    // The body is out of the world while its shape, pose and mass change, and is added again at
    // the end.
    if (b.inWorld) {
        sim_.remove(*b.body);
        b.inWorld = false;
    }
    // Constraints store pivots relative to the centre of mass, which may shift below. Joints still
    // in the scene are queued and made again by flush.
    breakJoints(b);
    const Transform& t = b.rb->transform();
    btTransform frame = framePose(t);
    if (!finite(frame)) {
        badPose(b.rb->gameObject());
        frame = btTransform::getIdentity();
    }
    const btTransform toFrame = frame.inverse();
    // Centre of mass: the colliders' centres weighted by their volumes.
    btVector3 com(0, 0, 0);
    btScalar total = 0;
    for (ColliderRec* r : b.solids) {
        r->local = toFrame * colliderPose(*r->collider);
        const btScalar v = r->shape->volume();
        // Volumes 1 and 3 at x = 0 and x = 4 give a centre of mass at (0 + 12) / 4 = 3.
        com += r->local.getOrigin() * v;
        total += v;
    }
    // With no solids, or with no volume, the centre of mass stays at the transform's origin.
    if (total > 0) {
        com /= total;
    }
    b.com = btTransform(btQuaternion::getIdentity(), com);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    b.tag.parts.clear();
    for (size_t i = 0; i < b.solids.size(); ++i) {
        ColliderRec& r = *b.solids[i];
        btTransform child = r.local;
        // Bullet takes a body's origin as its centre of mass, so the children are shifted to lie
        // around it.
        child.setOrigin(child.getOrigin() - com);
        compound->addChildShape(child, &r.shape->bullet());
        r.child = static_cast<int>(i);
        // Parts are pushed in the same order as the compound's children: the child index in a
        // contact picks the right collider only while the two match.
        b.tag.parts.push_back({r.id, r.layer});
    }
    b.body->setCollisionShape(b.solids.empty() ? static_cast<btCollisionShape*>(&b.empty)
                                               : compound.get());
    // The body already points at the new compound, so the old one can be freed here.
    b.compound = std::move(compound);
    // The centre-of-mass offset is added here and in syncScene, and writeBack takes it off again.
    const btTransform pose = frame * b.com;
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // Recording the version keeps syncScene from treating the pose just applied as a new move.
    b.version = t.version();
    b.tag.layer = b.rb->gameObject().layer();
    applyMass(b);
    if (!b.solids.empty()) {
        // Fast small bodies (an arrow, a thrown key) must not pass through thin walls.
        btVector3 lo, hi;
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 d = hi - lo;
        const btScalar smallest = std::min({d.x(), d.y(), d.z()});
        // With a smallest side of 0.1, the swept test starts once a step moves the body more than
        // 0.05, and it uses a sphere of radius 0.02.
        b.body->setCcdMotionThreshold(smallest * 0.5f);
        b.body->setCcdSweptSphereRadius(smallest * 0.2f);
    }
    sim_.add(*b.body, b.tag);
    b.inWorld = true;
    b.shapeDirty = false;
}

void Impl::applyMass(BodyRec& b) {
    const Rigidbody& rb = *b.rb;
    // These copies are what applyBodyFields compares against to find later changes.
    b.mass = rb.mass;
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    b.useGravity = rb.useGravity;
    b.kinematic = rb.isKinematic;
    b.tag.motion = b.kinematic ? Motion::Kinematic : Motion::Dynamic;
    btRigidBody& body = *b.body;
    if (b.kinematic) {
        // Bullet reads mass 0 as a body that forces cannot move.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        // A mass of zero or less is raised to 1e-4, since zero would make a dynamic body immovable
        // in Bullet.
        const btScalar m = std::max(rb.mass, 1e-4f);
        // A body without solids still needs some inertia to turn; the empty shape offers none.
        btVector3 inertia(m * 0.1f, m * 0.1f, m * 0.1f);
        if (!b.solids.empty()) {
            b.compound->calculateLocalInertia(m, inertia);
        }
        body.setMassProps(m, inertia);
    }
    // The world-space tensor depends on the rotation as well as the inertia, so it is refreshed
    // after both are set.
    body.updateInertiaTensor();
    body.setDamping(damping(rb.drag), damping(rb.angularDrag));
    if (rb.useGravity) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(sim_.world().getGravity());
    } else {
        // Zero gravity alone would not last: Bullet gives a dynamic body the world's gravity when
        // it is added, unless this flag is set.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
}

void Impl::applyBodyFields(BodyRec& b) {
    const Rigidbody& rb = *b.rb;
    if (rb.isKinematic != b.kinematic) {
        // Bullet needs a body out of the world to change how it moves.
        const bool released = !rb.isKinematic;
        if (b.inWorld) {
            sim_.remove(*b.body);
        }
        applyMass(b);
        // A released body starts from rest.
        if (released) {
            b.body->setLinearVelocity(btVector3(0, 0, 0));
            b.body->setAngularVelocity(btVector3(0, 0, 0));
        }
        sim_.add(*b.body, b.tag);
        b.inWorld = true;
        return;
    }
    if (rb.mass != b.mass || rb.drag != b.drag || rb.angularDrag != b.angularDrag ||
        rb.useGravity != b.useGravity) {
        applyMass(b);
        // A sleeping body would not notice the change, for example gravity switched on while it
        // hangs in the air.
        b.body->activate(true);
    }
}

void Impl::breakJoints(BodyRec& b) {
    // A copy is walked because removeJoint erases from b.joints.
    for (JointRec* j : std::vector<JointRec*>(b.joints)) {
        Joint& joint = *j->joint;
        removeJoint(joint);
        if (inScene(joint)) {
            waitingJoints_.push_back(&joint);
            dirty_ = true;
        }
    }
}

void Impl::removeJoint(Joint& j) {
    JointRec* r = j.rec_;
    if (!r) {
        return;
    }
    // The world and both bodies hold plain pointers, so they let go before joints_ frees the
    // constraint below.
    sim_.world().removeConstraint(r->constraint.get());
    eraseValue(r->a->joints, r);
    if (r->b) {
        eraseValue(r->b->joints, r);
    }
    j.rec_ = nullptr;
    std::erase_if(joints_, [r](const auto& p) { return p.get() == r; });
}

void Impl::createJoint(Joint& j) {
    // A joint may be queued more than once, or disabled while it waits; a second constraint must
    // not be made.
    if (j.rec_ || !inScene(j)) {
        return;
    }
    Rigidbody* rbA = j.getComponent<Rigidbody>();
    BodyRec* a = rbA ? rbA->rec_ : nullptr;
    if (!a) {
        if (!rbA) {
            world_.log().warning(j.typeName() + " on \"" + j.gameObject().path() +
                                 "\" has no Rigidbody on its object; it joins nothing");
        }
        parkedJoints_.push_back(&j); // made once its body is simulated
        return;
    }
    BodyRec* b = nullptr;
    if (Rigidbody* rbB = j.connectedBody.get()) {
        b = rbB->rec_;
        // Dropped, not parked: the joint is not tried again until something queues it.
        if (b == a) {
            world_.log().warning(j.typeName() + " on \"" + j.gameObject().path() +
                                 "\" is connected to its own body; it joins nothing");
            return;
        }
        if (!b) {
            parkedJoints_.push_back(&j);
            return;
        }
    }
    const Transform& t = j.transform();
    // The anchor and axis are taken to world space first, then into each body's centre-of-mass
    // frame, which is the space Bullet measures them in.
    const btVector3 anchor = toBt(t.transformPoint(j.anchor));
    Vec3 axisW = t.transformDirection(j.axis);
    // An axis too short to normalize falls back to world X.
    axisW = glm::length(axisW) > 1e-6f ? glm::normalize(axisW) : Vec3(1, 0, 0);
    const btTransform comA = a->body->getCenterOfMassTransform();
    const btTransform comB = b ? b->body->getCenterOfMassTransform() : btTransform::getIdentity();
    std::unique_ptr<btTypedConstraint> c;
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&j)) {
        const btVector3 axis = toBt(axisW);
        // With the centre of mass at (2, 0, 0), unrotated, and the anchor at (2, 1, 0), the pivot
        // is (0, 1, 0).
        const btVector3 pivotA = comA.inverse() * anchor;
        // The transpose of a rotation is its inverse; a direction takes no translation.
        const btVector3 axisA = comA.getBasis().transpose() * axis;
        std::unique_ptr<btHingeConstraint> h;
        if (b) {
            h = std::make_unique<btHingeConstraint>(*a->body, *b->body, pivotA,
                                                    comB.inverse() * anchor, axisA,
                                                    comB.getBasis().transpose() * axis);
        } else {
            h = std::make_unique<btHingeConstraint>(*a->body, pivotA, axisA);
        }
        // Without setLimit the Bullet hinge turns freely.
        if (hinge->useLimits) {
            h->setLimit(glm::radians(hinge->minLimit), glm::radians(hinge->maxLimit));
        }
        c = std::move(h);
    } else {
        // Every joint that is not a HingeJoint is taken as a CharacterJoint without a check, so a
        // new joint type needs its own branch before this one.
        const auto& cj = static_cast<const CharacterJoint&>(j);
        // Bullet twists about the frame's X axis and swings about Y and Z.
        const Vec3 x = axisW;
        Vec3 y = t.transformDirection(cj.swingAxis);
        // Removes the part of y along x so that the two are at right angles: with x = (1, 0, 0)
        // and y = (1, 1, 0), y becomes (0, 1, 0).
        y -= x * glm::dot(x, y);
        if (glm::length(y) < 1e-4f) {
            // The swing axis was zero or parallel to the twist axis. World up is used unless x is
            // nearly vertical, so what is left after the projection is long enough to normalize.
            y = std::abs(x.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
            y -= x * glm::dot(x, y);
        }
        y = glm::normalize(y);
        const Vec3 z = glm::cross(x, y);
        // Bullet takes the numbers row by row, so x, y and z end up as the columns.
        const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        const btTransform frame(basis, anchor);
        // Held to the world: Bullet's fixed body, with the frame where it is now.
        btRigidBody& other = b ? *b->body : btTypedConstraint::getFixedBody();
        // Both bodies get the same world frame in their own space, which makes the pose at this
        // moment the rest pose, with no twist or swing.
        auto ct = std::make_unique<btConeTwistConstraint>(*a->body, other, comA.inverse() * frame,
                                                          comB.inverse() * frame);
        // Both swing directions share one limit, so the cone is round.
        ct->setLimit(glm::radians(cj.swingLimit), glm::radians(cj.swingLimit),
                     glm::radians(cj.twistLimit));
        c = std::move(ct);
    }
    // The second argument switches off collisions between the joined bodies.
    sim_.world().addConstraint(c.get(), true);
    auto rec = std::make_unique<JointRec>();
    rec->joint = &j;
    rec->constraint = std::move(c);
    rec->a = a;
    rec->b = b;
    // The bodies' lists only borrow the record; joints_ owns it.
    a->joints.push_back(rec.get());
    if (b) {
        b->joints.push_back(rec.get());
    }
    j.rec_ = rec.get();
    joints_.push_back(std::move(rec));
}

void Impl::rebuildShape(ColliderRec& r) {
    Collider& c = *r.collider;
    r.fields = c.fields();
    r.scale = c.transform().lossyScale();
    ShapeDesc desc = c.shapeAt(r.scale);
    // The same rule as in place: a collider that belongs to a body never uses a triangle mesh.
    if (desc.kind == ShapeDesc::Kind::TriangleMesh && r.body) {
        desc.kind = ShapeDesc::Kind::ConvexMesh;
    }
    auto shape = std::make_unique<Shape>(desc);
    if (r.object) {
        // The object is switched to the new shape before the assignment below frees the old one.
        r.object->setCollisionShape(&shape->bullet());
        r.shape = std::move(shape);
        placeObject(r);
    } else if (r.body) {
        // The compound points at the old shape until it is rebuilt.
        std::unique_ptr<Shape> old = std::exchange(r.shape, std::move(shape));
        // This also breaks the body's joints, which the next flush makes again.
        rebuild(*r.body);
    }
}

void Impl::placeObject(ColliderRec& r) {
    // Taken in even when the pose is rejected, so a bad position is reported once per change and
    // not on every step.
    r.version = r.collider->transform().version();
    const btTransform pose = colliderPose(*r.collider);
    if (!finite(pose)) {
        badPose(r.collider->gameObject());
        return;
    }
    r.object->setWorldTransform(pose);
    sim_.moved(*r.object);
}

void Impl::badPose(const GameObject& o) {
    // Bullet must never see a NaN: it would spread through every contact. Keep the last pose.
    world_.log().warning("physics: \"" + o.path() +
                         "\" was moved to a position that is not a number; it stays where it was");
}

// ---- the step ----------------------------------------------------------------------------------

bool Impl::skipCollider(const ObjectTag& tag, int child) const {
    const ColliderRec* r = recOf(tag, child);
    // A destroyed collider can keep its record for a while; queries and moves must already pass
    // through it.
    return !r || r->collider->isDestroyed() || r->collider->gameObject().isDestroyed();
}

void Impl::syncCollider(ColliderRec& r, std::vector<ColliderRec*>& gone) {
    Collider& c = *r.collider;
    if (c.isDestroyed() || c.gameObject().isDestroyed()) {
        // Only collected here: syncScene is still looping over the records and removes them
        // afterwards.
        gone.push_back(&r);
        return;
    }
    const uint32_t v = c.transform().version();
    const bool moved = v != r.version;
    if (moved && !finite(colliderPose(c))) {
        r.version = v;
        badPose(c.gameObject());
        return;
    }
    // Scripts reshape colliders of moving things; the house's static geometry is read once
    // (and again whenever its transform changes).
    if (c.gameObject().isStatic() && !moved && r.object) {
        if (const int layer = c.gameObject().layer(); layer != r.layer) {
            r.layer = layer;
            r.tag.layer = layer;
            r.tag.parts.front().layer = layer;
        }
        return;
    }
    ColliderFields f = c.fields();
    if (f.trigger != r.fields.trigger) {
        // Trigger or solid: a different kind of object.
        r.fields = std::move(f);
        // The record loses its old form now and gets the new one in the flush that ends syncScene.
        // Its trigger pairs are kept, so a volume that turns solid still ends them with an exit
        // event.
        pendingColliders_.push_back(&c);
        detach(r, true);
        dirty_ = true;
        return;
    }
    // The scale is compared only after a move, since a changed scale changes the transform's
    // version too.
    if (f != r.fields || (moved && !sameScale(c.transform().lossyScale(), r.scale))) {
        rebuildShape(r);
    }
    if (const int layer = c.gameObject().layer(); layer != r.layer) {
        r.layer = layer;
        if (r.object) {
            r.tag.layer = layer;
            r.tag.parts.front().layer = layer;
        } else if (r.body && r.child >= 0) {
            // A solid has no tag in use; its layer sits in the body's tag at its child index.
            r.body->tag.parts[static_cast<size_t>(r.child)].layer = layer;
        }
    }
    if (!moved) {
        return;
    }
    if (ownerOf(c) != r.body) {
        // Moved under (or out from under) a rigid body: it becomes part of another thing.
        r.version = v;
        pendingColliders_.push_back(&c);
        dirty_ = true;
        return;
    }
    if (r.object) {
        placeObject(r);
    } else if (r.body) {
        r.version = v;
        const btTransform local = framePose(r.body->rb->transform()).inverse() * colliderPose(c);
        // When the whole body moves, the collider's pose relative to it stays the same and nothing
        // is rebuilt. Only a collider that shifted within its body makes the compound out of date.
        if (!samePose(local, r.local)) {
            r.body->shapeDirty = true;
            dirty_ = true;
        }
    }
}

void Impl::syncScene() {
    // Queued components get their records first, so that the pass below covers them.
    flush();
    // The house's thousands of static colliders cost nothing while none of them changes.
    const uint64_t changes = world_.staticChanges();
    const bool everyRec = steppingStale_ || changes != staticsSeen_;
    staticsSeen_ = changes;
    std::vector<ColliderRec*> gone;
    if (everyRec) {
        for (size_t i = 0; i < recs_.size(); ++i) {
            syncCollider(*recs_[i], gone);
        }
    } else {
        for (size_t i = 0; i < stepping_.size(); ++i) {
            syncCollider(*stepping_[i], gone);
        }
    }
    for (ColliderRec* r : gone) {
        // This marks stepping_ as stale. Until it is filled again it may hold freed pointers, so
        // pushCharacters and the next sync walk recs_ instead.
        removeRec(*r);
    }
    if (everyRec) {
        stepping_.clear();
        for (const auto& r : recs_) {
            const GameObject& o = r->collider->gameObject();
            // A record is left out only if it has its own object, sits on a living static object
            // and is no character.
            if (!r->object || !o.isStatic() || o.isDestroyed() || r->collider->isDestroyed() ||
                r->tag.motion == Motion::Character) {
                stepping_.push_back(r.get());
            }
        }
        // The flush at the end may set this again when it places colliders; the next sync then
        // looks at every record.
        steppingStale_ = false;
    }
    for (auto& bp : bodies_) {
        BodyRec& b = *bp;
        const Rigidbody& rb = *b.rb;
        if (rb.isDestroyed() || rb.gameObject().isDestroyed()) {
            continue; // leaves at the end of the frame; it stops being driven now
        }
        applyBodyFields(b);
        if (const int layer = rb.gameObject().layer(); layer != b.tag.layer) {
            b.tag.layer = layer;
        }
        const Transform& t = rb.transform();
        // An equal version means that the transform has not changed since it was last read or
        // written here.
        if (t.version() == b.version) {
            continue;
        }
        b.version = t.version();
        const btTransform pose = framePose(t) * b.com;
        if (!finite(pose)) {
            badPose(rb.gameObject());
            continue;
        }
        b.body->setWorldTransform(pose);
        // A kinematic body keeps its old interpolation pose, from which Bullet works out the speed
        // of the move.
        if (!b.kinematic) {
            // Placed by code: no speed from the jump.
            b.body->setInterpolationWorldTransform(pose);
            b.body->activate(true);
        }
        sim_.moved(*b.body);
    }
    // Colliders that changed role and bodies marked dirty above must be rebuilt before the
    // simulation runs.
    flush();
}

void Impl::writeBack() {
    // Parents first: a body whose parent object is another body (a ragdoll's limbs) is moved by
    // its parent's write-back and must then put its own pose back on top.
    // Sorted by (depth, index): stable without a sort's scratch buffer.
    writeOrder_.clear();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        uint32_t depth = 0;
        for (const Transform* p = bodies_[i]->rb->transform().parent(); p; p = p->parent()) {
            ++depth;
        }
        // Depth 2 and index 5 give (2 << 32) | 5, so depth decides first and the index breaks
        // ties; the cast below takes the index back out.
        writeOrder_.push_back((uint64_t{depth} << 32) | i);
    }
    std::sort(writeOrder_.begin(), writeOrder_.end());
    for (const uint64_t key : writeOrder_) {
        BodyRec& b = *bodies_[static_cast<uint32_t>(key)];
        Transform& t = b.rb->transform();
        // Kinematic bodies follow their transform, not the other way round. A sleeping body is
        // skipped only if its transform is unchanged: a limb moved by its parent's write-back
        // still has to be put back.
        if (b.kinematic || b.rb->isDestroyed() ||
            (!b.body->isActive() && t.version() == b.version)) {
            continue;
        }
        const btTransform pose = b.body->getWorldTransform() * b.com.inverse();
        t.setPositionAndRotation(toGlm(pose.getOrigin()), toGlm(pose.getRotation()));
        // Read after the write, so that the next sync does not take this move for one made by
        // code. The solids below are marked for the same reason.
        b.version = t.version();
        for (ColliderRec* r : b.solids) {
            r->version = r->collider->transform().version();
        }
        for (ColliderRec* r : b.riders) {
            // Triggers on the body are objects of their own and have to be moved along.
            placeObject(*r);
        }
    }
}

void Impl::pushCharacters() {
    // Characters are never left out of the stepping records.
    const bool all = steppingStale_;
    // A stale stepping_ may lack new records or hold freed ones, so the full list is used then.
    const size_t n = all ? recs_.size() : stepping_.size();
    for (size_t i = 0; i < n; ++i) {
        ColliderRec& r = all ? *recs_[i] : *stepping_[i];
        if (r.tag.motion != Motion::Character || !r.object) {
            continue;
        }
        Collider& c = *r.collider;
        QueryFilter f;
        f.mask = sim_.matrix().mask(r.layer);
        const auto skip = [this, &r](const ObjectTag& tag, int child) {
            // Only kinematic things push here; the character's own move deals with the rest.
            return tag.motion != Motion::Kinematic || skipCollider(tag, child) ||
                   sim_.ignored(r.id, tag.part(child).collider);
        };
        f.skip = SkipTest::of(skip);
        const btVector3 before = r.object->getWorldTransform().getOrigin();
        const btVector3 after = pushOut(sim_, *r.object, before, f);
        // The length is squared, so shifts up to 1e-6 units are dropped and the transform keeps
        // its version.
        if ((after - before).length2() > 1e-12f) {
            Transform& t = c.transform();
            // The offset is applied, not the centre itself, because the capsule's centre can
            // differ from the object's position.
            t.setPosition(t.position() + toGlm(after - before));
            r.version = t.version();
        }
    }
}

void Impl::step(double dt) {
    // The order matters: trigger pairs are compared last, after bodies and characters have reached
    // their final places for this step.
    syncScene();
    sim_.step(dt);
    writeBack();
    pushCharacters();
    collectTriggerEvents();
}

void Impl::collectTriggerEvents() {
    // Every buffer here is kept from step to step: a steady step allocates nothing.
    sim_.overlaps(overlaps_);
    std::vector<uint64_t>& now = touchingNext_;
    now.clear();
    for (const Overlap& o : overlaps_) {
        const ColliderRec* t = recOf(*tagOf(o.trigger), 0);
        const ColliderRec* x = recOf(*tagOf(o.other), o.otherChild);
        // Sides without a record are dropped, and so is a collider paired with itself.
        if (t && x && t != x) {
            now.push_back(pairKey(t->id, x->id));
        }
    }
    std::sort(now.begin(), now.end());
    // A pair can be reported more than once, for instance by two triggers inside each other.
    // Sorting and removing repeats leaves one event per pair and makes the binary searches below
    // valid.
    now.erase(std::unique(now.begin(), now.end()), now.end());
    auto add = [this](TriggerEvent kind, uint64_t key) {
        events_.push_back({kind, static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)});
    };
    // If the last step had pairs A and B and this one has B and C, the events are exit A, stay B
    // and enter C, with exits queued first.
    for (uint64_t k : touching_) {
        if (!std::binary_search(now.begin(), now.end(), k)) {
            add(TriggerEvent::Exit, k);
        }
    }
    for (uint64_t k : now) {
        const bool was = std::binary_search(touching_.begin(), touching_.end(), k);
        add(was ? TriggerEvent::Stay : TriggerEvent::Enter, k);
    }
    // This step's pairs become the ones to compare with next time, and the old storage is used
    // again.
    touching_.swap(now);
}

void Impl::dropPairs(uint32_t id) {
    // The id may sit in either half of the key.
    auto involves = [id](uint64_t k) {
        return static_cast<uint32_t>(k >> 32) == id || static_cast<uint32_t>(k) == id;
    };
    std::erase_if(touching_, involves);
    std::erase_if(events_, [id](const Event& e) { return e.a == id || e.b == id; });
}

void Impl::dispatchEvents() {
    // Handlers may add events (a volume switched on) or drop pairs: they go to events_, while
    // this step's are walked from the other buffer.
    std::vector<Event>& events = dispatching_;
    events.clear();
    events.swap(events_);
    for (const Event& e : events) {
        // One side may have gone (disabled, deactivated) in an earlier handler: the pair is over.
        auto deliver = [&](uint32_t toId, uint32_t otherId) {
            for (size_t i = 0;; ++i) {
                // Both records are looked up again on every turn, because the handler just called
                // may have removed either one.
                ColliderRec* to = rec(toId);
                ColliderRec* other = rec(otherId);
                if (!to || !other) {
                    return;
                }
                // Components on the collider's own object hear the event; a body further up the
                // hierarchy is not told.
                GameObject& o = to->collider->gameObject();
                // The size is read each time since a handler may add components, which is also why
                // the loop uses an index.
                if (i >= o.components().size() || !o.activeInHierarchy() || o.isDestroyed()) {
                    return;
                }
                Component& comp = *o.components()[i];
                if (comp.isDestroyed()) {
                    continue;
                }
                Collider& with = *other->collider;
                switch (e.kind) {
                case TriggerEvent::Enter:
                    world_.guarded(comp, "onTriggerEnter", [&] { comp.onTriggerEnter(with); });
                    break;
                case TriggerEvent::Stay:
                    world_.guarded(comp, "onTriggerStay", [&] { comp.onTriggerStay(with); });
                    break;
                case TriggerEvent::Exit:
                    world_.guarded(comp, "onTriggerExit", [&] { comp.onTriggerExit(with); });
                    break;
                }
            }
        };
        // Both sides are told. If a handler in the first call removes either collider, the second
        // call does nothing.
        deliver(e.a, e.b);
        deliver(e.b, e.a);
    }
}

void Impl::setGravity(const btVector3& g) {
    sim_.world().setGravity(g);
    for (auto& b : bodies_) {
        if (b->useGravity && !b->kinematic) {
            // Bullet's own setGravity passes over sleeping bodies, so each falling body is set and
            // woken here.
            b->body->setGravity(g);
            b->body->activate(true);
        }
    }
}

// ---- the character capsule ---------------------------------------------------------------------

CollisionFlags Impl::move(CharacterController& cc, const Vec3& displacement) {
    // A controller enabled earlier in this frame gets its capsule now and can move at once.
    flush();
    Transform& t = cc.transform();
    const double dt = world_.time().deltaTime();
    ColliderRec* r = cc.rec_;
    if (!r || !r->object) {
        // Not simulated (no physics here, or switched off): the object just moves.
        t.translate(displacement);
        cc.flags_ = CollisionFlags::None;
        // A time step of zero would divide by zero, so the velocity is then zero.
        cc.velocity_ = dt > 0 ? displacement / static_cast<float>(dt) : Vec3(0, 0, 0);
        return cc.flags_;
    }
    // A capsule changed by a script is taken in now and not at the next step, so the move uses its
    // present size.
    if (cc.fields() != r->fields || !sameScale(t.lossyScale(), r->scale)) {
        rebuildShape(*r);
    }
    // The centre comes from the transform, so a change of position made since the last step
    // counts.
    const btVector3 centre = colliderPose(cc).getOrigin();
    MoveSettings settings;
    settings.slopeLimit = cc.slopeLimit;
    settings.stepOffset = cc.stepOffset;
    settings.skinWidth = cc.skinWidth;
    QueryFilter f;
    f.mask = sim_.matrix().mask(cc.gameObject().layer());
    const auto skip = [this, r](const ObjectTag& tag, int child) {
        return skipCollider(tag, child) || sim_.ignored(r->id, tag.part(child).collider);
    };
    f.skip = SkipTest::of(skip);
    const MoveOutcome out =
        moveCapsule(sim_, *r->object, centre, toBt(displacement), settings, cc.isGrounded(), f);
    const Vec3 moved = toGlm(out.centre - centre);
    t.setPosition(t.position() + moved);
    r->version = t.version();
    cc.flags_ = static_cast<CollisionFlags>(out.flags);
    // The velocity comes from the distance covered, not the one asked for: a move of 0.2 stopped
    // by a wall after 0.05, with dt 0.02, gives 2.5 and not 10.
    cc.velocity_ = dt > 0 ? moved / static_cast<float>(dt) : Vec3(0, 0, 0);

    // Bump reports, after the move so that handlers see where it ended. Handlers may move
    // characters again: the ids are taken first, on the stack.
    std::array<std::pair<uint32_t, MoveContact>, MoveOutcome::kMaxContacts> bumps;
    size_t bumpCount = 0;
    for (size_t i = 0; i < out.contactCount; ++i) {
        const MoveContact& m = out.contacts[i];
        if (const ColliderRec* o = recOf(*tagOf(m.object), m.child)) {
            bumps[bumpCount++] = {o->id, m};
        }
    }
    const uint32_t selfId = r->id;
    for (size_t b = 0; b < bumpCount; ++b) {
        const auto& [id, m] = bumps[b];
        ColliderRec* o = rec(id);
        // An earlier handler may have removed the character or the bumped collider.
        if (!o || !rec(selfId)) {
            continue;
        }
        ControllerColliderHit hit;
        hit.controller = &cc;
        hit.collider = o->collider;
        hit.rigidbody = o->body ? o->body->rb : nullptr;
        hit.gameObject = &o->collider->gameObject();
        hit.point = toGlm(m.point);
        hit.normal = toGlm(m.normal);
        hit.moveDirection = toGlm(m.direction);
        hit.moveLength = m.length;
        GameObject& self = cc.gameObject();
        for (size_t i = 0; i < self.components().size(); ++i) {
            Component& comp = *self.components()[i];
            if (!comp.isDestroyed()) {
                world_.guarded(comp, "onControllerColliderHit",
                               [&] { comp.onControllerColliderHit(hit); });
            }
        }
    }
    return cc.flags_;
}

// ---- queries -----------------------------------------------------------------------------------

QueryFilter Impl::queryFilter(uint32_t mask, QueryTriggers triggers) const {
    // The filter carries a pointer to this Impl as its context, so it must not outlive it.
    QueryFilter f;
    f.mask = mask;
    f.triggers = triggers;
    // The filter leaves this function: its test reaches the service through the context.
    f.skip = {[](const void* self, const ObjectTag& tag, int child) {
                  return static_cast<const Impl*>(self)->skipCollider(tag, child);
              },
              this};
    return f;
}

RaycastHit Impl::makeHit(const RayHit& h) const {
    RaycastHit out;
    // Without a record the pointers stay null, while the point, normal and distance are still
    // filled in.
    if (const ColliderRec* r = recOf(*h.tag, h.child)) {
        out.collider = r->collider;
        out.object = &r->collider->gameObject();
        out.rigidbody = r->body ? r->body->rb : nullptr;
        out.tag = out.object->tag();
    }
    out.point = toGlm(h.point);
    out.normal = toGlm(h.normal);
    out.distance = h.distance;
    return out;
}

std::vector<Collider*> Impl::overlapSphere(const Vec3& centre, float radius, uint32_t mask,
                                           QueryTriggers triggers) {
    flush();
    // The negated test also rejects a NaN radius.
    if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(centre.x) ||
        !std::isfinite(centre.y) || !std::isfinite(centre.z)) {
        return {};
    }
    // A radius of zero is allowed and becomes a tiny sphere, in effect a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(centre)));
    std::vector<uint32_t> ids;
    sim_.contacts(probe, queryFilter(mask, triggers), [&](const Contact& c) {
        // A contact with a positive distance is near but not touching, so it does not count.
        if (c.distance <= 0) {
            if (const ColliderRec* r = recOf(*c.tag, c.child)) {
                ids.push_back(r->id);
            }
        }
    });
    // One collider can give several contacts. The result holds each collider once, in the order of
    // their ids.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::vector<Collider*> out;
    for (uint32_t id : ids) {
        out.push_back(rec(id)->collider);
    }
    return out;
}

void Impl::debugShapes(const std::function<void(const DebugShape&)>& out) {
    flush();
    std::vector<DebugShape> shapes;
    for (const auto& r : recs_) {
        DebugShape base;
        base.trigger = r->tag.trigger;
        base.collider = r->collider;
        shapes.clear();
        if (r->object) {
            base.moving = r->tag.motion != Motion::Static;
            r->shape->describe(r->object->getWorldTransform(), base, shapes);
        } else if (r->body && r->child >= 0 && r->body->compound) {
            base.moving = true;
            // A solid's world pose is the body's pose combined with its child pose, both measured
            // from the centre of mass.
            const btTransform pose =
                r->body->body->getWorldTransform() * r->body->compound->getChildTransform(r->child);
            r->shape->describe(pose, base, shapes);
        }
        for (const DebugShape& d : shapes) {
            out(d);
        }
    }
}

} // namespace engine::physics

namespace engine {

using physics::toBt;
using physics::toGlm;

namespace {

bool finiteVec(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world) : impl_(std::make_unique<physics::Impl>(world)) {}

// Defined here because deleting through the unique_ptr needs the complete Impl type.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
    return toGlm(impl_->sim().world().getGravity());
}

void PhysicsWorld::setGravity(const Vec3& g) {
    impl_->setGravity(toBt(g));
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    impl_->sim().matrix().set(a, b, collide);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return impl_->sim().matrix().collides(a, b);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    // idFor gives an id even to a collider that was never enabled, so a pair can be set up ahead
    // of time.
    impl_->sim().setIgnored(impl_->idFor(a), impl_->idFor(b), ignore);
}

bool PhysicsWorld::isCollisionIgnored(const Collider& a, const Collider& b) const {
    // Asking hands out no ids: a collider that still has id 0 cannot be part of an ignored pair.
    return a.physicsId() && b.physicsId() && impl_->sim().ignored(a.physicsId(), b.physicsId());
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) {
    // Takes in newly enabled components but not objects that code has moved; those are seen after
    // a step or syncTransforms.
    impl_->flush();
    const float len = glm::length(direction);
    // A zero or NaN direction, a distance that is not above zero and an origin that is not finite
    // find nothing. An infinite distance is accepted and cut off below.
    if (!(len > 0) || !std::isfinite(len) || !(maxDistance > 0) || !finiteVec(origin)) {
        return std::nullopt;
    }
    const float reach = std::min(maxDistance, physics::kRayLimit);
    const btVector3 from = toBt(origin);
    // The direction's length has no effect: (0, 0, 4) with a distance of 10 ends 10 units along z.
    const btVector3 to = toBt(origin + direction / len * reach);
    auto hit = impl_->sim().raycast(from, to, impl_->queryFilter(layerMask, triggers));
    if (!hit) {
        return std::nullopt;
    }
    return impl_->makeHit(*hit);
}

std::optional<RaycastHit> PhysicsWorld::linecast(const Vec3& from, const Vec3& to,
                                                 uint32_t layerMask, QueryTriggers triggers) {
    // Two equal points give a zero direction, which raycast answers with no hit.
    return raycast(from, to - from, glm::length(to - from), layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 QueryTriggers triggers) {
    impl_->flush();
    const float len = glm::length(direction);
    if (!(len > 0) || !std::isfinite(len) || !(maxDistance > 0) || !finiteVec(origin)) {
        return {};
    }
    const float reach = std::min(maxDistance, physics::kRayLimit);
    const auto hits = impl_->sim().raycastAll(toBt(origin), toBt(origin + direction / len * reach),
                                              impl_->queryFilter(layerMask, triggers));
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const auto& h : hits) {
        out.push_back(impl_->makeHit(h));
    }
    return out;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& centre, float radius,
                                                   uint32_t layerMask, QueryTriggers triggers) {
    return impl_->overlapSphere(centre, radius, layerMask, triggers);
}

void PhysicsWorld::syncTransforms() {
    // Runs the scene sync without a step, so that queries made in the same frame see moved
    // objects.
    impl_->syncScene();
}

void PhysicsWorld::debugShapes(const std::function<void(const DebugShape&)>& out) {
    impl_->debugShapes(out);
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->colliderCount();
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->bodyCount();
}

void PhysicsWorld::physicsStep(double dt) {
    impl_->step(dt);
}

void PhysicsWorld::physicsEvents() {
    // Separate from the step: handlers run only here, and events gathered over several steps wait
    // in order until then.
    impl_->dispatchEvents();
}

} // namespace engine
