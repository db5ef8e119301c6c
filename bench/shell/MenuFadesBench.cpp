// The menu's fade trigger at its worst: the panel it watches stays shown, so every frame starts
// one more play-button fade beside those still running (about frames per second x 0.5 / speed at
// once; at speed 0 none ever ends). One iteration is a minute at 60 frames per second from a
// fresh menu rig; the counters give the fades alive at its end, the heap grown over the minute
// and the time of one frame at its end.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <memory>

#include "app/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/shell/MenuFades.h"

namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr double kFrame = 1.0 / 60;

struct MenuRig {
    std::unique_ptr<engine::World> world = vexa::makeWorld({});
    game::fadeText* fade = nullptr;

    explicit MenuRig(float speed) {
        world->log().setStderrEnabled(false);
        auto& button = world->createObject("PlayButton");
        auto& image = button.addComponent<engine::Image>();
        fade = &button.addComponent<game::fadeText>();
        fade->text = image.handleAs<engine::Image>();
        fade->fadeTextSpeed = speed;
        for (auto* field : {&fade->helpButton, &fade->quitButton, &fade->moreGamesButton}) {
            *field = world->createObject("Button").handle();
        }
        auto& check = world->createObject("Canvas").addComponent<game::checkIfEnabled>();
        check.Menu = world->createObject("Menu").handle();
        check.playButton = button.handle();
    }
};

size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

void BM_AMinuteOfTheMenuWithItsFadeTrigger(benchmark::State& state) {
    const float speed = static_cast<float>(state.range(0)) / 100;
    double grownMB = 0;
    double live = 0;
    double lastFrameUs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<MenuRig>(speed);
        rig->world->frame(kFrame);
        const size_t before = heapInUse();
        state.ResumeTiming();
        for (int i = 1; i < kFramesPerMinute; ++i) {
            rig->world->frame(kFrame);
        }
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        rig->world->frame(kFrame);
        lastFrameUs =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                .count();
        grownMB = static_cast<double>(heapInUse() - before) / (1024.0 * 1024.0);
        live = static_cast<double>(rig->world->scheduler().runningCount(*rig->fade));
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["sequencesAtEnd"] = live;
    state.counters["heapGrownMB"] = grownMB;
    state.counters["lastFrameUs"] = lastFrameUs;
    state.counters["frameUs"] = benchmark::Counter(kFramesPerMinute,
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert,
                                                   benchmark::Counter::OneK::kIs1000);
}
// Speeds in hundredths: 1 (the menu's), a quarter, and 0 (no fade ever ends).
BENCHMARK(BM_AMinuteOfTheMenuWithItsFadeTrigger)
    ->Arg(100)
    ->Arg(25)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
