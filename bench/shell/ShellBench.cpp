// The menu's per-frame work: one headless frame of "Menu" with the play panel open (the toggles
// and the difficulty check read their keys every frame), the shell's own update calls alone, and
// the loading of the splash and the menu (the first picture of a launch waits for the splash).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/shell/MenuTransitionSniffer.h"
#include "game/shell/OptionWidgets.h"

namespace {

// Makes the headless worlds in which the menu's cost is measured at two depths: a whole frame, and
// the bare update calls of six component types. Both start from the same state, the menu with its
// play button clicked. The load benchmark makes its own world instead and times scene loads in it.
std::unique_ptr<engine::World> menuWithPlayPanel() {
    auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    world->log().setStderrEnabled(false);
    if (!world->loadSceneNow("Menu")) {
        throw std::runtime_error("Menu did not load");
    }
    world->frame(0.02);
    // The click is only queued here; the frames after it run before the world is handed out, which
    // keeps the panel's opening out of the timing.
    world->service<engine::Input>().queueButton(
        {"Canvas/BaseMenuelements/PlayButton", engine::ButtonCommand::Kind::Click});
    world->frame(0.02);
    world->frame(0.02);
    return world;
}

void BM_MenuFrameWithThePlayPanel(benchmark::State& state) {
    auto world = menuWithPlayPanel();
    for (auto _ : state) {
        world->frame(1.0 / 60);
    }
}
BENCHMARK(BM_MenuFrameWithThePlayPanel)->Unit(benchmark::kMicrosecond);

void BM_ShellUpdatesOfTheMenu(benchmark::State& state) {
    auto world = menuWithPlayPanel();
    // Plain pointers to components the world owns, gathered before the timing so that the searches
    // aren't counted. No frame runs in the loop, so they are used against an unchanging scene.
    std::vector<engine::Component*> parts;
    for (auto* c : world->findObjectsOfType<game::FogOnOff>()) {
        parts.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::LocksOnOff>()) {
        parts.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::nightmareOnOff>()) {
        parts.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::DiffEasyTextCheck>()) {
        parts.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::SensitivitySlider>()) {
        parts.push_back(c);
    }
    for (auto* c : world->findObjectsOfType<game::MenuTransitionSniffer>()) {
        parts.push_back(c);
    }
    for (auto _ : state) {
        for (engine::Component* c : parts) {
            c->update();
        }
        benchmark::ClobberMemory();
    }
    // Shows how many updates one iteration covers; at 0 the loop would have timed nothing.
    state.counters["components"] = static_cast<double>(parts.size());
}
BENCHMARK(BM_ShellUpdatesOfTheMenu)->Unit(benchmark::kMicrosecond);

// One world serves all passes, so later loads start from a world that has already loaded the
// scene. The first frame after each load is timed with it.
void BM_LoadScene(benchmark::State& state, const char* scene) {
    auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    world->log().setStderrEnabled(false);
    for (auto _ : state) {
        if (!world->loadSceneNow(scene)) {
            throw std::runtime_error("scene did not load");
        }
        world->frame(0.02);
    }
}
BENCHMARK_CAPTURE(BM_LoadScene, Splash, "Splash")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadScene, Menu, "Menu")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
