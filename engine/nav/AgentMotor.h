#pragma once
// Moves one agent along a Detour path corridor: plans, follows the corners with a speed limit,
// acceleration and braking, and stops within its stopping distance. It is the engine side of a
// NavMeshAgent and knows nothing of objects, so the tests drive it directly.
//
// Deterministic: the same mesh, calls and step lengths give the same positions, bit for bit.
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/nav/NavMesh.h"

class dtPathCorridor;

namespace engine {

struct AgentSteering {
    float speed = 3.5f;        // maximum, m/s; 0 or less stands still with zero velocity
    float acceleration = 8.0f; // m/s^2, for speeding up, turning and braking
    float stoppingDistance = 0.0f;
    bool autoBraking = true; // slow down on the last leg so as to stop at the end, not overshoot
    // The agent's size against blocking boxes: it keeps `radius` from their sides and meets
    // those that overlap the height above its feet.
    float radius = 0.0f;
    float height = 0.0f;
};

// A box in the agents' way that the mesh does not know of (an obstacle that does not carve): an
// agent does not move into it and slides along its sides; one found inside it (a door closing on
// her) goes no deeper than the nearest side and may leave by it.
struct BlockingBox {
    Vec3 center{0};
    Vec3 halfExtents{0};
    float yaw = 0; // radians about Y
};

class AgentMotor {
public:
    // Closer than this to the end of its path an agent has arrived, whatever its stopping
    // distance (Detour drops corners nearer than a centimetre).
    static constexpr float kArrivalEpsilon = 0.01f;
    // A destination moved by less than this is followed along the corridor instead of planning
    // a new path from scratch (a chased target moves a little every step).
    static constexpr float kRetargetDistance = 1.0f;

    AgentMotor();
    ~AgentMotor();
    AgentMotor(const AgentMotor&) = delete;
    AgentMotor& operator=(const AgentMotor&) = delete;

    // Puts the agent on the mesh point nearest `position` (within TiledNavMesh::kSnapExtents).
    // False, and the agent is off the mesh, when there is none. Keeps the destination: a placed
    // agent with a destination plans again from where it now stands.
    bool place(const TiledNavMesh& mesh, const Vec3& position);
    // Leaves the mesh (the mesh goes away with its scene); the destination is kept.
    void unplace();
    bool isPlaced() const { return placed_; }

    // The path is planned in the next step. The same destination again changes nothing. False,
    // and nothing changes, for a point that is not finite or lies out of the world.
    bool setDestination(const Vec3& target);
    // Forgets the destination and the path; the velocity is zero after the next step.
    void resetPath();
    void setStopped(bool stopped) { stopped_ = stopped; }
    bool isStopped() const { return stopped_; }

    // Plans when needed (new destination, mesh rebuilt by a carve, agent placed anew), then moves
    // for `dt` seconds, held back by `blockers`: pushing into one, the velocity keeps only its
    // part along the side, so an agent walking straight at a box stands with zero velocity.
    void step(const TiledNavMesh& mesh, const AgentSteering& steering, float dt,
              std::span<const BlockingBox> blockers = {});

    Vec3 position() const { return position_; }
    Vec3 velocity() const { return velocity_; }
    // What was asked (not snapped to the mesh).
    Vec3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    // The end of the current path: the destination on the mesh, or the nearest reachable point.
    Vec3 pathEnd() const;
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return pending_ && hasDestination_; }
    NavPathStatus pathStatus() const { return status_; }
    // Along the path's corners from the agent to its end (0 without a path).
    float remainingDistance() const { return remaining_; }
    // Searches run from scratch since the agent was made: a measure of replanning.
    int planCount() const { return plans_; }

private:
    void plan(const TiledNavMesh& mesh);
    bool retarget(const TiledNavMesh& mesh);
    float measure(const TiledNavMesh& mesh, Vec3& next, bool& nextIsEnd, bool& reachesEnd);
    Vec3 blockedMove(Vec3 move, const AgentSteering& steering,
                     std::span<const BlockingBox> blockers);

    std::unique_ptr<dtPathCorridor> corridor_;
    Vec3 position_{0};
    Vec3 velocity_{0};
    Vec3 destination_{0};
    bool placed_ = false;
    bool hasDestination_ = false;
    bool pending_ = false;
    bool hasPath_ = false;
    bool stopped_ = false;
    bool truncated_ = false; // the path search ran out of room before the end
    NavPathStatus status_ = NavPathStatus::None;
    float remaining_ = 0;
    uint64_t meshVersion_ = 0;
    int plans_ = 0;
};

} // namespace engine
