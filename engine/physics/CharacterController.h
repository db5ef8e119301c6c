#pragma once
// The character capsule: an upright capsule moved by displacements with collide-and-slide. It
// climbs ledges up to `stepOffset` and slopes up to `slopeLimit`, keeps `skinWidth` from what it
// touches, is pushed by kinematic bodies that move into it, and counts as a moving collider for
// trigger volumes. Bumps during a move reach onControllerColliderHit of the components on its
// object.
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f; // end to end, caps included; settable at run time like `center`
    float slopeLimit = 45;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;

    // Moves by `displacement` (world space, metres) and returns where it touched.
    CollisionFlags move(const Vec3& displacement);
    // Of the last move.
    bool isGrounded() const { return has(flags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const { return flags_; }
    // Last move's actual displacement over the step it ran in.
    Vec3 velocity() const { return velocity_; }

    physics::ShapeDesc shapeAt(const Vec3& scale) const override;
    Vec3 localCenter() const override { return center; }
    ColliderFields fields() const override;
    bool isCharacter() const override { return true; }

private:
    friend class physics::Impl;
    CollisionFlags flags_ = CollisionFlags::None;
    Vec3 velocity_{0, 0, 0};
};

} // namespace engine
