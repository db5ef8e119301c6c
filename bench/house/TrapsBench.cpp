// One frame of what the traps and the house's sound faders do every frame in the shipped house:
// a laid bear trap keeping the player's controls it found, the look ray asking for a held trap,
// and every music, ambience and night-sound fader stepping its volume.
#include <benchmark/benchmark.h>

#include "ShippedHouse.h"
#include "game/house/BearTrap.h"
#include "game/house/MusicAmbience.h"
#include "game/house/Traps.h"

namespace {

game::BearTrap& layTrap(engine::World& world) {
    auto& trap = world.instantiate(*world.findTemplate("BearTrap"), {7, 3.8f, 12.6f},
                                   engine::Quat(1, 0, 0, 0));
    world.frame(0.02);
    return *trap.getComponent<game::BearTrap>();
}

void BM_LaidBearTrap(benchmark::State& state) {
    auto world = house_bench::shippedHouse();
    game::BearTrap& laid = layTrap(*world);
    for (auto _ : state) {
        laid.timer = game::BearTrap::kLife; // it never runs out here
        laid.update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LaidBearTrap)->Unit(benchmark::kMicrosecond);

void BM_LaidBearTrapAndLookRay(benchmark::State& state) {
    auto world = house_bench::shippedHouse();
    game::BearTrap& laid = layTrap(*world);
    auto& look = *world->findObjectsOfType<game::seeBearTrap>().front();
    for (auto _ : state) {
        laid.timer = game::BearTrap::kLife;
        laid.update();
        look.update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LaidBearTrapAndLookRay)->Unit(benchmark::kMicrosecond);

void BM_SoundFaders(benchmark::State& state) {
    auto world = house_bench::shippedHouse();
    const auto faders = house_bench::allOf<game::fadeMusic, game::FadeHuntMusic, game::huntMusicCue,
                                           game::FadeNightSound, game::fadecrickers>(*world);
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
