// Cost of the UI pass for a screen of 100 widgets: layout and touch routing (the ui phase),
// and the batch of quads the renderer would upload (built without GL). Goal: under 50 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Install.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiService.h"

namespace {

using namespace engine;

// A menu-like screen: four panels of 25 widgets each (10 image buttons, 7 texts, 3 sliders,
// 3 toggles, 2 fading images), one finger holding a button and one dragging a slider.
struct Screen {
    World world;
    Input* input = nullptr;
    UiService* ui = nullptr;
    GameObject* panel = nullptr;

    Screen() {
        world.log().setStderrEnabled(false);
        input = &world.addService<Input>();
        input->setScreenSize({1280, 720});
        installUi(world, /*drawing=*/false);
        ui = &world.service<UiService>();
        GameObject& canvas = world.createObject("Canvas");
        canvas.addComponent<Canvas>().referenceResolution = {1280, 720};
        for (int p = 0; p < 4; ++p) {
            GameObject& panelObject = world.createObject("Panel" + std::to_string(p), &canvas);
            auto& rt = panelObject.addComponent<RectTransform>();
            rt.anchorMin = {0.25f * static_cast<float>(p), 0};
            rt.anchorMax = {0.25f * static_cast<float>(p + 1), 1};
            rt.sizeDelta = {-10, -10};
            panel = &panelObject;
            for (int i = 0; i < 25; ++i) {
                GameObject& o = world.createObject("W" + std::to_string(i), &panelObject);
                auto& wrt = o.addComponent<RectTransform>();
                wrt.anchorMin = wrt.anchorMax = {0.5f, 1};
                wrt.pivot = {0.5f, 1};
                wrt.anchoredPosition = {0, -4.0f - 28.0f * static_cast<float>(i)};
                wrt.sizeDelta = {280, 24};
                if (i < 10) {
                    o.addComponent<Image>().color = {0.2f, 0.2f, 0.2f, 0.8f};
                    o.addComponent<Button>().addListener([] {});
                } else if (i < 17) {
                    auto& t = o.addComponent<Text>();
                    t.text = "Option " + std::to_string(i) + " of the menu";
                    t.fontSize = 18;
                    t.alignment = "MiddleLeft";
                } else if (i < 20) {
                    o.addComponent<Slider>().onValueChanged.addListener([](float) {});
                } else if (i < 23) {
                    o.addComponent<Toggle>();
                } else {
                    o.addComponent<Image>().crossFadeAlpha(0, 1e6f);
                }
            }
        }
        world.frame(1.0 / 60);
        // Finger 0 holds the first button of the first panel; finger 1 drags a slider.
        input->touchDown(0, {160, 700});
        input->touchDown(1, {160, 720 - 5 - 4 - 28 * 17 - 12});
        world.frame(1.0 / 60);
        ui->buildBatch(); // bakes the font and lays the texts out once
    }
};

void touchFrame(Screen& s, int i) {
    s.input->touchMove(1, {100.0f + static_cast<float>(i % 100), 720 - 5 - 4 - 28 * 17 - 12});
    s.input->input();
}

void BM_UiPass(benchmark::State& state) {
    Screen s;
    int i = 0;
    for (auto _ : state) {
        touchFrame(s, ++i);
        s.ui->ui();
    }
    state.counters["widgets"] = static_cast<double>(s.ui->widgetCount());
}
BENCHMARK(BM_UiPass)->Unit(benchmark::kMicrosecond);

void BM_UiBatch(benchmark::State& state) {
    Screen s;
    size_t quads = 0;
    for (auto _ : state) {
        quads = s.ui->buildBatch().quadCount();
        benchmark::DoNotOptimize(quads);
    }
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_UiBatch)->Unit(benchmark::kMicrosecond);

// Layout, routing and the batch: the whole per-frame cost of the UI before GL.
void BM_UiFrame(benchmark::State& state) {
    Screen s;
    int i = 0;
    for (auto _ : state) {
        touchFrame(s, ++i);
        s.ui->ui();
        benchmark::DoNotOptimize(s.ui->buildBatch().quadCount());
    }
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// A frame in which a panel was shown or hidden: the widget list is rebuilt.
void BM_UiFrameAfterAChange(benchmark::State& state) {
    Screen s;
    int i = 0;
    for (auto _ : state) {
        s.panel->setActive((++i & 1) != 0);
        touchFrame(s, i);
        s.ui->ui();
        benchmark::DoNotOptimize(s.ui->buildBatch().quadCount());
    }
}
BENCHMARK(BM_UiFrameAfterAChange)->Unit(benchmark::kMicrosecond);

// Baking the game's font atlas: the first frame that draws a text waits for it (the splash's).
void BM_FontLoad(benchmark::State& state) {
    const auto file = Font::defaultFile(VEXA_ASSETS);
    for (auto _ : state) {
        std::string error;
        auto font = Font::load(file, error);
        if (!font) {
            state.SkipWithError(error.c_str());
            return;
        }
        benchmark::DoNotOptimize(font->glyphCount());
    }
}
BENCHMARK(BM_FontLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
