/*
 * Checks the random generator for repeatable sequences and for the bounds of its integer and float
 * ranges. The seeds are fixed, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"

using engine::Random;

TEST(Random, SameSeedSameSequenceAndInclusiveRangesHitBothEnds) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.intInclusive(1, 32);
        EXPECT_EQ(x, b.intInclusive(1, 32));
        differs |= x != c.intInclusive(1, 32);
    }
    // One differing draw in a hundred is enough, since single draws may coincide.
    EXPECT_TRUE(differs);

    std::map<int, int> seen;
    Random r(7);
    for (int i = 0; i < 20000; ++i) {
        const int v = r.intInclusive(1, 32);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 32);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 32u); // both ends included, every value drawn
    for (const auto& [v, n] : seen) {
        EXPECT_GT(n, 450) << v; // about 625 each
    }
    EXPECT_EQ(r.intInclusive(5, 5), 5);
    // A reversed range yields its first argument.
    EXPECT_EQ(r.intInclusive(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        const float f = r.floatRange(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
}
