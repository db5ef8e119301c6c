#pragma once
// Joints between the Rigidbody on their object and `connectedBody` (or the world when it is
// empty). `anchor` and `axis` are in the object's local space. A joint is made when its component
// is enabled and both bodies are simulated; destroying (or disabling) the component removes it.
// Joined bodies do not collide with each other.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

namespace physics {
struct JointRec;
class Impl;
} // namespace physics

class Rigidbody;

class Joint : public Component {
public:
    Handle<Rigidbody> connectedBody;
    Vec3 anchor{0, 0, 0};
    Vec3 axis{1, 0, 0};

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // Whether Bullet holds the joint now.
    bool isActiveJoint() const { return rec_ != nullptr; }

private:
    friend class physics::Impl;
    physics::JointRec* rec_ = nullptr;
};

// Rotation about `axis` only, optionally between two angles (degrees).
class HingeJoint : public Joint {
public:
    bool useLimits = false;
    float minLimit = -90;
    float maxLimit = 90;
};

// A ragdoll joint: twist about `axis` and swing of `axis` within limits (degrees).
class CharacterJoint : public Joint {
public:
    Vec3 swingAxis{0, 1, 0};
    float twistLimit = 20;
    float swingLimit = 45;
};

} // namespace engine
