// The option menu of the shipped house: the option button and the back key pause the game and
// swap the controls for the menu, closing gives them back and stores the look sensitivity, and
// the menu button leaves for "Menu" through FetchAds.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "game/common/SettingsKeys.h"
#include "game/player/PlayerFreeze.h"
#include "game/shell/AdsManager.h"
#include "game/shell/Advertising.h"
#include "game/shell/InGameMenu.h"
#include "game/shell/OptionWidgets.h"
#include "game/shell/saveSensitivityData.h"

using namespace engine;
using namespace game;

namespace {

constexpr const char* kMenu = "PlayerControls/OptionMenu";
constexpr const char* kOptionButton = "PlayerControls/OptionButton";

struct InGameMenuTest : ::testing::Test {
    std::unique_ptr<World> w = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    Settings& settings = w->service<Settings>();
    StandInAds& ads = static_cast<StandInAds&>(w->service<Advertising>());

    void SetUp() override { w->log().setStderrEnabled(false); }
    // The house as the app enters it (the kept ad manager from the first scene), up to the end
    // of the day-1 wake-up, when the option button comes.
    void play(int difficulty) {
        settings.setInt(keys::DiffData, difficulty);
        w->createObject("VideoAdsCalls").addComponent<VideoAdsCalls>();
        w->createObject("AdsManager").addComponent<AdsManager>();
        w->frame(0.05);
        std::vector<std::string> errors;
        ASSERT_TRUE(w->loadSceneNow("Scene", &errors)) << errors.front();
        // She plays no part here: away from the player.
        at("VexaParent").transform().setPosition({20, -3.7f, 5});
        while (!at(kOptionButton).activeSelf() && w->time().time < 40) {
            frames(1);
        }
        ASSERT_TRUE(at(kOptionButton).activeSelf()) << "the wake-up gives the option button";
        ads.closeShowing(); // the wake-up's interstitial
        frames(2);
    }
    GameObject& at(const char* path) { return *w->findByPath(path); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            w->frame(0.05);
        }
    }
    void press(const char* path) {
        w->service<Input>().queueButton({path, ButtonCommand::Kind::Click});
        frames(1);
    }
    void back() {
        w->service<Input>().pressBack();
        frames(1);
    }
    OptionMenuSniffer& sniffer() { return *at("GameController").getComponent<OptionMenuSniffer>(); }
    bool shown(const char* path) { return at(path).activeSelf(); }
    std::vector<bool> controls() {
        return {shown(kOptionButton),
                shown("PlayerControls/MovePad"),
                shown("PlayerControls/CrawlButtonParent/CrouchButton"),
                shown("PlayerControls/BedButtons"),
                shown("PlayerControls/CarControls"),
                shown("PlayerControls/DiffButtons")};
    }
};

const std::vector<bool> kAllShown(6, true);
const std::vector<bool> kAllHidden(6, false);

} // namespace

TEST_F(InGameMenuTest, TheOptionButtonPausesAndCloseResumesAndStoresTheSensitivityTruncated) {
    play(1);
    ASSERT_EQ(controls(), kAllShown);
    press("PlayerControls/OptionButton");
    EXPECT_TRUE(shown(kMenu));
    EXPECT_TRUE(sniffer().OpenDone);
    EXPECT_EQ(w->time().timeScale, 0);
    EXPECT_EQ(controls(), kAllHidden);
    frames(1); // the slider starts from the stored value
    const double gameTime = w->time().time;
    at("PlayerControls/OptionMenu/SensitivitySlider")
        .getComponent<SensitivitySlider>()
        ->hSliderValue = 237.9f;
    frames(20);
    EXPECT_EQ(w->time().time, gameTime) << "the game stands still";
    press("PlayerControls/OptionMenu/ResumeButton");
    EXPECT_FALSE(shown(kMenu));
    EXPECT_FALSE(sniffer().OpenDone);
    EXPECT_EQ(w->time().timeScale, 1);
    EXPECT_EQ(controls(), kAllShown);
    EXPECT_EQ(settings.getInt(keys::slideData), 237);
}

TEST_F(InGameMenuTest, ClosingGivesBackTheCarAndHidingButtonsButNotTheCrouchWhileFrozen) {
    play(1);
    at("PlayerControls/BedButtons").setActive(false);
    at("PlayerControls/CarControls").setActive(false);
    at("GameController").getComponent<PlayerFreeze>()->playerStuckTimer = true;
    sniffer().OpenOptionMenu();
    sniffer().CloseOptionMenu();
    EXPECT_TRUE(shown("PlayerControls/BedButtons"));
    EXPECT_TRUE(shown("PlayerControls/CarControls"));
    EXPECT_FALSE(shown("PlayerControls/CrawlButtonParent/CrouchButton"))
        << "the freeze gives it back";
}

TEST_F(InGameMenuTest, TheBackKeyOpensAndClosesTheMenuOnlyWhileTheOptionButtonShows) {
    play(1);
    back();
    EXPECT_TRUE(shown(kMenu));
    EXPECT_EQ(w->time().timeScale, 0);
    back();
    EXPECT_FALSE(shown(kMenu));
    EXPECT_EQ(w->time().timeScale, 1);
    at(kOptionButton).setActive(false); // as in a hiding place or the car
    back();
    EXPECT_FALSE(shown(kMenu));
    EXPECT_EQ(w->time().timeScale, 1);
}

// Leaves by the menu button with the menu open; true when an interstitial came up for it.
bool leaveByTheMenuButton(InGameMenuTest& t) {
    t.settings.setInt(keys::teddyInPlace, 1);
    t.ads.closeShowing();
    t.frames(2);
    t.press(kOptionButton);
    // An ad is ready to show, as one is after the wake-up's request.
    t.w->findObjectOfType<AdsManager>()->RequestInterstitial();
    t.frames(1);
    const size_t shows = std::count_if(t.ads.calls().begin(), t.ads.calls().end(),
                                       [](const std::string& c) { return c.starts_with("show"); });
    t.press("PlayerControls/OptionMenu/MenuButton");
    EXPECT_EQ(t.w->sceneName(), "Menu") << "loaded after the frame of the click";
    EXPECT_EQ(t.w->time().timeScale, 1) << "even though the menu was open";
    EXPECT_EQ(t.settings.getInt(keys::teddyInPlace), 0);
    EXPECT_EQ(t.settings.getInt(keys::PlayOnline), 1);
    return static_cast<size_t>(
               std::count_if(t.ads.calls().begin(), t.ads.calls().end(),
                             [](const std::string& c) { return c.starts_with("show"); })) > shows;
}

TEST_F(InGameMenuTest, TheMenuButtonOfANormalGameLeavesForTheMenuWithoutAnAd) {
    play(1);
    EXPECT_FALSE(leaveByTheMenuButton(*this));
}

TEST_F(InGameMenuTest, TheMenuButtonOfAPracticeGameShowsAnAdOnTheWayOut) {
    play(4);
    EXPECT_TRUE(leaveByTheMenuButton(*this));
}

TEST_F(InGameMenuTest,
       ToMainMenuCoversTheScreenHidesTheMenuAndTheEnemyAndLoadsTheMenuAfterTheFrame) {
    play(1);
    sniffer().OpenOptionMenu();
    FetchAds& fetch = *at("GameController").getComponent<FetchAds>();
    fetch.toMainMenu();
    EXPECT_EQ(w->time().timeScale, 1);
    EXPECT_TRUE(at("DayScreens/GameOverText").activeSelf());
    EXPECT_FALSE(shown(kMenu));
    EXPECT_FALSE(at("VexaParent").activeSelf());
    EXPECT_EQ(w->sceneName(), "Scene");
    frames(1);
    EXPECT_EQ(w->sceneName(), "Menu");
}
