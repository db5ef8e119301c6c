#pragma once
// A test room loaded into a full headless world (settings in memory) with a navigation mesh baked
// from its floor: what the enemy's and the chasing figure's rooms share.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/SceneGeometry.h"
#include "engine/settings/Settings.h"

namespace enemytest {

// One bake per room file for the whole test program: every room of a file has the same floor.
inline const engine::NavMeshBake& bakeOf(const engine::World& world, const std::string& file) {
    static std::map<std::string, engine::NavMeshBake> bakes;
    if (auto it = bakes.find(file); it != bakes.end()) {
        return it->second;
    }
    std::string error;
    auto bake = engine::bakeWorld(world, engine::NavBakeSettings{}, error);
    if (!bake) {
        throw std::runtime_error(file + ": bake failed: " + error);
    }
    return bakes.emplace(file, std::move(*bake)).first->second;
}

class BakedRoom {
public:
    engine::World& w() { return *world; }

    // One frame of exactly one physics step.
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    void run(double seconds) {
        const auto steps = static_cast<long>(seconds / engine::Time::kFixedDeltaTime + 0.5);
        for (long i = 0; i < steps; ++i) {
            frame();
        }
    }
    // Runs until `done` holds or `limit` seconds pass; the seconds it took, or -1.
    template <class F> double runUntil(F done, double limit) {
        const double start = world->time().time;
        while (world->time().time - start < limit) {
            frame();
            if (done()) {
                return world->time().time - start;
            }
        }
        return -1;
    }

    std::unique_ptr<engine::World> world;

protected:
    // Loads `file` with these settings stored first; the room calls `useBake` once its objects
    // stand where the bake should see them.
    BakedRoom(std::string file, uint64_t seed,
              const std::vector<std::pair<std::string, int>>& settings = {})
        : file_(std::move(file)) {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        options.seed = seed;
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        for (const auto& [key, value] : settings) {
            s.setInt(key, value);
        }
        std::vector<engine::GameObject*> staged;
        const auto errors = engine::SceneLoader(*world).stageFile(file_, staged);
        if (!errors.empty()) {
            world->discardStaged(staged);
            throw std::runtime_error("room did not load: " + errors.front());
        }
        world->commitStaged(staged);
    }

    void useBake() {
        std::string error;
        if (!world->service<engine::Navigation>().useBake(bakeOf(*world, file_), error)) {
            throw std::runtime_error(file_ + ": bake refused: " + error);
        }
    }

private:
    std::string file_;
};

} // namespace enemytest
