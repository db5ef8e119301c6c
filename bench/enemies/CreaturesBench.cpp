// One frame of the house's small creatures in the game scene "Scene": the spider chasing, the two
// rats wandering on the navigation mesh, the crow in its cage polling its requests and the bats'
// flight timer. Each iteration is one world frame in which only these components' updates are
// timed (they are disabled, and a timing component calls them in their place), not the physics
// or the navigation advance. Goal: under 10 us a frame.
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/enemies/Bats.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/Rat.h"
#include "game/enemies/Spider.h"

namespace {

class CreatureTimer : public engine::Component {
public:
    std::vector<engine::Component*> creatures;
    double seconds = 0; // the last frame's
    void update() override {
        const auto start = std::chrono::steady_clock::now();
        for (engine::Component* c : creatures) {
            c->update();
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

constexpr int kFrames = 6000;

struct House {
    std::unique_ptr<engine::World> world;
    game::spiderControll* spider = nullptr;
    CreatureTimer* timer = nullptr;
    engine::Vec3 nest{};

    House() {
        world = vexa::makeWorld(vexa::RuntimeOptions{});
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        std::vector<std::string> errors;
        if (!world->loadSceneNow("Scene", &errors)) {
            throw std::runtime_error("Scene did not load: " + errors.front());
        }
        at("VexaParent").setActive(false);
        at("Rats").setActive(true);
        frame(); // the rats start
        spider = at("AtticWest/SpiderNestArea/Spider").getComponent<game::spiderControll>();
        nest = spider->transform().position();
        // Far below in the cellar: the spider chases the player's point and never reaches it.
        at("Player").transform().setPosition({12, -2.25f, 4});
        spider->huntPlayer = true;
        timer = &world->createObject("CreatureTimer").addComponent<CreatureTimer>();
        add(spider);
        add(at("Rats/Rat1").getComponent<game::ratController>());
        add(at("Rats/Rat2").getComponent<game::ratController>());
        add(at("CrowCage/Crow").getComponent<game::CrowControl>());
        add(at("BatsTimers/WineCellarBats").getComponent<game::destroyBats>());
        frame();
    }
    engine::GameObject& at(const std::string& path) {
        engine::GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    void add(engine::Component* c) {
        c->setEnabled(false);
        timer->creatures.push_back(c);
    }
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
};

void creaturesFrame(benchmark::State& state) {
    House h;
    int n = 0;
    for (auto _ : state) {
        h.frame();
        state.SetIterationTime(h.timer->seconds);
        // Back to the nest now and then, so the chase goes on through the house's walls.
        if (++n % 60 == 0) {
            h.spider->transform().setPosition(h.nest);
        }
    }
}

} // namespace

BENCHMARK(creaturesFrame)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
