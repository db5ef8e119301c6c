// Every door, drawer and cupboard script of the shipped house in one frame while nothing moves:
// each asks its animation whether one of its clips has started. The goal is under 10 us.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/house/DoorScripts.h"

namespace {

void BM_AllDoorScriptsIdle(benchmark::State& state) {
    auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    world->log().setStderrEnabled(false);
    auto& settings = world->addService<engine::MemorySettings>();
    world->exposeServiceAs<engine::Settings>(settings);
    std::vector<std::string> errors;
    if (!world->loadSceneNow("Scene", &errors)) {
        throw std::runtime_error("Scene did not load");
    }
    world->frame(0.02);
    std::vector<engine::Component*> scripts;
    for (auto* c : world->findObjectsOfType<game::MovingDoor>()) {
        scripts.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::ContainerDoor>()) {
        scripts.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::OldDoor>()) {
        scripts.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::enableDisableCarve>()) {
        scripts.push_back(c);
    }
    for (auto _ : state) {
        for (engine::Component* c : scripts) {
            c->update();
        }
        benchmark::ClobberMemory();
    }
    state.counters["scripts"] = static_cast<double>(scripts.size());
}
BENCHMARK(BM_AllDoorScriptsIdle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
