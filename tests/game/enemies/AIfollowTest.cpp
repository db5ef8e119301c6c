// The chasing figure on a flat floor: its waypoint lotteries, the length of a chase, hiding, the
// strike, the stuck re-route, the old doors and the hurt and frozen reactions.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ChaserRoom.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/enemies/Apparitions.h"

namespace {

using chasertest::ChaserRoom;
using game::AIfollow;

constexpr double kDt = engine::Time::kFixedDeltaTime;

TEST(ChaserLotteries, NumbersSelectTheirWaypoints) {
    struct Case {
        int number, atStart, afterAttack;
    };
    const Case cases[] = {{0, 0, 0},    {1, 1, 1},    {2, 1, 1},    {3, 2, 2},
                          {4, 2, 2},    {19, 10, 10}, {35, 18, 18}, {36, 18, 18},
                          {37, 19, 19}, {38, 19, 19}, {39, 0, 19},  {40, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(AIfollow::startWaypoint(c.number), c.atStart) << c.number;
        EXPECT_EQ(AIfollow::afterAttackWaypoint(c.number), c.afterAttack) << c.number;
    }
}

TEST(ChaserLotteries, TheStartDrawGoesToTheWaypointItsNumberNames) {
    std::set<std::string> targets;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        ChaserRoom room(seed);
        const int n = static_cast<int>(room.nos().number);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, AIfollow::kStartLotteryMax);
        EXPECT_EQ(room.targetName(), "Nav" + std::to_string(AIfollow::startWaypoint(n)));
        targets.insert(room.targetName());
    }
    EXPECT_GT(targets.size(), 4u) << "the draw does not spread over the waypoints";
}

TEST(ChaserWander, AfterTheFirstWaypointItWandersAmongTheFirstSeven) {
    ChaserRoom room(3);
    std::string target = room.targetName();
    int wanderDraws = 0;
    for (int i = 0; i < static_cast<int>(150 / kDt); ++i) {
        room.frame();
        if (room.targetName() == target) {
            continue;
        }
        target = room.targetName();
        // The stuck re-route draws over all nineteen in the frame its timer comes round.
        if (room.nos().Stucktimer > 0.1f) {
            ++wanderDraws;
            EXPECT_LE(std::stoi(target.substr(3)), AIfollow::kWanderLotteryMax) << target;
        }
    }
    EXPECT_GE(wanderDraws, 2) << "it hardly wandered";
    EXPECT_FLOAT_EQ(room.agent().speed, AIfollow::kWanderSpeed);
}

TEST(ChaserChase, SetOnTheTrailItChasesForTenSecondsThenGivesUp) {
    ChaserRoom room;
    room.run(1);
    room.playerAhead(8, false); // the view ray never finds this player
    room.setOnTheTrail();
    double seen = 0;
    bool chaseSpeed = false, handShown = true;
    while (room.nos().seePlayer && seen < 30) {
        room.frame();
        seen += kDt;
        chaseSpeed = chaseSpeed || room.agent().speed == AIfollow::kChaseSpeed;
        const bool smash = room.object("NOS/ManiacAnim/Body/ArmR/Sword/HandSmash").activeSelf();
        handShown = handShown && (smash || !room.nos().seePlayer);
    }
    EXPECT_NEAR(seen, 10.0, 2 * kDt);
    EXPECT_TRUE(chaseSpeed);
    EXPECT_TRUE(handShown) << "the bloody blade is shown exactly while it hunts";
    EXPECT_FALSE(room.nos().attackingPlayer);
    EXPECT_FLOAT_EQ(room.nos().playerVisibleTimer, AIfollow::kVisibleSeconds);
    room.frame();
    EXPECT_FALSE(room.object("NOS/ManiacAnim/Body/ArmR/Sword/HandSmash").activeSelf());
    EXPECT_FALSE(room.nos().FollowPlayer);
    EXPECT_TRUE(room.nos().stopFollow);
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    EXPECT_FALSE(room.nos().maniacSeePlayer);
    // Five seconds later a new waypoint; ten after that it walks on at the wandering pace.
    room.run(5.1);
    EXPECT_EQ(room.targetName(), "Nav" + std::to_string(AIfollow::afterAttackWaypoint(
                                             static_cast<int>(room.nos().number))));
    room.run(10);
    EXPECT_FLOAT_EQ(room.agent().speed, AIfollow::kWanderSpeed);
}

TEST(ChaserChase, WithoutAVisibilityTimeTheChaseEndsAtOnceAndBlocksTheStuckReroute) {
    // A scene that leaves the visibility time at 0: the trail is dropped the next frame, while
    // the flag the bats' trigger set stays and the stuck re-route waits on it.
    ChaserRoom room;
    room.nos().playerVisibleTimer = 0;
    room.playerAhead(8, false);
    room.setOnTheTrail();
    room.frame();
    EXPECT_FALSE(room.nos().seePlayer);
    EXPECT_TRUE(room.nos().FollowPlayer);
    room.run(45);
    EXPECT_GT(room.nos().Stucktimer, AIfollow::kStuckSeconds);
    EXPECT_TRUE(room.nos().FollowPlayer);
}

TEST(ChaserChase, ThePlayerInItsViewKeepsTheChaseGoing) {
    ChaserRoom room;
    room.run(1);
    room.playerAhead(8, true);
    room.setOnTheTrail();
    room.run(15);
    EXPECT_TRUE(room.nos().seePlayer);
    EXPECT_TRUE(room.nos().PlayerVisible);
    EXPECT_FALSE(room.nos().stopFollow);
}

TEST(ChaserChase, AHidingPlayerIsGivenUpFourSecondsLaterAndTheCutComesOnce) {
    ChaserRoom room;
    room.run(1);
    room.playerAhead(8, false);
    room.setOnTheTrail();
    room.run(2);
    room.nos().playerHiding = true;
    room.frame();
    EXPECT_FLOAT_EQ(room.nos().playerVisibleTimer, AIfollow::kHidingVisibleSeconds);
    EXPECT_TRUE(room.nos().reduseraTimerHiding);
    room.run(3.9);
    EXPECT_TRUE(room.nos().seePlayer);
    room.run(0.2);
    EXPECT_FALSE(room.nos().seePlayer);

    // Still hiding: a longer time is not cut again until the player has come out once.
    room.setOnTheTrail();
    room.nos().playerVisibleTimer = 8;
    room.frame();
    EXPECT_NEAR(room.nos().playerVisibleTimer, 8 - kDt, 1e-4);
    room.nos().playerHiding = false;
    room.frame();
    EXPECT_FALSE(room.nos().reduseraTimerHiding);
}

TEST(ChaserStrike, WithinStrikingRangeItStopsAndStrikesHalfASecondLater) {
    ChaserRoom room;
    room.run(1);
    room.playerAhead(2.5f, true);
    room.setOnTheTrail();
    room.frame();
    EXPECT_TRUE(room.nos().attackingPlayer);
    EXPECT_EQ(room.targetName(), "Player");
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    EXPECT_TRUE(
        room.object("NOS/ManiacAnim").getComponent<engine::Animation>()->isPlaying("attack"));
    room.run(0.44);
    EXPECT_FALSE(room.nos().startHittingPlayer);
    room.run(0.1);
    EXPECT_TRUE(room.nos().startHittingPlayer);
    // While it strikes the visibility time stands still.
    EXPECT_FLOAT_EQ(room.nos().playerVisibleTimer, AIfollow::kVisibleSeconds);
}

TEST(ChaserStuck, WithoutAChaseItDrawsANewWaypointEveryFortySeconds) {
    ChaserRoom room(5);
    float last = 0;
    double wrappedAt = -1;
    for (int i = 0; i < static_cast<int>(42 / kDt) && wrappedAt < 0; ++i) {
        room.frame();
        if (room.nos().Stucktimer < last) {
            wrappedAt = (i + 2) * kDt; // the set-up frame and this one
        }
        last = room.nos().Stucktimer;
    }
    ASSERT_GT(wrappedAt, 0) << "the stuck timer never came round";
    EXPECT_NEAR(wrappedAt, AIfollow::kStuckSeconds, 3 * kDt);
    const int n = static_cast<int>(room.nos().number);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, AIfollow::kAfterAttackLotteryMax);
    EXPECT_EQ(room.targetName(), "Nav" + std::to_string(AIfollow::afterAttackWaypoint(n)));
}

TEST(ChaserDoors, AClosedOldDoorAheadOfTheWanderingFigureOpensAfterThreeSeconds) {
    ChaserRoom room;
    room.agent().speed = 0; // stands, so the door stays ahead of its door ray
    room.run(0.5);
    engine::GameObject& door = room.object("Door");
    const engine::Transform& ray = room.object("NOS/YellowRay2").transform();
    door.transform().setPositionAndRotation(ray.position() + ray.forward() * 2.0f, ray.rotation());
    door.setActive(true);
    auto* anim = door.getComponent<engine::Animation>();
    room.run(2.9);
    EXPECT_FALSE(anim->isPlaying("InnerdoorOpen"));
    EXPECT_LT(room.nos().seeClosedDoorTimer, 0.2f);
    room.run(0.2);
    EXPECT_TRUE(anim->isPlaying("InnerdoorOpen"));
    EXPECT_GT(room.nos().seeClosedDoorTimer, 2.8f) << "the door time starts again at 3";

    // A door it does not open (a locked one) ahead of a wandering figure leaves the time alone.
    door.setTag("innerdoorLocked");
    room.frame();
    const float before = room.nos().seeClosedDoorTimer;
    room.run(0.5);
    EXPECT_FLOAT_EQ(room.nos().seeClosedDoorTimer, before);
}

// Which door it opens, with which clip, wandering and while set on the player: the old doors by
// their own clips, the house's shut inner and small doors by the clips their scripts answer to,
// the wardrobe only during a chase, the left old door only while wandering. (The house has no left
// old door, so that clip is not in the room; its door time shows the figure at the door.)
TEST(ChaserDoors, EachShutDoorAheadOpensWithItsOwnClip) {
    struct Case {
        const char* tag;
        bool seePlayer;
        bool waits;       // the door time runs down
        const char* clip; // what the door plays once it is up; "" = nothing
    };
    const Case cases[] = {
        {"doorClosed", false, true, "InnerdoorOpen"},
        {"doorClosed", true, true, "InnerdoorOpen"},
        {"doorLeftClosed", false, true, ""},
        {"doorLeftClosed", true, false, ""},
        {"innerdoorClosed", false, true, "InnerdoorOpen_d2"},
        {"innerdoorClosed", true, true, "InnerdoorOpen_d2"},
        {"smalldoorClosed", false, true, "SmallDoorOpen_d1"},
        {"smalldoorClosed", true, true, "SmallDoorOpen_d1"},
        {"garderobDoorV", true, false, "VgarderobDoorOpen"},
        {"garderobDoorH", true, false, "HgarderobDoorOpen"},
        {"garderobDoorV", false, false, ""},
        {"innerdoorLocked", false, false, ""},
        {"innerdoorLocked", true, false, ""},
    };
    const char* const openClips[] = {"InnerdoorOpen", "InnerdoorOpen_d2", "SmallDoorOpen_d1",
                                     "VgarderobDoorOpen", "HgarderobDoorOpen"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.seePlayer ? " while chasing" : " while wandering"));
        ChaserRoom room;
        room.agent().speed = 0; // stands, so the door stays ahead of its door ray
        room.run(0.5);
        if (c.seePlayer) {
            room.setOnTheTrail(); // the player stays far beyond its reach
        }
        engine::GameObject& door = room.object("Door");
        const engine::Transform& ray = room.object("NOS/YellowRay2").transform();
        door.transform().setPositionAndRotation(ray.position() + ray.forward() * 2.0f,
                                                ray.rotation());
        door.setTag(c.tag);
        door.setActive(true);
        auto* anim = door.getComponent<engine::Animation>();
        room.run(2.9);
        for (const char* clip : openClips) {
            EXPECT_FALSE(anim->isPlaying(clip)) << clip << " before the door time is up";
        }
        if (c.waits) {
            EXPECT_LT(room.nos().seeClosedDoorTimer, 0.2f);
        } else {
            EXPECT_FLOAT_EQ(room.nos().seeClosedDoorTimer, AIfollow::kDoorWait);
        }
        room.run(0.3);
        for (const char* clip : openClips) {
            EXPECT_EQ(anim->isPlaying(clip), std::string(clip) == c.clip) << clip;
        }
    }
}

TEST(ChaserReactions, HurtAndFrozenDoNothingUntilTheSceneSetsThem) {
    ChaserRoom room;
    room.run(30);
    auto* hand =
        room.object("NOS/ManiacAnim/Body/ArmR/MonsterHand").getComponent<engine::Collider>();
    EXPECT_FALSE(room.nos().disableMonster);
    EXPECT_TRUE(hand->enabled());
    EXPECT_FLOAT_EQ(room.nos().timerCount2, AIfollow::kHurtSeconds);

    room.nos().monsterHurt = true;
    room.frame();
    EXPECT_FALSE(hand->enabled());
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    room.run(1.9);
    EXPECT_TRUE(room.nos().monsterHurt);
    room.run(0.2);
    EXPECT_FALSE(room.nos().monsterHurt);
    EXPECT_TRUE(hand->enabled());
    EXPECT_FLOAT_EQ(room.nos().timerCount2, AIfollow::kHurtSeconds);

    room.nos().monsterIsFreezed = true;
    room.frame();
    EXPECT_TRUE(room.nos().disableMonster);
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    auto* breath = room.object("NOS/BreathSound").getComponent<engine::AudioSource>();
    EXPECT_EQ(breath->clip.name, "maniacFrozen");
    const engine::Vec3 at = room.position();
    room.run(3);
    EXPECT_LT(glm::distance(room.position(), at), 0.05f);
}

} // namespace

namespace {

TEST(ChaserStrike, WithoutAPlayerItStrikesAtNothing) {
    // A figure that never found the player (asleep and switched off when it started) measures no
    // distance to them, so nothing reads as within striking range.
    ChaserRoom room;
    room.nos().player = {};
    room.nos().seePlayer = true;
    room.frame();
    EXPECT_FALSE(room.nos().attackingPlayer);
    EXPECT_FALSE(std::isfinite(room.nos().distance));
}

} // namespace
