#pragma once
// The navigation service: the current scene's navigation mesh, its queries, and the frame work of
// agents and carving obstacles.
//
// On a scene load it reads assets/nav/<scene>.navmesh when the scene has agents or such a file,
// and checks that the bake was made from the scene's current static geometry with the current
// bake settings (NavBakeSettings{}); a stale or missing bake is one error line with the command
// that re-bakes it. Each advance first carves the mesh
// with the enabled carving obstacles (tiles rebuilt at once, so agents plan on the carved mesh),
// then moves the agents, which the enabled obstacles that do not carve hold back.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/nav/AgentMotor.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class World;
class NavMeshAgent;
class NavMeshObstacle;

class Navigation : public Service {
public:
    explicit Navigation(World& world);
    ~Navigation() override;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    void onSceneLoaded(const std::string& sceneName) override;
    void onSceneUnloaded() override;
    void advance(double dt) override;

    // A tool that loads scenes only to read them (the bake tool) turns the loading of bakes off.
    void setLoadsBakes(bool on) { loadsBakes_ = on; }

    // ---- the mesh
    const TiledNavMesh* mesh() const { return mesh_.get(); }
    bool hasMesh() const { return mesh_ != nullptr; }
    // Uses a bake made in memory (tests, tools) in place of the current mesh; agents are placed
    // on it anew. False with `error` set, and the old mesh kept, when the bake is unusable.
    bool useBake(const NavMeshBake& bake, std::string& error);
    void clearMesh();

    // assets/nav/<scene>.navmesh under the world's asset root.
    static std::filesystem::path meshFile(const World& world, const std::string& sceneName);
    // The command line that bakes that file.
    static std::string bakeCommand(const World& world, const std::string& sceneName);
    // The error line for a bake that does not match its scene.
    static std::string staleMessage(const World& world, const std::string& sceneName);

    // ---- queries: empty, null or false without a mesh
    // Corners of the path from `from` to `to`; empty when `to` cannot be reached.
    std::vector<Vec3> findPath(const Vec3& from, const Vec3& to) const;
    // The same with the path status; a partial path ends at the reachable point nearest `to`.
    NavPath calculatePath(const Vec3& from, const Vec3& to) const;
    // The mesh point nearest `point` within `maxDistance`.
    std::optional<Vec3> samplePosition(const Vec3& point, float maxDistance) const;
    bool isOnMesh(const Vec3& point, float tolerance = 0.25f) const;
    // Debug view: every triangle of the mesh (three corners each) in world space.
    std::vector<Vec3> debugTriangles() const;

    // ---- registration by the components
    void addAgent(NavMeshAgent& agent);
    void removeAgent(NavMeshAgent& agent);
    void addObstacle(NavMeshObstacle& obstacle);
    void removeObstacle(NavMeshObstacle& obstacle);

private:
    void adopt(std::unique_ptr<TiledNavMesh> mesh);
    void syncObstacles();

    World& world_;
    std::unique_ptr<TiledNavMesh> mesh_;
    std::vector<NavMeshAgent*> agents_;       // enabled, active ones, in enabling order
    std::vector<NavMeshObstacle*> obstacles_; // the same
    std::vector<BlockingBox> blockers_;       // this advance's non-carving obstacles
    bool loadsBakes_ = true;
};

} // namespace engine
