// Off the screen the game holds still: the input's background and foreground (what the window's
// focus changes, the phone's app switch and the scenario's commands feed) hold and resume it, and
// so does a full-screen ad from its show to its close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "game/shell/Advertising.h"

using namespace engine;

namespace {

struct Away : ::testing::Test {
    std::unique_ptr<World> world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    AudioService& audio = world->service<AudioService>();
    AudioSource* hum = nullptr;

    void SetUp() override {
        world->log().setStderrEnabled(false);
        hum = &world->createObject("Hum").addComponent<AudioSource>();
        hum->clip = audio.clip("ambienceHouse");
        hum->loop = true;
        hum->play();
        frames(3);
    }
    void send(const std::string& command) {
        auto& in = world->service<Input>();
        if (command == "background") {
            in.sendToBackground();
        } else {
            in.bringToForeground();
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world->frame(0.05);
        }
    }
    size_t pauses() {
        return audio.backendAs<NullAudioBackend>()->count(AudioEvent::Kind::Pause, "ambienceHouse");
    }
};

} // namespace

TEST_F(Away, LosingTheScreenHoldsTimeAndSoundAndComingBackResumesAsBefore) {
    world->time().timeScale = 0.4; // a slow motion of the game's own
    send("background");
    frames(1); // the frame that sees it holds
    const double heldAt = world->time().time;
    const double heardAt = hum->time();
    frames(20);
    EXPECT_EQ(world->time().time, heldAt);
    EXPECT_EQ(hum->time(), heardAt);
    EXPECT_TRUE(audio.paused());
    EXPECT_EQ(pauses(), 1u) << "the playing sound holds";

    send("foreground");
    frames(1);
    EXPECT_EQ(world->time().timeScale, 0.4);
    EXPECT_FALSE(audio.paused());
    frames(10);
    EXPECT_NEAR(world->time().time - heldAt, 10 * 0.05 * 0.4, 1e-9);
    EXPECT_GT(hum->time(), heardAt);
}

TEST_F(Away, APauseOfTheGamesOwnOutlastsATripToTheBackground) {
    world->time().timeScale = 0;
    audio.setPaused(true);
    send("background");
    frames(2);
    send("foreground");
    frames(2);
    EXPECT_EQ(world->time().timeScale, 0);
    EXPECT_TRUE(audio.paused());
}

TEST_F(Away, FocusLostAndRegainedWithinOneFrameEndsOnScreen) {
    send("background");
    send("foreground");
    frames(2);
    EXPECT_EQ(world->time().timeScale, 1);
    EXPECT_FALSE(audio.paused());
}

TEST_F(Away, AFullScreenAdHoldsTheGameFromItsShowToItsClose) {
    auto& ads = world->service<game::StandInAds>();
    const game::AdId ad = ads.load(game::AdNetwork::A, game::AdKind::Interstitial, "", {});
    frames(2);
    ads.show(ad);
    frames(1);
    const double heldAt = world->time().time;
    frames(20);
    EXPECT_EQ(world->time().time, heldAt) << "nothing moves behind the ad";
    EXPECT_TRUE(audio.paused());

    ads.closeShowing();
    frames(1);
    EXPECT_EQ(world->time().timeScale, 1);
    EXPECT_FALSE(audio.paused());
    frames(10);
    EXPECT_GT(world->time().time, heldAt);
}

TEST_F(Away, APaceTheGameSetsUnderAnAdIsThePaceAfterIt) {
    auto& ads = world->service<game::StandInAds>();
    const game::AdId ad = ads.load(game::AdNetwork::A, game::AdKind::Interstitial, "", {});
    frames(2);
    world->time().timeScale = 0; // the in-game option menu is open
    ads.show(ad);                // leaving it for the menu shows an ad...
    frames(2);
    world->time().timeScale = 1; // ...and sets the menu's pace under it
    frames(3);
    EXPECT_EQ(world->time().timeScale, 0) << "still held while the ad shows";
    ads.closeShowing();
    frames(1);
    EXPECT_EQ(world->time().timeScale, 1) << "the menu does not come back paused";
}
