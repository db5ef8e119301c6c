/*
 * Connects collider, character, rigid body and joint components to the physics world. Enable,
 * disable and destroy calls are passed on to it, and colliders describe themselves through shapeAt
 * and fields. Body methods go through ensureRec, which brings the record up to date before Bullet
 * is read or changed. Without a physics world the lifecycle calls do nothing, and queries fall
 * back on the transform or on stored values.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using physics::ShapeDesc;
using physics::toBt;
using physics::toGlm;

namespace {

physics::Impl* physicsOf(const Component& c) {
    PhysicsWorld* p = c.world().findService<PhysicsWorld>();
    return p ? &p->impl() : nullptr;
}

float maxAbs(float a, float b) {
    return std::max(std::abs(a), std::abs(b));
}

// A NaN given to Bullet spreads through every contact: such input is refused with a warning.
bool refused(const Component& c, const char* what, const Vec3& v) {
    // One infinite or NaN component refuses the whole vector. True means refused, and the caller
    // has to return without using it.
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) {
        return false;
    }
    c.world().log().warning(c.typeName() + "." + what + " on \"" + c.gameObject().path() +
                            "\": a value that is not a number; ignored");
    return true;
}

} // namespace

// ---- colliders ---------------------------------------------------------------------------------

Rigidbody* Collider::attachedRigidbody() const {
    if (rec_) {
        return rec_->body ? rec_->body->rb : nullptr;
    }
    if (isCharacter()) {
        return nullptr;
    }
    // With no record yet, the hierarchy decides: the nearest enabled body wins, and a disabled one
    // is passed over in favour of a parent's.
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (Rigidbody* rb = o->getComponent<Rigidbody>(); rb && rb->enabled()) {
            return rb;
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    if (auto* p = physicsOf(*this)) {
        p->flush();
    }
    if (!rec_ || !rec_->shape) {
        return {transform().position(), {0, 0, 0}};
    }
    btTransform pose;
    if (rec_->object) {
        pose = rec_->object->getWorldTransform();
    } else if (rec_->body && rec_->child >= 0) {
        // A part of a compound has no collision object of its own here: its pose is the body's
        // times the child's local one.
        pose = rec_->body->body->getWorldTransform() *
               rec_->body->compound->getChildTransform(rec_->child);
    } else {
        return {transform().position(), {0, 0, 0}};
    }
    btVector3 lo, hi;
    rec_->shape->bullet().getAabb(pose, lo, hi);
    return {toGlm((lo + hi) * 0.5f), toGlm((hi - lo) * 0.5f)};
}

void Collider::onEnable() {
    if (auto* p = physicsOf(*this)) {
        p->colliderOn(*this);
    }
}

void Collider::onDisable() {
    if (auto* p = physicsOf(*this)) {
        p->colliderOff(*this);
    }
}

void Collider::onDestroy() {
    if (auto* p = physicsOf(*this)) {
        p->colliderGone(*this);
    }
}

ShapeDesc BoxCollider::shapeAt(const Vec3& scale) const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Box;
    d.halfExtents = glm::abs(size * scale) * 0.5f;
    return d;
}

// A snapshot to compare with a later one: a field that affects the shape but is left out here
// would change unnoticed.
ColliderFields BoxCollider::fields() const {
    return {{center.x, center.y, center.z, size.x, size.y, size.z, 0}, false, isTrigger, {}};
}

ShapeDesc SphereCollider::shapeAt(const Vec3& scale) const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Sphere;
    // A sphere cannot be squashed, so the largest axis scale wins: radius 0.5 at scale (1, -3, 2)
    // becomes 1.5.
    d.radius = std::abs(radius) * std::max(maxAbs(scale.x, scale.y), std::abs(scale.z));
    return d;
}

ColliderFields SphereCollider::fields() const {
    return {{center.x, center.y, center.z, radius, 0, 0, 0}, false, isTrigger, {}};
}

ShapeDesc CapsuleCollider::shapeAt(const Vec3& scale) const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Capsule;
    d.axis = std::clamp(direction, 0, 2);
    const int a = d.axis;
    d.height = std::abs(height) * std::abs(scale[a]);
    // The larger scale across the capsule sets the radius. Along X at scale (2, 1, 3), radius 0.5
    // and height 2 become 1.5 and 4.
    d.radius = std::abs(radius) * maxAbs(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    return d;
}

ColliderFields CapsuleCollider::fields() const {
    return {{center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0},
            false,
            isTrigger,
            {}};
}

ShapeDesc MeshCollider::shapeAt(const Vec3& scale) const {
    ShapeDesc d;
    // The description holds a bare pointer, so the collider's meshData must stay alive while the
    // description is in use.
    d.mesh = meshData ? meshData.get() : physics::primitiveMesh(mesh);
    d.kind = convex ? ShapeDesc::Kind::ConvexMesh : ShapeDesc::Kind::TriangleMesh;
    d.meshScale = size * scale;
    d.halfExtents = glm::abs(size * scale) * 0.5f; // the box used when the mesh is unknown
    return d;
}

ColliderFields MeshCollider::fields() const {
    // The made mesh is compared by address: replacing it is noticed, altering the same one in
    // place is not.
    return {{size.x, size.y, size.z, 0, 0, 0, 0}, convex, isTrigger, mesh, meshData.get()};
}

// ---- the character capsule ---------------------------------------------------------------------

ShapeDesc CharacterController::shapeAt(const Vec3& scale) const {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Capsule;
    d.axis = 1;
    d.radius = std::abs(radius) * maxAbs(scale.x, scale.z);
    // Two radii are the least height, a sphere: radius 0.5 with height 0.6 gives 1.
    d.height = std::max(std::abs(height) * std::abs(scale.y), 2 * d.radius);
    return d;
}

ColliderFields CharacterController::fields() const {
    // The trigger flag is fixed at false, whatever isTrigger says. Slope, step and skin are absent
    // because they do not shape the capsule.
    return {{center.x, center.y, center.z, radius, height, 0, 0}, false, false, {}};
}

CollisionFlags CharacterController::move(const Vec3& displacement) {
    if (refused(*this, "move", displacement)) {
        return flags_ = CollisionFlags::None;
    }
    if (auto* p = physicsOf(*this)) {
        return p->move(*this, displacement);
    }
    // With no physics world nothing blocks the move. 0.1 m in a step of 0.02 s gives 5 m/s; a zero
    // step gives zero velocity.
    transform().translate(displacement);
    const double dt = world().time().deltaTime();
    velocity_ = dt > 0 ? displacement / static_cast<float>(dt) : Vec3(0, 0, 0);
    return flags_ = CollisionFlags::None;
}

// ---- rigid bodies ------------------------------------------------------------------------------

physics::BodyRec* Rigidbody::ensureRec() const {
    if (!rec_) {
        if (auto* p = physicsOf(*this)) {
            p->flush();
        }
    }
    // Body fields are applied before the record is handed out. The result is null if the flush
    // left no record, and callers must allow for that.
    if (rec_) {
        if (auto* p = physicsOf(*this)) {
            p->applyBodyFields(*rec_);
        }
    }
    return rec_;
}

Vec3 Rigidbody::velocity() const {
    const auto* r = ensureRec();
    return r ? toGlm(r->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
    if (refused(*this, "setVelocity", v)) {
        return;
    }
    // Stored even when the body is kinematic or has no record; velocity() returns it as long as
    // there is no record.
    velocity_ = v;
    if (auto* r = ensureRec(); r && !r->kinematic) {
        r->body->setLinearVelocity(toBt(v));
        r->body->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    const auto* r = ensureRec();
    return r ? toGlm(r->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
    if (refused(*this, "setAngularVelocity", w)) {
        return;
    }
    angularVelocity_ = w;
    if (auto* r = ensureRec(); r && !r->kinematic) {
        r->body->setAngularVelocity(toBt(w));
        r->body->activate(true);
    }
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
    if (refused(*this, "addForce", force)) {
        return;
    }
    auto* r = ensureRec();
    if (!r || r->kinematic) {
        return;
    }
    btRigidBody& b = *r->body;
    const btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force:
        b.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides a force by the mass, so the mass is multiplied in first: mass 4 has
        // inverse 0.25, and an acceleration of 3 becomes a force of 12.
        b.applyCentralForce(f / b.getInvMass());
        break;
    case ForceMode::Impulse:
        b.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        b.setLinearVelocity(b.getLinearVelocity() + f);
        break;
    }
    b.activate(true);
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    if (refused(*this, "addForceAtPosition", force) ||
        refused(*this, "addForceAtPosition", position)) {
        return;
    }
    auto* r = ensureRec();
    if (!r || r->kinematic) {
        return;
    }
    btRigidBody& b = *r->body;
    // The arm from the centre of mass, in world axes. A force of 10 along Z applied 2 m out on X
    // gives a torque of -20 about Y.
    const btVector3 rel = toBt(position) - b.getCenterOfMassPosition();
    btVector3 f = toBt(force);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        f /= b.getInvMass();
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        b.applyForce(f, rel);
    } else {
        b.applyImpulse(f, rel);
    }
    b.activate(true);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
    if (refused(*this, "addTorque", torque)) {
        return;
    }
    auto* r = ensureRec();
    if (!r || r->kinematic) {
        return;
    }
    btRigidBody& b = *r->body;
    btVector3 t = toBt(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Inverting the inverse inertia gives the inertia in world axes: with 2 about Y, a wanted
        // angular acceleration of 3 needs a torque of 6.
        t = b.getInvInertiaTensorWorld().inverse() * t;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        b.applyTorque(t);
    } else {
        b.applyTorqueImpulse(t);
    }
    b.activate(true);
}

void Rigidbody::setKinematic(bool kinematic) {
    // The field is set first, because ensureRec then runs applyBodyFields on the record at once.
    isKinematic = kinematic;
    ensureRec();
}

void Rigidbody::sleep() {
    if (auto* r = ensureRec(); r && !r->kinematic) {
        // Velocities are cleared first, or the body would carry on with them when woken.
        r->body->setLinearVelocity(btVector3(0, 0, 0));
        r->body->setAngularVelocity(btVector3(0, 0, 0));
        r->body->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::wakeUp() {
    if (auto* r = ensureRec(); r && !r->kinematic) {
        r->body->activate(true);
    }
}

bool Rigidbody::isSleeping() const {
    const auto* r = ensureRec();
    return r && !r->kinematic && !r->body->isActive();
}

Vec3 Rigidbody::worldCenterOfMass() const {
    const auto* r = ensureRec();
    return r ? toGlm(r->body->getCenterOfMassPosition()) : transform().position();
}

void Rigidbody::onEnable() {
    if (auto* p = physicsOf(*this)) {
        p->bodyOn(*this);
    }
}

void Rigidbody::onDisable() {
    if (auto* p = physicsOf(*this)) {
        p->bodyOff(*this);
    }
}

void Rigidbody::onDestroy() {
    // Destroying a body or a joint is the same as disabling it; colliders differ, with
    // colliderGone as a call of their own.
    onDisable();
}

// ---- joints ------------------------------------------------------------------------------------

void Joint::onEnable() {
    if (auto* p = physicsOf(*this)) {
        p->jointOn(*this);
    }
}

void Joint::onDisable() {
    if (auto* p = physicsOf(*this)) {
        p->jointOff(*this);
    }
}

void Joint::onDestroy() {
    onDisable();
}

} // namespace engine
