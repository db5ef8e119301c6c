// The physics step of the shipped house while a knocked-out enemy's ragdoll settles on the hall
// floor: its four jointed bodies falling, colliding and coming to rest among the house's
// colliders. Each iteration is one physics step (simulation and events) of the first two seconds
// after the ragdoll appears; the copy is placed again when they are over. Goal: under 250 us.
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "bench/house/ShippedHouse.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int kSettleSteps = 100; // two seconds of 0.02 s steps

struct House {
    std::unique_ptr<engine::World> world;
    engine::PhysicsWorld* physics = nullptr;
    const engine::GameObject* ragdoll = nullptr;
    engine::GameObject* copy = nullptr;

    House() : world(house_bench::shippedHouse()) {
        physics = &world->service<engine::PhysicsWorld>();
        ragdoll = world->findTemplate("VexaRagdoll");
        if (!ragdoll) {
            throw std::runtime_error("no VexaRagdoll template");
        }
        // The enemy and the player out of the way; the ragdoll on its own in the hall.
        world->find("VexaParent")->setActive(false);
        world->frame(0.02);
    }

    void place() {
        if (copy) {
            world->destroy(*copy);
        }
        copy = &world->instantiate(*ragdoll, {10, 0, 6}, engine::eulerToQuat({0, 30, 0}));
        world->frame(0.02); // it starts and enters the simulation
    }

    int awakeParts() const {
        int n = 0;
        for (const engine::Rigidbody* b : copy->getComponentsInChildren<engine::Rigidbody>()) {
            n += !b->isSleeping();
        }
        return n;
    }
};

void BM_PhysicsStepRagdollSettling(benchmark::State& state) {
    House h;
    int step = 0;
    h.place();
    for (auto _ : state) {
        if (step == kSettleSteps) {
            state.PauseTiming();
            h.place();
            step = 0;
            state.ResumeTiming();
        }
        h.physics->physicsStep(0.02);
        h.physics->physicsEvents();
        ++step;
    }
    state.counters["awake_parts_at_the_end"] = h.awakeParts();
}
BENCHMARK(BM_PhysicsStepRagdollSettling)->Unit(benchmark::kMicrosecond);

// The same house with no ragdoll, for comparison.
void BM_PhysicsStepNoRagdoll(benchmark::State& state) {
    House h;
    for (auto _ : state) {
        h.physics->physicsStep(0.02);
        h.physics->physicsEvents();
    }
}
BENCHMARK(BM_PhysicsStepNoRagdoll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
