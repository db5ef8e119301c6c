#pragma once

namespace engine {

class World;

// Adds the PhysicsWorld service and registers the physics component types (BoxCollider,
// SphereCollider, CapsuleCollider, MeshCollider, Rigidbody, CharacterController, HingeJoint,
// CharacterJoint). Calling it again changes nothing.
void installPhysics(World& world);

} // namespace engine
