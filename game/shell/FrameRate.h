#pragma once
// Frame-rate overlays for measuring the game on a device; nothing depends on them. Each writes
// its figures into the Text widget on its own object.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

// The mean of time scale ÷ frame time over each `updateInterval` of game time, with two
// decimals. A frame that takes no game time (the game paused) is left out: it has no rate.
class FPS : public engine::Component {
public:
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;

    void start() override;
    void update() override;
    static void registerType(engine::World& world);
};

// The real frame time smoothed (a tenth of the way to each new one), as "12.3 ms (81 fps)".
class FPSDisplay : public engine::Component {
public:
    static std::string label(float smoothedSeconds);
    void update() override;
    static void registerType(engine::World& world);

private:
    float smoothedDeltaTime = 0;
};

// Frames counted over each `sampleInterval` of real time, as "FPS: 59.8".
class TestFPS : public engine::Component {
public:
    void start() override;
    const std::string& text() const { return fpsText; }
    static void registerType(engine::World& world);

private:
    engine::Sequence sample();
    float sampleInterval = 1;
    std::string fpsText;
};

} // namespace game
