/*
 * Adds the physics service to a world and tells the world's type registry which component members
 * can be reached by name. Each registration pairs a string with a C++ member pointer, so the two
 * spellings may differ, as in WakeUp and wakeUp. Members declared on Collider or Joint first pass
 * through a helper that makes them members of the registered class. The check for an existing
 * service guards everything after it.
 */
#include "engine/physics/Install.h"

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// A field declared on a base class, as a member of the registered type.
template <class T, class F, class Base> F T::*inherited(F Base::*member) {
    // &BoxCollider::isTrigger has the type bool Collider::*, because C++ keeps the declaring
    // class, so naming the derived class there is not enough. The cast would not compile if Base
    // were a virtual base.
    return static_cast<F T::*>(member);
}

} // namespace

void installPhysics(World& world) {
    // The service also marks the types as registered, so the two have to be added together.
    if (world.findService<PhysicsWorld>()) {
        return;
    }
    // PhysicsWorld passes this world to its Impl, which keeps a reference: the world must outlive
    // the service.
    world.addService<PhysicsWorld>(world);
    auto& types = world.types();
    types.add<BoxCollider>("BoxCollider")
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size)
        .field("isTrigger", inherited<BoxCollider>(&Collider::isTrigger));
    types.add<SphereCollider>("SphereCollider")
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius)
        .field("isTrigger", inherited<SphereCollider>(&Collider::isTrigger));
    types.add<CapsuleCollider>("CapsuleCollider")
        .field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction)
        .field("isTrigger", inherited<CapsuleCollider>(&Collider::isTrigger));
    types.add<MeshCollider>("MeshCollider")
        .field("mesh", &MeshCollider::mesh)
        .field("size", &MeshCollider::size)
        .field("convex", &MeshCollider::convex)
        .field("isTrigger", inherited<MeshCollider>(&Collider::isTrigger));
    // syncScene finds changed values by comparing these fields with those last applied, so writing
    // the plain member is enough.
    types.add<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .method("WakeUp", &Rigidbody::wakeUp)
        .method("Sleep", &Rigidbody::sleep);
    types.add<CharacterController>("CharacterController")
        .field("center", &CharacterController::center)
        .field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("skinWidth", &CharacterController::skinWidth);
    // createJoint reads these values when it builds the Bullet constraint.
    types.add<HingeJoint>("HingeJoint")
        .field("connectedBody", inherited<HingeJoint>(&Joint::connectedBody))
        .field("anchor", inherited<HingeJoint>(&Joint::anchor))
        .field("axis", inherited<HingeJoint>(&Joint::axis))
        .field("useLimits", &HingeJoint::useLimits)
        .field("minLimit", &HingeJoint::minLimit)
        .field("maxLimit", &HingeJoint::maxLimit);
    types.add<CharacterJoint>("CharacterJoint")
        .field("connectedBody", inherited<CharacterJoint>(&Joint::connectedBody))
        .field("anchor", inherited<CharacterJoint>(&Joint::anchor))
        .field("axis", inherited<CharacterJoint>(&Joint::axis))
        .field("swingAxis", &CharacterJoint::swingAxis)
        .field("twistLimit", &CharacterJoint::twistLimit)
        .field("swingLimit", &CharacterJoint::swingLimit);
}

} // namespace engine
