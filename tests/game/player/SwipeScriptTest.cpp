// The swipe probe: a touch that begins more than 50 px from where the last one ended and less
// than 3.5 s after logs "Right" or "Left" for a sideways jump, and nothing else ever.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "game/player/SwipeScript.h"

using namespace engine;

namespace {

struct SwipeRig {
    std::unique_ptr<World> world = vexa::makeWorld({});
    std::unique_ptr<LogCapture> log;

    SwipeRig() {
        world->log().setStderrEnabled(false);
        world->createObject("Probe").addComponent<game::SwipeScript>();
        frame();
        log = std::make_unique<LogCapture>(world->log());
    }
    Input& input() { return world->service<Input>(); }
    void frame() { world->frame(0.02); }
    void wait(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            frame();
        }
    }
    // A touch down at `p`, held a frame and lifted there.
    void tap(Vec2 p) {
        input().touchDown(0, p);
        frame();
        input().touchUp(0, p);
        frame();
    }
    std::vector<std::string> said() const {
        std::vector<std::string> lines;
        for (const auto& l : log->lines()) {
            lines.push_back(l.text);
        }
        return lines;
    }
};

using Lines = std::vector<std::string>;

TEST(SwipeScript, ASingleTapWithNoTouchBeforeLogsNothing) {
    SwipeRig rig;
    rig.tap({500, 300});
    EXPECT_EQ(rig.said(), Lines{});
}

TEST(SwipeScript, JudgesTheNextTouchAgainstTheLastEndByDistanceTimeAndDirection) {
    struct Case {
        const char* name;
        Vec2 offset;
        double after; // seconds from the end to the next touch's beginning
        Lines said;
    };
    const Case cases[] = {
        {"60 px right, 1 s later", {60, 0}, 1, {"Right"}},
        {"60 px left, 1 s later", {-60, 0}, 1, {"Left"}},
        {"60 px up", {0, 60}, 1, {}},
        {"45 px right and 45 up: equal sizes", {45, 45}, 1, {}},
        {"40 px right", {40, 0}, 1, {}},
        {"60 px right, 4 s later", {60, 0}, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwipeRig rig;
        const Vec2 end{500, 300};
        rig.input().touchDown(0, {300, 300});
        rig.frame();
        rig.input().touchUp(0, end);
        rig.wait(c.after);
        rig.tap(end + c.offset);
        EXPECT_EQ(rig.said(), c.said);
    }
}

TEST(SwipeScript, EveryTouchSoonAfterIsJudgedAgainstTheSameEndUntilAnotherEnds) {
    SwipeRig rig;
    rig.tap({500, 300});
    // Held, so no touch ends in between: each begins against the first end point.
    rig.input().touchDown(0, {600, 300});
    rig.frame();
    rig.input().touchDown(1, {400, 300});
    rig.frame();
    EXPECT_EQ(rig.said(), (Lines{"Right", "Left"}));
}

TEST(SwipeScript, AfterACancelledTouchNothingIsLoggedUntilAnotherEnds) {
    SwipeRig rig;
    rig.tap({500, 300});
    rig.input().touchDown(1, {900, 300}); // far off: judged, logs Right
    rig.frame();
    rig.input().touchCancel(1, {900, 300});
    rig.frame();
    rig.input().touchDown(0, {600, 300});
    rig.frame();
    EXPECT_EQ(rig.said(), Lines{"Right"}) << "the cancel ends the swipe";
    rig.input().touchUp(0, {600, 300});
    rig.frame();
    rig.tap({700, 300});
    EXPECT_EQ(rig.said(), (Lines{"Right", "Right"})) << "a new end point counts again";
}

TEST(SwipeScript, TheShippedSceneCarriesTheProbeOnTheLookArea) {
    auto world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    world->log().setStderrEnabled(false);
    auto& settings = world->addService<MemorySettings>();
    world->exposeServiceAs<Settings>(settings);
    std::vector<std::string> errors;
    ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << errors.front();
    EXPECT_TRUE(world->findByPath("PlayerControls/LookArea")->getComponent<game::SwipeScript>());
}

} // namespace
