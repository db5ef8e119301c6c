// The on-screen touch pad: taps, the drag position, the dead zone, releases and the fingers it
// shares with other pads.
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/Joystick.h"

using namespace engine;
using namespace game;

namespace {

// The rig's pad covers [115.2, 281.6] x [93.6, 260] at 1280 x 720; its half size is 83.2.
constexpr Vec2 kCentre{198.4f, 176.8f};
// Half the width of the pad's square zone, 166.4 / 2. A drag of this many pixels from the landing
// point is a full deflection of 1 on an axis at 1280 x 720.
constexpr float kHalf = 83.2f;

// Each test gets its own rig, and the rig's destructor fails the test if an error was logged. A
// helper posts one touch event and then runs one 0.02 s frame, so expectations after it see a pad
// that has already handled the event.
struct PadTest : ::testing::Test {
    rig::Rig r;
    Joystick& pad() { return r.get<Joystick>("Canvas/MovePad"); }
    void down(int finger, Vec2 p) {
        r.input().touchDown(finger, p);
        r.frame();
    }
    void move(int finger, Vec2 p) {
        r.input().touchMove(finger, p);
        r.frame();
    }
    void up(int finger, Vec2 p) {
        r.input().touchUp(finger, p);
        r.frame();
    }
};

} // namespace

// The rows bracket the tap window: a second landing 14 frames (0.28 s) after the first still
// counts as a tap in the same run, while one after 16 frames (0.32 s) starts again at 1.
TEST_F(PadTest, LandingsWithinTheTapWindowCountAsTaps) {
    struct Row {
        int framesBetween; // 0.02 s each
        int taps;
    };
    for (const Row row : {Row{2, 2}, Row{14, 2}, Row{16, 1}}) {
        SCOPED_TRACE(row.framesBetween);
        // A new rig for each row keeps the count, the clock and the held finger of the previous
        // row out of this one.
        rig::Rig fresh;
        fresh.frame();
        auto& p = fresh.get<Joystick>("Canvas/MovePad");
        fresh.input().touchDown(0, kCentre);
        fresh.frame();
        EXPECT_EQ(p.tapCount, 1);
        fresh.input().touchUp(0, kCentre);
        // The landing below takes the last frame of the gap. With 2 frames between, one frame
        // handles the release and the next handles the second landing.
        fresh.frames(row.framesBetween - 1);
        fresh.input().touchDown(0, kCentre);
        fresh.frame();
        EXPECT_EQ(p.tapCount, row.taps);
        // The second touch is never lifted, so the count runs out even under a held finger.
        fresh.frames(20); // the window runs out: the count returns to 0
        EXPECT_EQ(p.tapCount, 0);
    }
}

TEST_F(PadTest, PositionIsTheDragFromTheLandingPointOverHalfTheZoneClampedAndTrackedAnywhere) {
    r.frame();
    // Landing off centre shows where the origin lies: measured from the centre, this touch would
    // already read about (-0.48, 0.36) instead of 0.
    const Vec2 land = kCentre + Vec2(-40, 30);
    down(0, land);
    EXPECT_TRUE(pad().IsFingerDown());
    EXPECT_EQ(pad().position, Vec2(0, 0));
    EXPECT_FLOAT_EQ(r.get<Image>("Canvas/MovePad").color.a, Joystick::kHeldAlpha);
    // 41.6 / 83.2 gives 0.5 and -83.2 / 83.2 gives -1, so y sits right at the limit without
    // needing the clamp.
    move(0, land + Vec2(kHalf * 0.5f, -kHalf));
    EXPECT_NEAR(pad().position.x, 0.5f, 1e-5f);
    EXPECT_NEAR(pad().position.y, -1.0f, 1e-5f);
    move(0, {900, 700}); // far outside the zone: still this pad's finger, clamped
    EXPECT_EQ(pad().lastFingerId, 0);
    // Unclamped this would be about (8.9, 5.9). The clamp gives exactly 1, so an exact comparison
    // holds.
    EXPECT_EQ(pad().position, Vec2(1, 1));
    up(0, {900, 700});
    EXPECT_FALSE(pad().IsFingerDown());
    EXPECT_EQ(pad().position, Vec2(0, 0));
    EXPECT_FLOAT_EQ(r.get<Image>("Canvas/MovePad").color.a, Joystick::kIdleAlpha);
}

// The zone starts at x = 115.2, so x = 100 is still outside and x = 120 is inside. The pad looks
// at where a finger lies, not at where it went down, and the take counts as a tap.
TEST_F(PadTest, AFingerThatSlidesIntoTheZoneIsTakenInTheFirstFrameItLiesThere) {
    r.frame();
    down(3, {50, 50});
    EXPECT_FALSE(pad().IsFingerDown());
    move(3, {100, 150});
    EXPECT_FALSE(pad().IsFingerDown());
    move(3, {120, 150});
    EXPECT_EQ(pad().lastFingerId, 3);
    EXPECT_EQ(pad().tapCount, 1);
}

TEST(PadDeadZone, AxesBelowTheDeadZoneVanishAndNormalizeRescalesTheRest) {
    struct Row {
        float value, deadZone;
        bool normalize;
        float expected;
    };
    // Normalizing maps the range from the dead zone to 1 onto 0 to 1 and keeps the sign: 0.5 with
    // a zone of 0.1 gives 0.4 / 0.9. In the row with a zone of 1 the value must be zeroed before
    // the rescale, which would divide by 1 - 1.
    const Row rows[] = {
        {0.05f, 0.1f, false, 0},
        {-0.05f, 0.1f, true, 0},
        {0.5f, 0.1f, false, 0.5f},
        {0.5f, 0.1f, true, 0.4f / 0.9f},
        {-0.5f, 0.1f, true, -0.4f / 0.9f},
        {0.1f, 0.1f, true, 0},
        {1, 0.2f, true, 1},
        {0.3f, 0, false, 0.3f},
        {0.3f, 0, true, 0.3f},
        {0.9f, 1, true, 0},
        {-0.7f, 0.5f, false, -0.7f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << row.value << " dz " << row.deadZone << " n " << row.normalize);
        EXPECT_NEAR(Joystick::applyDeadZone(row.value, row.deadZone, row.normalize), row.expected,
                    1e-6f);
    }
}

TEST_F(PadTest, TheDeadZoneAppliesToTheReportedPosition) {
    pad().deadZone = {0.2f, 0.5f};
    pad().normalize = true;
    r.frame();
    down(0, kCentre);
    move(0, kCentre + Vec2(kHalf * 0.6f, kHalf * 0.4f));
    EXPECT_NEAR(pad().position.x, 0.5f, 1e-5f); // (0.6 - 0.2) / 0.8
    EXPECT_EQ(pad().position.y, 0);             // 0.4 is inside the dead zone
}

TEST_F(PadTest, FootstepsStopOncePerReleaseAndTheTapWindowKeepsTheHeadBobGoing) {
    // Only the pad calls the footsteps here.
    r.get<InputController>("GameController").setEnabled(false);
    r.get<FPSControllerNEW>("Player").setEnabled(false);
    auto& steps = r.get<Footsteps>("Player/Head/CameraPivot/Main Camera");
    steps.isWalking = true;
    auto& source = r.get<AudioSource>("Player/Head/CameraPivot/Main Camera");
    auto& anim = r.get<Animation>("Player/Head/CameraPivot/Main Camera");
    source.clip = r.w().service<AudioService>().clip("heartbeat");
    source.loop = true;
    // How many of the next `frames` frames stopped the footsteps.
    auto stopsIn = [&](int frames) {
        // The source is started before each frame, so silence afterwards means that this very
        // frame stopped it. The clip loops, so its natural end can't be counted as a stop.
        int stops = 0;
        for (int i = 0; i < frames; ++i) {
            source.play();
            r.frame();
            stops += !source.isPlaying();
        }
        return stops;
    };
    EXPECT_EQ(stopsIn(10), 1); // no touches: the first reset stops them, the rest do not

    down(0, kCentre);
    r.frame();                                       // the tap window opened at the landing
    EXPECT_TRUE(anim.isPlaying("HeadBobAnimation")); // a fresh tap walks
    EXPECT_EQ(stopsIn(5), 0);                        // held: nothing stops
    // The helper's own frame handles the release and its stop, which is why the later count over
    // 10 frames expects 0.
    up(0, kCentre);
    EXPECT_FALSE(anim.isPlaying("HeadBobAnimation"));
    r.frames(20); // the tap window closes
    EXPECT_EQ(stopsIn(10), 0);
    EXPECT_EQ(pad().havestopped, true);
}

TEST_F(PadTest, ASecondFingerStealsThePadAndBothAreTakenInTurnWhileTheyStay) {
    r.frame();
    down(0, kCentre);
    move(0, kCentre + Vec2(40, 0));
    EXPECT_GT(pad().position.x, 0.4f);
    down(1, kCentre + Vec2(-20, 10));
    EXPECT_EQ(pad().lastFingerId, 1);
    EXPECT_EQ(pad().tapCount, 2);
    EXPECT_EQ(pad().position, Vec2(0, 0));
    const int before = pad().tapCount;
    r.frame(); // both stay in the zone: each is taken again in its turn
    EXPECT_EQ(pad().lastFingerId, 1);
    // Finger 0 is no longer the pad's finger, so it is taken again, which in turn makes finger 1 a
    // new one: two takes and two taps in one frame. Each take sets a new landing point, which
    // holds the position at 0.
    EXPECT_EQ(pad().tapCount, before + 2);
    EXPECT_EQ(pad().position, Vec2(0, 0));
}

TEST_F(PadTest, APadTakingAFingerMakesTheOtherPadDropIt) {
    auto& other = r.w().instantiate(r.at("Canvas/MovePad"));
    other.transform().setParent(&r.at("Canvas").transform());
    other.getComponent<RectTransform>()->anchoredPosition = {600 - 115.2f, 0}; // zone x from 600
    auto& right = *other.getComponent<Joystick>();
    r.frame();
    down(0, kCentre);
    move(0, kCentre + Vec2(30, 0));
    // Without this the -1 below would also pass for a pad that had never taken the finger.
    ASSERT_EQ(pad().lastFingerId, 0);
    // Leaving its own zone doesn't make a pad let go, so the drop seen here comes from the other
    // pad's take.
    move(0, {680, 170}); // into the other pad's zone
    EXPECT_EQ(right.lastFingerId, 0);
    EXPECT_EQ(pad().lastFingerId, -1);
    EXPECT_EQ(pad().position, Vec2(0, 0));
}

TEST(PadZone, FollowsThePadsWidgetOnAnyWindowShape) {
    for (const Vec2& screen : {Vec2(1024, 768), Vec2(2520, 1080), Vec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        rig::Rig r;
        r.input().setScreenSize(screen);
        r.frame();
        auto& pad = r.get<Joystick>("Canvas/MovePad");
        // Anchored at (0.09, 0.13) of the screen, 166.4 of 720 canvas units high.
        const float side = 166.4f * screen.y / 720;
        // The corner follows each screen axis separately, but the side follows the height alone.
        // At 2520 x 1080 the zone starts at (226.8, 140.4) with a side of 249.6.
        EXPECT_NEAR(pad.touchZone.x, 0.09f * screen.x, 1e-3f);
        EXPECT_NEAR(pad.touchZone.y, 0.13f * screen.y, 1e-3f);
        EXPECT_NEAR(pad.touchZone.width, side, 1e-3f);
        EXPECT_NEAR(pad.touchZone.height, side, 1e-3f);
        const Vec2 centre{pad.touchZone.x + side / 2, pad.touchZone.y + side / 2};
        r.input().touchDown(0, centre);
        r.frame();
        EXPECT_EQ(pad.lastFingerId, 0);
        r.input().touchMove(0, centre + Vec2(side / 4, 0));
        r.frame();
        EXPECT_NEAR(pad.position.x, 0.5f, 1e-4f) << "the drag is measured in the zone's size";
    }
    // Resized while running: the zone moves with the widget from the next frame.
    rig::Rig r;
    r.frame();
    r.input().setScreenSize({2520, 1080});
    r.frame();
    // After the resize the zone starts at x = 226.8, so this touch at x = 198.4 falls just left of
    // it.
    r.input().touchDown(0, kCentre); // the middle of the zone at 1280 x 720
    r.frame();
    EXPECT_EQ(r.get<Joystick>("Canvas/MovePad").lastFingerId, -1);
}

TEST_F(PadTest, APadOutOfTouchPadModeNeverTakesAFinger) {
    pad().touchPad = false;
    r.frame();
    down(0, kCentre);
    move(0, kCentre + Vec2(50, 50));
    r.frames(3);
    EXPECT_FALSE(pad().IsFingerDown());
    EXPECT_EQ(pad().position, Vec2(0, 0));
    EXPECT_EQ(pad().tapCount, 0);
}

TEST_F(PadTest, StartLaysOutTheDefaultSquareAndDisableSwitchesThePadOff) {
    r.frame();
    const ScreenRect expected = Joystick::defaultRectFor({1280, 720});
    EXPECT_EQ(pad().defaultRect, expected);
    EXPECT_FLOAT_EQ(expected.width, 166.4f);
    EXPECT_FLOAT_EQ(expected.x, 115.2f);
    EXPECT_FLOAT_EQ(expected.y, 93.6f);
    EXPECT_EQ(pad().footstepScriptHolder.get(), &r.at("Player/Head/CameraPivot/Main Camera"));
    ASSERT_TRUE(JoystickPads::of(r.w()).enumeratedJoysticks);
    EXPECT_EQ(JoystickPads::of(r.w()).joysticks.size(), 1u);
    // No frame runs after this call: the object is inactive and the world's shared pad list is
    // marked as not enumerated as soon as it returns.
    pad().Disable();
    EXPECT_FALSE(r.at("Canvas/MovePad").activeSelf());
    EXPECT_FALSE(JoystickPads::of(r.w()).enumeratedJoysticks);
}
