#include <gtest/gtest.h>

#include "game/common/HintTimer.h"

TEST(HintTimer, RunsOutOnceAfterPassingItsLimitAndANewRequestDoesNotRestartIt) {
    bool running = true;
    float timer = 0;
    int hidden = 0;
    int hiddenAt = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        if (frame == 5) {
            running = true; // asked again while it shows: the count goes on
        }
        if (game::tickHintTimer(running, timer, 0.25f, 5.0f)) {
            ++hidden;
            hiddenAt = frame;
        }
    }
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(hiddenAt, 21); // exactly 5 s is not past the limit
    EXPECT_FALSE(running);
    EXPECT_EQ(timer, 0);
}
