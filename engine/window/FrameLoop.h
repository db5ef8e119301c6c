#pragma once
// The desktop frame loop: events in, one world frame, until the window closes or the caller
// says stop. Rendering and presenting happen inside the frame (the Renderer's render hook).
#include <cstdint>
#include <functional>

namespace engine {

class World;
class WindowInput;

struct FrameLoopOptions {
    // Seconds handed to each frame; 0 measures real time (scenario and screenshot runs pass a
    // fixed step so that they give the same frames every time).
    double fixedFrameTime = 0;
    // Called after every frame; returning false ends the loop.
    std::function<bool(World&)> afterFrame;
};

// Returns the number of frames run.
int64_t runFrameLoop(World& world, WindowInput& input, const FrameLoopOptions& options = {});

} // namespace engine
