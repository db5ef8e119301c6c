#pragma once
// Collide-and-slide of an upright capsule over the Bullet world, with a step offset and a slope
// limit. The capsule is a kinematic collision object of its own (so volumes and rays see it); the
// motor moves it with Bullet convex sweeps and leaves it where the move ends.
#include <array>
#include <vector>

#include "engine/physics/Simulation.h"

namespace engine::physics {

// Which part of a move touched something (the rise, the sideways slide, the fall); the values
// match CollisionFlags.
enum : unsigned { kTouchSides = 1, kTouchAbove = 2, kTouchBelow = 4 };

struct MoveSettings {
    float slopeLimit = 45;   // degrees: steeper surfaces are walls
    float stepOffset = 0.3f; // metres: higher ledges are walls
    float skinWidth = 0.08f; // metres kept between the capsule and what it touches
};

struct MoveContact {
    const btCollisionObject* object = nullptr;
    int child = 0;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
    // The part of the move that met it: up (a ceiling), sideways (walls) or down (the floor).
    btVector3 direction{0, -1, 0};
    btScalar length = 0;
};

struct MoveOutcome {
    // A move sweeps at most twice up or down and slides four times each way: it cannot touch more
    // colliders than that. Kept in place, so that a move allocates nothing.
    static constexpr size_t kMaxContacts = 10;
    btVector3 centre{0, 0, 0};
    unsigned flags = 0;
    // One entry per collider touched, in the order first touched.
    std::array<MoveContact, kMaxContacts> contacts{};
    size_t contactCount = 0;
};

// Moves the capsule of `self` (a Y-up btCapsuleShape) from `centre` by `displacement`. `grounded`
// is whether the previous move ended on the ground: only then does the capsule step up ledges.
MoveOutcome moveCapsule(Simulation& sim, btCollisionObject& self, const btVector3& centre,
                        const btVector3& displacement, const MoveSettings& settings, bool grounded,
                        const QueryFilter& filter);

// Pushes the capsule of `self` out of what `filter` lets through and overlaps it (a door that swung
// into it, a lift that rose into it). Returns the new centre.
btVector3 pushOut(Simulation& sim, btCollisionObject& self, const btVector3& centre,
                  const QueryFilter& filter);

} // namespace engine::physics
