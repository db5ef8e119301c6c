// The clip player component in a running world: play / replay, is-playing, backwards play, events,
// cross-fades, time scale, activation and the transforms it moves.
#include <fstream>

#include <unistd.h>

#include <ostream>

#include "AnimTestWorld.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// ---- play and replay -----------------------------------------------------------------------

enum class Then { PlayAgain, StopThenPlay, PlayOtherThenBack, PauseThenPlay };

// One row of the replay table: play "open" for `before` seconds, do `then`, call play again and
// look 0.25 s later.
struct Replay {
    const char* what;
    WrapMode wrap;
    double before; // seconds played before the second call
    Then then;
    double time; // the clip's time 0.25 s after the second call
    bool playing;
    // GoogleTest finds this by argument-dependent lookup and prints the description in failure
    // messages instead of the raw bytes.
    friend void PrintTo(const Replay& c, std::ostream* os) { *os << c.what; }
};

class AnimationReplay : public AnimWorld, public ::testing::WithParamInterface<Replay> {};

// The expected time tells resuming from rewinding. After 0.5 s, a clip that kept its place reads
// 0.5 + 0.25 = 0.75, while a rewound one reads 0.25. For the loop, 1.25 + 0.25 = 1.5 s is reported
// as 0.5 within the pass. The clamped clip stays at 1.0 and still counts as playing, so play()
// does not rewind it.
TEST_P(AnimationReplay, RewindsOnlyAClipThatIsNotPlaying) {
    const Replay& r = GetParam();
    Animation& anim = animated();
    anim.addClip(slide(1, r.wrap), "open");
    // It loops and so never ends by itself: if it is not playing at the end of the test, the
    // second play("open") stopped it.
    anim.addClip(slide(1, WrapMode::Loop, 5, 5), "other");
    anim.play("open");
    run(r.before);
    switch (r.then) {
    case Then::PlayAgain:
        break;
    case Then::StopThenPlay:
        anim.stop("open");
        break;
    case Then::PlayOtherThenBack:
        anim.play("other");
        break;
    case Then::PauseThenPlay:
        // Disabling a state keeps its time, whereas stop() sets it back to 0; that is why this
        // case resumes at 0.5 and the stopped one starts over.
        anim.state("open").setEnabled(false);
        run(0.5); // paused: goes nowhere
        break;
    }
    EXPECT_TRUE(anim.play("open"));
    run(0.25);
    EXPECT_DOUBLE_EQ(anim.state("open").time(), r.time);
    EXPECT_EQ(anim.isPlaying("open"), r.playing);
    EXPECT_FALSE(anim.isPlaying("other"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationReplay,
    ::testing::Values(
        Replay{"again while playing goes on", WrapMode::Once, 0.5, Then::PlayAgain, 0.75, true},
        Replay{"again while looping goes on", WrapMode::Loop, 1.25, Then::PlayAgain, 0.5, true},
        Replay{"again after a one-shot ended starts over", WrapMode::Once, 1.5, Then::PlayAgain,
               0.25, true},
        Replay{"again while holding the end holds", WrapMode::ClampForever, 1.5, Then::PlayAgain,
               1.0, true},
        Replay{"after a stop starts over", WrapMode::Once, 0.5, Then::StopThenPlay, 0.25, true},
        Replay{"after another clip starts over", WrapMode::Once, 0.5, Then::PlayOtherThenBack, 0.25,
               true},
        Replay{"after a pause resumes", WrapMode::Once, 0.5, Then::PauseThenPlay, 0.75, true}),
    [](const auto& param) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, and the
        // names must differ within the suite. "after a pause resumes" becomes
        // "after_a_pause_resumes".
        std::string name = param.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// Plays a clip from its update in one chosen frame and notes what is-playing says in the update
// and in the late update of every frame.
class Watcher : public Component {
public:
    // Must be set before the first frame, since update() and lateUpdate() use it unchecked.
    Animation* anim = nullptr;
    int64_t startFrame = 0;
    std::vector<std::string> seen;

    void update() override {
        if (world().time().frameCount == startFrame) {
            anim->play("blink");
        }
        // Read after the possible play() above, so the start frame already reports true here.
        inUpdate_ = anim->isPlaying("blink");
    }
    void lateUpdate() override {
        // One entry a frame, update first and late update second. "TF" therefore means that the
        // clip ended between the two, which is where the animation step runs.
        seen.push_back(std::string(inUpdate_ ? "T" : "F") + (anim->isPlaying("blink") ? "T" : "F"));
    }

private:
    bool inUpdate_ = false;
};

// The watcher starts the clip in the update of frame 2. That frame's animation step shows the clip
// without moving its time, hence "TT". Frame 3 moves it by 0.125 s, past its 0.1 s length, so it
// ends before the late update: "TF". Ending rewinds the time to 0 but leaves the transform at the
// last pose.
TEST_F(AnimWorld, IsPlayingFromTheStartStepUntilAOneShotEnds) {
    Animation& anim = animated();
    // Shorter than one frame: it would end in the very step it started if that step moved it.
    anim.addClip(slide(0.1, WrapMode::Once), "blink");
    auto& watcher = anim.gameObject().addComponent<Watcher>();
    watcher.anim = &anim;
    watcher.startFrame = 2;
    frames(4);
    EXPECT_EQ(watcher.seen, (Journal{"FF", "TT", "TF", "FF"}));
    EXPECT_FLOAT_EQ(x(anim), 1.0f); // the last pose stays
    EXPECT_DOUBLE_EQ(anim.state("blink").time(), 0.0);
    EXPECT_FALSE(anim.isPlaying());
}

// A clip started in an update is sampled at time 0 in that same frame, so its first pose is
// visible at once, and time begins to count one frame later.
TEST_F(AnimWorld, TheStartStepShowsTheFirstPose) {
    Animation& anim = animated();
    anim.addClip(slide(1, WrapMode::Once, 3, 4), "blink");
    auto& watcher = anim.gameObject().addComponent<Watcher>();
    watcher.anim = &anim;
    watcher.startFrame = 1;
    frames(1);
    EXPECT_FLOAT_EQ(x(anim), 3.0f);
    EXPECT_DOUBLE_EQ(anim.state("blink").time(), 0.0);
    frames(1);
    EXPECT_DOUBLE_EQ(anim.state("blink").time(), kStep);
}

// ---- backwards -----------------------------------------------------------------------------

struct Backwards {
    const char* what;
    double forward; // seconds played forwards first (0: never played)
    float speed;
    bool playAgain;   // call play() after setting the speed
    double untilStop; // seconds from then until it stops at time 0
    friend void PrintTo(const Backwards& c, std::ostream* os) { *os << c.what; }
};

class AnimationBackwards : public AnimWorld, public ::testing::WithParamInterface<Backwards> {};

// With a negative speed, play() on a clip that is not playing starts from its end: one second back
// for a 1 s clip at speed -1, half a second at -2. A clip that is still playing needs no new
// play(); at 0.5 s it turns round and has 0.5 s left.
TEST_P(AnimationBackwards, RunsBackToTheStartAndStops) {
    const Backwards& b = GetParam();
    Animation& anim = animated();
    anim.addClip(slide(1, WrapMode::Once), "open");
    if (b.forward > 0) {
        anim.play("open");
        run(b.forward);
    }
    anim.state("open").setSpeed(b.speed);
    if (b.playAgain) {
        anim.play("open");
    }
    // Stops one frame short to pin the end to an exact frame. At speed -2, 0.375 s takes the time
    // from 1 to 0.25, and the next frame's 0.25 brings it to 0, where the clip must stop at once.
    run(b.untilStop - kStep);
    EXPECT_TRUE(anim.isPlaying("open"));
    EXPECT_GT(x(anim), 0.0f);
    run(kStep);
    EXPECT_FALSE(anim.isPlaying("open"));
    EXPECT_FLOAT_EQ(x(anim), 0.0f);
    EXPECT_DOUBLE_EQ(anim.state("open").time(), 0.0);
    run(0.5);
    EXPECT_FLOAT_EQ(x(anim), 0.0f); // and stays there
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationBackwards,
    ::testing::Values(Backwards{"closing after a full opening", 1.5, -1, true, 1.0},
                      Backwards{"turning round halfway", 0.5, -1, false, 0.5},
                      Backwards{"played backwards from the start", 0, -1, true, 1.0},
                      Backwards{"closing at double speed", 1.5, -2, true, 0.5}),
    [](const auto& param) {
        std::string name = param.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// ---- events --------------------------------------------------------------------------------

TEST_F(AnimWorld, LoopingEventsFireOncePerPassEvenWithLongFrames) {
    // Four frames of 0.25 s make 1 s, or ten passes of 0.1 s with one event each. The first frame
    // ends at 0.25 s, right on the third pass's event, so an event on a frame boundary must be
    // counted once, neither lost nor repeated.
    Animation& anim = animated();
    auto clip = std::make_shared<AnimationClip>(0.1, WrapMode::Loop);
    clip->addEvent(0.05, "Creak");
    anim.addClip(clip, "tick");
    listener(anim.gameObject());
    anim.play("tick");
    for (int i = 0; i < 4; ++i) {
        world.frame(0.25); // two and a half passes a frame
    }
    EXPECT_EQ(journal.size(), 10u);
}

TEST_F(AnimWorld, OneShotEventsFireOnceEachInOneLongFrame) {
    Animation& anim = animated();
    auto clip = std::make_shared<AnimationClip>(0.2, WrapMode::Once);
    // Added out of time order, and placed at the very end of the clip: the 0.3 s frame overshoots
    // it, yet it must fire, and after the Creak.
    clip->addEvent(0.2, "Slam");
    clip->addEvent(0.05, "Creak");
    anim.addClip(clip, "shut");
    listener(anim.gameObject());
    anim.play("shut");
    world.frame(0.3);
    frames(4);
    EXPECT_EQ(journal, (Journal{"log:Creak", "log:Slam"}));

    journal.clear();
    // The clip has ended, so playing it backwards starts at 0.2, and the event sitting on that
    // starting point fires too.
    anim.state("shut").setSpeed(-1);
    anim.play("shut");
    run(0.5);
    EXPECT_EQ(journal, (Journal{"log:Slam", "log:Creak"})); // in the order crossed
}

TEST_F(AnimWorld, EventsCallEveryComponentOfTheObjectAndSurviveAFailingOne) {
    Animation& anim = animated();
    auto clip = std::make_shared<AnimationClip>(1.0, WrapMode::Once);
    // The handler throws in both listeners. Each throw is logged on its own, so b is still called
    // after a fails, and the later events still fire.
    clip->addEvent(0.25, "Fail");
    clip->addEvent(0.5, "Creak");
    clip->addEvent(0.75, "Nobody");
    anim.addClip(clip, "open");
    listener(anim.gameObject(), "a");
    listener(anim.gameObject(), "b");
    GameObject& child = world.createObject("Child", &anim.gameObject());
    listener(child, "child"); // not the animated object: not called
    anim.play("open");
    run(1.5);
    EXPECT_EQ(journal, (Journal{"a:Fail", "b:Fail", "a:Creak", "b:Creak"}));
    EXPECT_EQ(capture.count("the handler broke"), 2u);
    EXPECT_EQ(warnings("\"Nobody\""), 1u);

    anim.play("open");
    run(1.5);
    EXPECT_EQ(warnings("\"Nobody\""), 1u); // said once
}

class Vanisher : public Component {
public:
    // Takes effect during the call, so the Animation whose event is being delivered is gone when
    // this returns.
    void vanish() { world().destroyImmediate(gameObject()); }
};

TEST_F(AnimWorld, AnEventMayDestroyTheAnimatedObjectOnTheSpot) {
    world.types().add<Vanisher>("Vanisher").method("Vanish", &Vanisher::vanish);
    Animation& anim = animated("Ghost");
    auto clip = std::make_shared<AnimationClip>(1.0, WrapMode::Loop);
    // Both events share one time, and events at equal times fire in the order they were added.
    clip->addEvent(0.25, "Vanish");
    clip->addEvent(0.25, "Creak");
    anim.addClip(clip, "fade");
    listener(anim.gameObject());
    anim.gameObject().addComponent<Vanisher>();
    anim.play("fade");
    Animation& other = animated("Other");
    other.addClip(slide(1, WrapMode::Loop), "move");
    other.play("move");
    // From here on `anim` refers to a destroyed component, so the checks use only the world and
    // `other`.
    run(0.5);
    EXPECT_EQ(world.find("Ghost"), nullptr);
    EXPECT_TRUE(journal.empty()); // Vanish came first; the Creak had no object left
    EXPECT_EQ(world.service<AnimationService>().count(), 1u);
    EXPECT_GT(x(other), 0.0f); // the others go on
}

// ---- cross-fades ---------------------------------------------------------------------------

TEST_F(AnimWorld, CrossFadeBlendsByWeightAndStopsTheFadedClip) {
    Animation& anim = animated();
    // Both clips hold still, so x depends on the weights alone: 0 * rest + 10 * lean.
    anim.addClip(slide(1, WrapMode::Loop, 0, 0), "rest");
    anim.addClip(slide(1, WrapMode::Loop, 10, 10), "lean");
    anim.play("rest");
    run(0.25);
    ASSERT_TRUE(anim.crossFade("lean", 0.5));
    struct Expect {
        float x, rest, lean;
    };
    // A 0.5 s fade takes four frames of 0.125 s, each moving a quarter of the weight. In the last
    // one the old clip reaches 0 and is stopped.
    const Expect each[] = {{2.5f, 0.75f, 0.25f}, {5, 0.5f, 0.5f}, {7.5f, 0.25f, 0.75f}, {10, 0, 1}};
    for (const auto& e : each) {
        frames(1);
        EXPECT_FLOAT_EQ(x(anim), e.x);
        EXPECT_FLOAT_EQ(anim.state("rest").weight(), e.rest);
        EXPECT_FLOAT_EQ(anim.state("lean").weight(), e.lean);
    }
    EXPECT_FALSE(anim.isPlaying("rest"));
    EXPECT_TRUE(anim.isPlaying("lean"));
    EXPECT_FALSE(anim.state("lean").isFading());
}

TEST_F(AnimWorld, CrossFadeBlendsRotations) {
    Animation& anim = animated();
    anim.addClip(yaw(0), "ahead");
    anim.addClip(yaw(90), "aside");
    anim.play("ahead");
    frames(1);
    anim.crossFade("aside", 0.5);
    // Two of the fade's four frames give equal weights, halfway between 0 and 90 degrees.
    frames(2);
    EXPECT_NEAR(yawOf(anim.transform()), 45.0f, 1e-3f);
    frames(2);
    EXPECT_NEAR(yawOf(anim.transform()), 90.0f, 1e-3f);
}

TEST_F(AnimWorld, PlayDuringACrossFadeEndsTheFade) {
    Animation& anim = animated();
    anim.addClip(slide(1, WrapMode::Loop, 0, 0), "rest");
    anim.addClip(slide(1, WrapMode::Loop, 10, 10), "lean");
    anim.play("rest");
    anim.crossFade("lean", 1.0);
    frames(2);
    // Two frames into a 1 s fade "lean" weighs 0.25. Playing "rest" drops it and restores full
    // weight immediately, instead of fading back.
    anim.play("rest");
    frames(1);
    EXPECT_FLOAT_EQ(x(anim), 0.0f);
    EXPECT_FALSE(anim.isPlaying("lean"));
    EXPECT_FLOAT_EQ(anim.state("rest").weight(), 1.0f);
}

// ---- time, activation and the transforms moved ---------------------------------------------

TEST_F(AnimWorld, TimeScaleZeroFreezesClipsAndTheirEvents) {
    Animation& anim = animated();
    auto clip = slide(1, WrapMode::Loop);
    clip->addEvent(0.5, "Creak");
    anim.addClip(clip, "sway");
    listener(anim.gameObject());
    anim.play("sway");
    run(0.25);
    world.time().timeScale = 0;
    run(2);
    EXPECT_DOUBLE_EQ(anim.state("sway").time(), 0.25);
    EXPECT_TRUE(journal.empty());
    world.time().timeScale = 2;
    // One frame at double scale moves the clip by 0.25, exactly onto the event at 0.5, which
    // counts as crossed.
    run(0.125);
    EXPECT_DOUBLE_EQ(anim.state("sway").time(), 0.5);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(AnimWorld, PlaysTheDefaultClipAutomaticallyOnlyWhenAsked) {
    Animation& on = animated("On");
    // The reference's name becomes the clip's name, with no addClip call. It is set before the
    // first frame because automatic play starts there.
    on.clip = AssetRef<AnimationClip>{"idle", slide(1, WrapMode::Loop)};
    Animation& off = animated("Off");
    off.clip = AssetRef<AnimationClip>{"idle", slide(1, WrapMode::Loop)};
    off.playAutomatically = false;
    frames(1);
    EXPECT_TRUE(on.isPlaying("idle"));
    EXPECT_FALSE(off.isPlaying());
    EXPECT_TRUE(off.play()); // the default clip
    EXPECT_TRUE(off.isPlaying("idle"));
}

TEST_F(AnimWorld, AnInactiveObjectsClipsWaitForItsReturn) {
    Animation& anim = animated();
    anim.addClip(slide(1, WrapMode::Once), "open");
    anim.play("open");
    run(0.25);
    // Deactivating keeps the clip's time and its playing state; no second play() is needed when
    // the object returns.
    anim.gameObject().setActive(false);
    run(1);
    EXPECT_DOUBLE_EQ(anim.state("open").time(), 0.25);
    anim.gameObject().setActive(true);
    run(0.25);
    EXPECT_DOUBLE_EQ(anim.state("open").time(), 0.5);
}

TEST_F(AnimWorld, TracksMoveTheChildrenTheirPathsName) {
    Animation& anim = animated("Cabinet");
    GameObject& frame = world.createObject("Frame", &anim.gameObject());
    GameObject& drawer = world.createObject("Drawer", &frame);
    auto clip = std::make_shared<AnimationClip>(1.0, WrapMode::Once);
    // Paths are relative to the animated object, with names separated by slashes; the empty path
    // is the object itself. "Frame" is only passed through, so it must not move.
    clip->addTrack("Frame/Drawer", TrackProperty::Position, {{0, {0, 0, 0}}, {1, {0, 0, 0.4f}}});
    clip->addTrack("Frame/Door", TrackProperty::Euler, {{0, {0, 0, 0}}, {1, {0, 90, 0}}});
    clip->addTrack("", TrackProperty::Scale, {{0, {1, 1, 1}}, {1, {2, 2, 2}}});
    anim.addClip(clip, "open");
    anim.play("open");
    run(0.5);
    EXPECT_FLOAT_EQ(drawer.transform().localPosition().z, 0.2f);
    EXPECT_FLOAT_EQ(anim.transform().localScale().x, 1.5f);
    EXPECT_EQ(frame.transform().localPosition(), Vec3(0));
    run(1);
    EXPECT_EQ(warnings("\"Frame/Door\""), 1u); // missing child: said once, the rest plays

    // A child that appears later is picked up.
    GameObject& door = world.createObject("Door", &frame);
    // The opening has ended, so this plays back from the end; after 0.5 s the door track is
    // halfway, at 45 degrees. The door's path must be looked up again, as it found nothing the
    // first time.
    anim.state("open").setSpeed(-1);
    anim.play("open");
    run(0.5);
    EXPECT_NEAR(yawOf(door.transform()), 45.0f, 1e-3f);
}

TEST_F(AnimWorld, AHeldPoseLeavesTheTransformAlone) {
    Animation& anim = animated();
    anim.addClip(slide(0.5, WrapMode::ClampForever), "open");
    anim.play("open");
    const uint32_t before = anim.transform().version();
    run(0.25);
    EXPECT_GT(anim.transform().version(), before); // physics sees the clip move it
    run(0.5);
    // The clip is 0.5 s long and 0.75 s have passed, so the end pose is already written. Any later
    // write, even of the same pose, would raise the version.
    const uint32_t held = anim.transform().version();
    run(1);
    EXPECT_EQ(anim.transform().version(), held); // and nothing while it holds still
    EXPECT_TRUE(anim.isPlaying("open"));
}

TEST_F(AnimWorld, ACopyOfAnAnimatedObjectPlaysItsOwnClips) {
    Animation& anim = animated("Drawer");
    anim.addClip(slide(1, WrapMode::Once), "open");
    // Carries only a name, which resolves to the clip added above. It makes "open" the default
    // clip, and the copy starts that by itself.
    anim.clip = AssetRef<AnimationClip>{"open", nullptr};
    anim.play("open");
    run(0.5);
    GameObject& copy = world.instantiate(anim.gameObject(), Vec3(0), Quat(1, 0, 0, 0));
    auto* twin = copy.getComponent<Animation>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->clipCount(), 1u);
    run(0.25);
    // The copy started its default clip on its own; the original went on undisturbed.
    EXPECT_TRUE(twin->isPlaying("open"));
    // The copy starts within the first of the two frames, which does not move its time, so only
    // the second counts: 0.125. The original moves in both, from 0.5 to 0.75.
    EXPECT_DOUBLE_EQ(twin->state("open").time(), 0.125);
    EXPECT_DOUBLE_EQ(anim.state("open").time(), 0.75);
}

// ---- names ---------------------------------------------------------------------------------

TEST_F(AnimWorld, UnknownClipNamesAreReportedNotFatal) {
    Animation& anim = animated();
    anim.addClip(slide(1, WrapMode::Once), "open");
    // play() and crossFade() return false for an unknown name and share one warning for it.
    // findState() returns null, while state() throws, so callers unsure of a name should use
    // findState().
    EXPECT_FALSE(anim.play("opne"));
    EXPECT_FALSE(anim.crossFade("opne", 0.2f));
    EXPECT_EQ(warnings("no clip named \"opne\""), 1u);
    EXPECT_EQ(anim.findState("opne"), nullptr);
    EXPECT_THROW(anim.state("opne"), NullReferenceError);
    anim.stop("opne"); // nothing to stop
    EXPECT_FALSE(anim.isPlaying("opne"));
}

TEST_F(AnimWorld, ClipsGivenByNameComeFromTheAssets) {
    world.assets().put<AnimationClip>("doorOpen", slide(1, WrapMode::Once));
    Animation& anim = animated();
    anim.clips.push_back(AssetRef<AnimationClip>{"doorOpen", nullptr});
    anim.clips.push_back(AssetRef<AnimationClip>{"doorGone", nullptr});
    // No frame has run yet, so the names must be resolved on demand. The one that cannot be found
    // is logged and gets no state, and the other stays usable.
    EXPECT_TRUE(anim.play("doorOpen"));
    EXPECT_FALSE(anim.play("doorGone"));
    EXPECT_EQ(anim.clipCount(), 1u);
    EXPECT_EQ(capture.count("no clip named \"doorGone\""), 1u);
}

TEST_F(AnimWorld, StopEndsClipsWhereTheyAre) {
    Animation& anim = animated();
    anim.addClip(slide(1, WrapMode::Loop), "a");
    anim.addClip(slide(1, WrapMode::Loop, 0, 0), "b");
    anim.play("a");
    run(0.5);
    // Without a name, stop() ends all clips. Their time goes back to 0, but the transform is not
    // moved to match: x stays at 0.5.
    anim.stop();
    run(0.5);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(x(anim), 0.5f); // the pose is left as it was
    EXPECT_DOUBLE_EQ(anim.state("a").time(), 0.0);
}

// ---- scene data ----------------------------------------------------------------------------

class AnimScene : public AnimWorld {
protected:
    // The base set-up comes first because it installs the animation support that the scenes'
    // "Animation" components rely on. The process id and test name keep each test's directory
    // apart when tests run in parallel.
    void SetUp() override {
        AnimWorld::SetUp();
        dir_ = std::filesystem::temp_directory_path() /
               ("vexa-anim-scene-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_ / "clips");
        std::filesystem::create_directories(dir_ / "scenes");
        // A key is [time, x, y, z], so the leaf turns from 0 to 90 degrees of yaw in one second.
        write("clips/swing.json", R"({"length": 1, "wrapMode": "loop",
            "tracks": [{"path": "Leaf", "property": "euler", "keys": [[0, 0, 0, 0], [1, 0, 90, 0]]}]})");
        world.assets().setRoot(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir_ / file) << text;
    }
    std::filesystem::path dir_;
};

TEST_F(AnimScene, LoadsAnimationFieldsFromASceneAndPlays) {
    write("scenes/Hall.json", R"({"objects": [{"name": "Gate", "components": [
        {"type": "Animation", "clips": ["swing"], "clip": "swing", "playAutomatically": true}],
        "children": [{"name": "Leaf"}]}]})");
    std::vector<std::string> errors;
    ASSERT_TRUE(world.loadSceneNow("Hall", &errors)) << ::testing::PrintToString(errors);
    GameObject* gate = world.find("Gate");
    ASSERT_NE(gate, nullptr);
    auto* anim = gate->getComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->clipCount(), 1u);
    // No frame has run since the load, so the clip started outside a frame and all four frames of
    // the next 0.5 s move it, to 45 degrees.
    EXPECT_TRUE(anim->isPlaying("swing")); // started with the scene
    run(0.5);
    EXPECT_NEAR(yawOf(*gate->transform().find("Leaf")), 45.0f, 1e-3f);
}

// In scene data a bad clip fails the whole load, unlike a bad name given in code, which is only
// logged. The single error gives the field, the index in the list ([1], as "swing" at [0] is
// fine), the clip's path and the reason.
TEST_F(AnimScene, ASceneNamingAMissingOrBrokenClipDoesNotLoad) {
    write("clips/broken.json", R"({"length": 0})");
    write("scenes/Hall.json", R"({"objects": [{"name": "Gate", "components": [
        {"type": "Animation", "clips": ["swing", "broken"]}]}]})");
    std::vector<std::string> errors;
    EXPECT_FALSE(world.loadSceneNow("Hall", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Animation.clips: [1]: " + (dir_ / "clips" / "broken.json").string() +
                             ": length: expected a positive number of seconds, got 0"),
              std::string::npos)
        << errors[0];
}

} // namespace
} // namespace engine::testing
