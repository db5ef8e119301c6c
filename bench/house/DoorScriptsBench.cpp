// Every door, drawer and cupboard script of the shipped house in one frame while nothing moves:
// each asks its animation whether one of its clips has started. The goal is under 10 us.
#include <benchmark/benchmark.h>

#include "ShippedHouse.h"
#include "game/house/DoorScripts.h"

namespace {

void BM_AllDoorScriptsIdle(benchmark::State& state) {
    auto world = house_bench::shippedHouse();
    const auto scripts = house_bench::allOf<game::MovingDoor, game::ContainerDoor, game::OldDoor,
                                            game::enableDisableCarve>(*world);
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
