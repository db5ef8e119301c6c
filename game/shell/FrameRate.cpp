/*
 * Turns the world's clock into three frame-rate readings, written through `show`, which does
 * nothing when the object has no Text. `FPS` averages per-frame rates over a countdown,
 * `FPSDisplay` smooths the frame time, and `TestFPS` compares frame count and clock at the two
 * ends of a wait, in a loop without end.
 */
#include "game/shell/FrameRate.h"

#include <cstdio>

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

void show(engine::Component& c, const std::string& s) {
    if (auto* text = c.gameObject().getComponent<engine::Text>()) {
        text->text = s;
    }
}

} // namespace

void FPS::start() {
    if (!gameObject().getComponent<engine::Text>()) {
        world().log().warning("\"" + gameObject().name() + "\" FPS needs a Text on its object");
        setEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void FPS::update() {
    const engine::Time& t = world().time();
    const float dt = static_cast<float>(t.frameDelta);
    timeleft -= dt;
    if (dt > 0) {
        // A mean of rates, not frames over time: at scale 1, frames of 0.01 s and 0.03 s give (100
        // + 33.33) / 2 = 66.67, not 50.
        accum += static_cast<float>(t.timeScale) / dt;
        ++frames;
    }
    if (timeleft <= 0) {
        if (frames > 0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(accum / frames));
            show(*this, buf);
        }
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
}

void FPS::registerType(engine::World& world) {
    world.types()
        .add<FPS>("FPS")
        .field("updateInterval", &FPS::updateInterval)
        .field("accum", &FPS::accum)
        .field("frames", &FPS::frames)
        .field("timeleft", &FPS::timeleft);
}

std::string FPSDisplay::label(float smoothed) {
    char buf[64];
    // Keeps 0 out of the division; 0.0125 gives "12.5 ms (80 fps)".
    if (smoothed > 0) {
        std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", static_cast<double>(smoothed) * 1000,
                      1.0 / static_cast<double>(smoothed));
    } else {
        std::snprintf(buf, sizeof buf, "0.0 ms");
    }
    return buf;
}

void FPSDisplay::update() {
    const auto real = static_cast<float>(world().time().unscaledDelta);
    // Starting from 0, it needs some frames to settle: steady 0.02 s frames give 0.002, then
    // 0.0038.
    smoothedDeltaTime += (real - smoothedDeltaTime) * 0.1f;
    show(*this, label(smoothedDeltaTime));
}

void FPSDisplay::registerType(engine::World& world) {
    world.types().add<FPSDisplay>("FPSDisplay");
}

void TestFPS::start() {
    startSequence(sample());
}

engine::Sequence TestFPS::sample() {
    for (;;) {
        const int64_t frames0 = world().time().frameCount;
        const double real0 = world().time().unscaledTime;
        co_await engine::waitSeconds(sampleInterval);
        // Divides by the time measured, not by `sampleInterval`, since a wait can overrun: 60
        // frames in 1.2 s are 50 fps.
        const double passed = world().time().unscaledTime - real0;
        if (passed > 0) {
            char buf[48];
            std::snprintf(buf, sizeof buf, "FPS: %g",
                          static_cast<double>(world().time().frameCount - frames0) / passed);
            fpsText = buf;
            show(*this, fpsText);
        }
    }
}

void TestFPS::registerType(engine::World& world) {
    world.types().add<TestFPS>("TestFPS");
}

} // namespace game
