// A launch inside one process, up to the splash's first presented frame: the window and its GL
// context, every facility, the splash and its first frame. Argument 1 bakes the UI font while
// the window opens, as the game does; 0 bakes it in the first frame. The window is hidden;
// without a display set SDL_VIDEODRIVER=offscreen. Inside one process the GL driver is loaded
// once, so the window opens far faster than in a launch of the binary and leaves the bake little
// to overlap; tools/launchtiming/launch_timing.py times whole launches, loading included.
#include <benchmark/benchmark.h>

#include <future>
#include <memory>
#include <stdexcept>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiService.h"
#include "engine/window/Window.h"

namespace {

// The window and the world of a launch, after its first presented frame.
struct Launched {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::World> world;
};

Launched launch(const std::filesystem::path& assets, bool bakeWhileOpening) {
    std::future<engine::LoadedFont> font;
    if (bakeWhileOpening) {
        font = engine::loadFontInBackground(engine::Font::defaultFile(assets));
    }
    Launched l;
    engine::WindowConfig config;
    config.hidden = true;
    config.vsync = false;
    l.window = std::make_unique<engine::Window>(config);
    l.world = vexa::makeWorld({assets, 1, false, l.window.get()});
    l.world->log().setStderrEnabled(false);
    if (font.valid()) {
        l.world->service<engine::UiService>().useFontWhenLoaded(std::move(font));
    }
    if (!l.world->loadSceneNow("Splash")) {
        throw std::runtime_error("Splash did not load");
    }
    l.world->frame(1.0 / 60);
    l.window->present();
    return l;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    const bool bakeWhileOpening = state.range(0) != 0;
    const std::filesystem::path assets = vexa::defaultAssetRoot();
    // The GL driver and the files stay loaded after the first launch of a process, as they stay
    // cached between launches of the binary: the first one is not counted.
    launch(assets, bakeWhileOpening);
    for (auto _ : state) {
        Launched l = launch(assets, bakeWhileOpening);
        // Closing is no part of a launch.
        state.PauseTiming();
        l.world.reset();
        l.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
