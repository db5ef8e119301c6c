// The shipped house as the house benchmarks measure it: "Scene" loaded with its actors and
// services, after its first frame (every start has run).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"

namespace house_bench {

inline std::unique_ptr<engine::World> shippedHouse() {
    auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    world->log().setStderrEnabled(false);
    auto& settings = world->addService<engine::MemorySettings>();
    world->exposeServiceAs<engine::Settings>(settings);
    std::vector<std::string> errors;
    if (!world->loadSceneNow("Scene", &errors)) {
        throw std::runtime_error("Scene did not load: " +
                                 (errors.empty() ? std::string() : errors.front()));
    }
    world->frame(0.02);
    return world;
}

// Every component of the types given, in the order of the types, to be updated in a loop.
template <class... T> std::vector<engine::Component*> allOf(engine::World& world) {
    std::vector<engine::Component*> out;
    (
        [&] {
            for (auto* c : world.findObjectsOfType<T>()) {
                out.push_back(c);
            }
        }(),
        ...);
    return out;
}

} // namespace house_bench
