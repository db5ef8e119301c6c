// One frame of what the traps and the house's sound faders do every frame in the shipped house:
// a laid bear trap finding the player's controls by path, the look ray asking for a held trap,
// and every music, ambience and night-sound fader stepping its volume.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/house/BearTrap.h"
#include "game/house/MusicAmbience.h"
#include "game/house/Traps.h"

namespace {

std::unique_ptr<engine::World> house() {
    auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    world->log().setStderrEnabled(false);
    auto& settings = world->addService<engine::MemorySettings>();
    world->exposeServiceAs<engine::Settings>(settings);
    std::vector<std::string> errors;
    if (!world->loadSceneNow("Scene", &errors)) {
        throw std::runtime_error("Scene did not load");
    }
    world->frame(0.02);
    return world;
}

void BM_LaidBearTrapAndLookRay(benchmark::State& state) {
    auto world = house();
    auto& trap = world->instantiate(*world->findTemplate("BearTrap"), {7, 3.8f, 12.6f},
                                    engine::Quat(1, 0, 0, 0));
    world->frame(0.02);
    auto& laid = *trap.getComponent<game::BearTrap>();
    auto& look = *world->findObjectsOfType<game::seeBearTrap>().front();
    for (auto _ : state) {
        laid.timer = game::BearTrap::kLife; // it never runs out here
        laid.update();
        look.update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LaidBearTrapAndLookRay)->Unit(benchmark::kMicrosecond);

void BM_SoundFaders(benchmark::State& state) {
    auto world = house();
    std::vector<engine::Component*> faders;
    for (auto* c : world->findObjectsOfType<game::fadeMusic>()) {
        faders.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::FadeHuntMusic>()) {
        faders.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::huntMusicCue>()) {
        faders.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::FadeNightSound>()) {
        faders.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::fadecrickers>()) {
        faders.push_back(c);
    }
    for (auto _ : state) {
        for (engine::Component* c : faders) {
            c->update();
        }
        benchmark::ClobberMemory();
    }
    state.counters["faders"] = static_cast<double>(faders.size());
}
BENCHMARK(BM_SoundFaders)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
