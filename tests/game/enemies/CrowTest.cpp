// The crow in its cage of the shipped "Scene": the eating flight and the requests that wait for
// it, the guard attack that leaves a hearing volume, the flutter after the first shot and the
// shriek after later ones, and the arrow volumes. The enemy is switched off so that nothing else
// touches the crow's flags.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/settings/Settings.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/SenseZones.h"
#include "tests/game/common/AwakeHouse.h"

namespace {

using game::CrowControl;

struct Cage {
    std::unique_ptr<engine::World> world;
    CrowControl* crow = nullptr;

    Cage() {
        world = game_test::awakeHouse(5, {{"DiffData", 2}});
        crow = at("CrowCage/Crow").getComponent<CrowControl>();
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
    bool shown(const std::string& path) { return at(path).activeSelf(); }
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::kFixedDeltaTime + 0.5); ++i) {
            frame();
        }
    }
    std::string caged() {
        return at("CrowCage/Crow/CrowBur").getComponent<engine::Animator>()->currentStateName();
    }
    engine::Animation& flights() {
        return *at("CrowCage/Crow/CrowFlyAnim").getComponent<engine::Animation>();
    }
    engine::GameObject& door() { return at("CrowCage/BurDoorHinge/BurDoor"); }
    // Copies of the hearing template left behind by attacks.
    size_t hearingVolumes() {
        size_t n = 0;
        for (engine::GameObject* o : world->findAllWithTag("Untagged")) {
            n += o->name() == "CrowHearing(Clone)";
        }
        return n;
    }
};

constexpr const char* kBur = "CrowCage/Crow/CrowBur";
constexpr const char* kOut = "CrowCage/Crow/CrowFlyAnim/CrowFlyEat";
constexpr const char* kBack = "CrowCage/Crow/CrowFlyAnim/CrowFlyBack";
constexpr const char* kEat = "CrowCage/Crow/CrowEat";
constexpr const char* kSeed = "CrowCage/BirdseedPlate/Seed";
constexpr const char* kCalls = "CrowCage/Crow/CrowCalls";

TEST(CrowWithTheEnemySwitchedOff, SitsInTheClosedCageCalling) {
    Cage c;
    EXPECT_EQ(c.caged(), "CrowIdle");
    EXPECT_TRUE(c.shown(kBur));
    EXPECT_TRUE(c.shown(kCalls));
    for (const char* away : {kOut, kBack, kEat, kSeed}) {
        EXPECT_FALSE(c.shown(away)) << away;
    }
    EXPECT_TRUE(c.door().compareTag("burdoor"));
}

// The eating flight: 1.1 s out, 3 s eating, 2 s more after the seed is gone, 1.1 s back.
TEST(CrowWithTheEnemySwitchedOff, EatingFlightTakesSevenPointTwoSecondsAndRefillsTheBowl) {
    struct Step {
        double at;
        const char* shown; // the one crow figure shown then
        bool seed, calls;
    };
    const Step steps[] = {
        {0.05, kOut, true, false},  {1.0, kOut, true, false},   {1.2, kEat, true, false},
        {4.0, kEat, true, false},   {4.2, kEat, false, false},  {6.0, kEat, false, false},
        {6.2, kBack, false, false}, {7.1, kBack, false, false}, {7.3, kBur, false, true},
    };
    Cage c;
    c.at("CrowCage/BirdseedPlate").setTag("Untagged"); // as the seed's use does
    c.crow->CrowStartEat = true;
    double t = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        c.run(s.at - t);
        t = s.at;
        for (const char* figure : {kBur, kOut, kEat, kBack}) {
            EXPECT_EQ(c.shown(figure), std::string(figure) == s.shown) << figure;
        }
        EXPECT_EQ(c.shown(kSeed), s.seed);
        EXPECT_EQ(c.shown(kCalls), s.calls);
    }
    EXPECT_FALSE(c.crow->CrowStartEat);
    EXPECT_FALSE(c.crow->isFlying);
    EXPECT_EQ(c.caged(), "CrowIdle");
    EXPECT_TRUE(c.at("CrowCage/BirdseedPlate").compareTag("birdseedplate"));
    // The flight opened the cage, for good.
    EXPECT_TRUE(c.crow->burdoorIsOpen);
    EXPECT_TRUE(c.door().compareTag("Untagged"));
}

TEST(CrowWithTheEnemySwitchedOff, FlightClipsFollowTheFlight) {
    Cage c;
    c.crow->CrowStartEat = true;
    c.run(0.1);
    EXPECT_TRUE(c.flights().isPlaying("FlyEat"));
    EXPECT_TRUE(c.door().getComponent<engine::Animation>()->isPlaying("BurDoorOpen"));
    const engine::Vec3 start = c.at(kOut).transform().position();
    c.run(0.8);
    EXPECT_GT(glm::distance(c.at(kOut).transform().position(), start), 0.5f);
    c.run(5.5);
    EXPECT_TRUE(c.flights().isPlaying("CrowFlyBack"));
}

// A reach into the cage: the attack for 1.5 s, then a hearing volume at the spot before the cage.
TEST(CrowWithTheEnemySwitchedOff, GuardAttackLastsOnePointFiveSecondsAndLeavesAHearingVolume) {
    Cage c;
    c.crow->playerSteal = true;
    c.frame();
    EXPECT_TRUE(c.crow->isAttacking);
    EXPECT_EQ(c.caged(), "Attack");
    c.run(1.4);
    EXPECT_TRUE(c.crow->playerSteal);
    EXPECT_EQ(c.hearingVolumes(), 0u);
    c.run(0.15);
    EXPECT_FALSE(c.crow->isAttacking);
    EXPECT_FALSE(c.crow->playerSteal);
    EXPECT_EQ(c.caged(), "CrowIdle");
    ASSERT_EQ(c.hearingVolumes(), 1u);
    engine::GameObject* hearing = c.world->find("CrowHearing(Clone)");
    ASSERT_NE(hearing, nullptr);
    EXPECT_NE(hearing->getComponent<game::VexaHear>(), nullptr);
    EXPECT_EQ(hearing->transform().position(),
              c.at("CrowCage/CrowHearSpot").transform().position());
}

// Requests made while the crow is away eating wait and are served right after it is back.
TEST(CrowWithTheEnemySwitchedOff, RequestsDuringTheFlightAreServedWhenItIsBack) {
    Cage c;
    c.crow->CrowStartEat = true;
    c.run(0.5);
    c.crow->playerSteal = true;
    c.crow->shootInBur = true;
    c.run(6.0);
    EXPECT_FALSE(c.crow->isAttacking);
    EXPECT_FALSE(c.crow->crowGetShoot);
    EXPECT_TRUE(c.crow->playerSteal);
    EXPECT_TRUE(c.crow->shootInBur);
    c.run(0.8); // back at 7.2 s
    EXPECT_TRUE(c.crow->isAttacking);
    EXPECT_TRUE(c.crow->crowGetShoot);
    EXPECT_EQ(c.caged(), "Attack");
}

// Seed poured while the crow attacks: the flight starts at once, the attack runs on to its end.
TEST(CrowWithTheEnemySwitchedOff, SeedDuringAnAttackStartsTheFlightAtOnce) {
    Cage c;
    c.crow->playerSteal = true;
    c.run(0.5);
    c.crow->CrowStartEat = true;
    c.frame();
    EXPECT_TRUE(c.crow->isFlying);
    EXPECT_TRUE(c.shown(kOut));
    c.run(1.1);
    EXPECT_FALSE(c.crow->isAttacking);
    EXPECT_EQ(c.hearingVolumes(), 1u);
}

// The first shot into the cage: out and back in 0.6 s, the door open for good; later shots only
// make it shriek, at once.
TEST(CrowWithTheEnemySwitchedOff, FirstShotFluttersOutAndOpensTheCageLaterShotsOnlyShriek) {
    Cage c;
    c.crow->shootInBur = true;
    c.frame();
    EXPECT_TRUE(c.crow->crowGetShoot);
    EXPECT_TRUE(c.crow->crowNotShotAgain);
    EXPECT_TRUE(c.shown(kOut));
    EXPECT_FALSE(c.shown(kBur));
    EXPECT_TRUE(c.flights().isPlaying("crowShootOut"));
    EXPECT_TRUE(c.crow->burdoorIsOpen);
    EXPECT_TRUE(c.door().compareTag("Untagged"));
    c.run(0.35);
    EXPECT_TRUE(c.shown(kBack));
    EXPECT_FALSE(c.shown(kOut));
    EXPECT_TRUE(c.flights().isPlaying("crowShootIn"));
    c.run(0.3);
    EXPECT_TRUE(c.shown(kBur));
    EXPECT_FALSE(c.shown(kBack));
    EXPECT_FALSE(c.crow->shootInBur);
    EXPECT_FALSE(c.crow->crowGetShoot);

    c.crow->shootInBur = true;
    c.frame();
    EXPECT_FALSE(c.crow->shootInBur);
    EXPECT_FALSE(c.crow->crowGetShoot);
    EXPECT_TRUE(c.shown(kBur));
    EXPECT_FALSE(c.shown(kOut));
    EXPECT_TRUE(c.crow->burdoorIsOpen);
}

// The player's own opening of the door set the flag: the crow does not play the door clip again.
TEST(CrowWithTheEnemySwitchedOff, ADoorAlreadyOpenIsLeftAlone) {
    Cage c;
    c.crow->burdoorIsOpen = true;
    c.crow->shootInBur = true;
    c.frame();
    EXPECT_FALSE(c.door().getComponent<engine::Animation>()->isPlaying("BurDoorOpen"));
    EXPECT_TRUE(c.door().compareTag("burdoor"));
}

// An arrow into the cage is a shot into the cage; an arrow at the eating crow only shrieks.
TEST(CrowWithTheEnemySwitchedOff, ArrowsInTheCageAndAtTheEatingCrow) {
    Cage c;
    auto shrieks = [&] {
        return c.world->service<engine::AudioService>()
            .backendAs<engine::NullAudioBackend>()
            ->count(engine::AudioEvent::Kind::Play, "crowShriek");
    };
    engine::GameObject& arrow = c.world->createObject("arrow");
    arrow.setTag("arrow");
    arrow.addComponent<engine::BoxCollider>().size = {0.05f, 0.05f, 0.5f};
    arrow.addComponent<engine::Rigidbody>().setKinematic(true);
    auto shootAt = [&](const engine::Vec3& p) {
        arrow.transform().setPosition({p.x, p.y + 20, p.z});
        c.run(0.1);
        arrow.transform().setPosition(p);
        c.run(0.1);
    };

    c.crow->CrowStartEat = true;
    c.run(2);
    ASSERT_TRUE(c.shown(kEat));
    shootAt(c.at(kEat).transform().position());
    EXPECT_EQ(shrieks(), 1u);
    EXPECT_FALSE(c.crow->shootInBur);
    EXPECT_TRUE(c.shown(kEat)) << "neither killed nor scared";
    c.run(5.5);
    ASSERT_TRUE(c.shown(kBur));

    shootAt(c.at("CrowCage/CageArrowVolume").transform().position());
    EXPECT_TRUE(c.crow->crowNotShotAgain);
    EXPECT_EQ(shrieks(), 2u);
}

} // namespace
