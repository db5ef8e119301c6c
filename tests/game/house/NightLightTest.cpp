// The house at night: dim, but the darkest places still show their walls and doorways. Each view
// of the screenshot tour is rendered offscreen as the tour renders it and its brightness measured
// (luminance 0-255 over the whole frame).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/settings/Settings.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

struct Brightness {
    int p10 = 0, median = 0, p90 = 0;
};

Brightness measure(const PixelBuffer& frame) {
    std::vector<int> lum;
    lum.reserve(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const uint8_t* p = frame.pixel(x, y);
            lum.push_back((2126 * p[0] + 7152 * p[1] + 722 * p[2]) / 10000);
        }
    }
    std::sort(lum.begin(), lum.end());
    auto at = [&](double q) {
        return lum[static_cast<size_t>(q * static_cast<double>(lum.size() - 1))];
    };
    return {at(0.1), at(0.5), at(0.9)};
}

class NightLight : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowConfig config;
        config.longSide = 640;
        config.shortSide = 360;
        config.hidden = true;
        config.vsync = false;
        window = std::make_unique<Window>(config);
    }
    static void TearDownTestSuite() { window.reset(); }

    static Brightness view(const std::string& name) {
        auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, window.get()});
        world->log().setStderrEnabled(false);
        auto& settings = world->addService<MemorySettings>();
        world->exposeServiceAs<Settings>(settings);
        std::vector<std::string> errors;
        EXPECT_TRUE(world->loadSceneNow("tour/" + name, &errors)) << name;
        for (int i = 0; i < 3; ++i) {
            world->frame(1.0 / 60);
        }
        return measure(world->service<Renderer>().readFrame());
    }

    static std::unique_ptr<Window> window;
};

std::unique_ptr<Window> NightLight::window;

} // namespace

// The backyard, the house's back wall with its door, the attic and the laundry were the darkest
// views: their walls and doorways read (the median is no near-black, the frame has shapes in it).
// No view is lit like a day: the night stays dark.
TEST_F(NightLight, TheDarkestViewsShowTheirWallsAndNoViewIsLitLikeADay) {
    struct Row {
        const char* view;
        bool darkest;
    };
    const Row rows[] = {
        {"Backyard", true}, {"BackOfTheHouse", true}, {"Attic", true},   {"Laundry", true},
        {"Kitchen", false}, {"Hall", false},          {"Stairs", false}, {"Bedroom", false},
        {"Garage", false},  {"LivingRoom", false},    {"Prison", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.view);
        const Brightness b = view(row.view);
        EXPECT_LE(b.median, 75) << "too bright for the night";
        if (row.darkest) {
            EXPECT_GE(b.median, 20) << "walls lost in the dark";
            EXPECT_GE(b.p90 - b.p10, 25) << "no shapes to tell apart";
        }
    }
}
