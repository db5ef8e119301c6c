// The enemy's sight: one look of EnemyEye in the shipped house ("Scene"), the line cast running
// against the whole house's colliders. Two views: the player in the open ahead of her (the line
// reaches the player) and the player behind walls (the line stops at the first wall).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/house/ShippedHouse.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/EnemyEye.h"

namespace {

struct House {
    std::unique_ptr<engine::World> world;
    game::EnemyEye* eye = nullptr;
    engine::GameObject* player = nullptr;

    House() : world(house_bench::shippedHouse()) {
        eye = world->findByPath("VexaSenses/VexaSight")->getComponent<game::EnemyEye>();
        player = world->findByPath("Player");
    }
};

void lookAt(benchmark::State& state, const engine::Vec3& playerAt) {
    House house;
    house.player->transform().setPosition(playerAt);
    house.world->service<engine::PhysicsWorld>().syncTransforms();
    for (auto _ : state) {
        house.eye->update();
        benchmark::DoNotOptimize(house.eye->seeRange);
    }
}

// She starts in the back hall facing down the hall, where this player stands.
void BM_EyeLookPlayerInTheOpen(benchmark::State& state) {
    lookAt(state, {10, 1.45f, 4});
}
BENCHMARK(BM_EyeLookPlayerInTheOpen);

// In the kitchen, behind the back hall's wall.
void BM_EyeLookPlayerBehindAWall(benchmark::State& state) {
    lookAt(state, {18, 1.45f, 13.5f});
}
BENCHMARK(BM_EyeLookPlayerBehindAWall);

// Across the house: upstairs in bedroom 1, through two floors' worth of geometry.
void BM_EyeLookPlayerUpstairs(benchmark::State& state) {
    lookAt(state, {3.2f, 4.95f, 14.6f});
}
BENCHMARK(BM_EyeLookPlayerUpstairs);

} // namespace

BENCHMARK_MAIN();
