#pragma once
// The shipped house loaded the way the game loads it: every facility installed, headless, from
// the source tree's assets.
#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"

namespace house_test {

struct LoadedScene {
    std::unique_ptr<engine::World> world;
    std::vector<std::string> errors;
    bool ok = false;
};

inline LoadedScene loadShippedScene(const std::string& name) {
    LoadedScene s;
    s.world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    s.world->log().setStderrEnabled(false);
    auto& settings = s.world->addService<engine::MemorySettings>();
    s.world->exposeServiceAs<engine::Settings>(settings);
    s.ok = s.world->loadSceneNow(name, &s.errors);
    return s;
}

// Patrol points of the enemy (1-16) and of the chasing figure (all 19).
inline constexpr int kPatrolPoints = 19;

inline std::string navName(int i) {
    return "Nav" + std::to_string(i);
}

} // namespace house_test
