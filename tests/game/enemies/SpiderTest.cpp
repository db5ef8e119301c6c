// The spider in its attic nest of the shipped "Scene": its trigger volumes, its walks by flags, the
// bite that ends the day, the meal and the death. The enemy is kept out of the attic (her object
// switched off) so that only the spider can end a day here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/settings/Settings.h"
#include "game/daycycle/endDay.h"
#include "game/daycycle/playerCaught.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Spider.h"
#include "game/enemies/vexaRestart.h"
#include "tests/game/common/AwakeHouse.h"

namespace {

using engine::Vec3;
using game::spiderControll;

constexpr const char* kNest = "AtticWest/SpiderNestArea/";

struct Attic {
    std::unique_ptr<engine::World> world;
    spiderControll* spider = nullptr;

    Attic() {
        world = game_test::awakeHouse(5, {{"DiffData", 2}});
        spider = at(std::string(kNest) + "Spider").getComponent<spiderControll>();
        // The spider alone: the enemy would walk in, catch the player and end the day mid-test.
        at("VexaParent").setActive(false);
        frame();
    }
    engine::GameObject& at(const std::string& path) {
        engine::GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    engine::GameObject& nest(const std::string& name) { return at(kNest + name); }
    bool shown(const std::string& name) { return nest(name).activeSelf(); }
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::kFixedDeltaTime + 0.5); ++i) {
            frame();
        }
    }
    // Frames until `done`, at most `seconds`; whether it came.
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::kFixedDeltaTime); ++i) {
            if (done()) {
                return true;
            }
            frame();
        }
        return done();
    }
    void putPlayer(const Vec3& p) { at("Player").transform().setPosition(p); }
    Vec3 spiderAt() const { return spider->transform().position(); }
    std::string state() {
        return at(std::string(kNest) + "Spider")
            .getComponent<engine::Animator>()
            ->currentStateName();
    }
    game::EnemyAIVexa& enemy() { return *at("VexaParent").getComponent<game::EnemyAIVexa>(); }
};

// In the corridor before the nest, in the start trigger, and well outside the hunting area.
const Vec3 kInStartTrigger{8.6f, 8.9f, 11.0f};
const Vec3 kOutside{9.5f, 8.9f, 2.0f};

TEST(SpiderWithTheEnemySwitchedOff, WaitsInItsNestUntilThePlayerComes) {
    Attic a;
    EXPECT_TRUE(a.spider->spiderInNest);
    EXPECT_EQ(a.state(), "idle");
    EXPECT_TRUE(a.shown("SpiderTrigger1"));
    EXPECT_FALSE(a.shown("SpiderTrigger2"));
    EXPECT_FALSE(a.nest("Spider/SpiderBite").activeSelf());
    const Vec3 home = a.spiderAt();
    a.run(2);
    EXPECT_EQ(a.spiderAt(), home);
}

// Enter → chase; leave → withdraw → back off → 7 s → home.
TEST(SpiderWithTheEnemySwitchedOff, ChasesThenWithdrawsWaitsSevenSecondsAndRunsHome) {
    Attic a;
    spiderControll& s = *a.spider;
    a.putPlayer(kInStartTrigger);
    a.run(0.1);
    EXPECT_FALSE(a.shown("SpiderTrigger1"));
    EXPECT_TRUE(a.shown("SpiderTrigger2"));
    EXPECT_TRUE(s.huntPlayer);
    const Vec3 home = a.spiderAt();
    a.run(0.3);
    EXPECT_FALSE(s.spiderInNest);
    EXPECT_EQ(a.state(), "Walk");
    EXPECT_TRUE(a.nest("Spider/SpiderBite").activeSelf());
    EXPECT_FALSE(a.nest("Spider/SpiderFoodCollider").activeSelf());
    EXPECT_LT(glm::distance(a.spiderAt(), kInStartTrigger), glm::distance(home, kInStartTrigger));

    a.putPlayer(kOutside);
    a.run(0.1);
    EXPECT_FALSE(s.huntPlayer);
    EXPECT_TRUE(s.spiderResetNow);
    EXPECT_TRUE(a.shown("spiderbackOfPoint"));
    EXPECT_FALSE(a.nest("Spider/SpiderBite").activeSelf());
    ASSERT_TRUE(a.runUntil([&] { return s.spiderBackoff; }, 10));
    EXPECT_FALSE(s.spiderResetNow);
    EXPECT_FALSE(a.shown("spiderbackOfPoint"));
    EXPECT_EQ(a.state(), "idle");
    const Vec3 waiting = a.spiderAt();
    a.run(6.8);
    EXPECT_FALSE(s.spiderRunToNest);
    EXPECT_EQ(a.spiderAt(), waiting);
    a.run(0.3);
    EXPECT_TRUE(s.spiderRunToNest);
    EXPECT_FALSE(s.spiderBackoff);
    ASSERT_TRUE(a.runUntil([&] { return s.spiderInNest; }, 10));
    EXPECT_FALSE(s.spiderRunToNest);
    EXPECT_TRUE(a.shown("SpiderTrigger1"));
    EXPECT_FALSE(a.shown("SpiderTrigger2"));
    EXPECT_LT(glm::distance(a.spiderAt(), home), 1.0f);
}

// The bite: the enemy stops, the respawn countdown ends, the capture ends the day; 1 s later the
// spider stands at its bite pose, 7 s after that back at the nest.
TEST(SpiderWithTheEnemySwitchedOff, ItsBiteEndsTheDayAndItGoesHomeAfterEightSeconds) {
    Attic a;
    spiderControll& s = *a.spider;
    auto& caught = *a.at("Player").getComponent<game::playerCaught>();
    auto& day = *a.at("GameController").getComponent<game::endDay>();
    a.putPlayer(kInStartTrigger);
    ASSERT_TRUE(a.runUntil([&] { return s.SpiderBitePlayer; }, 5));
    EXPECT_FALSE(s.huntPlayer);
    EXPECT_TRUE(a.enemy().playerGetCaught);
    EXPECT_TRUE(a.enemy().playerFallDeath);
    EXPECT_TRUE(a.at("GameController").getComponent<game::vexaRestart>()->playerFallDead);
    EXPECT_FALSE(a.at("PlayerControls/CrawlButtonParent").activeSelf());
    EXPECT_TRUE(s.soundAttackPlayed);
    a.frame();
    EXPECT_TRUE(caught.spiderBitePlayer || day.enDayStart);
    // Only the movements switch the volumes: the bite volume stays on after the bite.
    EXPECT_TRUE(a.nest("Spider/SpiderBite").activeSelf());
    a.run(1.05);
    EXPECT_NEAR(glm::distance(a.spiderAt(), a.nest("SpiderBitePose").transform().position()), 0,
                1e-3f);
    EXPECT_TRUE(day.enDayStart);
    a.run(7.0);
    EXPECT_FALSE(s.SpiderBitePlayer);
    EXPECT_TRUE(s.spiderInNest);
    EXPECT_FALSE(s.soundSeePlayed);
    EXPECT_FALSE(a.shown("SpiderTrigger2"));
    EXPECT_TRUE(a.shown("SpiderTrigger1"));
}

// Meat on the plate: a walk at 10 u/s, 10 s of eating, home; the meal timer is never reset, so a
// second meal ends at its first frame.
TEST(SpiderWithTheEnemySwitchedOff,
     EatsTenSecondsAtThePlateThenRunsHomeAndTheSecondMealIsOverAtOnce) {
    Attic a;
    spiderControll& s = *a.spider;
    a.nest("MeatOnPlate").setActive(true);
    s.foodTime = true;
    ASSERT_TRUE(a.runUntil([&] { return s.spiderStartEat; }, 2));
    EXPECT_FALSE(s.foodTime);
    EXPECT_EQ(a.state(), "idle");
    EXPECT_TRUE(a.nest("Spider/SpiderFoodCollider").activeSelf());
    EXPECT_FALSE(a.nest("Spider/SpiderBite").activeSelf());
    a.run(9.8);
    EXPECT_TRUE(s.spiderStartEat);
    EXPECT_TRUE(a.shown("MeatOnPlate"));
    a.run(0.3);
    EXPECT_FALSE(s.spiderStartEat);
    EXPECT_FALSE(a.shown("MeatOnPlate"));
    EXPECT_TRUE(a.shown("SpiderTrigger2"));
    ASSERT_TRUE(a.runUntil([&] { return s.spiderInNest && !s.spiderRunToNest; }, 10));

    s.foodTime = true;
    ASSERT_TRUE(a.runUntil([&] { return s.spiderRunToNest; }, 2));
    EXPECT_FALSE(s.spiderStartEat);
    EXPECT_GE(s.spiderEatTimer, spiderControll::kMealSeconds);
}

// The flags read in one frame, without the trigger volumes.
TEST(SpiderWithTheEnemySwitchedOff, OneFrameOfItsFlags) {
    struct Case {
        const char* name;
        bool hunt, food, resetNow, eating, caught;
        bool moves, biteOn, facesPlate;
    };
    const Case cases[] = {
        {"chase", true, false, false, false, false, true, true, false},
        {"food wins over the chase", true, true, false, false, false, true, false, true},
        {"back in the area while withdrawing: stands", true, false, true, false, false, false,
         false, false},
        {"withdraw", false, false, true, false, false, true, false, false},
        {"withdraw waits for the meal", false, false, true, true, false, false, false, false},
        {"the chase pulls it from its meal", true, false, false, true, false, true, true, false},
        {"held while the enemy has the player", true, false, false, false, true, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attic a;
        spiderControll& s = *a.spider;
        a.putPlayer(kOutside);
        a.frame();
        s.huntPlayer = c.hunt;
        s.foodTime = c.food;
        s.spiderResetNow = c.resetNow;
        s.spiderStartEat = c.eating;
        s.playerCaught = c.caught;
        const Vec3 before = a.spiderAt();
        a.world->frame(0.02);
        EXPECT_EQ(a.spiderAt() != before, c.moves);
        EXPECT_EQ(a.nest("Spider/SpiderBite").activeSelf(), c.biteOn);
        if (c.facesPlate) {
            const Vec3 toPlate =
                glm::normalize(a.nest("platevind").transform().position() - a.spiderAt());
            EXPECT_GT(glm::dot(s.transform().forward(), toPlate), 0.999f);
        }
    }
}

TEST(SpiderWithTheEnemySwitchedOff, ABiteDoesNotRepeatAndADeadSpiderCannotBite) {
    Attic a;
    spiderControll& s = *a.spider;
    s.playerDead();
    EXPECT_TRUE(s.SpiderBitePlayer);
    a.enemy().playerGetCaught = false;
    s.playerDead();
    EXPECT_FALSE(a.enemy().playerGetCaught);

    Attic b;
    b.spider->spiderIsDead();
    b.spider->playerDead();
    EXPECT_FALSE(b.spider->SpiderBitePlayer);
    EXPECT_FALSE(b.enemy().playerGetCaught);
}

// Its death angers the enemy unless a knock-out reaction is running; the body goes after 8 s, a
// second shot does not restart that countdown; the end of a day still moves the dead spider home.
TEST(SpiderWithTheEnemySwitchedOff,
     DeathAngersTheEnemyUnlessSheIsDownAndTheBodyGoesAfterEightSeconds) {
    for (const bool down : {false, true}) {
        SCOPED_TRACE(down ? "enemy knocked out" : "enemy standing");
        Attic a;
        spiderControll& s = *a.spider;
        a.enemy().ragdollSpawn = down;
        s.spiderIsDead();
        EXPECT_TRUE(s.spiderDead);
        EXPECT_EQ(a.state(), "die");
        EXPECT_EQ(a.enemy().playerHaveTeddy, !down);
        EXPECT_EQ(a.enemy().spiderIsDead, !down);
        EXPECT_FALSE(a.shown("leaveTrigger"));
        EXPECT_FALSE(a.nest("Spider/SpiderBite").activeSelf());
        a.run(5);
        s.spiderIsDead();
        a.run(2.9);
        EXPECT_TRUE(a.shown("Spider"));
        a.run(0.2);
        EXPECT_FALSE(a.shown("Spider"));
        EXPECT_FALSE(a.shown("SpiderTrigger1"));
        s.transform().setPosition({9, 7.5f, 9});
        s.vexaCaughtPlayerReset();
        EXPECT_EQ(a.spiderAt(), a.nest("SpiderStartPose").transform().position());
    }
}

TEST(SpiderWithTheEnemySwitchedOff, TheEnemysCatchHoldsItUntilTheEndOfTheDay) {
    Attic a;
    spiderControll& s = *a.spider;
    a.putPlayer(kInStartTrigger);
    a.run(0.2);
    ASSERT_TRUE(s.huntPlayer);
    s.vexaCaughtPlayer();
    // She takes the player away; the spider, at home by its flags, does not withdraw.
    a.putPlayer(kOutside);
    const Vec3 held = a.spiderAt();
    a.run(1);
    EXPECT_EQ(a.spiderAt(), held);
    EXPECT_TRUE(s.spiderInNest);
    EXPECT_FALSE(s.spiderResetNow);
    EXPECT_FALSE(a.shown("SpiderTrigger2"));
    EXPECT_TRUE(a.shown("SpiderTrigger1"));
    s.vexaCaughtPlayerReset();
    EXPECT_FALSE(s.huntPlayer);
    EXPECT_FALSE(s.playerCaught);
    EXPECT_EQ(a.spiderAt(), a.nest("SpiderStartPose").transform().position());
}

} // namespace
