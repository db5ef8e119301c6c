#pragma once
// The run-time navigation mesh: a Detour mesh built by DetourTileCache from a bake, box obstacles
// that carve it, and the queries the game asks (paths, nearest points).
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavBake.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;

namespace engine {

enum class NavPathStatus { None, Partial, Complete };

struct NavPath {
    NavPathStatus status = NavPathStatus::None;
    std::vector<Vec3> corners; // from the start point on the mesh to the end point, both included
    float length() const;
};

class TiledNavMesh {
public:
    using ObstacleId = uint32_t; // 0 is no obstacle

    // How far from a point the mesh is looked for when a path starts or ends there.
    static constexpr Vec3 kSnapExtents{1.5f, 2.5f, 1.5f};
    // Points farther out than this (or not finite) are nowhere near any mesh: queries refuse
    // them before Detour turns them into tile coordinates.
    static constexpr float kWorldLimit = 1e6f;
    static bool usable(const Vec3& p) {
        return std::abs(p.x) < kWorldLimit && std::abs(p.y) < kWorldLimit &&
               std::abs(p.z) < kWorldLimit; // false for NaN too
    }

    // Null with `error` set when the bake is inconsistent or too large. Uses the bake's built
    // tiles when it has them, else builds them from its layers.
    static std::unique_ptr<TiledNavMesh> create(const NavMeshBake& bake, std::string& error);
    ~TiledNavMesh();
    TiledNavMesh(const TiledNavMesh&) = delete;
    TiledNavMesh& operator=(const TiledNavMesh&) = delete;

    const NavBakeSettings& settings() const { return settings_; }
    uint64_t geometryHash() const { return geometryHash_; }

    // ---- queries
    // Corners of the shortest path. Partial when the end cannot be reached: the corners then end
    // at the reachable point nearest to it.
    NavPath findPath(const Vec3& from, const Vec3& to) const;
    // The mesh point nearest to `point` within `maxDistance` (straight-line distance).
    std::optional<Vec3> samplePosition(const Vec3& point, float maxDistance) const;
    // Whether `point` stands on the mesh: above or below a polygon by no more than `tolerance`.
    bool isOnMesh(const Vec3& point, float tolerance = 0.25f) const;
    // Every walkable triangle, three corners each, in world space (the debug view draws them).
    std::vector<Vec3> triangles() const;
    size_t polygonCount() const;
    // A copy of every Detour tile's data as it stands (the bake keeps them, see NavMeshBake).
    std::vector<std::vector<uint8_t>> tileData() const;

    // ---- obstacles (carving takes effect in update())
    // A box turned by `yawRadians` about Y (the engine's yaw: positive turns +Z towards +X). The
    // carve keeps the agent's body clear: it reaches the agent radius beyond the box in plan and
    // the agent height below it. 0 with `error` set when the box is not finite or the tile cache
    // holds no more obstacles.
    ObstacleId addBoxObstacle(const Vec3& center, const Vec3& halfExtents, float yawRadians,
                              std::string& error);
    void removeObstacle(ObstacleId id);
    // Rebuilds every tile that an added or removed obstacle touches. True when any tile changed.
    bool update();
    // Rises whenever tiles are rebuilt: polygon references held from before are stale.
    uint64_t version() const { return version_; }

    // For the agents' path corridors.
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return *filter_; }
    const dtNavMesh& detourMesh() const { return *mesh_; }

private:
    TiledNavMesh();
    struct Deleters {
        void operator()(dtNavMesh* p) const;
        void operator()(dtNavMeshQuery* p) const;
        void operator()(dtTileCache* p) const;
    };
    struct TileCacheSupport;

    NavBakeSettings settings_;
    uint64_t geometryHash_ = 0;
    Vec3 boundsMin_{0}, boundsMax_{0}; // of the mesh, a little wider: no query looks beyond

    std::unique_ptr<TileCacheSupport> support_; // outlives the tile cache that points into it
    std::unique_ptr<dtNavMesh, Deleters> mesh_;
    std::unique_ptr<dtTileCache, Deleters> cache_;
    std::unique_ptr<dtNavMeshQuery, Deleters> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    uint64_t version_ = 0;
    bool dirty_ = false;
};

} // namespace engine
