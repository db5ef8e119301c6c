#pragma once
// Colliders: the shapes of scene objects. A collider on an object that has a Rigidbody on itself or
// a parent is part of that body (several colliders make one compound body); without one it is
// static geometry, which still follows its transform when code moves it. Trigger colliders are
// volumes that report enter, stay and exit instead of blocking.
//
// Fields written by scripts (size, radius, isTrigger, convex, ...) are taken in at the next physics
// step. On objects marked static (the house's fixed geometry) they are read when the collider is
// enabled and whenever its transform changes, not polled every step.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/ShapeDesc.h"

namespace engine {

namespace physics {
struct ColliderRec;
class Impl;
} // namespace physics

class Rigidbody;

// The fields of a collider that shape it, packed so that a change made by a script is noticed.
struct ColliderFields {
    std::array<float, 7> values{};
    bool flag = false; // a kind's switch (a mesh collider's convex)
    bool trigger = false;
    std::string mesh;
    const void* meshData = nullptr; // a mesh collider's mesh made in code
    friend bool operator==(const ColliderFields&, const ColliderFields&) = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;

    // The rigid body this collider belongs to, or null for static geometry.
    Rigidbody* attachedRigidbody() const;
    // World-space bounds as the simulation sees them (empty and at the object when it is not in
    // the simulation: inactive, disabled, or no physics in the world).
    Bounds bounds() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- used by the physics world
    // The shape at a world scale, centred on the collider's centre.
    virtual physics::ShapeDesc shapeAt(const Vec3& scale) const = 0;
    virtual Vec3 localCenter() const = 0;
    virtual ColliderFields fields() const = 0;
    virtual bool isCharacter() const { return false; }
    // Stable for the collider's life; 0 until the physics world first sees it.
    uint32_t physicsId() const { return id_; }

private:
    friend class physics::Impl;
    physics::ColliderRec* rec_ = nullptr;
    uint32_t id_ = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    physics::ShapeDesc shapeAt(const Vec3& scale) const override;
    Vec3 localCenter() const override { return center; }
    ColliderFields fields() const override;
};

class SphereCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    physics::ShapeDesc shapeAt(const Vec3& scale) const override;
    Vec3 localCenter() const override { return center; }
    ColliderFields fields() const override;
};

class CapsuleCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f; // end to end, caps included
    int direction = 1;   // 0 X, 1 Y, 2 Z

    physics::ShapeDesc shapeAt(const Vec3& scale) const override;
    Vec3 localCenter() const override { return center; }
    ColliderFields fields() const override;
};

// A primitive mesh ("box", "sphere", "cylinder", "capsule", "plane", "quad") scaled by `size`.
// Concave meshes are one-sided surfaces for rays; `convex` (switchable at run time) makes it their
// hull. A mesh collider that is part of a rigid body is always used as its hull.
class MeshCollider : public Collider {
public:
    std::string mesh = "box";
    Vec3 size{1, 1, 1};
    bool convex = false;
    // A mesh made in code (merged geometry, say), used instead of `mesh` when set. Not scene data;
    // the collider keeps its own copy of the triangles, so it may be dropped after it is built.
    std::shared_ptr<const physics::MeshData> meshData;

    physics::ShapeDesc shapeAt(const Vec3& scale) const override;
    Vec3 localCenter() const override { return {0, 0, 0}; }
    ColliderFields fields() const override;
};

} // namespace engine
