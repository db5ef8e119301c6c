#pragma once
// Inside the physics service: the records that tie components to Bullet objects. Not for game
// code; the physics components and PhysicsWorld use it.
//
// Every enabled collider has a ColliderRec. A solid collider of a rigid body is a child of the
// body's compound shape; every other collider (static geometry, trigger volumes, the character
// capsule) is a Bullet object of its own. A trigger on a rigid body rides along with it.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/Simulation.h"

namespace engine {
class World;
class Rigidbody;
class Joint;
class CharacterController;
} // namespace engine

namespace engine::physics {

struct BodyRec;
struct JointRec;

struct ColliderRec {
    Collider* collider = nullptr;
    uint32_t id = 0;
    ColliderFields fields;
    Vec3 scale{1, 1, 1};
    int layer = 0;
    uint32_t version = 0; // the transform version last taken in
    std::unique_ptr<Shape> shape;
    BodyRec* body = nullptr; // the body it is a solid child of, or that it rides on
    int child = -1;          // compound child index (solids)
    btTransform local = btTransform::getIdentity(); // solids: pose in the body's frame
    std::unique_ptr<btCollisionObject> object;      // everything but solids
    ObjectTag tag;
    bool solid() const { return object == nullptr; }
};

struct BodyRec {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty; // the shape of a body with no solid collider
    std::unique_ptr<btRigidBody> body;
    ObjectTag tag;
    std::vector<ColliderRec*> solids;
    std::vector<ColliderRec*> riders;
    std::vector<JointRec*> joints;
    btTransform com = btTransform::getIdentity(); // centre of mass in the transform's frame
    uint32_t version = 0;
    bool shapeDirty = true;
    bool inWorld = false;
    // The fields as last applied.
    float mass = -1, drag = -1, angularDrag = -1;
    bool useGravity = true, kinematic = false;
};

struct JointRec {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyRec* a = nullptr;
    BodyRec* b = nullptr;
};

enum class TriggerEvent : uint8_t { Enter, Stay, Exit };

class Impl {
public:
    explicit Impl(World& world);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    World& world() const { return world_; }
    Simulation& sim() { return sim_; }
    const Simulation& sim() const { return sim_; }

    // From the components' lifecycle hooks.
    void colliderOn(Collider& c);
    void colliderOff(Collider& c);
    void colliderGone(Collider& c);
    void bodyOn(Rigidbody& rb);
    void bodyOff(Rigidbody& rb);
    void jointOn(Joint& j);
    void jointOff(Joint& j);

    // Takes in pending enables and re-homed colliders.
    void flush();
    // Takes in objects moved by code and fields changed by scripts.
    void syncScene();
    void step(double dt);
    void dispatchEvents();

    uint32_t idFor(Collider& c);
    ColliderRec* rec(uint32_t id) const;
    ColliderRec* recOf(const ObjectTag& tag, int child) const {
        return rec(tag.part(child).collider);
    }
    // Applies changed Rigidbody fields now.
    void applyBodyFields(BodyRec& b);
    CollisionFlags move(CharacterController& cc, const Vec3& displacement);

    // Queries.
    QueryFilter queryFilter(uint32_t mask, QueryTriggers triggers) const;
    RaycastHit makeHit(const RayHit& h) const;
    std::vector<Collider*> overlapSphere(const Vec3& centre, float radius, uint32_t mask,
                                         QueryTriggers triggers);
    void debugShapes(const std::function<void(const DebugShape&)>& out);

    size_t colliderCount() const { return recs_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    void setGravity(const btVector3& g);

private:
    BodyRec* ownerOf(const Collider& c) const;
    void place(Collider& c);
    void detach(ColliderRec& r, bool rebuildBody);
    void removeRec(ColliderRec& r);
    void createBody(Rigidbody& rb);
    void rebuild(BodyRec& b);
    void applyMass(BodyRec& b);
    void breakJoints(BodyRec& b);
    void removeJoint(Joint& j);
    void createJoint(Joint& j);
    void rebuildShape(ColliderRec& r);
    void placeObject(ColliderRec& r);
    void badPose(const GameObject& o);
    void writeBack();
    void pushCharacters();
    void collectTriggerEvents();
    void dropPairs(uint32_t id);
    bool skipCollider(const ObjectTag& tag, int child) const;
    void syncCollider(ColliderRec& r, std::vector<ColliderRec*>& gone);

    World& world_;
    Simulation sim_;
    uint32_t nextId_ = 1;
    bool dirty_ = false;
    std::vector<std::unique_ptr<ColliderRec>> recs_; // in the order they came in
    // The records a step has to look at: all but unchanged static geometry. Rebuilt after a step
    // that looked at every record (static objects changed, or records came or went).
    std::vector<ColliderRec*> stepping_;
    bool steppingStale_ = true;
    uint64_t staticsSeen_ = 0;
    std::unordered_map<uint32_t, ColliderRec*> byId_;
    std::vector<std::unique_ptr<BodyRec>> bodies_;
    std::vector<std::unique_ptr<JointRec>> joints_;
    std::vector<Collider*> pendingColliders_;
    std::vector<Rigidbody*> pendingBodies_;
    std::vector<Joint*> waitingJoints_; // to be made at the next flush
    std::vector<Joint*> parkedJoints_;  // waiting for a body to be simulated
    // Trigger pairs overlapping after the last step, as sorted (low id, high id) keys.
    std::vector<uint64_t> touching_;
    struct Event {
        TriggerEvent kind;
        uint32_t a, b;
    };
    std::vector<Event> events_;
    // Kept for their storage.
    std::vector<Event> dispatching_;
    std::vector<Overlap> overlaps_;
    std::vector<uint64_t> touchingNext_;
    std::vector<uint64_t> writeOrder_;
};

} // namespace engine::physics
