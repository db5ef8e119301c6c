// The state animator in a running world: entering states without restarts, cross-fades,
// parameters and the transitions they drive.
#include <fstream>

#include <unistd.h>

#include <ostream>

#include "AnimTestWorld.h"

namespace engine::testing {
namespace {

// Drives Animator components in a simulated world and checks the state, normalized time, pose and
// warnings that result. The fixture fills an animator with four states in code; the door tests
// attach a controller with parameters and transitions instead, and the scene tests load JSON and
// clips from a temporary directory. An animator built in code has no current state until a frame
// has run, so tests that play or fade states step one frame first. Parameter changes likewise move
// a controller on in a later frame, not inside the setter.
class AnimatorWorld : public AnimWorld {
protected:
    // Idle holds x = 0, Walk and Run loop along X, Wave is a one-shot, all 1 s long.
    Animator& animator(const std::string& name = "Enemy") {
        Animator& a = world.createObject(name).addComponent<Animator>();
        // All four clips are WrapMode::Once, so looping comes from the state's own flag: true for
        // Walk, false for Wave. Idle must stay first, because it is entered when defaultState is
        // not set, and Wave must stay fourth, because a later test reads states[3]. With 1 s
        // clips, normalized time equals seconds played.
        a.states = {{"Idle", {"idle", slide(1, WrapMode::Once, 0, 0)}, true, 1},
                    {"Walk", {"walk", slide(1, WrapMode::Once, 0, 1)}, true, 1},
                    {"Run", {"run", slide(1, WrapMode::Once, 10, 10)}, true, 1},
                    {"Wave", {"wave", slide(1, WrapMode::Once, 0, 2)}, false, 1}};
        return a;
    }
};

// ---- entering states -----------------------------------------------------------------------

enum class Again { Play, CrossFade, OtherThenBack };

struct ReEnter {
    const char* what;
    Again again;
    // Walk has already run for 0.5 s by then, so 0.5 + 0.25 = 0.75 means it carried on and 0.25
    // means it began again.
    double progress; // normalized time of Walk 0.25 s after the second call
    // GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw
    // bytes of the struct.
    friend void PrintTo(const ReEnter& c, std::ostream* os) { *os << c.what; }
};

class AnimatorReEnter : public AnimatorWorld, public ::testing::WithParamInterface<ReEnter> {};

TEST_P(AnimatorReEnter, TheCurrentStateNeverRestarts) {
    Animator& a = animator();
    // Entering the default state happens in this frame, so Idle is already current when Walk is
    // played.
    frames(1);
    ASSERT_TRUE(a.play("Walk"));
    run(0.5);
    switch (GetParam().again) {
    case Again::Play:
        EXPECT_TRUE(a.play("Walk"));
        break;
    case Again::CrossFade:
        EXPECT_TRUE(a.crossFade("Walk", 0.3f));
        // Fading to the state that is already current succeeds but starts no blend.
        EXPECT_FALSE(a.isInTransition());
        break;
    case Again::OtherThenBack:
        // No frame runs between these two calls, yet Run does become current, so the return to
        // Walk is a real entry and starts from 0.
        a.play("Run");
        a.play("Walk");
        break;
    }
    run(0.25);
    EXPECT_TRUE(a.isInState("Walk"));
    EXPECT_DOUBLE_EQ(a.normalizedTime(), GetParam().progress);
}

// The label becomes part of the test name, so it may hold only letters, digits and underscores.
// The lambda receives GoogleTest's info object, whose own param member is the ReEnter.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorReEnter,
                         ::testing::Values(ReEnter{"Play", Again::Play, 0.75},
                                           ReEnter{"CrossFade", Again::CrossFade, 0.75},
                                           ReEnter{"OtherThenBack", Again::OtherThenBack, 0.25}),
                         [](const auto& param) { return std::string(param.param.what); });

TEST_F(AnimatorWorld, EntersTheDefaultStateWhenItStarts) {
    Animator& first = animator("First");
    Animator& named = animator("Named");
    // Set after the component was added but before the first frame, which is still early enough to
    // choose the starting state.
    named.defaultState = "Run";
    EXPECT_EQ(first.currentStateName(), "");
    frames(1);
    EXPECT_EQ(first.currentStateName(), "Idle");
    EXPECT_TRUE(named.isInState("Run"));
    // The pose is applied in the same frame as the entry: Run holds x at 10 from its first key on.
    EXPECT_FLOAT_EQ(x(named), 10.0f);
}

TEST_F(AnimatorWorld, AOneShotStateHoldsItsLastPoseAndALoopCountsItsLoops) {
    Animator& waver = animator("Waver");
    Animator& walker = animator("Walker");
    frames(1);
    waver.play("Wave");
    walker.play("Walk");
    // Both clips last 1 s. Wave stops at 1.0 with x at its end value 2, while Walk counts on to
    // 2.5 and its pose uses only the fraction: 0.5 of the way from 0 to 1.
    run(2.5);
    EXPECT_TRUE(waver.isInState("Wave"));
    EXPECT_DOUBLE_EQ(waver.normalizedTime(), 1.0);
    EXPECT_FLOAT_EQ(x(waver), 2.0f);
    EXPECT_DOUBLE_EQ(walker.normalizedTime(), 2.5);
    EXPECT_FLOAT_EQ(x(walker), 0.5f);
}

TEST_F(AnimatorWorld, CrossFadeMakesTheNewStateCurrentAtOnce) {
    Animator& a = animator();
    frames(1);
    // Idle and Run each hold a constant x, so a value between 0 and 10 can come only from the
    // blend weight.
    ASSERT_TRUE(a.crossFade("Run", 0.5f));
    EXPECT_EQ(a.currentStateName(), "Run");
    EXPECT_TRUE(a.isInTransition());
    run(0.25);
    EXPECT_FLOAT_EQ(x(a), 5.0f); // halfway from Idle's 0 to Run's 10
    run(0.25);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_FLOAT_EQ(x(a), 10.0f);
}

TEST_F(AnimatorWorld, AnUnknownStateChangesNothing) {
    Animator& a = animator();
    frames(1);
    EXPECT_FALSE(a.play("Fly"));
    EXPECT_FALSE(a.crossFade("Fly", 0.2f));
    EXPECT_TRUE(a.isInState("Idle"));
    // Two calls were refused, but the repeated name adds no second warning.
    EXPECT_EQ(warnings("no state named \"Fly\""), 1u);
}

TEST_F(AnimatorWorld, SpeedZeroFreezesItAndNegativeStatesRunBackwards) {
    Animator& a = animator();
    // Plays Wave's clip backwards without looping. The new state is built, with its own copy of
    // the asset reference, before push_back can move the vector's elements.
    a.states.push_back({"Unwave", {"wave", a.states[3].clip.asset}, false, -1});
    frames(1);
    a.play("Walk");
    run(0.25);
    a.setSpeed(0);
    run(1);
    EXPECT_DOUBLE_EQ(a.normalizedTime(), 0.25);
    a.setSpeed(1);
    a.play("Unwave");
    EXPECT_DOUBLE_EQ(a.normalizedTime(), 1.0); // entered from its end
    // The state's speed of -1 takes 0.25 off the starting 1.0.
    run(0.25);
    EXPECT_DOUBLE_EQ(a.normalizedTime(), 0.75);
}

TEST_F(AnimatorWorld, ClipEventsReachTheObject) {
    auto clip = std::make_shared<AnimationClip>(1.0, WrapMode::Once);
    clip->addEvent(0.5, "Creak");
    Animator& a = animator();
    a.states.push_back({"Creaky", {"creaky", clip}, true, 1});
    listener(a.gameObject());
    frames(1);
    a.play("Creaky");
    // The event at 0.5 s is passed at 0.5 and again at 1.5. The clip itself is Once, so the second
    // pass exists only because the state loops.
    run(2);
    EXPECT_EQ(journal.size(), 2u); // looping: once a pass
}

// ---- parameters ----------------------------------------------------------------------------

TEST_F(AnimatorWorld, ParametersKeepTheirTypes) {
    Animator& a = animator();
    // No controller declares these names, so the first setter used on each one fixes its type.
    a.setBool("open", true);
    a.setFloat("speed", 2.5f);
    a.setInteger("floor", 3);
    EXPECT_TRUE(a.getBool("open"));
    EXPECT_FLOAT_EQ(a.getFloat("speed"), 2.5f);
    EXPECT_EQ(a.getInteger("floor"), 3);
    EXPECT_FALSE(a.getBool("missing"));
    EXPECT_EQ(a.getInteger("missing"), 0);

    a.setFloat("open", 1.0f); // a bool: refused, and said once
    a.setFloat("open", 0.0f);
    EXPECT_TRUE(a.getBool("open"));
    EXPECT_EQ(warnings("parameter \"open\" is a bool, not a float"), 1u);
    // NaN is refused and the earlier value stays.
    a.setFloat("speed", std::nanf(""));
    EXPECT_FLOAT_EQ(a.getFloat("speed"), 2.5f);
}

// A controller built in code: Shut -> Open while "open"; Open -> Shut when not "open" once the
// opening finished; "slam" from anywhere -> Shut; "shake" (a float) -> Rattle above 0.5.
std::shared_ptr<AnimatorController> doorController() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Shut", {"shut", yaw(0)}, true, 1},
                 {"Open", {"open", slide(1, WrapMode::Once)}, false, 1},
                 {"Rattle", {"rattle", yaw(5)}, true, 1}};
    c->parameters = {{"open", AnimatorParameterType::Bool, 0},
                     {"slam", AnimatorParameterType::Trigger, 0},
                     {"shake", AnimatorParameterType::Float, 0}};
    // An empty source name matches whichever state is current. The 1.0f is the normalized time
    // Open must reach before it may leave; the other transitions have none and depend on their
    // condition alone.
    c->transitions = {
        {"Shut", "Open", 0, std::nullopt, {{"open", ConditionMode::If, 0}}},
        {"Open", "Shut", 0, 1.0f, {{"open", ConditionMode::IfNot, 0}}},
        {"", "Shut", 0, std::nullopt, {{"slam", ConditionMode::If, 0}}},
        {"Shut", "Rattle", 0, std::nullopt, {{"shake", ConditionMode::Greater, 0.5f}}},
    };
    return c;
}

TEST_F(AnimatorWorld, TransitionsFollowTheParameters) {
    Animator& a = world.createObject("Door").addComponent<Animator>();
    a.controller = AssetRef<AnimatorController>{"door", doorController()};
    frames(1);
    EXPECT_TRUE(a.isInState("Shut"));
    EXPECT_FALSE(a.getBool("open")); // declared with its default

    a.setBool("open", true);
    frames(1);
    EXPECT_TRUE(a.isInState("Open"));
    a.setBool("open", false);
    run(0.5);
    EXPECT_TRUE(a.isInState("Open")); // waits for the opening to finish
    // Brings the time in Open past its 1 s clip, so the exit time is met and the condition, true
    // since "open" was cleared, can take effect.
    run(0.75);
    EXPECT_TRUE(a.isInState("Shut"));

    a.setFloat("shake", 0.4f);
    frames(2);
    EXPECT_TRUE(a.isInState("Shut"));
    a.setFloat("shake", 0.6f);
    frames(1);
    EXPECT_TRUE(a.isInState("Rattle"));
}

TEST_F(AnimatorWorld, ATriggerIsUsedUpByTheTransitionItFires) {
    Animator& a = world.createObject("Door").addComponent<Animator>();
    a.controller = AssetRef<AnimatorController>{"door", doorController()};
    frames(1);
    a.play("Open");
    a.setTrigger("slam");
    frames(1);
    EXPECT_TRUE(a.isInState("Shut"));
    EXPECT_FALSE(a.getBool("slam"));
    a.play("Open");
    // "open" is false here, so Open would return to Shut by itself once its 1 s clip ended. These
    // frames must add up to less than that for the check to tell a second slam apart.
    frames(3);
    EXPECT_TRUE(a.isInState("Open")); // no second slam
    a.setTrigger("slam");
    // Withdrawn before a frame has looked at it, so the transition never sees the trigger.
    a.resetTrigger("slam");
    frames(1);
    EXPECT_TRUE(a.isInState("Open"));
}

// ---- scene data ----------------------------------------------------------------------------

class AnimatorScene : public AnimatorWorld {
protected:
    void SetUp() override {
        AnimatorWorld::SetUp();
        // The process id and test name keep tests that run at the same time out of each other's
        // directories.
        dir_ = std::filesystem::temp_directory_path() /
               ("vexa-animator-scene-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "scenes");
        // Works on a copy, so a test can add its own files, such as the broken controller, without
        // touching the shipped clips.
        std::filesystem::copy(std::filesystem::path(VEXA_ASSETS) / "clips", dir_ / "clips");
        world.assets().setRoot(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    bool load(const std::string& scene, std::vector<std::string>& errors) {
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the load reads it.
        std::ofstream(dir_ / "scenes" / "Hall.json") << scene;
        return world.loadSceneNow("Hall", &errors);
    }
    std::filesystem::path dir_;
};

TEST_F(AnimatorScene, RunsTheShippedDoorController) {
    std::vector<std::string> errors;
    ASSERT_TRUE(load(R"({"objects": [{"name": "Door",
        "components": [{"type": "Animator", "controller": "exampleDoor"}],
        "children": [{"name": "Hinge", "children": [{"name": "Handle"}]}]}]})",
                     errors))
        << ::testing::PrintToString(errors);
    auto* a = world.find("Door")->getComponent<Animator>();
    // No frame is stepped here: the load alone has already put the animator into its first state.
    EXPECT_TRUE(a->isInState("Shut"));
    a->setBool("open", true);
    run(1.5);
    EXPECT_TRUE(a->isInState("Open"));
    EXPECT_NEAR(yawOf(world.find("Door/Hinge")->transform()), 95.0f, 1e-3f);
}

TEST_F(AnimatorScene, InlineStatesLoadTheirClips) {
    std::vector<std::string> errors;
    ASSERT_TRUE(load(R"({"objects": [{"name": "Door", "components": [{"type": "Animator",
        "states": [{"name": "Open", "clip": "exampleDoorOpen"}], "defaultState": "Open"}],
        "children": [{"name": "Hinge"}]}]})",
                     errors))
        << ::testing::PrintToString(errors);
    auto* a = world.find("Door")->getComponent<Animator>();
    EXPECT_TRUE(a->isInState("Open"));
    run(0.5);
    EXPECT_GT(yawOf(world.find("Door/Hinge")->transform()), 8.0f);
}

TEST_F(AnimatorScene, AMissingClipOfAStateStopsTheLoad) {
    // The scene's name "broken" resolves to this file. The misspelt clip sits one level further
    // down, so the message has to name the controller and the state too.
    std::ofstream(dir_ / "clips" / "broken.controller.json")
        << R"({"states": [{"name": "Open", "clip": "exampleDoorOpn"}]})";
    std::vector<std::string> errors;
    EXPECT_FALSE(load(R"({"objects": [{"name": "Door",
        "components": [{"type": "Animator", "controller": "broken"}]}]})",
                      errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Animator.controller: controller \"broken\": state \"Open\": no "
                             "clip named \"exampleDoorOpn\""),
              std::string::npos)
        << errors[0];

    // The list is reused, so it is emptied for the size check below to count the second load's
    // messages alone.
    errors.clear();
    EXPECT_FALSE(load(R"({"objects": [{"name": "Door", "components": [{"type": "Animator",
        "states": [{"name": "Open", "clip": "exampleDoorOpn"}]}]}]})",
                      errors));
    // Must be an ASSERT, since the next line indexes errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Animator.states: [0]: clip: no clip named \"exampleDoorOpn\""),
              std::string::npos)
        << errors[0];
}

} // namespace
} // namespace engine::testing
