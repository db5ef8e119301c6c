#pragma once
#include <cstdint>

namespace engine {

// Frame and physics time. Physics steps are counted as integers so the clock never drifts.
struct Time {
    static constexpr double kFixedDeltaTime = 0.02;
    // Longest frame the simulation accepts; a hitch longer than this slows the game instead of
    // running a burst of physics steps.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    double time = 0; // scaled game seconds since the world started
    double frameDelta = 0;
    double unscaledTime = 0;
    double unscaledDelta = 0;
    double timeScale = 1;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;

    // The step length inside a physics step, the scaled frame time elsewhere.
    double deltaTime() const { return inFixedStep ? kFixedDeltaTime : frameDelta; }
    float dt() const { return static_cast<float>(deltaTime()); }
    double fixedTime() const { return static_cast<double>(fixedStepCount) * kFixedDeltaTime; }
};

} // namespace engine
