#pragma once
// The desktop frame loop: events in, one world frame, the finished picture presented, until the
// window closes or the caller says stop. The picture is drawn inside the frame by the render
// hooks (the Renderer's scene, then the UI over it) and presented after it.
#include <cstdint>
#include <functional>

namespace engine {

class World;
class WindowInput;

struct FrameLoopOptions {
    // Seconds handed to each frame; 0 measures real time (scenario and screenshot runs pass a
    // fixed step so that they give the same frames every time).
    double fixedFrameTime = 0;
    // Called after every frame, before it is presented (a screenshot taken here includes the
    // UI); returning false ends the loop.
    std::function<bool(World&)> afterFrame;
    // Called after each frame's picture has been presented (the launch timing waits for the
    // first one).
    std::function<void(World&)> afterPresent;
};

// Returns the number of frames run.
int64_t runFrameLoop(World& world, WindowInput& input, const FrameLoopOptions& options = {});

} // namespace engine
