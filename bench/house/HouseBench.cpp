// The shipped house: how long loading "Scene" takes with its navigation mesh (the goal is under
// 50 ms), and what one headless frame of the house costs, empty and with its actors.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"

#if __has_include("engine/nav/Navigation.h")
#include "engine/nav/Navigation.h"
#endif

namespace {

std::unique_ptr<engine::World> newWorld() {
    auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    world->log().setStderrEnabled(false);
    auto& settings = world->addService<engine::MemorySettings>();
    world->exposeServiceAs<engine::Settings>(settings);
    return world;
}

void load(engine::World& world, const std::string& scene) {
    std::vector<std::string> errors;
    if (!world.loadSceneNow(scene, &errors)) {
        throw std::runtime_error("scene " + scene + " did not load: " +
                                 (errors.empty() ? std::string() : errors.front()));
    }
}

// Scene files read and parsed, objects built and started, the navigation mesh read, built and
// checked against the scene's static geometry.
void BM_LoadSceneWithNavMesh(benchmark::State& state) {
    auto world = newWorld();
    for (auto _ : state) {
        load(*world, "Scene");
    }
    state.counters["objects"] = static_cast<double>(world->objectCount());
#if __has_include("engine/nav/Navigation.h")
    const auto* mesh = world->service<engine::Navigation>().mesh();
    state.counters["navPolygons"] = mesh ? static_cast<double>(mesh->polygonCount()) : 0.0;
#endif
}
BENCHMARK(BM_LoadSceneWithNavMesh)->Unit(benchmark::kMillisecond);

// One 60 Hz frame: physics, the components' updates, animation, navigation, UI; no drawing.
void frameOf(benchmark::State& state, const std::string& scene) {
    auto world = newWorld();
    load(*world, scene);
    for (int i = 0; i < 30; ++i) {
        world->frame(1.0 / 60.0); // let the first frame's starts and settling pass
    }
    for (auto _ : state) {
        world->frame(1.0 / 60.0);
    }
}

// The house alone (a tour scene: the house and one camera).
void BM_HeadlessFrameEmptyHouse(benchmark::State& state) {
    frameOf(state, "tour/Hall");
}
BENCHMARK(BM_HeadlessFrameEmptyHouse)->Unit(benchmark::kMicrosecond);

// The game scene as shipped, with the player and the enemy.
void BM_HeadlessFrameScene(benchmark::State& state) {
    frameOf(state, "Scene");
}
BENCHMARK(BM_HeadlessFrameScene)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
