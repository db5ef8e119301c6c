// The interstitial manager on the stand-in ad layer: the network "ads" picks, the state of each
// network-A ad, one manager and one initialisation per run, and the practice game's ad counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "game/common/SettingsKeys.h"
#include "game/shell/AdsManager.h"
#include "game/shell/Advertising.h"

using namespace engine;
using namespace game;

namespace {

struct AdsManagerTest : ::testing::Test {
    std::unique_ptr<World> w = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    LogCapture log{w->log()};
    Settings& settings = w->service<Settings>();
    StandInAds& ads = static_cast<StandInAds&>(w->service<Advertising>());

    void SetUp() override { w->log().setStderrEnabled(false); }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            w->frame(0.05);
        }
    }
    // The two kept objects, as the first scene holds them.
    AdsManager& manager() {
        w->createObject("VideoAdsCalls").addComponent<VideoAdsCalls>();
        auto& m = w->createObject("AdsManager").addComponent<AdsManager>();
        frames();
        return m;
    }
    size_t count(std::string_view prefix) const {
        return static_cast<size_t>(
            std::count_if(ads.calls().begin(), ads.calls().end(),
                          [&](const std::string& c) { return c.starts_with(prefix); }));
    }
    void pressClose() {
        w->service<Input>().queueButton({StandInAds::kCloseButtonPath, ButtonCommand::Kind::Click});
        frames(2);
    }
};

} // namespace

TEST_F(AdsManagerTest, RequestLoadedShowClosedGivesTheFlagFalseTrueFalse) {
    AdsManager& m = manager();
    m.RequestInterstitial();
    EXPECT_FALSE(m.isInterstLoaded);
    frames();
    EXPECT_TRUE(m.isInterstLoaded);
    EXPECT_TRUE(log.contains("AdsManager interstitial Loaded "));
    const AdId ad = m.interstitial();
    m.ShowInterstitial();
    EXPECT_TRUE(ads.showing());
    EXPECT_EQ(ads.showingAd(), ad);
    ASSERT_NE(w->find(StandInAds::kCloseButtonPath), nullptr);
    EXPECT_TRUE(m.isInterstLoaded) << "loaded until it closes";
    pressClose();
    EXPECT_FALSE(ads.showing());
    EXPECT_FALSE(m.isInterstLoaded);
    EXPECT_EQ(w->find(StandInAds::kPanelName), nullptr);
    EXPECT_EQ(count("destroy " + std::to_string(ad)), 1u);
    EXPECT_TRUE(log.contains("AdsManager interstitial CLosed"));
    // No new request: the next show shows nothing, and still says so.
    log.clear();
    m.ShowInterstitial();
    frames();
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(count("show "), 1u);
    EXPECT_TRUE(log.contains("AdsManager: showing a network A interstitial"));
}

TEST_F(AdsManagerTest, TheNetworkFollowsAdsAtEveryCallAndTheInitialisationTheStart) {
    struct Row {
        std::optional<int> ads;
        const char* line;
        const char* network; // in the stand-in's load line
    };
    const Row rows[] = {
        {std::nullopt, "ShowInterstitial: network A (no \"ads\" setting)", " A "},
        {0, "ShowInterstitial: network A (\"ads\" is 0, not 1)", " A "},
        {7, "ShowInterstitial: network A (\"ads\" is 7, not 1)", " A "},
        {1, "ShowInterstitial: network B (\"ads\" is 1)", " B "},
    };
    AdsManager& m = manager();
    EXPECT_TRUE(ads.initialised(AdNetwork::A));
    EXPECT_FALSE(ads.initialised(AdNetwork::B));
    // Right after the start nothing has loaded: the show shows nothing and says so.
    m.ShowInterstitial();
    frames();
    EXPECT_EQ(count("show "), 0u);
    EXPECT_TRUE(log.contains("AdsManager: showing a network A interstitial"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        if (row.ads) {
            settings.setInt(keys::ads, *row.ads);
        }
        log.clear();
        m.RequestInterstitial();
        const std::string load = ads.calls().back();
        EXPECT_TRUE(load.starts_with("load ")) << load;
        EXPECT_NE(load.find(row.network), std::string::npos) << load;
        frames();
        m.ShowInterstitial();
        EXPECT_EQ(log.count(row.line), 2u) << "the request and the show";
        EXPECT_TRUE(ads.showing());
        pressClose();
    }
    EXPECT_TRUE(log.contains("Loading Ad: " + std::string(VideoAdsCalls::kDefaultPlacement)));
    EXPECT_TRUE(log.contains("Showing Ad: " + std::string(VideoAdsCalls::kDefaultPlacement)));
    EXPECT_FALSE(ads.initialised(AdNetwork::B)) << "initialised when the manager woke, not now";
}

TEST_F(AdsManagerTest, NetworkBShowsWithoutALoadAskedForAndOnlyLogsTheFailure) {
    settings.setInt(keys::ads, 1);
    AdsManager& m = manager();
    EXPECT_TRUE(ads.initialised(AdNetwork::B));
    EXPECT_FALSE(ads.initialised(AdNetwork::A));
    m.ShowInterstitial();
    EXPECT_EQ(count("show "), 1u) << "network B decides";
    frames();
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(log.contains("Error showing Ad Unit " +
                             std::string(VideoAdsCalls::kDefaultPlacement) +
                             ": SHOW_ERROR - the ad is not loaded"));
    EXPECT_FALSE(m.isInterstLoaded) << "network B keeps no state in the manager";
}

TEST_F(AdsManagerTest, ARequestWhileOneIsLoadedDropsAndDestroysItAndTheFlagIsTheNewAds) {
    AdsManager& m = manager();
    m.RequestInterstitial();
    frames();
    const AdId first = m.interstitial();
    ASSERT_TRUE(m.isInterstLoaded);
    m.RequestInterstitial(); // the new ad is still loading
    EXPECT_FALSE(m.isInterstLoaded);
    EXPECT_EQ(count("destroy " + std::to_string(first)), 1u);
    m.ShowInterstitial();
    frames();
    EXPECT_FALSE(ads.showing()) << "nothing has loaded since the request";
    EXPECT_EQ(count("show "), 0u);
    EXPECT_TRUE(m.isInterstLoaded);
    m.ShowInterstitial();
    EXPECT_EQ(ads.showingAd(), m.interstitial());
}

TEST_F(AdsManagerTest, AClosedAdDestroysItselfAndNotTheOneRequestedWhileItShowed) {
    AdsManager& m = manager();
    m.RequestInterstitial();
    frames();
    const AdId shown = m.interstitial();
    m.ShowInterstitial();
    m.RequestInterstitial(); // while it is on screen
    frames();
    const AdId next = m.interstitial();
    EXPECT_TRUE(ads.showing()) << "the ad on screen stays";
    EXPECT_EQ(count("destroy "), 0u);
    pressClose();
    EXPECT_EQ(count("destroy " + std::to_string(shown)), 1u);
    EXPECT_EQ(count("destroy " + std::to_string(next)), 0u);
    EXPECT_TRUE(m.isInterstLoaded) << "the later ad is loaded and not closed";
    m.ShowInterstitial();
    EXPECT_EQ(ads.showingAd(), next);
}

TEST_F(AdsManagerTest, EachMenuLoadMeetsTheKeptManagerAndInitialisesNothingAgain) {
    std::vector<std::string> errors;
    ASSERT_TRUE(w->loadSceneNow("Splash", &errors)) << errors.front();
    frames();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(w->loadSceneNow("Menu", &errors)) << errors.front();
        frames();
    }
    EXPECT_EQ(count("initialise "), 1u);
    EXPECT_EQ(log.count("Here i chose wich interstitial"), 1u);
    EXPECT_EQ(w->findObjectsOfType<AdsManager>().size(), 1u);
    EXPECT_EQ(w->findObjectsOfType<VideoAdsCalls>().size(), 1u);
    // Every entry into the menu requested one ad; only the latest is kept.
    EXPECT_EQ(count("load "), 2u + 1u); // the splash's app-open ad and the menu's two
    EXPECT_EQ(count("destroy "), 1u);
    EXPECT_TRUE(w->findObjectOfType<AdsManager>()->isInterstLoaded);
}

TEST_F(AdsManagerTest, APracticeGameRequestsAt30sShowsAt41sAndThenEvery41s) {
    AdsManager& m = manager();
    settings.setInt(keys::DiffData, 4);
    std::vector<std::string> errors;
    ASSERT_TRUE(w->loadSceneNow("Scene", &errors)) << errors.front();
    // She plays no part here: far from the player, so that no capture shows an ad of its own.
    w->findByPath("VexaParent")->transform().setPosition({20, -3.7f, 5});
    const double start = w->time().time;
    std::vector<std::pair<double, std::string>> seen; // the manager's network-A calls
    size_t known = ads.calls().size();
    int framesShown = 0, shows = 0;
    double shownAt = 0;
    // The player closes the first ad a second after it shows; the second is still up at the end.
    while (w->time().time < start + 90 && !(shows == 2 && framesShown == 20)) {
        w->frame(0.05);
        for (; known < ads.calls().size(); ++known) {
            const std::string& c = ads.calls()[known];
            if (c.starts_with("load") || c.starts_with("show")) {
                seen.emplace_back(w->time().time - start, c);
            }
        }
        if (!ads.showing()) {
            framesShown = 0;
            continue;
        }
        ++framesShown;
        if (framesShown == 1) {
            ++shows;
        } else if (framesShown == 2) {
            // The frame after the show still ran at the game's pace; from here on nothing moves.
            shownAt = w->time().time;
        } else if (framesShown == 20) {
            EXPECT_DOUBLE_EQ(w->time().time, shownAt) << "the game ran on behind the ad";
            if (shows == 1) {
                ads.closeShowing();
            }
        }
    }
    auto at = [&](const char* what, double when) {
        return std::any_of(seen.begin(), seen.end(), [&](const auto& s) {
            return s.second.starts_with(what) && std::abs(s.first - when) < 0.2;
        });
    };
    std::string all;
    for (const auto& [t, c] : seen) {
        all += std::to_string(t) + " " + c + "\n";
    }
    EXPECT_TRUE(at("load", 30)) << all;
    EXPECT_TRUE(at("show", 41)) << all;
    EXPECT_TRUE(at("load", 71)) << all;
    EXPECT_TRUE(at("show", 82)) << all;
    EXPECT_TRUE(m.isInterstLoaded || ads.showing()) << all;
}
