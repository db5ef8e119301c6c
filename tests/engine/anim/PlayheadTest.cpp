// The playhead of one clip: where it goes in each wrap mode and which events it fires on the way.
#include <string>
#include <vector>

#include <ostream>

#include <gtest/gtest.h>

#include "engine/anim/AnimationState.h"

namespace engine {
namespace {

// One run of a playhead over a clip of length 1, with the events and final state it must give.
// Since the length is 1, event times are also fractions of the clip.
struct Script {
    const char* what;
    WrapMode wrap;
    float speed;
    std::vector<std::pair<double, const char*>> events; // on a clip of length 1
    std::vector<double> steps;                          // game seconds; the first is the start
    const char* fired;                                  // every event fired, in order
    double time;                                        // where the playhead ends up
    bool ended;                                         // a one-shot reached its end
    friend void PrintTo(const Script& c, std::ostream* os) { *os << c.what; }
};

class Playhead : public ::testing::TestWithParam<Script> {};

TEST_P(Playhead, FiresEachEventOncePerPass) {
    const Script& s = GetParam();
    // The clip is built anew for each row, so events added for one row cannot show up in another.
    auto clip = std::make_shared<AnimationClip>(1.0, s.wrap);
    for (const auto& [time, method] : s.events) {
        clip->addEvent(time, method);
    }
    AnimationState state("clip", clip);
    // The speed has to be set before begin, which picks the starting end by its direction: at
    // speed -1 a fresh playhead starts at 1 instead of 0.
    state.setSpeed(s.speed);
    state.begin();
    std::string fired;
    bool ended = false;
    for (const double step : s.steps) {
        // ended holds the result of the latest step alone, so a later step would overwrite it.
        // Stopping here means that a row must reach its end on its last step or not at all.
        ASSERT_FALSE(ended) << "stepped after the end";
        std::vector<const AnimationEvent*> events;
        // advance takes clip time, already multiplied by the speed. At speed -2 a step of 0.2
        // becomes -0.4, so two steps go from 1 to 0.6 to 0.2 and pass the event at 0.5 in the
        // second.
        ended = state.advance(step * s.speed, events) == AnimationState::Step::Ended;
        for (const AnimationEvent* e : events) {
            fired += fired.empty() ? e->method : " " + e->method;
        }
    }
    EXPECT_EQ(fired, s.fired);
    // Steps such as 0.3 have no exact binary form, so their sums are compared with a tolerance.
    EXPECT_NEAR(state.time(), s.time, 1e-9);
    EXPECT_EQ(ended, s.ended);
}

// Has events on both boundaries as well as inside, because the boundaries are where an event could
// be fired twice or missed.
const std::vector<std::pair<double, const char*>> kEnds{{0, "start"}, {0.5, "mid"}, {1, "end"}};

// A first step of 0 fires an event lying at the start. Looping 3.2 forwards crosses 0.5, 1.5 and
// 2.5, giving three mids and ending at 0.2. Looping 1.5 backwards from 1 meets 0.75 and 0.25,
// wraps, meets 0.75 again and stops at 0.5. Ping-pong over 2.5 meets mid at 0.5, turns at 1, meets
// mid at 1.5, turns at 0 and lands on mid at 2.5. Clamp forever reaches the end without reporting
// Ended, so it may be stepped further.
INSTANTIATE_TEST_SUITE_P(
    WrapModes, Playhead,
    ::testing::Values(
        Script{"once in small steps",
               WrapMode::Once,
               1,
               kEnds,
               {0, 0.3, 0.3, 0.3, 0.3},
               "start mid end",
               1,
               true},
        Script{"once in one long step", WrapMode::Once, 1, kEnds, {0, 5}, "start mid end", 1, true},
        Script{"once starting with a long step",
               WrapMode::Once,
               1,
               kEnds,
               {5},
               "start mid end",
               1,
               true},
        Script{"an event exactly at the playhead fires once",
               WrapMode::Once,
               1,
               kEnds,
               {0, 0.5, 0, 0.25},
               "start mid",
               0.75,
               false},
        Script{"backwards from the end to the start",
               WrapMode::Once,
               -1,
               kEnds,
               {0, 0.7, 0.7},
               "end mid start",
               0,
               true},
        Script{"backwards at double speed",
               WrapMode::Once,
               -2,
               kEnds,
               {0, 0.2, 0.2},
               "end mid",
               0.2,
               false},
        Script{"loop: every pass fires",
               WrapMode::Loop,
               1,
               {{0.5, "mid"}},
               {0, 3.2},
               "mid mid mid",
               0.2,
               false},
        Script{"loop: the wrap starts a pass",
               WrapMode::Loop,
               1,
               kEnds,
               {0, 1.0},
               "start mid end start",
               0,
               false},
        Script{"loop backwards",
               WrapMode::Loop,
               -1,
               {{0.25, "a"}, {0.75, "b"}},
               {0, 1.5},
               "b a b",
               0.5,
               false},
        Script{"ping-pong turns once at each end",
               WrapMode::PingPong,
               1,
               {{0.5, "mid"}, {1, "turn"}},
               {0, 2.5},
               "mid turn mid mid",
               0.5,
               false},
        Script{"clamp forever holds the end",
               WrapMode::ClampForever,
               1,
               kEnds,
               {0, 2, 1, 1},
               "start mid end",
               1,
               false},
        Script{"speed zero stands still", WrapMode::Once, 0, kEnds, {0, 1, 1}, "start", 0, false}),
    [](const auto& param) {
        // Same rule as for other gtest parameter names: "loop: every pass fires" becomes
        // "loop__every_pass_fires", with one underscore for each replaced character.
        std::string name = param.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

std::shared_ptr<AnimationClip> clipOf(double length, WrapMode wrap) {
    return std::make_shared<AnimationClip>(length, wrap);
}

// The goal is the end the playhead moves towards: 0 at negative speed, the clip's length at
// positive speed. begin jumps to the opposite end if the playhead already stands at its goal,
// since playing would otherwise finish at once.
TEST(PlayheadStart, StartsFromTheOtherEndWhenStandingAtItsGoal) {
    AnimationState s("door", clipOf(2, WrapMode::Once));
    s.setSpeed(-1);
    s.begin();
    EXPECT_DOUBLE_EQ(s.time(), 2); // a closing door starts open

    s.stop();
    s.setSpeed(1);
    // Puts the playhead on the forward goal, so begin has to send it back to 0.
    s.setTime(2);
    s.begin();
    EXPECT_DOUBLE_EQ(s.time(), 0);

    s.stop();
    s.setTime(0.5);
    s.begin();
    EXPECT_DOUBLE_EQ(s.time(), 0.5); // from where it stands
}

TEST(PlayheadStart, SetTimeIsKeptInsideTheClip) {
    AnimationState s("door", clipOf(2, WrapMode::Once));
    s.setTime(5);
    EXPECT_DOUBLE_EQ(s.time(), 2);
    s.setTime(-1);
    EXPECT_DOUBLE_EQ(s.time(), 0);
    s.setTime(std::nan(""));
    EXPECT_DOUBLE_EQ(s.time(), 0);
    // A quarter of a clip of length 2 is 0.5.
    s.setNormalizedTime(0.25);
    EXPECT_DOUBLE_EQ(s.time(), 0.5);
    // A NaN speed must not be stored, because multiplying a step by it would turn the playhead's
    // time into NaN as well.
    s.setSpeed(std::nanf(""));
    EXPECT_EQ(s.speed(), 1.0f);
}

// Holding at the end is not a final state: a clamped playhead still reports Playing and can move
// away again. From 1, a step of -0.4 leads to 0.6.
TEST(PlayheadClamp, LeavesTheEndWhenTheSpeedTurnsRound) {
    auto clip = clipOf(1, WrapMode::ClampForever);
    clip->addEvent(1, "opened");
    AnimationState s("lid", clip);
    s.begin();
    std::vector<const AnimationEvent*> fired;
    s.advance(3, fired);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_DOUBLE_EQ(s.time(), 1);
    s.setSpeed(-1);
    EXPECT_EQ(s.advance(-0.4, fired), AnimationState::Step::Playing);
    EXPECT_NEAR(s.time(), 0.6, 1e-12);
    // fired collects over both calls, so a size still at 1 shows that leaving the end did not fire
    // its event a second time.
    EXPECT_EQ(fired.size(), 1u);
}

// The step covers 1000.0025 / 0.01 = 100000.25 passes, which leaves the playhead a quarter into
// the clip, at 0.0025. The passes skipped over still count as completed, but their events are
// capped: one tick for each pass would be about 100000 calls in a single step.
TEST(PlayheadLoop, AHugeStepOnATinyClipEndsWhereItShould) {
    auto clip = clipOf(0.01, WrapMode::Loop);
    clip->addEvent(0.005, "tick");
    AnimationState s("flicker", clip);
    s.begin();
    std::vector<const AnimationEvent*> fired;
    s.advance(1000.0025, fired);
    EXPECT_NEAR(s.time(), 0.0025, 1e-6);
    EXPECT_GE(s.completedPasses(), 99990);
    EXPECT_LE(fired.size(), 110u); // a hitch does not flood the game with calls
}

// The weight starts at 0, so 0.25 s of a 0.5 s fade gives 0.5. A step longer than the remaining
// fade stops at the target. advanceFade returns true when a fade arrives at 0, not when it arrives
// at 1, so the caller can tell a state that has faded out.
TEST(PlayheadFade, MovesTheWeightLinearly) {
    AnimationState s("a", clipOf(1, WrapMode::Loop));
    s.fadeTo(1, 0.5);
    EXPECT_FALSE(s.advanceFade(0.25));
    EXPECT_FLOAT_EQ(s.weight(), 0.5f);
    EXPECT_TRUE(s.isFading());
    EXPECT_FALSE(s.advanceFade(1));
    EXPECT_FLOAT_EQ(s.weight(), 1);
    EXPECT_FALSE(s.isFading());
    s.fadeTo(0, 2);
    // After 1.5 s of 2 s the weight has gone three quarters of the way from 1 to 0, leaving 0.25.
    EXPECT_FALSE(s.advanceFade(1.5));
    EXPECT_FLOAT_EQ(s.weight(), 0.25f);
    EXPECT_TRUE(s.advanceFade(0.5)); // faded out
    EXPECT_FLOAT_EQ(s.weight(), 0);
}

} // namespace
} // namespace engine
