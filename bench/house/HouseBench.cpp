// The shipped house: how long loading "Scene" takes with its navigation mesh (the goal is under
// 50 ms), and what one headless frame of the house costs: empty, with its actors, with the player
// walking while the enemy patrols, and with scenery added that has no per-frame work (the frame
// should cost the same whatever the scenery count).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"

#if __has_include("engine/nav/Navigation.h")
#include "engine/nav/Navigation.h"
#endif

namespace {

// The shipped assets, or VEXA_BENCH_ASSETS (another build's house, to compare code on one scene).
std::filesystem::path assetRoot() {
    const char* v = std::getenv("VEXA_BENCH_ASSETS");
    return v && *v ? std::filesystem::path(v) : vexa::defaultAssetRoot();
}

std::unique_ptr<engine::World> newWorld() {
    auto world = vexa::makeWorld({assetRoot(), 1, true, nullptr});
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

// The player walks to and fro in the bedroom (the stick forward, then back, two seconds each way)
// while the enemy patrols the house: the game's steady frame.
struct Walker {
    engine::World& world;
    double turnAt = 0;
    float stick = 1;
    void step() {
        if (world.time().time >= turnAt) {
            world.service<engine::Input>().setAxis("Vertical", "bench", stick);
            stick = -stick;
            turnAt = world.time().time + 2.0;
        }
        world.frame(1.0 / 60.0);
    }
};

// `extra` static scenery blocks (a box collider and a mesh renderer each, like the house's walls)
// are added in a row far outside the house.
void walkingFrame(benchmark::State& state, int extra) {
    auto world = newWorld();
    load(*world, "Scene");
    for (int i = 0; i < extra; ++i) {
        engine::GameObject& o = world->createObject("Scenery " + std::to_string(i));
        o.setStatic(true);
        o.transform().setPosition({200.0f + 2.0f * static_cast<float>(i % 100), 0.5f,
                                   2.0f * static_cast<float>(i / 100)});
        o.addComponent<engine::BoxCollider>();
        o.addComponent<engine::MeshRenderer>();
    }
    Walker walker{*world};
    for (int i = 0; i < 60; ++i) {
        walker.step();
    }
    for (auto _ : state) {
        walker.step();
    }
    state.counters["objects"] = static_cast<double>(world->objectCount());
}

// The argument is the count of added scenery blocks.
void BM_HeadlessFrameSceneWalking(benchmark::State& state) {
    walkingFrame(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_HeadlessFrameSceneWalking)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
