#pragma once
// Plain results of the physics facility: ray hits, character bumps, collision flags, force modes.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;
class GameObject;

// The nearest collider along a ray. The pointers are valid for the frame the query ran in.
struct RaycastHit {
    GameObject* object = nullptr; // the object that owns the collider
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the body the collider belongs to, if any
    std::string tag;                // the tag of `object`
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

// Where the character capsule touched something during its last move.
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has(CollisionFlags set, CollisionFlags f) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(f)) != 0;
}

// A collider the character capsule bumped into during CharacterController::move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;   // the bumped collider's body, if any
    GameObject* gameObject = nullptr; // the bumped collider's object
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    // The part of the move that met it, unit length: sideways for walls and bodies in the way,
    // straight down for the floor, straight up for a ceiling.
    Vec3 moveDirection{0, 0, 0};
    float moveLength = 0; // that part's length
};

// How a force given to a rigid body acts: Force and Acceleration over one physics step, Impulse and
// VelocityChange at once; Acceleration and VelocityChange ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A world-space box.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0}; // half the size
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool contains(const Vec3& p) const {
        const Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
};

} // namespace engine
