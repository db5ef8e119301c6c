// The rats of the cellar corridor in the shipped "Scene" (their group switched on, as the
// nightmare option does) and the bats: the rat's stand-run cycle on the navigation mesh, its bite
// and the things that chase it off; the bat flock's two seconds and its triggers. The enemy is
// switched off: she would walk into the rats' volumes herself.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/settings/Settings.h"
#include "game/enemies/AIfollow.h"
#include "game/enemies/Bats.h"
#include "game/enemies/Rat.h"
#include "game/player/playerInBeartrap.h"
#include "tests/game/common/AwakeHouse.h"

namespace {

using engine::Vec3;
using game::ratController;

struct Cellar {
    std::unique_ptr<engine::World> world;
    ratController* rat = nullptr;

    Cellar() {
        world = game_test::awakeHouse(7, {{"DiffData", 2}});
        at("VexaParent").setActive(false);
        at("Rats").setActive(true);
        rat = at("Rats/Rat1").getComponent<ratController>();
        putPlayer({12, -1.5f, 4}); // in the wine cellar's corner, away from both rats
        frame();
    }
    engine::GameObject& at(const std::string& path) {
        engine::GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no object " + path);
        }
        return *o;
    }
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::kFixedDeltaTime + 0.5); ++i) {
            frame();
        }
    }
    void putPlayer(const Vec3& p) { at("Player").transform().setPosition(p); }
    engine::NavMeshAgent& agent() { return *rat->getComponent<engine::NavMeshAgent>(); }
    std::string state() { return rat->getComponent<engine::Animator>()->currentStateName(); }
    bool colliderOn() { return rat->getComponent<engine::BoxCollider>()->enabled(); }
    size_t played(const char* clip) {
        return world->service<engine::AudioService>().backendAs<engine::NullAudioBackend>()->count(
            engine::AudioEvent::Kind::Play, clip);
    }
    size_t noises() {
        size_t n = 0;
        for (engine::GameObject* o : world->findAllWithTag("noiseobject")) {
            n += o->name() == "RatNoise(Clone)";
        }
        return n;
    }
    // Points the rat's next run 1.5 m along the cellar corridor.
    void runAlongTheCorridor() {
        agent().setDestination(rat->transform().position() + Vec3{1.5f, 0, 0});
    }
    // Runs until the rat stands still after a run; whether it came.
    bool untilStopped(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::kFixedDeltaTime); ++i) {
            frame();
            if (rat->ratS && rat->wait) {
                return true;
            }
        }
        return false;
    }
};

// The blood overlay of a bite is shown.
bool blood(Cellar& c) {
    return c.at("GameController")
        .getComponent<game::playerInBeartrap>()
        ->bloodScreenTexture->activeSelf();
}

TEST(RatsWithTheEnemySwitchedOff, StandsThenRunsToAPointNearItAndStartsOver) {
    Cellar c;
    ratController& r = *c.rat;
    EXPECT_GE(r.wanderTimer, ratController::kWanderMin);
    EXPECT_LE(r.wanderTimer, ratController::kWanderMax);
    // Standing at the start: the stop sets the timer past any wander timer, so the next frame
    // picks a destination and the pause begins.
    EXPECT_TRUE(r.ratS);
    EXPECT_FALSE(r.wait);
    EXPECT_EQ(r.timer, ratController::kPickNow);
    c.frame();
    EXPECT_TRUE(r.wait);
    EXPECT_EQ(r.timer, 0);
    EXPECT_EQ(c.state(), "Idle");
    EXPECT_TRUE(c.colliderOn());
    const Vec3 from = r.transform().position();
    EXPECT_LE(glm::distance(c.agent().destination(), from), r.wanderRadius * 2 + 1e-3f);
    // The draw may land within a step of the rat; this run goes along the corridor instead.
    c.runAlongTheCorridor();
    // The pause holds the speed at 0 for waitingTimer seconds.
    c.run(r.waitingTimer - 0.1);
    EXPECT_EQ(c.agent().speed, 0);
    EXPECT_EQ(r.transform().position(), from);
    c.run(0.3);
    EXPECT_FALSE(r.wait);
    EXPECT_EQ(c.agent().speed, ratController::kRunSpeed);
    c.run(0.1);
    EXPECT_TRUE(r.ratR);
    EXPECT_EQ(c.state(), "Run");
    EXPECT_FALSE(c.colliderOn());
    ASSERT_TRUE(c.untilStopped(10));
    EXPECT_EQ(c.state(), "Idle");
    EXPECT_TRUE(c.colliderOn());
    EXPECT_GT(glm::distance(r.transform().position(), from), 0.05f);
}

// No mesh point within the radius: the rat keeps its own position as its destination.
TEST(RatsWithTheEnemySwitchedOff, WithNoMeshAroundTheDestinationIsWhereItStands) {
    Cellar c;
    const Vec3 sky{14, 60, 11};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(c.rat->RandomNavSphere(sky, 1.8f, -1), sky);
    }
    const Vec3 corridor = c.rat->transform().position();
    for (int i = 0; i < 20; ++i) {
        const Vec3 p = c.rat->RandomNavSphere(corridor, 1.8f, -1);
        EXPECT_LE(glm::distance(p, corridor), 3.6f + 1e-3f);
        EXPECT_LT(std::abs(p.y - corridor.y), 0.5f) << "stays on its storey";
    }
}

// A bite while the rat stands: the hurt clip, the blood overlay, a noisy object at the drop
// point, the bite squeak, and the rat runs at once. Staying in bites once; coming back bites again.
TEST(RatsWithTheEnemySwitchedOff, EachEntryOfThePlayerBitesOnceAndDropsANewNoisyObject) {
    Cellar c;
    ratController& r = *c.rat;
    c.run(0.5);
    ASSERT_TRUE(r.wait);
    const Vec3 ratAt = r.transform().position();
    c.putPlayer({ratAt.x, ratAt.y + 0.9f, ratAt.z});
    c.frame();
    c.frame();
    EXPECT_TRUE(c.at("Player/Head/CameraPivot/Main Camera")
                    .getComponent<engine::Animation>()
                    ->isPlaying("playerHurt"));
    EXPECT_TRUE(blood(c));
    EXPECT_EQ(c.noises(), 1u);
    EXPECT_EQ(c.played("ratSqueak"), 1u);
    EXPECT_FALSE(r.wait) << "the bite ends the pause";
    c.run(0.5);
    EXPECT_EQ(c.noises(), 1u) << "staying in does not bite again";
    EXPECT_EQ(c.played("ratSqueak"), 1u);

    c.putPlayer({12, -1.5f, 4});
    c.run(0.1);
    const Vec3 now = r.transform().position();
    c.putPlayer({now.x, now.y + 0.9f, now.z});
    c.frame();
    c.frame();
    EXPECT_EQ(c.noises(), 2u);
    EXPECT_EQ(c.played("ratSqueak"), 2u);
}

// An arrow or the enemy at the bite volume hurts nobody; it only chases the rat off squealing.
TEST(RatsWithTheEnemySwitchedOff, AnArrowOrTheEnemyOnlyChasesItOff) {
    for (const char* tag : {"arrow", "vexa", "Untagged"}) {
        SCOPED_TRACE(tag);
        Cellar c;
        c.run(0.5);
        ASSERT_TRUE(c.rat->wait);
        engine::GameObject& thing = c.world->createObject("thing");
        thing.setTag(tag);
        thing.addComponent<engine::BoxCollider>().size = {0.1f, 0.1f, 0.1f};
        thing.addComponent<engine::Rigidbody>().setKinematic(true);
        thing.transform().setPosition(c.at("Rats/Rat1/RatBite").transform().position());
        c.frame();
        c.frame();
        const bool chases = std::string(tag) != "Untagged";
        EXPECT_EQ(c.rat->wait, !chases);
        EXPECT_EQ(c.played("ratFlee"), chases ? 1u : 0u);
        EXPECT_EQ(c.noises(), 0u);
        EXPECT_FALSE(blood(c));
    }
}

// Sent off while running, the rat's next pause lasts one frame.
TEST(RatsWithTheEnemySwitchedOff, SentOffWhileRunningItsNextPauseIsOneFrame) {
    Cellar c;
    ratController& r = *c.rat;
    c.frame();
    c.runAlongTheCorridor();
    c.run(r.waitingTimer + 0.3);
    ASSERT_TRUE(r.ratR);
    r.Waittimer = ratController::kRunOff;
    ASSERT_TRUE(c.untilStopped(10));
    c.frame();
    c.frame();
    EXPECT_FALSE(r.wait);
    EXPECT_EQ(r.Waittimer, 0);
}

// The rats draw from streams of their own: switching them on leaves the game's stream, and so
// the enemy's patrol lotteries, as they were on the same seed.
TEST(Rats, LeaveTheGamesChanceAndTheEnemysPatrolAsTheyWere) {
    struct Run {
        engine::Vec3 enemyAt;
        uint64_t nextDraw;
        bool ratsDrew;
    };
    const auto play = [](bool rats) {
        auto world = game_test::awakeHouse(7, {{"DiffData", 2}});
        world->findByPath("Rats")->setActive(rats);
        for (int i = 0; i < static_cast<int>(12 / engine::Time::kFixedDeltaTime); ++i) {
            world->frame(engine::Time::kFixedDeltaTime);
        }
        const auto* rat = world->findByPath("Rats/Rat1")->getComponent<ratController>();
        return Run{world->findByPath("VexaParent")->transform().position(), world->random().next(),
                   rat->wanderTimer != 0};
    };
    const Run without = play(false);
    const Run with = play(true);
    ASSERT_TRUE(with.ratsDrew);
    EXPECT_EQ(with.nextDraw, without.nextDraw);
    EXPECT_EQ(with.enemyAt, without.enemyAt);
}

// Each rat has its own stream: the two rats of the corridor do not wander in step.
TEST(RatsWithTheEnemySwitchedOff, EachRatDrawsItsOwnPoints) {
    Cellar c;
    ratController& other = *c.at("Rats/Rat2").getComponent<ratController>();
    const Vec3 origin = c.rat->transform().position();
    int same = 0;
    for (int i = 0; i < 8; ++i) {
        same += c.rat->RandomNavSphere(origin, 1, -1) == other.RandomNavSphere(origin, 1, -1);
    }
    EXPECT_LT(same, 8);
}

// The shotgun reaches the rat by its type.
TEST(RatsWithTheEnemySwitchedOff, ItsSceneReferencesExpectTheirTypes) {
    Cellar c;
    EXPECT_EQ(c.at("Rats/Rat2").getComponent<ratController>()->wanderRadius, 1.8f);
    EXPECT_NE(c.at("Player").getComponent<game::playerRatBite>(), nullptr);
}

// ---- the bats ---------------------------------------------------------------------------------

TEST(BatsWithTheEnemySwitchedOff, TheFlockFliesTwoSecondsEachTimeItIsShown) {
    Cellar c;
    engine::GameObject& bats = c.at("WineCellar/Bats");
    EXPECT_FALSE(bats.activeSelf());
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        bats.setActive(true);
        c.frame();
        EXPECT_TRUE(bats.getComponent<engine::Animation>()->isPlaying());
        c.run(1.9);
        EXPECT_TRUE(bats.activeSelf());
        c.run(0.2);
        EXPECT_FALSE(bats.activeSelf());
        c.run(1);
    }
    EXPECT_GE(c.played("batFlutter"), 2u);
}

TEST(BatsWithTheEnemySwitchedOff, TheWineCellarsTriggerLetsThemFly) {
    Cellar c;
    c.putPlayer(c.at("WineCellar/BatsTrigger").transform().position());
    c.run(0.2);
    EXPECT_TRUE(c.at("WineCellar/Bats").activeSelf());
    c.run(2);
    EXPECT_FALSE(c.at("WineCellar/Bats").activeSelf());
}

// The falling trigger fires on the bats' own floor tag, once; the house's floors do nothing.
TEST(BatsWithTheEnemySwitchedOff, AFallingTriggerLetsThemFlyWhenItLandsOnTheirFloor) {
    for (const char* floor : {"floor", "golv"}) {
        SCOPED_TRACE(floor);
        Cellar c;
        engine::GameObject& bats = c.at("WineCellar/Bats");
        engine::GameObject& holder = c.world->createObject("BatDrop");
        holder.transform().setPosition({30, 40, 30});
        holder.addComponent<engine::BoxCollider>().isTrigger = true;
        holder.addComponent<engine::Rigidbody>().setKinematic(true);
        auto& trigger = holder.addComponent<game::TriggerBats>();
        trigger.bats = engine::Handle<engine::GameObject>(bats.handle());
        trigger.triggerHolder = engine::Handle<engine::GameObject>(holder.handle());
        engine::GameObject& ground = c.world->createObject("ground");
        ground.setTag(floor);
        ground.transform().setPosition({30, 38, 30});
        ground.addComponent<engine::BoxCollider>();
        const engine::Handle<engine::GameObject> held(holder.handle());
        c.frame();
        holder.transform().setPosition({30, 38.2f, 30});
        c.frame();
        c.frame();
        const bool fires = std::string(floor) == "floor";
        EXPECT_EQ(bats.activeSelf(), fires);
        EXPECT_EQ(static_cast<bool>(held), !fires);
    }
}

// The player in the chaser's bat trigger: the bats fly, the next trigger is armed, the trigger is
// spent, and the chasing figure is on the player's trail.
TEST(BatsWithTheEnemySwitchedOff, TheChasersTriggerFiresOnceAndArmsTheNext) {
    Cellar c;
    engine::GameObject& bats = c.at("WineCellar/Bats");
    engine::GameObject& chaser = c.at("NOS");
    engine::GameObject& next = c.world->createObject("NextTrigger");
    next.setActive(false);
    engine::GameObject& volume = c.world->createObject("BatsTrigger2");
    volume.transform().setPosition({30, 40, 30});
    volume.addComponent<engine::BoxCollider>().isTrigger = true;
    auto& trigger = volume.addComponent<game::batsTrigger>();
    trigger.NOS = engine::Handle<engine::GameObject>(chaser.handle());
    trigger.nextTrigger = engine::Handle<engine::GameObject>(next.handle());
    trigger.bats = engine::Handle<engine::GameObject>(bats.handle());
    c.frame();
    c.putPlayer({30, 40, 30});
    for (int i = 0; i < 3 && volume.activeSelf(); ++i) {
        c.frame();
    }
    EXPECT_TRUE(bats.activeSelf());
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(volume.activeSelf());
    const auto* follow = chaser.getComponent<game::AIfollow>();
    EXPECT_TRUE(follow->seePlayer);
    EXPECT_TRUE(follow->FollowPlayer);
}

} // namespace
