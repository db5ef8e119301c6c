// A world made for a window lays its UI out on that window's pixels, also without a window input
// (screenshot runs), so the touch controls keep their shape on any window.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"

using namespace engine;

TEST(RuntimeWindow, TheScreenIsTheWindowsDrawablePixels) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(2520, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        WindowConfig config;
        config.longSide = size.x;
        config.shortSide = size.y;
        config.hidden = true;
        config.vsync = false;
        Window window(config);
        auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, &window});
        EXPECT_EQ(world->service<Input>().screenSize(), Vec2(window.drawableSize()));
        EXPECT_EQ(world->service<Input>().screenSize(), Vec2(size));
    }
}
