#pragma once
// An object that walks the navigation mesh. The Navigation service moves it in the advance phase
// of each frame: it plans a path to its destination, accelerates along it up to its speed, brakes
// (when autoBraking) so as to stand within its stopping distance of the end, and turns towards
// where it goes at angularSpeed degrees a second (when updateRotation).
//
// Velocity is exactly zero once the agent has arrived, is stopped, has no path or has speed 0 (in
// the next advance). An object moved by code, or reactivated, is placed on the mesh where it then
// stands and goes on to its destination from there; disabling the agent or deactivating its
// object forgets the path.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/nav/AgentMotor.h"

namespace engine {

class TypeRegistry;
class TiledNavMesh;

class NavMeshAgent : public Component {
public:
    // Scene fields.
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f; // degrees per second
    float stoppingDistance = 0.0f;
    // The mesh is baked for one agent size (NavBakeSettings); these two size the search for the
    // mesh around the agent and how close it comes to an obstacle that does not carve.
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f; // height of the object's origin above the mesh
    bool updateRotation = true;
    bool autoBraking = true;

    static void registerType(TypeRegistry& types);

    // The path is planned in the next advance; the same destination again is not planned anew.
    // False (the destination is still kept) when the agent is not on a navigation mesh.
    bool setDestination(const Vec3& target);
    // The destination asked for, or the agent's position when it has none.
    Vec3 destination() const;
    Vec3 velocity() const { return motor_.velocity(); }
    float remainingDistance() const { return motor_.remainingDistance(); }
    bool pathPending() const { return motor_.pathPending(); }
    bool hasPath() const { return motor_.hasPath(); }
    NavPathStatus pathStatus() const { return motor_.pathStatus(); }
    bool isStopped() const { return motor_.isStopped(); }
    void setStopped(bool stopped) { motor_.setStopped(stopped); }
    bool isOnNavMesh() const { return motor_.isPlaced(); }
    // Moves the agent onto the mesh point nearest `position` at once, forgetting its path.
    // False when there is no mesh there.
    bool warp(const Vec3& position);
    void resetPath() { motor_.resetPath(); }
    // Path searches run from scratch (diagnostics and tests).
    int planCount() const { return motor_.planCount(); }

    void onEnable() override;
    void onDisable() override;

    // Called by the Navigation service.
    void placeOn(const TiledNavMesh* mesh);
    void advanceOn(const TiledNavMesh& mesh, float dt, std::span<const BlockingBox> blockers = {});

private:
    Vec3 feet() const; // the object's position less the base offset
    void writePose(float dt);
    void reportOffMesh(const char* what);

    AgentMotor motor_;
    Vec3 expected_{0}; // where the object stood after our last placement or move
    bool offMeshReported_ = false;
    uint64_t triedVersion_ = 0; // mesh version of the last failed placement
};

} // namespace engine
