// The shipped splash and menu: the splash's timeline, the screens and the back key, the quit
// question, the links, the consent answer and the option widgets with their settings keys.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/shell/Advertising.h"
#include "game/shell/MenuButtons.h"
#include "game/shell/OptionWidgets.h"
#include "game/shell/Platform.h"
#include "game/shell/saveSensitivityData.h"

using namespace engine;
using namespace game;

namespace {

// Drives the shipped scenes the way a player does: a test loads a scene, queues clicks or the back
// key through Input, steps the world by frames, and then reads what is shown, the Settings keys
// and what reached the Platform and ad services. GoogleTest builds a new fixture, and so a new
// world, for each test. Inside one test the settings outlive a scene load, and many cases rely on
// that by storing a key first and opening the menu afterwards. A line logged at Error level fails
// the test in TearDown, even if its own checks passed.
struct MenuTest : ::testing::Test {
    std::unique_ptr<World> w = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    // Declared after w because this member and the next are initialised from it; members are built
    // in declaration order and destroyed in reverse.
    LogCapture log{w->log()};
    Settings& settings = w->service<Settings>();
    // Sum of the dt values given to frames(), so frames run by load(), press() and back() count
    // too.
    double clock = 0;

    void SetUp() override { w->log().setStderrEnabled(false); }
    void TearDown() override {
        for (const auto& line : log.lines()) {
            EXPECT_NE(line.level, LogLevel::Error) << line.text;
        }
    }
    // ASSERT_TRUE returns from this helper only, so after a failed load the calling test still
    // goes on. The frame that follows a good load lets the new scene run once before anything is
    // checked.
    void load(const char* scene) {
        ASSERT_TRUE(w->loadSceneNow(scene));
        frames(1);
    }
    void frames(int n, double dt = 0.05) {
        for (int i = 0; i < n; ++i) {
            w->frame(dt);
            clock += dt;
        }
    }
    // The click is only queued here and is handled in the frame that follows. That frame also uses
    // up 0.05 s, which tests of delayed actions must count.
    void press(const std::string& path) {
        w->service<Input>().queueButton({path, ButtonCommand::Kind::Click});
        frames(1);
    }
    void back() {
        w->service<Input>().pressBack();
        frames(1);
    }
    GameObject& at(const std::string& path) {
        GameObject* o = w->findByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Reads the object's own flag, not its parents', so a child of a hidden panel can still count
    // as shown. Hidden objects must be found by path as well, or the checks for false would fail
    // in at().
    bool shown(const std::string& path) { return at(path).activeSelf(); }
    // The option widgets start when the play panel first shows.
    void openPlayPanel() {
        load("Menu");
        press("Canvas/BaseMenuelements/PlayButton");
        frames(1);
    }
    // The reference belongs to the scene loaded now, so fetch it again after another load.
    template <class T> T& get(const std::string& path) {
        T* c = at(path).getComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    int key(const char* k) { return settings.getInt(k); }
    Platform& platform() { return w->service<Platform>(); }
    // The cast is unchecked and holds only while the service registered as Advertising is a
    // StandInAds.
    StandInAds& ads() { return static_cast<StandInAds&>(w->service<Advertising>()); }
};

constexpr const char* kBase = "Canvas/BaseMenuelements";
constexpr const char* kElements = "Canvas/MenuElements";
const std::string kFog = std::string(kElements) + "/FogToggle";
const std::string kLocks = std::string(kElements) + "/LocksToggle";
const std::string kNightmare = std::string(kElements) + "/NightmareToggle";
const std::string kMusic = std::string(kElements) + "/MusicToggle";
const std::string kDifficulty = std::string(kElements) + "/DifficultyDropdown";
const std::string kGraphics = std::string(kElements) + "/GraphicsDropdown";

} // namespace

TEST_F(MenuTest, TheSplashSoundsSmearsAndLoadsTheMenuOnItsTimeline) {
    // Loaded without load(), whose 0.05 s frame would break the even 0.01 s steps counted from
    // zero.
    ASSERT_TRUE(w->loadSceneNow("Splash"));
    Image& logo = get<Image>("Canvas/Logo");
    struct Row {
        double at;
        const char* sprite;
        const char* scene;
    };
    // dt 0.01: the steps are due at 3.4, 5.4, 5.45 and 10.45 s.
    for (const Row row :
         {Row{5.39, "splashLogo", "Splash"}, Row{5.41, "splashLogoSmeared", "Splash"},
          Row{5.44, "splashLogoSmeared", "Splash"}, Row{5.46, "splashLogo", "Splash"},
          Row{10.44, "splashLogo", "Splash"}}) {
        // The slack absorbs rounding in the summed clock. If 544 steps added up to a hair under
        // 5.44, one more frame would run and reach 5.45, where the sprite changes back.
        while (clock < row.at - 1e-9) {
            frames(1, 0.01);
        }
        SCOPED_TRACE(row.at);
        EXPECT_EQ(logo.sprite, row.sprite);
        EXPECT_EQ(w->sceneName(), row.scene);
    }
    // From 10.44 s two frames lead to 10.46 s, just past the last step at 10.45 s.
    frames(2, 0.01);
    EXPECT_EQ(w->sceneName(), "Menu");
    EXPECT_EQ(key("MenuKey"), 1);
}

// MenuKey numbers the screens: 1 for the base elements, 2 for the play panel, 3 for the continue
// menu. Each back press goes down one number, and at 1 it toggles the quit question instead.
TEST_F(MenuTest, TheBackKeyStepsBackThroughTheScreensAndOpensAndClosesTheQuitQuestion) {
    load("Menu");
    press(std::string(kBase) + "/PlayButton");
    EXPECT_EQ(key("MenuKey"), 2);
    EXPECT_TRUE(shown(kElements));
    EXPECT_FALSE(shown(kBase));
    press(std::string(kElements) + "/ContinueButton");
    EXPECT_EQ(key("MenuKey"), 3);
    EXPECT_TRUE(shown("Canvas/ContinueMenu"));

    back();
    EXPECT_EQ(key("MenuKey"), 2);
    EXPECT_FALSE(shown("Canvas/ContinueMenu"));
    EXPECT_TRUE(shown(kElements));
    back();
    EXPECT_EQ(key("MenuKey"), 1);
    EXPECT_TRUE(shown(kBase));
    EXPECT_FALSE(shown(kElements));
    back();
    EXPECT_TRUE(shown("Canvas/QuitMenu"));
    EXPECT_FALSE(shown(kBase));
    back();
    EXPECT_FALSE(shown("Canvas/QuitMenu"));
    EXPECT_TRUE(shown(kBase));
    EXPECT_FALSE(platform().quitRequested());
}

TEST_F(MenuTest, WithTheOnlinePanelShownTheBackKeyClosesItAndAsksNothing) {
    load("Menu");
    // Shown directly, not through a button, so that the back key is the only input under test.
    at("Canvas/PlayOnlineMenu").setActive(true);
    back();
    EXPECT_FALSE(shown("Canvas/PlayOnlineMenu"));
    // On the base screen a back press would otherwise open the quit question; the online panel has
    // to use up the press.
    EXPECT_FALSE(shown("Canvas/QuitMenu"));
}

TEST_F(MenuTest, TheFirstYesStaysTheSecondQuitsAndAMenuEntryStartsTheCountAgain) {
    load("Menu");
    back();
    press("Canvas/QuitMenu/YesButton");
    EXPECT_EQ(key("QuitSniff"), 1);
    EXPECT_FALSE(platform().quitRequested());
    EXPECT_TRUE(shown("Canvas/QuitMenu"));

    // The reload must clear the count left at 1. If it stayed, the next Yes would be the second
    // one and would already quit.
    load("Menu");
    EXPECT_EQ(key("QuitSniff"), 0);
    back();
    press("Canvas/QuitMenu/YesButton");
    EXPECT_FALSE(platform().quitRequested());
    press("Canvas/QuitMenu/YesButton");
    EXPECT_TRUE(platform().quitRequested());
}

TEST_F(MenuTest, TheStartButtonLoadsTheHouseAfterItsFrame) {
    load("Menu");
    press(std::string(kBase) + "/PlayButton");
    press(std::string(kElements) + "/ContinueButton");
    press("Canvas/ContinueMenu/StartButton");
    // press() runs a single frame, so the new scene has to be in place when that frame returns.
    EXPECT_EQ(w->sceneName(), "Scene");
}

TEST_F(MenuTest, LinksOpenTheirConfiguredWebAddressesOnTime) {
    load("Menu");
    press(std::string(kBase) + "/OnlineButton");
    EXPECT_EQ(key("OnlineOpened"), 1);
    press(std::string(kBase) + "/MoreInfoButton");
    // The online and info links open in the frame of their click, with no delay. The size is
    // asserted first because the lines below index the list.
    ASSERT_EQ(platform().openedUrls().size(), 2u);
    EXPECT_EQ(platform().openedUrls()[0], "https://nattugla.example/games");
    EXPECT_EQ(platform().openedUrls()[1], "https://nattugla.example/apps");

    // This press is the first 0.05 s of the wait. With 8 more frames the total is 0.45 s, with
    // another 2 it is 0.55 s, so the address must open between those two times. The policy link is
    // bracketed the same way between 0.55 and 0.65 s.
    press(std::string(kBase) + "/RateButton");
    frames(8); // 0.45 s: not yet
    EXPECT_EQ(platform().openedUrls().size(), 2u);
    frames(2);
    ASSERT_EQ(platform().openedUrls().size(), 3u);
    EXPECT_EQ(platform().openedUrls()[2],
              "https://store.example/details?id=com.nattugla.vexashouse");

    press(std::string(kBase) + "/PolicyButton");
    frames(10); // 0.55 s
    EXPECT_EQ(platform().openedUrls().size(), 3u);
    frames(2);
    ASSERT_EQ(platform().openedUrls().size(), 4u);
    EXPECT_EQ(platform().openedUrls()[3], "https://nattugla.example/privacy");
}

TEST_F(MenuTest, TheNativePlugInButtonsCallTheirMethods) {
    load("Menu");
    press(std::string(kBase) + "/ExitDialogButton");
    press(std::string(kBase) + "/MoreGamesButton");
    // Comparing the whole list also checks the order and that no other native call was made.
    EXPECT_EQ(platform().nativeCalls(), (std::vector<std::string>{"onExit", "onShowMore"}));
}

TEST_F(MenuTest, OnlyHttpAndHttpsAddressesAreOpened) {
    struct Row {
        const char* url;
        bool opened;
    };
    // Besides other schemes, the refused rows cover an empty host, a host starting with a hyphen,
    // a space or line break after the host, and an upper-case scheme, since the match is
    // case-sensitive.
    for (const Row row :
         {Row{"https://nattugla.example/x?a=1&b=2", true}, Row{"http://nattugla.example", true},
          Row{"file:///etc/passwd", false}, Row{"javascript:alert(1)", false},
          Row{"https://", false}, Row{"https://-x.example", false},
          Row{"https://a.example/ b", false}, Row{"https://a.example/\n--help", false},
          Row{"", false}, Row{"HTTPS://a.example", false}}) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(isWebAddress(row.url), row.opened);
        // openUrl has to give the same verdict as isWebAddress, so a caller can rely on its
        // result.
        EXPECT_EQ(platform().openUrl(row.url), row.opened);
    }
}

TEST_F(MenuTest, BothConsentAnswersCloseThePanelAndTheAnswerReachesTheAdLayer) {
    load("Menu");
    struct Row {
        const char* button;
        int declined;
        bool personalised;
    };
    // Declining comes first so that accepting must overwrite it: GDPRdeclined goes from 1 back to
    // 0. GDPRoption is 1 after both answers and cannot tell them apart.
    for (const Row row : {Row{"DeclineButton", 1, false}, Row{"AcceptButton", 0, true}}) {
        SCOPED_TRACE(row.button);
        press(std::string(kBase) + "/PrivacyButton");
        EXPECT_TRUE(shown("Canvas/GDPRmenu"));
        EXPECT_FALSE(shown(kBase));
        press(std::string("Canvas/GDPRmenu/") + row.button);
        EXPECT_FALSE(shown("Canvas/GDPRmenu"));
        EXPECT_TRUE(shown(kBase));
        EXPECT_EQ(key("GDPRoption"), 1);
        EXPECT_EQ(key("GDPRdeclined"), row.declined);
        EXPECT_EQ(ads().personalised(), row.personalised);
    }
}

TEST_F(MenuTest, TheBearTrapSnapsOnce) {
    load("Menu");
    const std::string trap = std::string(kBase) + "/BearTrap";
    press(trap);
    EXPECT_TRUE(get<clickBeartrapMenu>(trap).beartrapOK);
    EXPECT_TRUE(shown(trap + "/Closed"));
    EXPECT_FALSE(shown(trap + "/Open"));
    // Undoes the snap by hand. If a second tap ran it again, Open would be hidden once more and
    // the last check would fail.
    at(trap + "/Open").setActive(true);
    press(trap); // later taps do nothing
    EXPECT_TRUE(shown(trap + "/Open"));
}

TEST_F(MenuTest, AnEmptyStoreGivesNormalTogglesOffMusicOnSensitivity150AndMediumGraphics) {
    openPlayPanel();
    EXPECT_EQ(get<Dropdown>(kDifficulty).value(), 2);
    EXPECT_FALSE(get<Toggle>(kFog).isOn());
    EXPECT_FALSE(get<Toggle>(kLocks).isOn());
    EXPECT_FALSE(get<Toggle>(kNightmare).isOn());
    EXPECT_TRUE(get<Toggle>(kMusic).isOn());
    // The default is in the store itself once the panel has been shown, not only on the slider.
    EXPECT_EQ(key("slideData"), 150);
    EXPECT_EQ(get<SensitivitySlider>(std::string(kElements) + "/SensitivitySlider").hSliderValue,
              150);
    // The stored code is not the dropdown's index: 0 stands for option 1, medium.
    EXPECT_EQ(key("graphSettings"), 0);
    EXPECT_EQ(get<Dropdown>(kGraphics).value(), 1);
    EXPECT_TRUE(shown(std::string(kElements) + "/WarningMedium"));
    EXPECT_FALSE(shown(std::string(kElements) + "/WarningHigh"));
}

TEST_F(MenuTest, TheDifficultyDropdownShowsTheStoredChoiceAndWritesEachNewOne) {
    struct Row {
        int diffData;
        int option;
    };
    // Stored codes and option indexes differ, for example code 3 is option 0. The unknown code 9
    // falls back to option 2, normal, as 0 does.
    for (const Row row : {Row{0, 2}, Row{1, 3}, Row{2, 1}, Row{3, 0}, Row{4, 4}, Row{9, 2}}) {
        SCOPED_TRACE(row.diffData);
        // Stored before the panel opens, because the widget picks its option from the key when it
        // starts.
        settings.setInt("DiffData", row.diffData);
        openPlayPanel();
        EXPECT_EQ(get<Dropdown>(kDifficulty).value(), row.option);
    }
    // Each option chosen writes its code; only extreme writes fogOnExtreme 1.
    const int codes[] = {3, 2, 0, 1, 4};
    // Option 0 comes again at the end so that fogOnExtreme is also seen going from 0 back to 1.
    for (int option : {0, 1, 2, 3, 4, 0}) {
        SCOPED_TRACE(option);
        get<Dropdown>(kDifficulty).setValue(option);
        EXPECT_EQ(key("DiffData"), codes[option]);
        EXPECT_EQ(key("fogOnExtreme"), option == 0 ? 1 : 0);
        auto& d = get<dropDownOptions>(kDifficulty);
        // The flags add up as 0 or 1 each, so a sum of 1 means exactly one mode is on.
        EXPECT_EQ(d.extremeModeOn + d.hardModeOn + d.normalModeOn + d.easyModeOn + d.practiseModeOn,
                  1);
    }
}

TEST_F(MenuTest, ExtremeForcesFogAndLocksOnWithoutWritingThemAndEasyGivesThemBack) {
    // Fog is stored on and locks stay off, so giving back the stored choices later must produce
    // two different results.
    settings.setInt("fogOnOff", 1);
    openPlayPanel();
    Toggle& fog = get<Toggle>(kFog);
    Toggle& locks = get<Toggle>(kLocks);
    EXPECT_TRUE(fog.isOn());
    EXPECT_FALSE(locks.isOn());

    get<Dropdown>(kDifficulty).setValue(0); // extreme
    frames(1);
    EXPECT_EQ(key("DiffData"), 3);
    EXPECT_EQ(key("fogOnExtreme"), 1);
    EXPECT_TRUE(fog.isOn());
    EXPECT_TRUE(locks.isOn());
    EXPECT_FALSE(fog.interactable);
    EXPECT_FALSE(locks.interactable);
    EXPECT_EQ(key("twoLocksOnOff"), 0); // shown on, stored as the player chose
    EXPECT_TRUE(shown(std::string(kElements) + "/DifficultyCaptions/DiffExtremeText"));
    EXPECT_FALSE(shown(std::string(kElements) + "/DifficultyCaptions/DiffNormalText"));

    // A toggle switched on by the player while extreme holds writes nothing either.
    settings.setInt("fogOnOff", 0);
    // With the key at 0, a write from switching the toggle on would show up as 1.
    fog.setIsOn(false);
    fog.setIsOn(true);
    EXPECT_EQ(key("fogOnOff"), 0);
    // Puts the player's choice back so that easy has a stored 1 to restore.
    settings.setInt("fogOnOff", 1);

    get<Dropdown>(kDifficulty).setValue(3); // easy
    frames(1);
    EXPECT_EQ(key("DiffData"), 1);
    EXPECT_EQ(key("fogOnExtreme"), 0);
    EXPECT_TRUE(fog.isOn());
    EXPECT_FALSE(locks.isOn());
    EXPECT_TRUE(fog.interactable);
    EXPECT_TRUE(locks.interactable);
}

TEST_F(MenuTest, TogglesWriteTheirKeysAtOnce) {
    openPlayPanel();
    struct Row {
        // A reference is enough because the paths are namespace-scope strings that outlive the
        // loop.
        const std::string& path;
        const char* key;
        int on, off;
    };
    for (const Row row :
         {Row{kFog, "fogOnOff", 1, 0}, Row{kLocks, "twoLocksOnOff", 1, 0},
          Row{kNightmare, "NightMareOnOff", 1, 0}, Row{kMusic, "musikOnOff", 0, 1}}) {
        SCOPED_TRACE(row.key);
        press(row.path);
        // Read after the press, so the row works from either start state. Music starts on: the
        // first press turns it off and must write 1, the second turns it on and must write 0.
        const bool on = get<Toggle>(row.path).isOn();
        EXPECT_EQ(key(row.key), on ? row.on : row.off);
        press(row.path);
        EXPECT_EQ(get<Toggle>(row.path).isOn(), !on);
        EXPECT_EQ(key(row.key), on ? row.off : row.on);
    }
}

TEST_F(MenuTest, NightmareShowsItsTextExactlyWhileOnAndFollowsTheKeyEachFrame) {
    openPlayPanel();
    const std::string text = std::string(kElements) + "/ExtraScaryText";
    EXPECT_FALSE(shown(text));
    settings.setInt("NightMareOnOff", 7); // any value but 0 is on
    frames(1);
    EXPECT_TRUE(get<Toggle>(kNightmare).isOn());
    EXPECT_TRUE(shown(text));
}

TEST_F(MenuTest, TheGraphicsWidgetShowsMediumAgainAtEveryStart) {
    openPlayPanel();
    get<Dropdown>(kGraphics).setValue(2);
    EXPECT_EQ(key("graphSettings"), 2);
    EXPECT_TRUE(shown(std::string(kElements) + "/WarningHigh"));
    get<Dropdown>(kGraphics).setValue(0);
    EXPECT_EQ(key("graphSettings"), 1);
    EXPECT_FALSE(shown(std::string(kElements) + "/WarningHigh"));
    EXPECT_FALSE(shown(std::string(kElements) + "/WarningMedium"));
    // Leaves 2 in the store, so the return to 0 after reopening can only come from the widget's
    // start.
    get<Dropdown>(kGraphics).setValue(2);
    openPlayPanel();
    EXPECT_EQ(key("graphSettings"), 0);
    EXPECT_EQ(get<Dropdown>(kGraphics).value(), 1);
}

TEST_F(MenuTest, TheStoredGraphicsChoiceMapsToTheEngineQualityLevel) {
    struct Row {
        int stored, level;
    };
    // Together with the dropdown's codes this makes the level equal the option index: option 0
    // stores 1, which gives level 0. Values outside 0 to 2 give -1, no level.
    for (const Row row : {Row{0, 1}, Row{1, 0}, Row{2, 2}, Row{3, -1}, Row{-1, -1}}) {
        EXPECT_EQ(setGameQuality::levelOf(row.stored), row.level) << row.stored;
    }
}

TEST_F(MenuTest, TheSensitivitySliderShowsTheStoredValueAndStoresEachChange) {
    settings.setInt("slideData", 420);
    openPlayPanel();
    Slider& slider = get<Slider>(std::string(kElements) + "/SensitivitySlider");
    EXPECT_EQ(slider.value(), 420);
    slider.setValue(237.9f);
    frames(1);
    // The store gets the value cut to a whole number, 237 and not 238, while the holder keeps the
    // fraction.
    EXPECT_EQ(key("slideData"), 237);
    EXPECT_FLOAT_EQ(get<saveSensitivityData>("SensitivityData").sliderValue, 237.9f);
}

TEST_F(MenuTest, MusicButtonsWriteTheInvertedKey) {
    load("Menu");
    press(std::string(kBase) + "/MusicOffButton");
    // The key is 1 for music off, the opposite of the musicOnOff flag checked next to it.
    EXPECT_EQ(key("musikOnOff"), 1);
    EXPECT_FALSE(get<stopMusik>("MenuMusic").musicOnOff);
    press(std::string(kBase) + "/MusicOnButton");
    EXPECT_EQ(key("musikOnOff"), 0);
    EXPECT_TRUE(get<stopMusik>("MenuMusic").musicOnOff);
}
