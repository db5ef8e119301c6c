// One frame of the fuel filler in the shipped garage: its look ray of 4 m and what follows the
// hit. Standing at the tank with the gas can and the fill button held is the longest frame (the
// gauge, the button, the pouring sound and the cap); the gauge is emptied again between frames
// so that it never fills up. Without the can only the pick-up button shows; looking at the bare
// wall hides the controls.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/daycycle/CarBody.h"
#include "game/player/InventoryController.h"

using namespace engine;

namespace {

struct Garage {
    std::unique_ptr<World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    game::fillingFuel* filler = nullptr;
    Image* bar = nullptr;

    Garage(bool withCan, float pitch) {
        auto& s = world->addService<MemorySettings>();
        world->exposeServiceAs<Settings>(s);
        world->log().setStderrEnabled(false);
        std::vector<std::string> errors;
        if (!world->loadSceneNow("Scene", &errors)) {
            throw std::runtime_error(errors.empty() ? "no Scene" : errors.front());
        }
        // The enemy waits in the cellar; the player stands beside the tank, facing the car.
        at("VexaParent").transform().setPosition({20, -3.7f, 5});
        at("Player").transform().setPosition({30.2f, 1.45f, 6.9f});
        at("Player").transform().setEulerAngles({0, -90, 0});
        at("Player/Head/CameraPivot/Main Camera/DoorRay")
            .transform()
            .setLocalEulerAngles({pitch, 0, 0});
        at("GameController").getComponent<game::InventoryController>()->havegascan = withCan;
        world->frame(0.02);
        filler =
            at("Player/Head/CameraPivot/Main Camera/DoorRay").getComponent<game::fillingFuel>();
        bar = at("PlayerControls/CarControls/FillFuelMeter/Bar").getComponent<Image>();
    }
    GameObject& at(const std::string& path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no " + path);
        }
        return *o;
    }
};

constexpr float kAtTheTank = 48.7f; // degrees down from the eye to the tank's cap
constexpr float kAtTheWall = -60;   // up, at the garage's roof and wall

void BM_FillingAtTheTank(benchmark::State& state) {
    Garage g(true, kAtTheTank);
    for (auto _ : state) {
        g.filler->playerHoldButton = true;
        g.filler->update();
        g.bar->fillAmount = 0;
    }
}
BENCHMARK(BM_FillingAtTheTank);

void BM_LookingAtTheTankWithoutTheCan(benchmark::State& state) {
    Garage g(false, kAtTheTank);
    for (auto _ : state) {
        g.filler->update();
    }
}
BENCHMARK(BM_LookingAtTheTankWithoutTheCan);

void BM_LookingAtTheWall(benchmark::State& state) {
    Garage g(true, kAtTheWall);
    for (auto _ : state) {
        g.filler->update();
    }
}
BENCHMARK(BM_LookingAtTheWall);

} // namespace

BENCHMARK_MAIN();
