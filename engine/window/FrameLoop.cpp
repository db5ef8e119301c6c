/*
 * Repeats input, world frame, afterFrame, present and afterPresent in that order, and counts the
 * frames until a quit is requested or afterFrame returns false.
 */
#include "engine/window/FrameLoop.h"

#include <chrono>

#include "engine/core/World.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"

namespace engine {

int64_t runFrameLoop(World& world, WindowInput& input, const FrameLoopOptions& options) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int64_t frames = 0;
    while (true) {
        input.pump();
        // Tested before the frame, so a quit runs no further one.
        if (input.quitRequested()) {
            break;
        }
        const auto now = Clock::now();
        const double real = std::chrono::duration<double>(now - last).count();
        last = now;
        world.frame(options.fixedFrameTime > 0 ? options.fixedFrameTime : real);
        ++frames;
        // Kept rather than acted on, so the last frame is still presented and reported to
        // afterPresent.
        const bool goOn = !options.afterFrame || options.afterFrame(world);
        // Every service has drawn by now (the scene, then the UI over it).
        if (Window* window = input.window()) {
            window->present();
        }
        if (options.afterPresent) {
            options.afterPresent(world);
        }
        if (!goOn) {
            break;
        }
    }
    return frames;
}

} // namespace engine
