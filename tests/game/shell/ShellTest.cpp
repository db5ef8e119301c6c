// The kept look sensitivity and the two self-hiding hints.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/shell/HintTexts.h"
#include "game/shell/saveSensitivityData.h"

using namespace engine;
using namespace game;

namespace {

// Runs the sensitivity holder and the two hint scripts in a small scene named Keep, over settings
// held in memory. SetUp installs that store before a test calls load(), so the scene's components
// find it when they start. Tests then set fields or keys, step frames of an eighth of a second and
// read the result, and TearDown fails the test on any line logged as an error.
struct ShellTest : ::testing::Test {
    std::unique_ptr<World> w = vexa::makeWorld({VEXA_SHELL_TEST_DATA, 1, true, nullptr});
    LogCapture log{w->log()};
    void SetUp() override {
        auto& s = w->addService<MemorySettings>();
        w->exposeServiceAs<Settings>(s);
        w->log().setStderrEnabled(false);
    }
    void TearDown() override {
        for (const auto& line : log.lines()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
    }
    void load() { ASSERT_TRUE(w->loadSceneNow("Keep")); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            w->frame(0.125); // exact in binary, so 5 s is exactly 40 frames
        }
    }
    template <class T> T& get(const char* path) { return *w->findByPath(path)->getComponent<T>(); }
};

} // namespace

TEST_F(ShellTest, TheSensitivityComesFromTheStoreWithZeroStandingFor150) {
    struct Row {
        int stored;
        float sensitivity;
    };
    // Only 0 is replaced; the other values pass through unchanged.
    for (const Row row : {Row{0, 150}, Row{10, 10}, Row{333, 333}, Row{600, 600}}) {
        SCOPED_TRACE(row.stored);
        w->service<engine::Settings>().setInt("slideData", row.stored);
        load();
        frames(1);
        EXPECT_EQ(get<saveSensitivityData>("SensitivityData").sliderValue, row.sensitivity);
        // Read, never written back.
        EXPECT_EQ(w->service<engine::Settings>().getInt("slideData"), row.stored);
        // The holder survives scene loads, so it has to be removed by hand. Otherwise the row for
        // 10 would still find the first row's 150.
        for (GameObject* root : w->roots()) {
            if (root->name() == "SensitivityData") {
                w->destroyImmediate(*root);
            }
        }
    }
}

TEST_F(ShellTest, TheSensitivityHolderOutlivesItsScene) {
    load();
    frames(1);
    // Differs from the 150 an empty store gives, so a holder that started afresh would be noticed.
    get<saveSensitivityData>("SensitivityData").sliderValue = 420;
    ASSERT_TRUE(w->loadSceneNow("Next"));
    frames(1);
    ASSERT_NE(w->findByPath("SensitivityData"), nullptr);
    EXPECT_EQ(get<saveSensitivityData>("SensitivityData").sliderValue, 420);
    // An ordinary object of the old scene is gone, which shows that the scene really was replaced.
    EXPECT_EQ(w->findByPath("Canvas"), nullptr);
}

TEST_F(ShellTest, VexaGoneShowsFiveSecondsFromTheFirstRequest) {
    load();
    frames(1);
    auto& hint = get<VexaGoneText>("Canvas/VexaGone");
    auto& image = get<Image>("Canvas/VexaGone");
    // Hidden by hand so that the check below proves the request itself shows the image.
    image.setEnabled(false);
    hint.textOnOff = true;
    frames(1);
    EXPECT_TRUE(image.enabled());
    // With the frame above this makes 24 frames, 3 s; the 16 below make 40, exactly 5 s. Frame 41
    // passes the limit and hides the image, which a restart at 3 s would have put off.
    frames(23);            // 3 s in
    hint.textOnOff = true; // asked again: no restart
    frames(16);            // exactly 5 s is not past the limit
    EXPECT_TRUE(image.enabled());
    EXPECT_TRUE(hint.textOnOff);
    frames(1);
    EXPECT_FALSE(image.enabled());
    EXPECT_FALSE(hint.textOnOff);
    // Back at 0, so a later request gets its full time again.
    EXPECT_EQ(hint.timer, 0);
    frames(10); // stays hidden until asked again
    EXPECT_FALSE(image.enabled());
}

TEST_F(ShellTest, TheGetCloserHintHidesThreeSecondsAfterItIsShown) {
    load();
    frames(1);
    auto& script = get<remoteTextScript>("Canvas/TextHolder");
    GameObject& text = *w->findByPath("Canvas/GetCloser");
    text.setActive(true); // what the remote-control button does
    script.textTimer = 0;
    script.textTimerOnOff = true;
    // 24 frames of 0.125 s reach the limit without passing it, so the text goes only in frame 25.
    frames(24); // exactly 3 s
    EXPECT_TRUE(text.activeSelf());
    frames(1);
    EXPECT_FALSE(text.activeSelf());
    EXPECT_FALSE(script.textTimerOnOff);
    EXPECT_EQ(script.textTimer, 0);
}
