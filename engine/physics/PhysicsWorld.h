#pragma once
// The physics service: a Bullet dynamics world with gravity (0, -9.81, 0), stepped once per fixed
// physics step. Each step:
//   1. scene changes are taken in: colliders, bodies and joints enabled or disabled since the last
//      step, fields scripts changed, and objects moved by code (Transform::version) - static and
//      trigger colliders follow, kinematic bodies are driven there, dynamic bodies are placed
//      there;
//   2. Bullet simulates one step;
//   3. dynamic bodies write their pose to their transforms, and character capsules are pushed out
//   of
//      kinematic bodies that moved into them;
//   4. trigger overlaps are compared with the previous step's (physicsEvents delivers them).
// Trigger rules: a pair of a trigger and another collider meets only when at least one of the two
// moves (belongs to a rigid body, or is a character capsule) and their layers collide. Enter comes
// in the first step they overlap (also when a volume is switched on around a collider), stay in
// each later step they still overlap, exit in the first step they do not. A collider deactivated,
// disabled or destroyed while inside gives no exit and the pair is forgotten, so it enters again
// when switched back on. Events go to every component of both objects.
// Overlaps are those of the poses a step starts from.
//
// Queries see the scene as of the last step plus objects added since; syncTransforms() takes in
// transforms moved by code at once.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/ShapeDesc.h"

namespace engine {

class World;

namespace physics {
class Impl;
}

class PhysicsWorld : public Service {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const;
    void setGravity(const Vec3& g);

    // Layer pairs that collide (and meet in trigger volumes); all do until switched off.
    void setLayerCollision(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;
    // No contact and no trigger events between two colliders (either may be a character capsule).
    // Lasts until switched back or one of them is destroyed.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    bool isCollisionIgnored(const Collider& a, const Collider& b) const;

    // The nearest collider along the ray within `maxDistance`. Triggers are left out unless asked
    // for, and so is any collider the ray starts inside.
    std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      uint32_t layerMask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore);
    std::optional<RaycastHit> linecast(const Vec3& from, const Vec3& to,
                                       uint32_t layerMask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore);
    // Colliders that touch or lie within the sphere, in the order they were added.
    std::vector<Collider*> overlapSphere(const Vec3& centre, float radius,
                                         uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    // Takes in transforms moved by code since the last step, for queries made before the next.
    void syncTransforms();

    // Every collider in the simulation, in world space, for the debug view.
    void debugShapes(const std::function<void(const DebugShape&)>& out);

    size_t colliderCount() const;
    size_t bodyCount() const;

    void physicsStep(double dt) override;
    void physicsEvents() override;

    // Used by the physics components.
    physics::Impl& impl() { return *impl_; }

private:
    std::unique_ptr<physics::Impl> impl_;
};

} // namespace engine
