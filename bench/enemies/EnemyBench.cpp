// One physics step of the enemy in the house: its whole state machine, including its door and
// ground rays, but not the physics engine's own step or the navigation advance. Each iteration is
// one world frame of one physics step, in which the enemy's step runs once, in its place in the
// frame, and only that step is timed. Goal: under 20 us a step.
//
// The house is the game scene "Scene" under the shipped assets; VEXA_BENCH_ASSETS and
// VEXA_BENCH_SCENE point it elsewhere (a scene that includes the house and the enemy).
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "app/Runtime.h"
#include "bench/enemies/KeepAhead.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/common/NoiseTarget.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"

namespace {

using engine::Vec3;

// Runs the (disabled) enemy's physics step in the world's physics phase and times it: the world
// itself skips the disabled enemy, so the step runs exactly once per physics step.
class StepTimer : public engine::Component {
public:
    game::EnemyAIVexa* enemy = nullptr;
    double seconds = 0; // the last step's
    int steps = 0;      // since the last take()
    void fixedUpdate() override {
        const auto start = std::chrono::steady_clock::now();
        enemy->fixedUpdate();
        const auto end = std::chrono::steady_clock::now();
        seconds = std::chrono::duration<double>(end - start).count();
        ++steps;
    }
};

std::string fromEnv(const char* name, std::string fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

enum class Mode { Patrol, Noise, Hunt };

// Each measured step costs a whole untimed frame around it, so the count is fixed: two minutes
// of game time per case.
constexpr int kSteps = 6000;

struct House {
    std::unique_ptr<engine::World> world;
    game::EnemyAIVexa* enemy = nullptr;
    StepTimer* timer = nullptr;

    explicit House(Mode mode) {
        vexa::RuntimeOptions options;
        options.assets = fromEnv("VEXA_BENCH_ASSETS", vexa::defaultAssetRoot().string());
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        const std::string scene = fromEnv("VEXA_BENCH_SCENE", "Scene");
        std::vector<std::string> errors;
        if (!world->loadSceneNow(scene, &errors)) {
            throw std::runtime_error("scene " + scene + " did not load: " +
                                     (errors.empty() ? std::string("?") : errors.front()));
        }
        engine::GameObject* root = world->find("VexaParent");
        enemy = root ? root->getComponent<game::EnemyAIVexa>() : nullptr;
        if (!enemy) {
            throw std::runtime_error("scene " + scene + " has no EnemyAIVexa on VexaParent");
        }
        ensurePlayer();
        run(2.0); // walking
        if (mode == Mode::Noise) {
            // A noise on another floor: the enemy walks there at chase pace.
            game::hearNoise(*enemy, {.clearsResetSafeTimer = true, .zeroesSearchTimer = true});
            game::placeNoiseTarget(*world, *world->findTemplate("TempNavObjects"),
                                   Vec3(10, -3.4f, 11), engine::Quat(1, 0, 0, 0),
                                   game::OldOnlyRule::Replace);
        }
        // From here on the timer runs the enemy's step.
        enemy->setEnabled(false);
        timer = &world->createObject("StepTimer").addComponent<StepTimer>();
        timer->enemy = enemy;
        world->frame(engine::Time::kFixedDeltaTime); // the timer starts
        timer->steps = 0;
    }

    // A player where the enemy can see and chase it but not reach it soon.
    void ensurePlayer() {
        if (!world->find("Main Camera")) {
            auto& p = world->createObject("Player");
            p.setTag("Player");
            p.transform().setPosition({3, 0.1f, 4});
            world->createObject("Main Camera", &p).transform().setLocalPosition({0, 1.6f, 0});
            enemy->player = engine::Handle<engine::Transform>(p.handle());
            enemy->playerPos =
                engine::Handle<engine::Transform>(world->find("Main Camera")->handle());
        }
    }

    // The chase goes on: whenever the enemy gets close, the player is somewhere far away.
    void keepPlayerAhead() {
        enemy_bench::keepPlayerAhead(*enemy, enemy->player->gameObject().transform());
    }

    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::kFixedDeltaTime); ++i) {
            world->frame(engine::Time::kFixedDeltaTime);
        }
    }
};

void enemyStep(benchmark::State& state, Mode mode) {
    std::unique_ptr<House> house;
    try {
        house = std::make_unique<House>(mode);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        for (auto _ : state) {
        }
        return;
    }
    for (auto _ : state) {
        if (mode == Mode::Hunt) {
            house->keepPlayerAhead();
            house->enemy->seePlayer = true;
        }
        house->world->frame(engine::Time::kFixedDeltaTime); // one physics step
        state.SetIterationTime(house->timer->seconds);
    }
    if (house->timer->steps != kSteps) {
        state.SkipWithError("the enemy did not step exactly once a frame");
    }
}

BENCHMARK_CAPTURE(enemyStep, patrol, Mode::Patrol)
    ->UseManualTime()
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(enemyStep, noise, Mode::Noise)
    ->UseManualTime()
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(enemyStep, hunt, Mode::Hunt)
    ->UseManualTime()
    ->Iterations(kSteps)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
