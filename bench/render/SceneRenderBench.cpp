// The shipped "Scene" drawn at 1280x720 from three fixed views, with the renderer's savings off
// and on in the same run: draw calls, objects drawn and culled, and the frame time on whatever
// GL the machine has (mesa's llvmpipe here: there is no GPU). Run with SDL_VIDEODRIVER=offscreen
// to need no display. Real time counts the software rasteriser's threads working behind the
// calls (glFinish); "cpuMs" is the processor time of the whole process per frame, steadier than
// real time on a busy machine.
//
//   config 0: view culling, instancing and static combining all off (one draw per renderer)
//   config 1: view culling and instancing on (the default)
//   config 2: config 1 with the static scenery merged
#include <benchmark/benchmark.h>

#include <SDL_opengl.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/settings/Settings.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

struct View {
    const char* name;
    Vec3 position;
    Vec3 euler;
};
// Eye height in the ground-floor hall looking down it to the kitchen door, across the kitchen
// from its door, and into the cellar's prison cage.
constexpr View kViews[] = {{"hall", {10, 1.6f, 0.3f}, {5, 0, 0}},
                           {"kitchen", {17, 1.6f, 9}, {10, 45, 0}},
                           {"prison", {7, -2.2f, 8.5f}, {5, -45, 0}}};

struct House {
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    Renderer* renderer = nullptr;
    GameObject* eye = nullptr;
};

// The house as the player finds it once awake (no black screen), with every camera off but one
// of the player's lens that the views place.
House& house() {
    static House h = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        House out;
        WindowConfig config;
        config.hidden = true;
        config.vsync = false;
        out.window = std::make_unique<Window>(config);
        out.world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, out.window.get()});
        World& world = *out.world;
        world.log().setStderrEnabled(false);
        std::vector<std::string> errors;
        if (!world.loadSceneNow("Scene", &errors)) {
            throw std::runtime_error("Scene did not load: " +
                                     (errors.empty() ? std::string() : errors.front()));
        }
        out.renderer = &world.service<Renderer>();
        out.renderer->setQualityLevel(0); // the wake-up only needs to pass, not to look good
        bool awake = false;
        for (double waited = 0; waited < 60 && !awake; waited += 0.1) {
            const GameObject* vexa = world.findByPath("VexaParent");
            const Component* brain = vexa ? vexa->getComponent("EnemyAIVexa") : nullptr;
            awake = brain && brain->enabled();
            if (!awake) {
                world.frame(0.1);
            }
        }
        if (!awake) {
            throw std::runtime_error("the player did not wake up");
        }
        out.renderer->setQualityLevel(2);
        for (Camera* c : world.findObjectsOfType<Camera>()) {
            c->setEnabled(false);
        }
        out.eye = &world.createObject("BenchEye");
        Camera& lens = out.eye->addComponent<Camera>();
        lens.fieldOfView = 60;
        lens.nearClipPlane = 0.05f;
        lens.farClipPlane = 200;
        lens.depth = 100;
        return out;
    }();
    return h;
}

double processMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_SceneFrame(benchmark::State& state) {
    House& h = house();
    const View& view = kViews[state.range(0)];
    const auto config = state.range(1);
    h.eye->transform().setPosition(view.position);
    h.eye->transform().setEulerAngles(view.euler);
    RenderOptions options;
    options.viewCulling = config >= 1;
    options.instancing = config >= 1;
    options.staticCombining = config >= 2;
    h.renderer->setOptions(options);
    h.renderer->drawFrame(); // merges the statics when asked to, outside the timing
    glFinish();
    const double cpuBefore = processMs();
    for (auto _ : state) {
        h.renderer->drawFrame();
        glFinish();
    }
    const double cpu = processMs() - cpuBefore;
    const RenderStats& s = h.renderer->stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["drawn"] = s.objectsDrawn;
    state.counters["culled"] = s.objectsCulled;
    state.counters["batches"] = s.staticBatches;
    state.counters["cpuMs"] = cpu / static_cast<double>(state.iterations());
    state.SetLabel(std::string(view.name) + " config " + std::to_string(config));
}
BENCHMARK(BM_SceneFrame)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();
