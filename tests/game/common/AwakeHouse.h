#pragma once
// The shipped house as a player finds it once awake: loaded the way the game loads it (every
// facility installed, headless, from the source tree's assets), with the given settings stored
// before the load, and run through the day-1 wake-up.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "tests/game/common/WakeUp.h"

namespace game_test {

using StoredSettings = std::vector<std::pair<const char*, int>>;

// The shipped house just loaded, before its first frame: the player still in bed.
inline std::unique_ptr<engine::World> loadedHouse(uint64_t seed, const StoredSettings& settings) {
    auto world = vexa::makeWorld({vexa::defaultAssetRoot().string(), seed, true, nullptr});
    world->log().setStderrEnabled(false);
    auto& stored = world->addService<engine::MemorySettings>();
    world->exposeServiceAs<engine::Settings>(stored);
    for (const auto& [key, value] : settings) {
        stored.setInt(key, value);
    }
    std::vector<std::string> errors;
    if (!world->loadSceneNow("Scene", &errors)) {
        throw std::runtime_error("Scene did not load: " + errors.front());
    }
    return world;
}

inline std::unique_ptr<engine::World>
awakeHouse(uint64_t seed, std::initializer_list<std::pair<const char*, int>> settings = {},
           double dt = engine::Time::kFixedDeltaTime) {
    auto world = loadedHouse(seed, StoredSettings(settings));
    if (!wakeUp(*world, dt)) {
        throw std::runtime_error("the player did not wake up");
    }
    return world;
}

} // namespace game_test
