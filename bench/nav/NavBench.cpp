// Navigation on a house-sized level (about 1,000 static boxes, three storeys).
// Goals: one agent update under 5 us; loading the baked mesh under 5 ms.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/nav/HouseLevel.h"
#include "engine/core/World.h"
#include "engine/nav/AgentMotor.h"
#include "engine/nav/Install.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/SceneGeometry.h"

namespace {

using engine::Vec3;

// Stand-in for the physics collider: the bake reads colliders by type name and fields.
struct BoxCollider : engine::Component {
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
    bool isTrigger = false;
};

struct House {
    std::vector<navbench::Box> boxes = navbench::houseBoxes();
    engine::TriangleSoup soup = navbench::soupOf(boxes);
    engine::NavMeshBake bake;
    std::filesystem::path file;
    House() {
        std::string error;
        auto baked = engine::bakeNavMesh(soup, {}, error);
        if (!baked) {
            throw std::runtime_error(error);
        }
        bake = std::move(*baked);
        file = std::filesystem::temp_directory_path() / "bench-house.navmesh";
        if (!engine::saveNavMesh(file, bake, error)) {
            throw std::runtime_error(error);
        }
    }
};

const House& house() {
    static const House h;
    return h;
}

// Far corners of the ground floor, through several doorways.
const Vec3 kA(2.5f, 0, 2.5f), kB(57.5f, 0, 37.5f);

void BM_AgentUpdate(benchmark::State& state) {
    engine::World world;
    engine::installNavigation(world);
    auto& nav = world.service<engine::Navigation>();
    std::string error;
    if (!nav.useBake(house().bake, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::GameObject& o = world.createObject("Vexa");
    o.transform().setPosition(kA);
    auto& agent = o.addComponent<engine::NavMeshAgent>();
    agent.setDestination(kB);
    bool towardsB = true;
    for (auto _ : state) {
        nav.advance(0.02);
        if (agent.velocity() == Vec3(0)) { // arrived: walk back (a replan now and then)
            towardsB = !towardsB;
            agent.setDestination(towardsB ? kB : kA);
        }
    }
    state.counters["plans"] = agent.planCount();
}
BENCHMARK(BM_AgentUpdate);

void BM_AgentUpdateChasing(benchmark::State& state) {
    // The destination moves a little every step, as the player does in a chase.
    const auto mesh = [] {
        std::string error;
        return engine::TiledNavMesh::create(house().bake, error);
    }();
    engine::AgentMotor motor;
    motor.place(*mesh, kA);
    const engine::AgentSteering steering{4.0f, 8.0f, 2.0f, true};
    Vec3 target(12, 0, 5);
    float dir = 1;
    for (auto _ : state) {
        target.z += 0.04f * dir;
        if (target.z > 9 || target.z < 1) {
            dir = -dir;
        }
        motor.setDestination(target);
        motor.step(*mesh, steering, 0.02f);
    }
    state.counters["plans"] = motor.planCount();
}
BENCHMARK(BM_AgentUpdateChasing);

void BM_LoadBakedMesh(benchmark::State& state) {
    // From the file on disk to a mesh ready for queries.
    for (auto _ : state) {
        std::string error;
        auto bake = engine::loadNavMesh(house().file, error);
        auto mesh = bake ? engine::TiledNavMesh::create(*bake, error) : nullptr;
        if (!mesh) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["layers"] = static_cast<double>(house().bake.layers.size());
    state.counters["KB"] = static_cast<double>(std::filesystem::file_size(house().file)) / 1024.0;
}
BENCHMARK(BM_LoadBakedMesh)->Unit(benchmark::kMillisecond);

void BM_SceneMatchCheck(benchmark::State& state) {
    // What a scene load adds to check the bake: the static colliders read and hashed.
    engine::World world;
    world.types()
        .add<BoxCollider>("BoxCollider")
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size)
        .field("isTrigger", &BoxCollider::isTrigger);
    for (const navbench::Box& b : house().boxes) {
        engine::GameObject& o = world.createObject("Box");
        o.setStatic(true);
        o.transform().setPosition(b.center);
        o.addComponent<BoxCollider>().size = b.size;
    }
    for (auto _ : state) {
        const bool same =
            engine::bakeKey(engine::walkableGeometry(world), {}) == house().bake.geometryHash;
        if (!same) {
            state.SkipWithError("the world does not hash like the level");
            break;
        }
    }
}
BENCHMARK(BM_SceneMatchCheck)->Unit(benchmark::kMillisecond);

void BM_FindPathAcrossTheHouse(benchmark::State& state) {
    std::string error;
    const auto mesh = engine::TiledNavMesh::create(house().bake, error);
    for (auto _ : state) {
        auto path = mesh->findPath(kA, {57.5f, 6, 37.5f}); // ground floor to the top storey
        benchmark::DoNotOptimize(path.corners.data());
    }
}
BENCHMARK(BM_FindPathAcrossTheHouse)->Unit(benchmark::kMicrosecond);

void BM_CarveADoorway(benchmark::State& state) {
    // A door opening and closing: its carve added, the tiles rebuilt, removed, rebuilt.
    std::string error;
    const auto mesh = engine::TiledNavMesh::create(house().bake, error);
    for (auto _ : state) {
        const auto id = mesh->addBoxObstacle({10, 1, 5}, {0.1f, 1, 0.6f}, 0, error);
        mesh->update();
        mesh->removeObstacle(id);
        mesh->update();
    }
}
BENCHMARK(BM_CarveADoorway)->Unit(benchmark::kMicrosecond);

void BM_SamplePosition(benchmark::State& state) {
    std::string error;
    const auto mesh = engine::TiledNavMesh::create(house().bake, error);
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh->samplePosition({23.3f, 1.0f, 17.1f}, 5.0f));
    }
}
BENCHMARK(BM_SamplePosition);

void BM_BakeTheHouse(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        benchmark::DoNotOptimize(engine::bakeNavMesh(house().soup, {}, error));
    }
    state.counters["boxes"] = static_cast<double>(house().boxes.size());
}
BENCHMARK(BM_BakeTheHouse)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
