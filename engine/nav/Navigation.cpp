/*
 * Owns the scene's mesh and keeps the registered agents and obstacles consistent with it. A mesh
 * read from a file or built from a bake in memory goes through adopt, which detaches everything
 * from the old mesh, carves the obstacles into the new one and then places the agents. Each
 * advance keeps that order: carve, gather the blocking boxes, move the agents. The lists hold
 * plain pointers that the components add when enabled and take out when disabled.
 */
#include "engine/nav/Navigation.h"

#include <algorithm>
#include <system_error>

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/SceneGeometry.h"

namespace engine {

namespace {

// Searches the whole subtree and does not ask whether an agent is enabled, so one that a script
// switches on later also calls for a bake.
bool hasAgent(const GameObject& o) {
    if (o.getComponent<NavMeshAgent>()) {
        return true;
    }
    return std::any_of(o.transform().children().begin(), o.transform().children().end(),
                       [](const Transform* c) { return hasAgent(c->gameObject()); });
}

// Keeps the order of the remaining items, and does nothing when the item is not in the list.
template <class T> void eraseOne(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

Navigation::Navigation(World& world) : world_(world) {}
Navigation::~Navigation() = default;

std::filesystem::path Navigation::meshFile(const World& world, const std::string& sceneName) {
    return world.assets().root() / "nav" / (sceneName + ".navmesh");
}

std::string Navigation::bakeCommand(const World& world, const std::string& sceneName) {
    return "navbake --assets " + world.assets().root().string() + " --scene " + sceneName +
           " --out " + meshFile(world, sceneName).string();
}

std::string Navigation::staleMessage(const World& world, const std::string& sceneName) {
    return "navigation mesh " + meshFile(world, sceneName).string() + " does not match scene \"" +
           sceneName + "\" (its static geometry or the bake settings changed since the bake); " +
           "re-bake it with: " + bakeCommand(world, sceneName);
}

void Navigation::onSceneLoaded(const std::string& sceneName) {
    // Comes before any early return, so a scene without a usable bake ends up with no mesh rather
    // than the previous scene's.
    clearMesh();
    if (!loadsBakes_) {
        return;
    }
    const auto file = meshFile(world_, sceneName);
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined is treated like a
    // missing file.
    if (!std::filesystem::exists(file, ec)) {
        const auto roots = world_.roots();
        if (std::any_of(roots.begin(), roots.end(),
                        [](const GameObject* o) { return hasAgent(*o); })) {
            world_.log().error("scene \"" + sceneName +
                               "\" has navigation agents but no navigation mesh " + file.string() +
                               "; bake it with: " + bakeCommand(world_, sceneName));
        }
        return;
    }
    std::string error;
    auto bake = loadNavMesh(file, error);
    std::unique_ptr<TiledNavMesh> mesh;
    if (bake) {
        mesh = TiledNavMesh::create(*bake, error);
    }
    // Covers a failed load and a failed create alike. Past this point a mesh implies a bake, so
    // bake can be dereferenced.
    if (!mesh) {
        world_.log().error("navigation: " + error +
                           "; re-bake it with: " + bakeCommand(world_, sceneName));
        return;
    }
    // A stale mesh still beats none while the bake is redone.
    if (bakeKey(walkableGeometry(world_), NavBakeSettings{}) != bake->geometryHash) {
        world_.log().error(staleMessage(world_, sceneName));
    }
    adopt(std::move(mesh));
}

void Navigation::onSceneUnloaded() {
    clearMesh();
}

bool Navigation::useBake(const NavMeshBake& bake, std::string& error) {
    auto mesh = TiledNavMesh::create(bake, error);
    if (!mesh) {
        return false;
    }
    adopt(std::move(mesh));
    return true;
}

// Detaches the users before the mesh is freed. An obstacle id kept past this point would be handed
// to the next mesh, where it could name a different obstacle.
void Navigation::clearMesh() {
    for (NavMeshObstacle* o : obstacles_) {
        o->uncarve(nullptr);
    }
    for (NavMeshAgent* a : agents_) {
        a->placeOn(nullptr);
    }
    mesh_.reset();
}

void Navigation::adopt(std::unique_ptr<TiledNavMesh> mesh) {
    clearMesh();
    mesh_ = std::move(mesh);
    // Carving precedes placement, so that no agent is put on ground an obstacle is about to
    // remove. It works on mesh_, which must be set by now.
    syncObstacles();
    for (NavMeshAgent* a : agents_) {
        a->placeOn(mesh_.get());
    }
}

// Needs a mesh: both callers make sure of one. The update follows the loop so that it takes in the
// changes of all obstacles together.
void Navigation::syncObstacles() {
    for (NavMeshObstacle* o : obstacles_) {
        o->sync(*mesh_);
    }
    mesh_->update();
}

void Navigation::advance(double dt) {
    if (!mesh_) {
        return;
    }
    syncObstacles();
    // The obstacles that do not carve stand in the agents' way instead.
    blockers_.clear();
    // The boxes are computed afresh because the objects may have moved since the last advance. The
    // vector is a member so that its storage is reused from frame to frame.
    for (const NavMeshObstacle* o : obstacles_) {
        if (o->blocks()) {
            const NavMeshObstacle::Box box = o->worldBox();
            blockers_.push_back(BlockingBox{box.center, box.halfExtents, box.yaw});
        }
    }
    const auto step = static_cast<float>(dt);
    // Agents move one after another in enabling order, all against the same carved mesh and the
    // same blockers.
    for (NavMeshAgent* a : agents_) {
        a->advanceOn(*mesh_, step, blockers_);
    }
}

std::vector<Vec3> Navigation::findPath(const Vec3& from, const Vec3& to) const {
    NavPath path = calculatePath(from, to);
    return path.status == NavPathStatus::Complete ? std::move(path.corners) : std::vector<Vec3>{};
}

NavPath Navigation::calculatePath(const Vec3& from, const Vec3& to) const {
    return mesh_ ? mesh_->findPath(from, to) : NavPath{};
}

std::optional<Vec3> Navigation::samplePosition(const Vec3& point, float maxDistance) const {
    return mesh_ ? mesh_->samplePosition(point, maxDistance) : std::nullopt;
}

bool Navigation::isOnMesh(const Vec3& point, float tolerance) const {
    return mesh_ && mesh_->isOnMesh(point, tolerance);
}

std::vector<Vec3> Navigation::debugTriangles() const {
    return mesh_ ? mesh_->triangles() : std::vector<Vec3>{};
}

// Adding an agent twice must not list it twice, or it would be stepped twice per advance; it is
// still placed anew. Without a mesh, placeOn receives null and unplaces it.
void Navigation::addAgent(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) {
        agents_.push_back(&agent);
    }
    agent.placeOn(mesh_.get());
}

void Navigation::removeAgent(NavMeshAgent& agent) {
    eraseOne(agents_, &agent);
}

// Only listed here; the cut is made by the next syncObstacles.
void Navigation::addObstacle(NavMeshObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end()) {
        obstacles_.push_back(&obstacle);
    }
}

void Navigation::removeObstacle(NavMeshObstacle& obstacle) {
    // Once off the list the obstacle is no longer synced, so its cut has to be removed now or it
    // would stay in the mesh.
    obstacle.uncarve(mesh_.get());
    eraseOne(obstacles_, &obstacle);
}

} // namespace engine
