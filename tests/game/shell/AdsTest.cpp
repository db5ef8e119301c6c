// The downloaded ad-network setting, the app-open ads and the stand-in ad layer.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "game/shell/AdsFetch.h"
#include "game/shell/Advertising.h"
#include "game/shell/Downloads.h"

using namespace engine;
using namespace game;

namespace {

constexpr const char* kAddress = "https://nattugla.example/ads.txt";

struct AdsTest : ::testing::Test {
    std::unique_ptr<World> w = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    LogCapture log{w->log()};
    Settings& settings = w->service<Settings>();
    OfflineDownloads& downloads = static_cast<OfflineDownloads&>(w->service<Downloads>());
    StandInAds& ads = static_cast<StandInAds&>(w->service<Advertising>());
    AppOpenAdManager& manager = AppOpenAdManager::Instance(*w);
    AppOpenAdManager::Clock::time_point now = AppOpenAdManager::Clock::now();

    void SetUp() override {
        w->log().setStderrEnabled(false);
        manager.now = [this] { return now; };
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            w->frame(0.05);
        }
    }
    ServerAdsFetch& downloader(const char* name = "ServerAdsFetch") {
        GameObject& o = w->createObject(name);
        auto& f = o.addComponent<ServerAdsFetch>();
        f.WichNetwork = kAddress;
        return f;
    }
    void comeBack() {
        w->service<Input>().sendToBackground();
        frames(1);
        w->service<Input>().bringToForeground();
        frames(2);
    }
};

} // namespace

TEST(AdsIndex, OnlyAWholeNumberInTheIntRangeIsRead) {
    struct Row {
        const char* text;
        std::optional<int> value;
    };
    for (const Row row :
         {Row{"1", 1}, Row{" 7\n", 7}, Row{"\r\n0\r\n", 0}, Row{"+5", 5}, Row{"-3", -3},
          Row{"2147483647", 2147483647}, Row{"", std::nullopt}, Row{" \n", std::nullopt},
          Row{"abc", std::nullopt}, Row{"1.5", std::nullopt}, Row{"0x1", std::nullopt},
          Row{"99999999999", std::nullopt}, Row{"2147483648", std::nullopt},
          Row{"7 ads", std::nullopt}, Row{"+-1", std::nullopt}, Row{"+", std::nullopt},
          Row{"1 2", std::nullopt}}) {
        EXPECT_EQ(parseAdsIndex(row.text), row.value) << '"' << row.text << '"';
    }
}

TEST_F(AdsTest, TheDownloadStoresAWholeNumberAndKeepsTheStoredChoiceOtherwise) {
    struct Row {
        DownloadResult answer;
        int stored;          // "ads" afterwards, from 5
        const char* line;    // a line the log must hold
        bool linkServerLine; // "URL of Link Server " logged
    };
    const Row rows[] = {
        {{true, "1", {}}, 1, "AdsIndex =  1 (the ads setting was changed)", true},
        {{true, " 7\n", {}}, 7, "AdsIndex =  7 (the ads setting was changed)", false},
        {{true, "0", {}}, 0, "AdsIndex =  0 (the ads setting was changed)", true},
        {{true, "", {}}, 5, "no ad Networ is specified in the server ", false},
        {{false, {}, "Could not resolve host"}, 5, "No Wifi for Promo", false},
        {{true, "network B", {}}, 5, "Start Loading side", false},
        {{true, "1.5", {}}, 5, "Start Loading side", false},
        {{true, "0x1", {}}, 5, "Start Loading side", false},
        {{true, "99999999999", {}}, 5, "Start Loading side", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer.ok ? row.answer.text : row.answer.error);
        log.clear();
        settings.setInt("ads", 5);
        downloads.answer(kAddress, row.answer);
        ServerAdsFetch& f = downloader();
        frames(3);
        EXPECT_EQ(settings.getInt("ads"), row.stored);
        EXPECT_TRUE(log.contains(row.line));
        bool link = false;
        for (const auto& t : log.texts()) {
            link = link || t.starts_with("URL of Link Server ");
        }
        EXPECT_EQ(link, row.linkServerLine);
        if (row.stored != 5) {
            EXPECT_EQ(f.AdsIndex, row.stored);
        }
        w->destroyImmediate(f.gameObject());
    }
}

TEST_F(AdsTest, ALaterDownloaderRemovesItselfAndOnlyOneDownloadRuns) {
    downloads.answer(kAddress, {true, "1", {}});
    downloader();
    frames(2);
    ASSERT_EQ(downloads.started(), 1);
    ASSERT_TRUE(w->loadSceneNow("Menu"));
    downloader("ServerAdsFetch"); // a copy met in a later scene
    frames(2);
    EXPECT_EQ(downloads.started(), 1);
    EXPECT_EQ(w->findObjectsOfType<ServerAdsFetch>().size(), 1u);
}

TEST_F(AdsTest, TheAppOpenAdShowsOnReturnOnlyOffNetworkBWhenFreshAndNoneShows) {
    w->createObject("Splash").addComponent<AdOpenSplash>().appOpenUnitId = "unit";
    frames(2); // loaded
    ASSERT_TRUE(manager.IsAdAvailable());

    // The window's first focus at the launch is no return to the foreground.
    w->service<Input>().bringToForeground();
    frames(2);
    EXPECT_FALSE(ads.showing());

    settings.setInt("ads", 1); // network B: no app-open ad
    comeBack();
    EXPECT_FALSE(ads.showing());

    settings.setInt("ads", 0);
    comeBack();
    EXPECT_TRUE(ads.showing());
    EXPECT_TRUE(manager.isShowingAd);
    EXPECT_TRUE(log.contains("Displayed app open ad"));
    const AdId first = ads.showingAd();
    comeBack(); // while it shows: nothing more
    EXPECT_EQ(ads.showingAd(), first);

    // Closed with its button: the next one loads.
    w->service<Input>().queueButton({StandInAds::kCloseButtonPath, ButtonCommand::Kind::Click});
    frames(3);
    EXPECT_FALSE(ads.showing());
    EXPECT_FALSE(manager.isShowingAd);
    EXPECT_TRUE(log.contains("Closed app open ad"));
    EXPECT_NE(manager.appOpenAd, 0u);
    EXPECT_NE(manager.appOpenAd, first);

    // Four hours after its load it is too old; a little less is not.
    now += std::chrono::minutes(239);
    comeBack();
    EXPECT_TRUE(ads.showing());
    ads.closeShowing();
    frames(3);
    now += std::chrono::hours(4);
    comeBack();
    EXPECT_FALSE(ads.showing());
}

TEST_F(AdsTest, AFailedLoadIsNotRetriedAndAFailedShowReloads) {
    ads.failNextLoads(1, "no fill");
    w->createObject("Splash").addComponent<AdOpenSplash>();
    frames(2);
    EXPECT_TRUE(log.contains("Failed to load the ad. (reason: no fill)"));
    EXPECT_EQ(manager.appOpenAd, 0u);
    manager.LoadAd();
    frames(2);
    ads.failNextShows(1, "busy");
    comeBack();
    EXPECT_TRUE(log.contains("Failed to present the ad (reason: busy)"));
    frames(2);
    EXPECT_NE(manager.appOpenAd, 0u); // loaded again
}

TEST_F(AdsTest, TheStoredConsentAnswerReachesTheAdLayerBeforeTheFirstRequest) {
    settings.setInt("GDPRdeclined", 1);
    w->createObject("Splash").addComponent<AdOpenSplash>();
    frames(1);
    EXPECT_FALSE(ads.personalised());
    ASSERT_FALSE(ads.calls().empty());
    EXPECT_EQ(ads.calls()[0], "non-personalised ads");
    EXPECT_NE(ads.calls()[1].find("non-personalised"), std::string::npos);
}
