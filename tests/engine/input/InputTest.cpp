/*
 * Feeds touches, axis values and the back key into an Input of its own and checks what it reports.
 * Touches and the back key are read after input(), which moves them on by one frame, while axis
 * values can be read straight after they are set.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

TEST(Input, TouchPhasesOfAScriptedDrag) {
    Input in;
    in.touchDown(0, {100, 100});
    in.input();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.input();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    // Two moves before one input() count as one: the delta runs from 100, 100 to 130, 90, not from
    // the event in between.
    in.touchMove(0, {110, 100});
    in.touchMove(0, {130, 90});
    in.input();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(30, -10));
    in.touchUp(0, {130, 90});
    in.input();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    in.input();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, TapWithinOneFrameStillBeginsAndEnds) {
    Input in;
    in.touchDown(3, {5, 5});
    // Both events arrive before the first input(), so the lift is held back a frame and each phase
    // can be seen.
    in.touchUp(3, {5, 5});
    in.input();
    EXPECT_EQ(in.touchByFinger(3)->phase, TouchPhase::Began);
    in.input();
    EXPECT_EQ(in.touchByFinger(3)->phase, TouchPhase::Ended);
}

TEST(Input, AxesSumTheirSourcesAndClamp) {
    Input in;
    in.setAxis("Vertical", "keyboard", 1);
    in.setAxis("Vertical", "stick", 0.5f);
    // 1 + 0.5 is clamped to 1. The stick's share is kept, and shows once the keyboard goes back to
    // 0.
    EXPECT_EQ(in.axis("Vertical"), 1.0f);
    in.setAxis("Vertical", "keyboard", 0);
    EXPECT_EQ(in.axis("Vertical"), 0.5f);
    EXPECT_EQ(in.axis("Unknown"), 0.0f);
}

TEST(Input, TravelIsAHeldRateTimesTheFrameTimePlusTheDragUnclamped) {
    Input in;
    in.setAxis("Mouse X", "script", 0.5f);
    EXPECT_FLOAT_EQ(in.axisTravel("Mouse X", 0.1f), 0.05f);
    in.setAxisDrag("Mouse X", "finger", 2.5f); // far more than a held axis gives in a frame
    in.setAxisDrag("Mouse X", "mouse", 0.5f);
    EXPECT_FLOAT_EQ(in.axisDrag("Mouse X"), 3.0f);
    // 0.5 * 0.1 from the held rate plus 2.5 + 0.5 dragged gives 3.05.
    EXPECT_FLOAT_EQ(in.axisTravel("Mouse X", 0.1f), 3.05f);
    EXPECT_FLOAT_EQ(in.axisTravel("Mouse X", 0.01f), 3.005f) << "a drag ignores the frame time";
    EXPECT_EQ(in.axis("Mouse X"), 0.5f) << "the held rate leaves the drags out";
    EXPECT_EQ(in.axisTravel("Mouse X", 0), 0) << "a paused frame moves nothing";
    in.setAxisDrag("Mouse X", "finger", 0);
    EXPECT_FLOAT_EQ(in.axisDrag("Mouse X"), 0.5f) << "a source keeps its travel until it writes";
    EXPECT_EQ(in.axisTravel("Unknown", 1), 0);
}

TEST(Input, BackKeyLastsOneFrame) {
    Input in;
    in.pressBack();
    EXPECT_FALSE(in.backPressed());
    in.input();
    EXPECT_TRUE(in.backPressed());
    in.input();
    EXPECT_FALSE(in.backPressed());
}
