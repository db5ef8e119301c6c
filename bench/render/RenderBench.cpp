// Frame time of a 1,000-object scene at 1280x720 on whatever GL the machine has (mesa's
// llvmpipe on CI and on the development machines: there is no GPU). Run with
// SDL_VIDEODRIVER=offscreen to need no display.
#include <benchmark/benchmark.h>

#include <SDL_opengl.h>

#include <cstdlib>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Install.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

// One hidden window serves all runs of the frame benchmark, while each run builds a new world,
// installs rendering on that window, takes its quality level from the argument and fills the
// scene. The timed loop only draws: the world is stepped once beforehand and then stands still.
// The viewport benchmark opens no window and registers just the render types it needs for a
// camera.
Window& sharedWindow() {
    static const std::unique_ptr<Window> window = [] {
        // The last argument 0 keeps a driver already set in the environment. It has to come before
        // the window is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowConfig config;
        config.hidden = true;
        config.vsync = false;
        return std::make_unique<Window>(config);
    }();
    return *window;
}

// A dim room 40 x 25 units holding a grid of furniture-sized primitives, a few lamps and fog.
void buildScene(World& world, int objects) {
    GameObject& cam = world.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 6, -22});
    cam.transform().setEulerAngles({18, 0, 0});
    cam.addComponent<Camera>().farClipPlane = 80;

    GameObject& env = world.createObject("Environment");
    RenderSettings& s = env.addComponent<RenderSettings>();
    s.fog = true;
    s.fogColor = {0.05f, 0.05f, 0.07f, 1};
    s.fogStartDistance = 10;
    s.fogEndDistance = 60;
    s.ambientLight = {0.12f, 0.12f, 0.15f, 1};

    GameObject& floor = world.createObject("Floor");
    floor.transform().setLocalScale({4, 1, 3});
    auto& f = floor.addComponent<MeshRenderer>();
    f.mesh = "plane";
    f.color = {0.45f, 0.4f, 0.35f, 1};

    const char* meshes[] = {"box", "sphere", "cylinder", "capsule"};
    const int columns = 40;
    for (int i = 0; i < objects; ++i) {
        GameObject& o = world.createObject("Thing");
        // Rows of 40: x runs from -20 to 19, and 1,000 objects fill 25 rows from z -10 to 14.
        // Object 45 is in column 5 of row 1, at x -15, z -9.
        const float x = static_cast<float>(i % columns) - columns / 2.0f;
        const float z = static_cast<float>(i / columns) - 10.0f;
        o.transform().setPosition({x, 0.4f, z});
        o.transform().setLocalScale(Vec3(0.6f));
        o.transform().setEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = meshes[i % 4];
        r.color = {0.3f + 0.5f * static_cast<float>(i % 7) / 7.0f, 0.4f, 0.5f, 1};
        // One in ten is see-through, 100 of 1,000. Their indices are even, so i % 4 gives just
        // boxes and cylinders here.
        if (i % 10 == 0) {
            r.shader = "Transparent/Diffuse";
            r.color.a = 0.5f;
        }
    }
    for (int i = 0; i < 8; ++i) {
        GameObject& lamp = world.createObject("Lamp");
        // Two rows of four: x is -15, -5, 5 and 15, z is -4 for the first row and 8 for the
        // second. i / 4 must stay an integer division.
        lamp.transform().setPosition(
            {static_cast<float>(i % 4) * 10.0f - 15.0f, 3, static_cast<float>(i / 4) * 12.0f - 4});
        Light& l = lamp.addComponent<Light>();
        l.range = 9;
        l.intensity = 1.2f;
        l.color = {1, 0.85f, 0.6f, 1};
    }
}

void BM_RenderFrame(benchmark::State& state) {
    Window& window = sharedWindow();
    World world;
    Renderer& renderer = installRendering(world, window);
    renderer.setQualityLevel(static_cast<int>(state.range(0)));
    buildScene(world, 1000);
    world.frame(0.02);
    for (auto _ : state) {
        renderer.drawFrame();
        glFinish(); // the software rasteriser works behind the calls; count all of it
    }
    // Read after the loop, so the counts are those of the last frame drawn, not sums.
    const RenderStats& s = renderer.stats();
    state.counters["drawn"] = s.objectsDrawn;
    state.counters["culled"] = s.objectsCulled;
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(window.glDescription());
}
// Real time, since the calling thread's processor time would miss the rasteriser's own threads;
// the fps rate is taken from it too.
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the enemy's sight asks every frame, headless.
void BM_WorldToViewport(benchmark::State& state) {
    World world;
    registerRenderTypes(world);
    Camera& eye = world.createObject("Eye").addComponent<Camera>();
    eye.aspect = 1.5f;
    Vec3 p{0.3f, 1.2f, 7};
    for (auto _ : state) {
        benchmark::DoNotOptimize(eye.worldToViewportPoint(p));
        // A slightly different point each pass, so the result can't be worked out once and reused.
        p.x += 1e-6f;
    }
}
BENCHMARK(BM_WorldToViewport);

} // namespace

BENCHMARK_MAIN();
