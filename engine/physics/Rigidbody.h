#pragma once
// A rigid body made of the colliders on its object and its children. Dynamic bodies are moved by
// the simulation and write their pose to the transform after each step; kinematic ones follow
// their transform (moved by code or animation) and push what they meet. `isKinematic` may be
// switched at any time; a body let go wakes up at rest.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace physics {
struct BodyRec;
class Impl;
} // namespace physics

class Rigidbody : public Component {
public:
    float mass = 1;
    float drag = 0;            // linear damping per second
    float angularDrag = 0.05f; // angular damping per second
    bool useGravity = true;
    bool isKinematic = false;

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const; // radians per second
    void setAngularVelocity(const Vec3& w);

    // Force and Acceleration act over the next physics step; Impulse and VelocityChange at once.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& position,
                            ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // Same as writing isKinematic, applied at once.
    void setKinematic(bool kinematic);
    void sleep();
    void wakeUp();
    bool isSleeping() const;
    Vec3 worldCenterOfMass() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class physics::Impl;
    physics::BodyRec* ensureRec() const;
    physics::BodyRec* rec_ = nullptr;
    // Kept while the body is not simulated, given to it when it is.
    Vec3 velocity_{0, 0, 0};
    Vec3 angularVelocity_{0, 0, 0};
};

} // namespace engine
