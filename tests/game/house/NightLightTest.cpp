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

// A part of the frame, as fractions of its width and height from the top-left corner.
struct Region {
    double left = 0, top = 0, right = 1, bottom = 1;
};

Brightness measure(const PixelBuffer& frame, Region r = {}) {
    const int x0 = static_cast<int>(r.left * frame.width);
    const int x1 = static_cast<int>(r.right * frame.width);
    // The frame is read back bottom row first.
    const int y0 = static_cast<int>((1 - r.bottom) * frame.height);
    const int y1 = static_cast<int>((1 - r.top) * frame.height);
    std::vector<int> lum;
    lum.reserve(static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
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

    static Brightness view(const std::string& name, Region region = {}) {
        auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, window.get()});
        world->log().setStderrEnabled(false);
        auto& settings = world->addService<MemorySettings>();
        world->exposeServiceAs<Settings>(settings);
        std::vector<std::string> errors;
        EXPECT_TRUE(world->loadSceneNow("tour/" + name, &errors)) << name;
        for (int i = 0; i < 3; ++i) {
            world->frame(1.0 / 60);
        }
        return measure(world->service<Renderer>().readFrame(), region);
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

// The tunnel lock stands nine metres past the tunnel's last ceiling lamp: without a lamp of its
// own it is a dark board the player hardly sees at the end of the tunnel. In the tunnel view it
// fills the middle of the frame.
TEST_F(NightLight, TheTunnelLockShowsInItsLampsLight) {
    const Brightness lock = view("Tunnel", {0.46, 0.34, 0.54, 0.62});
    EXPECT_GE(lock.median, 29) << "the lock is lost in the dark";
    EXPECT_LE(lock.median, 75) << "too bright for the night";
}
