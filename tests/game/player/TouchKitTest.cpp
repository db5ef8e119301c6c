// The touch kit: the move stick and the look area feed the named axes from fingers that land on
// them, and keep off the buttons above them.
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "engine/ui/Canvas.h"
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

TEST_F(KitTest, TheLookAreaTurnsByTheDragOfEachFrame) {
    r.frames(2);
    auto& body = r.at("Player").transform();
    const float yaw0 = body.eulerAngles().y;
    r.input().touchDown(0, {900, 400});
    r.frame();
    EXPECT_EQ(axis("Mouse X"), 0); // landing is no drag
    r.input().touchMove(0, {905, 398});
    r.frame();
    EXPECT_NEAR(axis("Mouse X"), 0.5f, 1e-5f);
    EXPECT_NEAR(axis("Mouse Y"), -0.2f, 1e-5f);
    r.frame(); // the finger rests
    EXPECT_EQ(axis("Mouse X"), 0);
    r.input().touchMove(0, {960, 400}); // a fast swipe is clamped
    r.frame();
    EXPECT_EQ(axis("Mouse X"), 1);
    r.input().touchUp(0, {960, 400});
    r.frames(2);
    EXPECT_EQ(axis("Mouse X"), 0);
    EXPECT_GT(body.eulerAngles().y - yaw0, 0.5f);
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
    EXPECT_EQ(axis("Mouse X"), 0);
    EXPECT_EQ(r.get<TouchLookArea>("Canvas/LookArea").fingerId, -1);
}
