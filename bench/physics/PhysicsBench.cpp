// A house-sized level: two storeys of 5 x 5 rooms, about 1,000 static boxes (floors, ceilings,
// walls, furniture), 30 dynamic bodies and the player's capsule.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Install.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kRoom = 4;
// Rooms along each side of a storey, so a storey has kRooms * kRooms = 25 rooms.
constexpr int kRooms = 5;
constexpr int kStoreys = 2;
constexpr float kStorey = 3;

// The constructor builds everything, and the benchmarks then share its world, bodies and rays. The
// pointers in physics and bodies refer to objects that belong to world, so they are good only as
// long as it lives.
struct House {
    World world;
    PhysicsWorld* physics = nullptr;
    std::vector<Rigidbody*> bodies;
    std::vector<std::pair<Vec3, Vec3>> rays; // origin, direction
    // Counted by add(): 6 structural boxes and 14 pieces of clutter in each of 50 rooms make
    // 1,000.
    int statics = 0;

    House() {
        world.log().setStderrEnabled(false);
        installPhysics(world);
        physics = &world.service<PhysicsWorld>();
        Random& rng = world.random();
        for (int s = 0; s < kStoreys; ++s) {
            const float y = s * kStorey;
            for (int i = 0; i < kRooms; ++i) {
                for (int k = 0; k < kRooms; ++k) {
                    // Centre of the room at floor level; the boxes below are placed relative to
                    // it.
                    const Vec3 c(i * kRoom, y, k * kRoom);
                    add(c + Vec3(0, -0.1f, 0), {kRoom, 0.2f, kRoom});                    // floor
                    // Spans y + 2.8 to y + 3.0, the same space as the floor slab of the storey
                    // above.
                    add(c + Vec3(0, kStorey - 0.1f, 0), {kRoom, 0.2f, kRoom});           // ceiling
                    // Each wall is two pieces. Here they cover z from -2.0 to -0.4 and from 0.4 to
                    // 2.0 around the centre, which leaves a doorway 0.8 wide.
                    add(c + Vec3(kRoom / 2, kStorey / 2, -1.2f), {0.2f, kStorey, 1.6f}); // walls
                    add(c + Vec3(kRoom / 2, kStorey / 2, 1.2f), {0.2f, kStorey, 1.6f});  // with
                    add(c + Vec3(-1.2f, kStorey / 2, kRoom / 2), {1.6f, kStorey, 0.2f}); // doorways
                    add(c + Vec3(1.2f, kStorey / 2, kRoom / 2), {1.6f, kStorey, 0.2f});
                    for (int f = 0; f < 14; ++f) { // furniture and clutter
                        const Vec3 at(c.x + rng.floatRange(-1.5f, 1.5f), y,
                                      c.z + rng.floatRange(-1.5f, 1.5f));
                        const Vec3 size(rng.floatRange(0.2f, 1.0f), rng.floatRange(0.1f, 1.2f),
                                        rng.floatRange(0.2f, 1.0f));
                        // Raised by half its height so that it stands on the floor.
                        add(at + Vec3(0, size.y / 2, 0), size);
                    }
                    // One ray per room, drawn here so that the timed loop does no random work.
                    // Normalizing makes the length passed to raycast a true distance.
                    rays.emplace_back(
                        c + Vec3(0, 1.5f, 0),
                        glm::normalize(Vec3(rng.floatRange(-1.f, 1.f), rng.floatRange(-0.6f, 0.2f),
                                            rng.floatRange(-1.f, 1.f))));
                }
            }
        }
        for (int b = 0; b < 30; ++b) {
            GameObject& o = world.createObject("crate");
            // The first 25 crates fill the lower storey, one per room, and the last five go
            // upstairs. Crate 27 gets column 2, row 0, storey 1: (8.5, 5, -0.5).
            o.transform().setPosition({(b % kRooms) * kRoom + 0.5f, 2.0f + (b / 25) * kStorey,
                                       (b / kRooms % kRooms) * kRoom - 0.5f});
            o.addComponent<BoxCollider>().size = {0.4f, 0.4f, 0.4f};
            bodies.push_back(&o.addComponent<Rigidbody>());
        }
        GameObject& player = world.createObject("player");
        // BM_CharacterMove looks this object up by its name.
        player.transform().setPosition({0, 1.1f, 0});
        player.addComponent<CharacterController>();
        // A few trigger volumes, as the house has.
        for (int t = 0; t < 20; ++t) {
            GameObject& o = world.createObject("zone");
            o.transform().setPosition({(t % kRooms) * kRoom, 1, (t / kRooms) * kRoom});
            auto& c = o.addComponent<BoxCollider>();
            c.size = {2, 2, 2};
            c.isTrigger = true;
        }
        world.frame(0.02);
    }

    void add(const Vec3& at, const Vec3& size) {
        GameObject& o = world.createObject("static");
        o.setStatic(true);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().size = size;
        ++statics;
    }
};

// Built on the first call. Crate and player positions carry over from one benchmark to the next,
// so each must set up the state it depends on.
House& house() {
    static House h; // one level for every benchmark of the run
    return h;
}

void BM_Raycast5m(benchmark::State& state) {
    House& h = house();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        // Cycles through the 50 rays, so the time is an average over different directions.
        const auto& [origin, dir] = h.rays[i++ % h.rays.size()];
        auto hit = h.physics->raycast(origin, dir, 5);
        hits += hit.has_value();
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_ratio"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["statics"] = h.statics;
}
BENCHMARK(BM_Raycast5m);

// One physics step with the scene settled (resting bodies asleep, as most of the house is).
void BM_PhysicsStepSettled(benchmark::State& state) {
    House& h = house();
    // Six seconds of game time for the crates to come to rest, outside the timed loop.
    for (int i = 0; i < 300; ++i) {
        h.world.frame(0.02);
    }
    for (auto _ : state) {
        // Called directly instead of through world.frame, so the rest of the frame is not timed.
        h.physics->physicsStep(0.02);
        h.physics->physicsEvents();
    }
    // Reports whether the crates really were at rest; anything above 0 means the timing includes
    // moving bodies.
    int awake = 0;
    for (Rigidbody* rb : h.bodies) {
        awake += !rb->isSleeping();
    }
    state.counters["awake_bodies"] = awake;
}
BENCHMARK(BM_PhysicsStepSettled);

// One physics step with all 30 bodies awake and moving.
void BM_PhysicsStepAllAwake(benchmark::State& state) {
    House& h = house();
    int n = 0;
    for (auto _ : state) {
        // A new push every 25 steps, half a second of game time, keeps the crates from falling
        // asleep. The first comes before the first step, as n starts at 0.
        if (n++ % 25 == 0) {
            for (Rigidbody* rb : h.bodies) {
                rb->setVelocity({0.5f, 2.0f, -0.5f});
            }
        }
        h.physics->physicsStep(0.02);
        h.physics->physicsEvents();
    }
}
BENCHMARK(BM_PhysicsStepAllAwake);

void BM_CharacterMove(benchmark::State& state) {
    House& h = house();
    auto* cc = h.world.find("player")->getComponent<CharacterController>();
    int n = 0;
    for (auto _ : state) {
        const float a = static_cast<float>(n++) * 0.05f;
        // A 0.02 s step at 3 units a second: 0.06 sideways and 0.12 down, which presses the
        // capsule onto the floor. The heading turns 0.05 rad a call, so an unobstructed path is a
        // circle of about 1.2 radius and stays near its start.
        cc->move(Vec3(std::cos(a), -2, std::sin(a)) * 0.02f * 3.0f);
    }
}
BENCHMARK(BM_CharacterMove);

} // namespace

BENCHMARK_MAIN();
