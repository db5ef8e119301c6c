// Frames of the house's creatures in the game scene "Scene". Each iteration is one world frame of
// one physics step in which only the measured components' own steps are timed: they are disabled,
// and a timing component calls them in their places in the frame (the enemy's in the physics
// phase, the others' in the frame updates), so neither the physics engine's step nor the
// navigation advance is counted.
//
// creaturesFrame: the small creatures, the enemy switched off: the spider chasing, the two rats
// wandering on the navigation mesh, the crow in its cage polling its requests and the bats'
// flight timer. Goal: under 10 us a frame.
//
// everyWalkerFrame: everything that walks the house at once, after the day-1 wake-up: the enemy
// on her patrol, the chasing figure on its waypoints, the spider chasing and four rats wandering
// the cellar corridor (its two and two copies). Goal: under 60 us a frame. The counters give the
// share of the frames in which each kind moved (on average over its members), so a figure that
// stood still, and cost less, would show.
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/enemies/KeepAhead.h"
#include "bench/house/ShippedHouse.h"
#include "engine/core/World.h"
#include "game/enemies/AIfollow.h"
#include "game/enemies/Bats.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Rat.h"
#include "game/enemies/Spider.h"

namespace {

using engine::Vec3;

class FrameTimer : public engine::Component {
public:
    engine::Component* enemy = nullptr; // stepped in the physics phase
    std::vector<engine::Component*> creatures;
    double seconds = 0; // this frame's so far
    void fixedUpdate() override {
        if (!enemy) {
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        enemy->fixedUpdate();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    void update() override {
        const auto start = std::chrono::steady_clock::now();
        for (engine::Component* c : creatures) {
            c->update();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

constexpr int kFrames = 6000; // two minutes of game time
constexpr double kDt = engine::Time::kFixedDeltaTime;

// One figure's body and how often it moved.
struct Walker {
    const engine::Transform* body;
    Vec3 last;
    int movedFrames = 0;
};

struct House {
    std::unique_ptr<engine::World> world = house_bench::shippedHouse();
    FrameTimer* timer = &world->createObject("FrameTimer").addComponent<FrameTimer>();
    game::spiderControll* spider = nullptr;
    Vec3 nest{};

    engine::GameObject& at(const std::string& path) {
        engine::GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    template <class T> T& in(const std::string& path) {
        T* c = at(path).getComponent<T>();
        if (!c) {
            throw std::runtime_error("nothing to measure on " + path);
        }
        return *c;
    }
    void add(engine::Component& c) {
        c.setEnabled(false);
        timer->creatures.push_back(&c);
    }
    // The spider on the chase of a player it never reaches.
    void chasingSpider() {
        spider = &in<game::spiderControll>("AtticWest/SpiderNestArea/Spider");
        nest = spider->transform().position();
        spider->huntPlayer = true;
        add(*spider);
    }
    void frame() { world->frame(kDt); }
    // One measured frame; back to the nest now and then, so the chase goes on through the
    // house's walls.
    double measured(int n) {
        timer->seconds = 0;
        frame();
        if (n % 60 == 0) {
            spider->transform().setPosition(nest);
        }
        return timer->seconds;
    }
};

void creaturesFrame(benchmark::State& state) {
    House h;
    h.at("VexaParent").setActive(false);
    h.at("Rats").setActive(true);
    h.frame(); // the rats start
    // Far below in the cellar: the spider chases the player's point and never reaches it.
    h.at("Player").transform().setPosition({12, -2.25f, 4});
    h.chasingSpider();
    h.add(h.in<game::ratController>("Rats/Rat1"));
    h.add(h.in<game::ratController>("Rats/Rat2"));
    h.add(h.in<game::CrowControl>("CrowCage/Crow"));
    h.add(h.in<game::destroyBats>("BatsTimers/WineCellarBats"));
    h.frame();
    int n = 0;
    for (auto _ : state) {
        state.SetIterationTime(h.measured(++n));
    }
}

struct EveryWalker : House {
    std::vector<Walker> enemy, chaser, spiders, rats;
    game::EnemyAIVexa* vexa = nullptr;
    game::AIfollow* nos = nullptr;

    EveryWalker() {
        // As the game comes to it: the player, the stick and the enemy switched on after the bed.
        vexa = &in<game::EnemyAIVexa>("VexaParent");
        for (double waited = 0; !vexa->enabled(); waited += kDt) {
            if (waited > 60) {
                throw std::runtime_error("the player did not wake up");
            }
            frame();
        }
        at("Rats").setActive(true);
        engine::GameObject& rat1 = at("Rats/Rat1");
        engine::GameObject& rat2 = at("Rats/Rat2");
        engine::GameObject& rat3 =
            world->instantiate(rat1, {15, -3.7f, 11}, rat1.transform().rotation());
        engine::GameObject& rat4 =
            world->instantiate(rat2, {17, -3.7f, 11}, rat2.transform().rotation());
        frame(); // the rats start
        timer->enemy = vexa;
        vexa->setEnabled(false);
        enemy.push_back(watch(*vexa));
        nos = &in<game::AIfollow>("NOS");
        add(*nos);
        chaser.push_back(watch(*nos));
        chasingSpider();
        spiders.push_back(watch(*spider));
        for (engine::GameObject* r : {&rat1, &rat2, &rat3, &rat4}) {
            auto* rat = r->getComponent<game::ratController>();
            add(*rat);
            rats.push_back(watch(*rat));
        }
        frame();
    }
    // The hunt goes on: the enemy sees the player, and whenever she gets close, the player is at
    // the waypoint of hers farthest from her.
    void keepPlayerAhead() {
        vexa->seePlayer = true;
        enemy_bench::keepPlayerAhead(*vexa, vexa->player->gameObject().transform());
    }
    static Walker watch(const engine::Component& c) {
        return {&c.transform(), c.transform().position()};
    }
    void countMoves() {
        for (auto* kind : {&enemy, &chaser, &spiders, &rats}) {
            for (Walker& w : *kind) {
                const Vec3 now = w.body->position();
                w.movedFrames += glm::distance(now, w.last) > 1e-4f;
                w.last = now;
            }
        }
    }
    static double moving(const std::vector<Walker>& kind, int frames) {
        double sum = 0;
        for (const Walker& w : kind) {
            sum += static_cast<double>(w.movedFrames) / frames;
        }
        return sum / static_cast<double>(kind.size());
    }
};

enum class Enemy { Patrols, Hunts };

void everyWalkerFrame(benchmark::State& state, Enemy mode) {
    std::unique_ptr<EveryWalker> h;
    try {
        h = std::make_unique<EveryWalker>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        for (auto _ : state) {
        }
        return;
    }
    int n = 0;
    for (auto _ : state) {
        if (mode == Enemy::Hunts) {
            h->keepPlayerAhead();
        }
        state.SetIterationTime(h->measured(++n));
        h->countMoves();
    }
    state.counters["enemy_moving"] = EveryWalker::moving(h->enemy, n);
    state.counters["chaser_moving"] = EveryWalker::moving(h->chaser, n);
    state.counters["spider_moving"] = EveryWalker::moving(h->spiders, n);
    state.counters["rats_moving"] = EveryWalker::moving(h->rats, n);
    if (h->world->sceneName() != "Scene") {
        state.SkipWithError("the house was left during the run");
    }
}

} // namespace

BENCHMARK(creaturesFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(everyWalkerFrame, patrol, Enemy::Patrols)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(everyWalkerFrame, hunt, Enemy::Hunts)
    ->UseManualTime()
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
