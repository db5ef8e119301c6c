// The sinking hints, the hint that destroys itself, the right-to-left shaper and the frame-rate
// overlays.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/shell/ArabicFix.h"
#include "game/shell/FrameRate.h"
#include "game/shell/HintTexts.h"

using namespace engine;
using namespace game;

namespace {

struct HintTest : ::testing::Test {
    std::unique_ptr<World> w = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    LogCapture log{w->log()};
    void SetUp() override { w->log().setStderrEnabled(false); }
    void frames(int n, double dt) {
        for (int i = 0; i < n; ++i) {
            w->frame(dt);
        }
    }
};

} // namespace

TEST_F(HintTest, ASinkingHintSinksAFixedStepPerFrameForThreeSecondsThenHidesAtItsStartHeight) {
    struct Row {
        double fps;
        float sunk;
    };
    for (const Row row : {Row{60, 0.18f}, Row{30, 0.09f}}) {
        SCOPED_TRACE(row.fps);
        GameObject& o = w->createObject("Hint");
        o.transform().setLocalPosition({1, 0, 2});
        auto& hint = o.addComponent<TextInactivate>();
        frames(1, 1 / row.fps); // started: at its height, sinking
        EXPECT_TRUE(hint.travelDown);
        float lowest = 100;
        while (o.activeSelf()) {
            lowest = std::min(lowest, o.transform().localPosition().y);
            frames(1, 1 / row.fps);
        }
        EXPECT_NEAR(TextInactivate::kStartHeight - lowest, row.sunk, 0.0025f);
        EXPECT_FLOAT_EQ(o.transform().localPosition().y, TextInactivate::kStartHeight);
        EXPECT_EQ(o.transform().localPosition().x, 1);
        EXPECT_EQ(hint.timer, 3);
        EXPECT_FALSE(hint.travelDown);

        // Shown again without setting the flag: it stays and does not count.
        o.setActive(true);
        frames(400, 1 / row.fps);
        EXPECT_TRUE(o.activeSelf());
        EXPECT_EQ(hint.timer, 3);
        w->destroyImmediate(o);
    }
}

TEST_F(HintTest, TheSecondSinkingHintStartsHigher) {
    GameObject& o = w->createObject("Hint2");
    o.addComponent<TextInactive2>();
    frames(1, 0.1);
    EXPECT_NEAR(o.transform().localPosition().y, 14.27f - 0.001f, 1e-5f);
}

TEST_F(HintTest, DestroyTextLivesThreeSecondsFromItsFirstShowing) {
    GameObject& o = w->createObject("Gone");
    o.setActive(false);
    o.addComponent<DestroyText>();
    frames(50, 0.1); // inactive: not counting
    ASSERT_NE(w->findByPath("Gone"), nullptr);
    o.setActive(true);
    frames(30, 0.1);
    EXPECT_NE(w->findByPath("Gone"), nullptr);
    frames(2, 0.1);
    EXPECT_EQ(w->findByPath("Gone"), nullptr);
}

TEST(ArabicShaper, ShapesEachLineDropsTheHarakatAndWritesArabicIndicDigits) {
    struct Row {
        const char32_t* in;
        const char32_t* out;
    };
    const Row rows[] = {
        {U"2", U"\u0662"},
        {U"123", U"\u0661\u0662\u0663"},
        {U"\u0644\u0627", U"\uFEFB"},       // lam-alef, one ligature
        {U"\u0628\u064E", U"\uFE8F"},       // beh with a fatha: the mark is gone
        {U"\u0628\u0628", U"\uFE90\uFE91"}, // joined: the final beh is drawn left of the initial
        {U"\u0628\n\u0628\n", U"\uFE8F\n\uFE8F\n"}, // lines shaped alone, breaks kept
        {U"abc", U"abc"},
    };
    for (const Row& row : rows) {
        const std::string in = encodeUtf8(row.in);
        SCOPED_TRACE(in);
        EXPECT_EQ(decodeUtf8(fixArabic(in)), std::u32string(row.out));
    }
    // A text of several lines keeps its number of lines.
    const std::string many = "\u0633\u0644\u0627\u0645 1\n\u0645\u0631\u062D\u0628\u0627\n\n3";
    const std::string shaped = fixArabic(many);
    EXPECT_EQ(std::count(shaped.begin(), shaped.end(), '\n'), 3);
}

TEST_F(HintTest, ArabicFixShapesItsTextOnceAtStart) {
    GameObject& o = w->createObject("Caption");
    auto& text = o.addComponent<Text>();
    text.text = "2";
    o.addComponent<ArabicFix>();
    frames(1, 0.1);
    EXPECT_EQ(text.text, "\u0662");
    text.text = "3"; // changed later: not shaped again
    frames(1, 0.1);
    EXPECT_EQ(text.text, "3");
}

TEST_F(HintTest, TheFrameRateCounterLeavesPausedFramesOut) {
    GameObject& o = w->createObject("Fps");
    auto& text = o.addComponent<Text>();
    auto& fps = o.addComponent<FPS>();
    frames(1, 0.02);
    w->time().timeScale = 0; // paused: no frame time, no rate
    frames(10, 0.02);
    EXPECT_FALSE(std::isnan(fps.accum));
    w->time().timeScale = 1;
    frames(40, 0.02);
    EXPECT_EQ(text.text, "50.00");
}

TEST_F(HintTest, TheFrameRateCounterNeedsAText) {
    GameObject& o = w->createObject("Fps");
    auto& fps = o.addComponent<FPS>();
    frames(1, 0.02);
    EXPECT_FALSE(fps.enabled());
}

TEST_F(HintTest, TheSmoothedFrameTimeLabelAndTheSampledRate) {
    EXPECT_EQ(FPSDisplay::label(0.0125f), "12.5 ms (80 fps)");
    GameObject& o = w->createObject("Sample");
    auto& text = o.addComponent<Text>();
    auto& sampled = o.addComponent<TestFPS>();
    frames(25, 0.05);
    EXPECT_EQ(sampled.text(), "FPS: 20");
    EXPECT_EQ(text.text, "FPS: 20");
}
