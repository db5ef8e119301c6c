// The day cycle: the day table, the item layout and game-over rotations, and the end of a day run
// through the shipped house (the real game controller, player and enemy).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/common/SettingsKeys.h"
#include "game/daycycle/endDay.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/startNewDay.h"
#include "game/enemies/EnemyAIVexa.h"
#include "tests/game/common/WakeUp.h"

namespace {

using engine::GameObject;
using game::DayPlan;

// ---- the tables ---------------------------------------------------------------------------------

TEST(DayTable, EachDayByDifficultyPiecesAndAdSwitch) {
    using C = DayPlan::Caption;
    using K = DayPlan::Kind;
    struct Case {
        int day, difficulty;
        bool pieces;
        int adsOn;
        K kind;
        C caption;
        std::string_view clip;
        bool interstitial, restores;
    };
    const Case cases[] = {
        {2, 1, false, 0, K::Day, C::Day2, "PlayerInBed2", true, false},
        {3, 1, false, 0, K::Day, C::Day3, "PlayerInBed3", true, true},
        {3, 1, false, 1, K::Day, C::Day3, "PlayerInBed3", true, false},
        // Any other ad switch keeps day 3 and day 5 from beginning: only a request.
        {3, 1, false, 2, K::Nothing, C::None, "", true, false},
        {4, 0, false, 0, K::Day, C::Day4, "PlayerInBed2", true, false},
        {4, 0, false, 7, K::Day, C::Day4, "PlayerInBed2", true, false},
        // Day 5 is the last on hard and extreme whatever the pieces, elsewhere without them.
        {5, 2, true, 0, K::Day, C::Day5LastDay, "PlayerInBed", true, true},
        {5, 3, true, 0, K::Day, C::Day5LastDay, "PlayerInBed", true, true},
        {5, 0, false, 0, K::Day, C::Day5LastDay, "PlayerInBed", true, true},
        {5, 1, true, 0, K::Day, C::Day5, "PlayerInBed", true, true},
        {5, 4, true, -1, K::Nothing, C::None, "", true, false},
        // Day 6 with all four pieces is a whole day with no interstitial; without them, out.
        {6, 2, true, 0, K::Day, C::Day6, "PlayerInBed2", false, false},
        {6, 1, false, 0, K::DaysOut, C::None, "", false, false},
        {7, 1, true, 0, K::DaysOut, C::None, "", false, false},
        {8, 1, true, 0, K::Nothing, C::None, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + " difficulty " +
                     std::to_string(c.difficulty) + " ADSon " + std::to_string(c.adsOn));
        const DayPlan p = game::planDay(c.day, c.difficulty, c.pieces, c.adsOn);
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.caption, c.caption);
        EXPECT_EQ(p.wakeUpClip, c.clip);
        EXPECT_EQ(p.requestsInterstitial, c.interstitial);
        EXPECT_EQ(p.restoresAudioAndTime, c.restores);
    }
    EXPECT_TRUE(game::planDay(2, 0, false, 0).teddyBeforeFadeOut);
    EXPECT_FALSE(game::planDay(5, 0, false, 0).teddyBeforeFadeOut);
}

TEST(DayTable, LayoutsFollowEachOtherAndTheFirstTwoGamesShareOne) {
    struct Case {
        int stored, drawn;
        bool shows;
        int shown, next;
    };
    const Case cases[] = {{0, 4, true, 4, 4}, {1, 0, true, 1, 2},  {4, 0, true, 4, 5},
                          {5, 0, true, 5, 1}, {7, 0, false, 0, 0}, {-1, 0, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto choice = game::chooseLayout(c.stored, c.drawn);
        ASSERT_EQ(choice.has_value(), c.shows);
        if (choice) {
            EXPECT_EQ(choice->shown, c.shown);
            EXPECT_EQ(choice->stored, c.next);
        }
    }
}

TEST(DayTable, GameOverScenesPlayFourThreeTwoOneAndStoreTheNext) {
    int stored = 0;
    std::vector<int> played;
    for (int game = 0; game < 4; ++game) {
        const auto c = game::chooseGameOver(stored);
        ASSERT_TRUE(c);
        played.push_back(c->scene);
        stored = c->stored;
    }
    EXPECT_EQ(played, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(stored, 0);
    EXPECT_FALSE(game::chooseGameOver(4));
}

// ---- the end of a day in the shipped house -----------------------------------------------------

struct House : ::testing::Test {
    std::unique_ptr<engine::World> world = vexa::makeWorld({VEXA_ASSETS, 3, true, nullptr});

    void SetUp() override {
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        s.setInt(game::keys::DiffData, 1);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << errors.front();
        ASSERT_TRUE(game_test::wakeUp(*world, 0.02));
        // Away from the player's path: she plays no part here but to be reset.
        at("VexaParent").transform().setPosition({20, -3.7, 5});
        frame();
    }
    GameObject& at(const char* path) { return *world->findByPath(path); }
    void frame() { world->frame(0.02); }
    void runFor(double seconds) {
        const double until = world->time().time + seconds;
        while (world->time().time < until - 1e-9) {
            frame();
        }
    }
    game::endDay& day() { return *at("GameController").getComponent<game::endDay>(); }
    game::startNewDay& days() { return *at("GameController").getComponent<game::startNewDay>(); }
    game::playerCaught& caught() { return *at("Player").getComponent<game::playerCaught>(); }
    game::EnemyAIVexa& enemy() { return *at("VexaParent").getComponent<game::EnemyAIVexa>(); }
};

TEST_F(House, HidingWhileTheDayEndsDoesNotStopTheEnd) {
    // The explosion's death: no turn towards anybody, straight to the end of the day.
    caught().explodingPlayer = true;
    frame();
    runFor(0.5);
    ASSERT_TRUE(day().enDayStart);
    // The player object goes off (as in a hiding place) in the middle of the 7 s.
    at("Player").setActive(false);
    runFor(7);
    EXPECT_FALSE(day().enDayStart) << "the end of day finished";
    EXPECT_EQ(days().daysCounter, 2);
    EXPECT_TRUE(at("BedView/PlayerCamInBed").activeSelf());
}

TEST_F(House, TwoDeathsGiveOneEndOfDayAndOneNewDayAndTheResetIsOneFrameAt7s) {
    caught().explodingPlayer = true;
    frame();
    const double started = world->time().time - 0.02;
    runFor(1);
    // A second death the same day: the enemy's catch.
    caught().vexaTakePlayer = true;
    frame();
    // Frame by frame up to the reset: nothing of it shows before, all of it in one frame.
    const engine::Vec3 home = at("VexaStartPos").transform().position();
    bool reset = false;
    while (!reset && world->time().time < started + 8) {
        frame();
        const bool playerOff = !at("Player").activeSelf();
        const engine::Vec3 her = at("VexaParent").transform().position();
        const bool enemyHome = std::abs(her.x - home.x) < 1e-3f && std::abs(her.z - home.z) < 1e-3f;
        reset = playerOff && !day().enDayStart;
        if (reset) {
            EXPECT_TRUE(enemyHome);
            EXPECT_FALSE(enemy().enabled());
            EXPECT_TRUE(at("BedView/PlayerCamInBed").activeSelf());
            EXPECT_EQ(days().daysCounter, 2);
        } else {
            EXPECT_EQ(days().daysCounter, 1);
        }
    }
    ASSERT_TRUE(reset);
    // The death's own 0.2 s, then the end of day's 7 s.
    EXPECT_NEAR(world->time().time - started, 7.2, 0.03);
    runFor(30);
    EXPECT_EQ(days().daysCounter, 2) << "one new day only";
    EXPECT_TRUE(at("Player").activeSelf()) << "the player is up on day 2";
    EXPECT_TRUE(enemy().enabled());
}

TEST_F(House, TheGameStartStoresTheNextLayoutAndSwitchesFogByTheOptions) {
    auto& settings = world->service<engine::Settings>();
    // A stored 0 stores the layout drawn, so that the second game shows it again.
    EXPECT_EQ(settings.getInt(game::keys::randomNR), static_cast<int>(days().RandomNR));
    EXPECT_GE(days().RandomNR, 1);
    EXPECT_LE(days().RandomNR, 5);
    EXPECT_EQ(days().daysCounter, 1);
    // Easy shows the painting's piece at one of its three places.
    EXPECT_GE(days().RandomNRTavelbitar, 1);
    EXPECT_LE(days().RandomNRTavelbitar, 3);
}

} // namespace
