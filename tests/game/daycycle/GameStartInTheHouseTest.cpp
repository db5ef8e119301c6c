// The game start and the days after it in the shipped house: what the stored difficulty and
// options switch on (the creaking floors, which the enemy hears, the painting and its piece's
// place, the practice message, the nightmare's blood and music, the centre dot and the joystick's
// pictures), the item layout of each stored number, the practice ad notice, and what the wake-ups
// of days 2 and 4 put on the screen and the bed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/startNewDay.h"
#include "game/enemies/EnemyAIVexa.h"
#include "tests/game/common/AwakeHouse.h"

namespace {

using engine::GameObject;
using Settings = game_test::StoredSettings;

constexpr double kFrame = 0.02;

GameObject& at(engine::World& world, const char* path) {
    GameObject* o = world.findByPath(path);
    if (!o) {
        throw std::runtime_error(std::string("no ") + path);
    }
    return *o;
}

// The house once awake (or after its first frame), started from the settings given.
std::unique_ptr<engine::World> house(uint64_t seed, const Settings& settings, bool awake = true) {
    auto world = game_test::loadedHouse(seed, settings);
    if (awake && !game_test::wakeUp(*world, kFrame)) {
        throw std::runtime_error("the player did not wake up");
    }
    if (!awake) {
        world->frame(kFrame); // the game start's first steps
    }
    return world;
}

void runFor(engine::World& world, double seconds) {
    const double until = world.time().time + seconds;
    while (world.time().time < until - 1e-9) {
        world.frame(kFrame);
    }
}

// What the game start may switch on, by object path.
constexpr const char* kCreaking = "KnarrandeGolv";
constexpr const char* kCreakingExtreme = "KnarrandeGolvExtreme";
constexpr const char* kPainting = "UpperHall/Tavla";
constexpr const char* kPractice = "PlayerControls/PracticeMessage";
constexpr const char* kBlood = "BloodHanging";
constexpr const char* kRats = "Rats";
constexpr const char* kMusic = "Atmosphere/Music";
constexpr const char* kNightmareMusic = "Atmosphere/MusicNightmare";

struct StartCase {
    const char* name;
    Settings settings;
    std::vector<std::string> on; // of the paths above; the others stay off
    bool piecePlace;             // one of the painting piece's three places is on
};

TEST(GameStartInTheHouse, TheStoredDifficultyAndOptionsSwitchOnTheirPartsOfTheHouse) {
    const StartCase cases[] = {
        {"normal", {{"DiffData", 0}}, {kCreaking, kPainting, kMusic}, true},
        {"easy: no creaking floor", {{"DiffData", 1}}, {kPainting, kMusic}, true},
        {"hard: no painting", {{"DiffData", 2}}, {kCreaking, kMusic}, false},
        {"extreme: the extreme floors only", {{"DiffData", 3}}, {kCreakingExtreme, kMusic}, false},
        {"practice", {{"DiffData", 4}}, {kCreaking, kPainting, kPractice, kMusic}, true},
        {"nightmare: blood, rats and their own music",
         {{"DiffData", 0}, {"NightMareOnOff", 1}},
         {kCreaking, kPainting, kBlood, kRats, kNightmareMusic},
         true},
        {"music off", {{"DiffData", 0}, {"musikOnOff", 1}}, {kCreaking, kPainting}, true},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = house(2, c.settings);
        engine::World& w = *world;
        for (const char* path : {kCreaking, kCreakingExtreme, kPainting, kPractice, kBlood, kRats,
                                 kMusic, kNightmareMusic}) {
            const bool on = std::find(c.on.begin(), c.on.end(), path) != c.on.end();
            EXPECT_EQ(at(w, path).activeSelf(), on) << path;
        }
        int places = 0;
        for (const char* place :
             {"UpperHall/TavelBitPlace1", "UpperHall/TavelBitPlace2", "UpperHall/TavelBitPlace3"}) {
            places += at(w, place).activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(places, c.piecePlace ? 1 : 0);
        // Up from the bed: the centre dot and the pad at full strength, the ad notice not yet.
        EXPECT_TRUE(at(w, "PlayerControls/MittPrick").activeSelf());
        EXPECT_EQ(at(w, "PlayerControls/MovePad/Knob").getComponent<engine::Image>()->color.a, 1);
        EXPECT_EQ(at(w, "PlayerControls/MovePad/Ring").getComponent<engine::Image>()->color.a, 1);
        EXPECT_FALSE(at(w, "PlayerControls/AdComingNotice").activeSelf());
        EXPECT_FALSE(at(w, "PlayerControls/HaveToLeaveText").activeSelf());
        EXPECT_FALSE(at(w, "PlayerControls/BloodScreenDay4").activeSelf());
        EXPECT_FALSE(at(w, "Bedroom1/Bed1/BloodOnBed").activeSelf());

        // The kitchen's creaking boards (of either set) call the enemy to them.
        auto& enemy = *at(w, "VexaParent").getComponent<game::EnemyAIVexa>();
        enemy.setEnabled(false); // only her ears: where she walks plays no part here
        runFor(w, 0.1);
        ASSERT_FALSE(enemy.vexaHearObject);
        at(w, "Player").transform().setPosition({20, 1.45, 9});
        runFor(w, 0.3);
        const bool creaks = at(w, kCreaking).activeSelf() || at(w, kCreakingExtreme).activeSelf();
        EXPECT_EQ(enemy.vexaHearObject, creaks);
        EXPECT_EQ(w.find("TempNavObjects(Clone)") != nullptr, creaks);
    }
}

// In practice the notice that an advertisement is coming shows from the counter's 30th second to
// its 41st.
TEST(GameStartInTheHouse, ThePracticeAdNoticeShowsBeforeEachAd) {
    auto world = house(2, {{"DiffData", 4}});
    auto& days = *at(*world, "GameController").getComponent<game::startNewDay>();
    GameObject& notice = at(*world, "PlayerControls/AdComingNotice");
    while (days.AdsTimer < game::startNewDay::kPracticeRequestAt) {
        EXPECT_FALSE(notice.activeSelf());
        world->frame(kFrame);
    }
    EXPECT_TRUE(notice.activeSelf());
    while (days.AdsTimer != 0) {
        EXPECT_TRUE(notice.activeSelf());
        world->frame(kFrame);
    }
    EXPECT_FALSE(notice.activeSelf());
}

// Three days ended by a death each: day 2 wakes with the hint to get out, day 4 with blood over
// the view and on the bed.
TEST(GameStartInTheHouse, DayTwoWakesWithTheHintToLeaveAndDayFourWithBlood) {
    auto world = house(3, {{"DiffData", 1}});
    engine::World& w = *world;
    auto& days = *at(w, "GameController").getComponent<game::startNewDay>();
    auto& enemy = *at(w, "VexaParent").getComponent<game::EnemyAIVexa>();
    GameObject& hint = at(w, "PlayerControls/HaveToLeaveText");
    GameObject& screen = at(w, "PlayerControls/BloodScreenDay4");
    GameObject& bed = at(w, "Bedroom1/Bed1/BloodOnBed");
    for (int day = 2; day <= 4; ++day) {
        SCOPED_TRACE(day);
        at(w, "VexaParent").transform().setPosition({20, -3.7, 5});
        at(w, "Player").getComponent<game::playerCaught>()->explodingPlayer = true;
        bool hintShown = false;
        // The end of day counts the next day; its wake-up ends with the enemy on again.
        for (double t = 0; t < 60 && days.daysCounter < day; t += kFrame) {
            w.frame(kFrame);
        }
        for (double t = 0; t < 60 && !enemy.enabled(); t += kFrame) {
            hintShown = hintShown || hint.activeSelf();
            w.frame(kFrame);
        }
        ASSERT_TRUE(enemy.enabled());
        ASSERT_EQ(days.daysCounter, day);
        EXPECT_EQ(hintShown || hint.activeSelf(), day == 2);
        EXPECT_EQ(screen.activeSelf(), day == 4);
        EXPECT_EQ(bed.activeSelf(), day == 4);
        if (day == 2) {
            runFor(w, 3.5);
            EXPECT_FALSE(hint.activeSelf()) << "the hint hides itself";
        }
    }
}

// Each stored layout number shows its own layout's rows and no other's: the same eight items, each
// once, wherever that layout puts them. A stored 0 shows the layout drawn and stores it; a number
// outside 0 to 5 shows none and stays.
TEST(GameStartInTheHouse, EachStoredLayoutShowsItsItemsAndNoOthers) {
    const std::vector<std::string> items = {"kugg1",     "pepperspray", "remotecontrol",
                                            "safekey",   "shotgunp1",   "shotgunp2",
                                            "shotgunp3", "weaponkey"};
    struct Case {
        int stored;
        int shown; // 0: the one drawn
        int next;  // stored after; 0: the one drawn
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 2}, Case{2, 2, 3}, Case{3, 3, 4}, Case{4, 4, 5},
                          Case{5, 5, 1}, Case{7, -1, 7}}) {
        SCOPED_TRACE(c.stored);
        auto world = house(5, {{"randomNR", c.stored}}, false);
        auto& days = *at(*world, "GameController").getComponent<game::startNewDay>();
        const int shown = c.shown == 0 ? static_cast<int>(days.RandomNR) : c.shown;
        const int next = c.next == 0 ? shown : c.next;
        using D = game::startNewDay;
        const std::vector<std::vector<engine::Handle<GameObject> D::*>> rows = {
            {&D::OP1, &D::OP1_2, &D::OP1_3, &D::OP1_4, &D::OP1_5, &D::OP1_6, &D::OP1_7, &D::OP1_8},
            {&D::OP2, &D::OP2_2, &D::OP2_3, &D::OP2_4, &D::OP2_5, &D::OP2_6},
            {&D::OP3, &D::OP3_2, &D::OP3_3, &D::OP3_4, &D::OP3_5, &D::OP3_6},
            {&D::OP4, &D::OP4_2, &D::OP4_3, &D::OP4_4, &D::OP4_5, &D::OP4_6, &D::OP4_7},
            {&D::OP5, &D::OP5_2, &D::OP5_3, &D::OP5_4, &D::OP5_5, &D::OP5_6, &D::OP5_7}};
        std::vector<std::string> tags;
        for (int layout = 1; layout <= 5; ++layout) {
            for (const auto field : rows[static_cast<size_t>(layout - 1)]) {
                const GameObject* row = (days.*field).get();
                ASSERT_NE(row, nullptr) << "layout " << layout;
                EXPECT_EQ(row->activeSelf(), layout == shown) << row->path();
                if (layout != shown) {
                    continue;
                }
                // A row is an item or a group of items lying in one room.
                if (row->tag() != "Untagged") {
                    tags.push_back(row->tag());
                    continue;
                }
                for (const engine::Transform* item : row->transform().children()) {
                    tags.push_back(item->gameObject().tag());
                }
            }
        }
        std::sort(tags.begin(), tags.end());
        EXPECT_EQ(tags, shown > 0 ? items : std::vector<std::string>{});
        EXPECT_EQ(world->service<engine::Settings>().getInt("randomNR"), next);
    }
}

} // namespace
