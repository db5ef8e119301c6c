// Rect layout math: canvas scaling and anchored rectangles, at two screen sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/ui/Layout.h"

namespace engine {
namespace {

void expectRect(const Rect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

struct ScaleCase {
    Vec2 screen;
    Vec2 reference;
    float match;
    float expected;
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.screen.x << "x" << c.screen.y << " against " << c.reference.x << "x" << c.reference.y
        << " matching " << c.match;
}

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, BlendsWidthAndHeightInLogSpace) {
    const ScaleCase& c = GetParam();
    EXPECT_NEAR(canvasScaleFactor(c.screen, c.reference, c.match), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScale,
    ::testing::Values(ScaleCase{{800, 600}, {800, 600}, 0, 1},
                      ScaleCase{{1600, 1200}, {800, 600}, 0.5f, 2},
                      ScaleCase{{1600, 600}, {800, 600}, 0, 2}, // match width
                      ScaleCase{{1600, 600}, {800, 600}, 1, 1}, // match height
                      ScaleCase{{1600, 600}, {800, 600}, 0.5f, std::sqrt(2.0f)},
                      ScaleCase{{720, 1280}, {1280, 720}, 1, 1280.0f / 720.0f}, // portrait
                      ScaleCase{{1280, 720}, {0, 720}, 0.5f, 1}, // no reference: pixels
                      ScaleCase{{1280, 720}, {1280, 720}, 7, 1}, // match clamped
                      ScaleCase{{0, 0}, {1280, 720}, 0, 1}));

// One widget tree laid out on two screens: a bottom-right button of fixed size, a stretched
// top bar with margins and a child centred in the bar, scaled up by two.
struct TreeCase {
    Vec2 screen;
    Rect button, bar, child;
};

void PrintTo(const TreeCase& c, std::ostream* os) {
    *os << c.screen.x << "x" << c.screen.y;
}

class AnchoredTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(AnchoredTree, FollowsAnchorsAndPivots) {
    const TreeCase& c = GetParam();
    const ResolvedRect canvas = resolveCanvas(c.screen, canvasScaleFactor(c.screen, {800, 600}, 0));

    RectSpec button;
    button.anchorMin = button.anchorMax = {1, 0};
    button.pivot = {1, 0};
    button.anchoredPosition = {-10, 10};
    button.sizeDelta = {100, 50};

    RectSpec bar;
    bar.anchorMin = {0, 1};
    bar.anchorMax = {1, 1};
    bar.pivot = {0.5f, 1};
    bar.anchoredPosition = {0, -5};
    bar.sizeDelta = {-40, 60}; // 20 units margin on each side, 60 high

    RectSpec child;
    child.sizeDelta = {20, 10};
    child.anchoredPosition = {5, 0};
    child.scale = {2, 2};

    expectRect(resolveChild(canvas, button).screen, c.button.min, c.button.max);
    const ResolvedRect barRect = resolveChild(canvas, bar);
    expectRect(barRect.screen, c.bar.min, c.bar.max);
    expectRect(resolveChild(barRect, child).screen, c.child.min, c.child.max);
}

INSTANTIATE_TEST_SUITE_P(
    TwoScreens, AnchoredTree,
    ::testing::Values(
        // The reference screen: canvas units are pixels.
        TreeCase{{800, 600},
                 {{690, 10}, {790, 60}},
                 {{20, 535}, {780, 595}},
                 {{405 - 20, 565 - 10}, {405 + 20, 565 + 10}}},
        // Twice as wide (match width): everything doubles, anchors keep the corners.
        TreeCase{{1600, 900},
                 {{1380, 20}, {1580, 120}},
                 {{40, 770}, {1560, 900 - 10}},
                 {{810 - 40, 830 - 20}, {810 + 40, 830 + 20}}}));

TEST(AnchoredRect, NegativeScaleStillGivesAnOrderedRect) {
    const ResolvedRect canvas = resolveCanvas({800, 600}, 1);
    RectSpec flipped;
    flipped.sizeDelta = {100, 40};
    flipped.scale = {-1, 1};
    const Rect r = resolveChild(canvas, flipped).screen;
    expectRect(r, {350, 280}, {450, 320});
    EXPECT_TRUE(r.contains({400, 300}));
    EXPECT_FALSE(r.contains({451, 300}));
}

} // namespace
} // namespace engine
