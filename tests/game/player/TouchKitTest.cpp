// The touch kit: the move stick and the look area feed the named axes from fingers that land on
// them, and keep off the buttons above them.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerRig.h"
#include "engine/ui/Canvas.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/TouchKit.h"

using namespace engine;
using namespace game;

namespace {

constexpr Vec2 kStickCentre{198.4f, 176.8f};
constexpr float kHalf = 83.2f;

struct KitTest : ::testing::Test {
    rig::Rig r;
    float axis(const char* name) { return r.input().axis(name); }
};

} // namespace

TEST(StickDeflection, IsTheOffsetOverHalfTheSizeAndNeverLongerThanOne) {
    struct Row {
        Vec2 finger, expected;
    };
    const Vec2 c{100, 100}, half{50, 50};
    const Row rows[] = {
        {{100, 100}, {0, 0}},
        {{125, 100}, {0.5f, 0}},
        {{100, 50}, {0, -1}},
        {{200, 100}, {1, 0}}, // beyond the rim
        {{150, 150}, {0.70710677f, 0.70710677f}},
    };
    for (const Row& row : rows) {
        const Vec2 d = TouchStick::deflection(row.finger, c, half);
        EXPECT_NEAR(d.x, row.expected.x, 1e-5f);
        EXPECT_NEAR(d.y, row.expected.y, 1e-5f);
    }
    EXPECT_EQ(TouchStick::deflection({5, 5}, c, {0, 50}), Vec2(0, 0));
}

TEST_F(KitTest, TheStickFeedsTheMoveAxesWhileItsFingerIsDown) {
    r.frames(2);
    r.input().touchDown(0, kStickCentre + Vec2(kHalf * 0.5f, 0));
    r.frame();
    EXPECT_NEAR(axis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_NEAR(axis("Vertical"), 0, 1e-4f);
    r.input().touchMove(0, kStickCentre + Vec2(0, kHalf * 2));
    r.frame();
    EXPECT_NEAR(axis("Vertical"), 1, 1e-4f);
    auto& knob = r.get<RectTransform>("Canvas/MovePad/Knob");
    EXPECT_NEAR(knob.anchoredPosition.y, kHalf, 1e-3f);
    r.input().touchUp(0, kStickCentre);
    r.frame();
    EXPECT_EQ(axis("Vertical"), 0);
    EXPECT_EQ(knob.anchoredPosition, Vec2(0, 0));
}

TEST_F(KitTest, HidingTheStickLetsGoOfTheAxes) {
    r.frames(2);
    r.input().touchDown(0, kStickCentre + Vec2(0, kHalf));
    r.frame();
    ASSERT_NEAR(axis("Vertical"), 1, 1e-4f);
    r.at("Canvas/MovePad").setActive(false);
    EXPECT_EQ(axis("Vertical"), 0);
}

TEST_F(KitTest, AFingerThatSlidesOntoTheStickIsNotTaken) {
    r.frames(2);
    r.input().touchDown(0, {60, 60});
    r.frame();
    r.input().touchMove(0, kStickCentre + Vec2(0, kHalf));
    r.frame();
    EXPECT_EQ(axis("Vertical"), 0);
}

// At the default sensitivity (150) a pixel is 1/600 of axis travel: the body yaws by half of
// 150 degrees per unit, the head pitches by a quarter.
constexpr float kYawPerPixel = 150.0f * 0.5f / 600.0f;
constexpr float kPitchPerPixel = 150.0f * 0.25f / 600.0f;

TEST(LookArea, TurnsByHowFarTheFingerMovesWhateverTheFrameRateOrTheSpeed) {
    struct Row {
        double dt;  // frame time
        int frames; // the 300 px right and 60 px up drag cut into this many frames
    };
    const Row rows[] = {
        {1.0 / 30, 15},  // half a second at 30 fps
        {1.0 / 120, 60}, // half a second at 120 fps
        {1.0 / 60, 1},   // the whole drag in one frame: not clamped to a crawl
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "dt=" << row.dt << " frames=" << row.frames);
        rig::Rig r;
        r.frames(2, row.dt);
        auto& body = r.at("Player").transform();
        const float yaw0 = body.eulerAngles().y;
        const Vec2 start{800, 300};
        r.input().touchDown(0, start);
        r.frame(row.dt);
        for (int i = 1; i <= row.frames; ++i) {
            r.input().touchMove(0, start + Vec2(300, 60) * (static_cast<float>(i) / row.frames));
            r.frame(row.dt);
        }
        r.input().touchUp(0, start + Vec2(300, 60));
        r.frames(3, row.dt);
        EXPECT_NEAR(std::remainder(body.eulerAngles().y - yaw0, 360.0f), 300 * kYawPerPixel, 0.01f);
        EXPECT_NEAR(r.get<CameraFollowExample>("Player/Head/CameraPivot/Main Camera").rotationx,
                    60 * kPitchPerPixel, 0.01f);
    }
}

TEST_F(KitTest, TheLookAreaFeedsItsFramesDragAndNothingOnceTheFingerRests) {
    r.frames(2);
    r.input().touchDown(0, {900, 400});
    r.frame();
    EXPECT_EQ(r.input().axisDrag("Mouse X"), 0); // landing is no drag
    r.input().touchMove(0, {960, 388});
    r.frame();
    EXPECT_NEAR(r.input().axisDrag("Mouse X"), 60.0f / 600, 1e-6f);
    EXPECT_NEAR(r.input().axisDrag("Mouse Y"), -12.0f / 600, 1e-6f);
    r.frame(); // the finger rests
    EXPECT_EQ(r.input().axisDrag("Mouse X"), 0);
    r.input().touchMove(0, {1000, 388});
    r.input().touchUp(0, {1000, 388});
    r.frames(2);
    EXPECT_EQ(r.input().axisDrag("Mouse X"), 0);
    EXPECT_EQ(r.get<TouchLookArea>("Canvas/LookArea").fingerId, -1);
}

TEST_F(KitTest, AFingerOnAButtonAboveTheLookAreaDoesNotLook) {
    r.frames(2);
    const Rect crouch =
        r.get<RectTransform>("Canvas/CrawlButtonParent/CrouchButton").computeScreenRect();
    const Vec2 p = crouch.center();
    r.input().touchDown(0, p);
    r.frame();
    r.input().touchMove(0, p + Vec2(5, 0));
    r.frame();
    EXPECT_EQ(r.input().axisDrag("Mouse X"), 0);
    EXPECT_EQ(r.get<TouchLookArea>("Canvas/LookArea").fingerId, -1);
}
