/*
 * Steps a simulated room forward in game time and checks how the enemy reacts: which waypoint it
 * picks, how fast it walks, and when a search, hunt, trap drop, catch or furniture reset begins
 * and ends. A typical test builds a fresh Room, sets flags or positions straight on the enemy,
 * then advances with frame(), run() or runUntil() before it reads the outcome. Those flags are the
 * same ones the enemy's own step reads and writes, so the order of setting and stepping matters.
 * Timed rules are checked by two runs that stop just before and just after the limit. A few tests
 * skip the stepping and call a predicate or turning function directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "EnemyRoom.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/common/NoiseTarget.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/Hearing.h"
#include "game/enemies/Steering.h"
#include "game/house/BearTrap.h"

using enemytest::Room;
using game::EnemyAIVexa;

namespace {

// The clip plays on the object behind animationHolder, not on the enemy itself. Its speed is a
// different number from the agent's, 0.9 against 1.2 on patrol, so the pace tests check both.
float clipSpeed(Room& room, const char* clip) {
    auto* anim = room.vexa().animationHolder->getComponent<engine::Animation>();
    return anim->state(clip).speed();
}

// A noise at `position` as a plain event handler makes it: hearing fields, then a target.
void makeNoise(Room& room, engine::Vec3 position) {
    // Both hearing options are switched on here, while the test of a noise without a target passes
    // neither.
    game::hearNoise(room.vexa(), {.clearsResetSafeTimer = true, .zeroesSearchTimer = true});
    // The template must exist in the room, because the result of the search is dereferenced at
    // once. The rotation is the identity, with w written first.
    game::placeNoiseTarget(room.w(), *room.w().findTemplate("TempNavObjects"), position,
                           engine::Quat(1, 0, 0, 0), game::OldOnlyRule::Replace);
}

} // namespace

// ---- the waypoint lottery -----------------------------------------------------------------------

TEST(WaypointLottery, EachPairOfNumbersSelectsOneWaypoint) {
    // Integer division pairs the numbers: 1 and 2 give waypoint 1, 3 and 4 give 2, and 31 and 32
    // give 16.
    for (int n = 1; n <= 32; ++n) {
        EXPECT_EQ(EnemyAIVexa::waypointIndex(static_cast<float>(n)), (n + 1) / 2) << n;
    }
    // Zero stands for no waypoint. A fraction is neither rounded nor cut off: 1.5 and 31.999 lie
    // inside the range and still select nothing.
    for (float n : {0.0f, 33.0f, -1.0f, 1.5f, 31.999f}) {
        EXPECT_EQ(EnemyAIVexa::waypointIndex(n), 0) << n;
    }
}

// The cases share one room and run in order, so each depends on the one before. After 32 has
// chosen Nav16, the numbers 0 and 33 select nothing and leave it in place; 4 then moves to Nav2,
// which 40 leaves alone. Reordering the table changes the expected names.
TEST(WaypointLottery, NewNavTakesTheDrawnWaypointAndKeepsTheTargetOtherwise) {
    Room room;
    struct Case {
        float number;
        const char* expected;
    };
    const Case cases[] = {{1, "Nav1"},   {2, "Nav1"},   {3, "Nav2"},   {16, "Nav8"},
                          {17, "Nav9"},  {31, "Nav16"}, {32, "Nav16"}, {0, "Nav16"},
                          {33, "Nav16"}, {4, "Nav2"},   {40, "Nav2"}};
    for (const Case& c : cases) {
        room.vexa().number = c.number;
        room.vexa().newNav();
        EXPECT_EQ(room.targetName(), c.expected) << "number " << c.number;
    }
}

TEST(WaypointLottery, TheStartDrawsAWaypointWithEveryNumberLikely) {
    std::set<std::string> seen;
    // The third Room argument is the seed. Each seed gets a new room, so each pass looks at one
    // starting draw.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Room room(0, 0, seed);
        const int k = EnemyAIVexa::waypointIndex(room.vexa().number);
        // An index of 0 would mean the start left a number that selects nothing, and the name
        // built from it below would be meaningless.
        ASSERT_GE(k, 1);
        EXPECT_EQ(room.targetName(), "Nav" + std::to_string(k));
        seen.insert(room.targetName());
    }
    // An even draw would be expected to hit about 15 of the 16 waypoints in 40 tries, so 10 leaves
    // ample room for chance while still catching a draw stuck on a few.
    EXPECT_GE(seen.size(), 10u); // 40 draws over 16 waypoints
}

// ---- paces by difficulty ------------------------------------------------------------------------

TEST(Paces, ChaseValuesFollowTheDifficultyAndPracticeIsNormal) {
    struct Case {
        int diff;
        float agent, clip;
    };
    // Difficulty 4 is practice and repeats the row of difficulty 0. The numbers do not rise
    // steadily, as 1 is slower than 0.
    const Case cases[] = {
        {0, 4.3f, 2.0f}, {1, 3.0f, 1.5f}, {2, 5.0f, 2.7f}, {3, 7.0f, 3.3f}, {4, 4.3f, 2.0f}};
    for (const Case& c : cases) {
        Room room(c.diff);
        // Both values are read before the first run, so building the room must already have set
        // them.
        EXPECT_FLOAT_EQ(room.vexa().vexasVarSpeed, c.agent) << "DiffData " << c.diff;
        EXPECT_FLOAT_EQ(room.vexa().vexasAnimSpeed, c.clip) << "DiffData " << c.diff;

        // Patrol pace while it walks to its first waypoint.
        room.run(1.0);
        // The patrol pace is the same for each difficulty; only the chase pace depends on it.
        EXPECT_FLOAT_EQ(room.agent().speed, 1.2f);
        EXPECT_FLOAT_EQ(clipSpeed(room, "Walk"), 0.9f);

        // Chase pace towards a noise.
        makeNoise(room, {-10, 0, -10});
        room.run(0.5);
        EXPECT_FLOAT_EQ(room.agent().speed, c.agent) << "DiffData " << c.diff;
        EXPECT_FLOAT_EQ(clipSpeed(room, "Walk"), c.clip) << "DiffData " << c.diff;
        // The limit lies just above the patrol pace of 1.2. It shows that the agent really moves
        // faster and has not merely been given a higher speed setting.
        EXPECT_GT(glm::length(room.agent().velocity()), 1.3f);
    }
}

TEST(Paces, AStartedEnemyIsUprightWithAUnitRotation) {
    Room room;
    // A look at a point above tilts the enemy; its next step stands it up again.
    room.vexa().transform().lookAt(room.vexa().transform().position() + engine::Vec3(1, 3, 1));
    room.frame();
    const engine::Quat q = room.vexa().transform().rotation();
    // Dropping the tilt from a quaternion shortens it, so the length shows that the rotation was
    // normalised again afterwards.
    EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.0f, 1e-5f);
    EXPECT_NEAR(q.x, 0.0f, 1e-6f);
}

// ---- noise, search and the next waypoint --------------------------------------------------------

struct NoiseRun : ::testing::TestWithParam<int> {};

// The parameter is the difficulty, 0 or practice. One room goes through the whole chain of noise,
// arrival, search, new waypoint and trap drop, so each stage starts from the state the last one
// left and the run times add up.
TEST_P(NoiseRun, ANoiseDrawsTheEnemyWhichSearchesThenPatrolsOnAndLaysATrap) {
    const int diff = GetParam();
    const bool practice = diff == 4;
    Room room(diff);
    room.run(0.5);
    const engine::Vec3 noiseAt{0, 0, 0};
    makeNoise(room, noiseAt);
    room.frame();
    EXPECT_EQ(room.targetName(), game::kNoiseTarget);
    EXPECT_FLOAT_EQ(room.agent().speed, room.vexa().vexasVarSpeed);

    // Arrival within 5: the search starts.
    const double arrived = room.runUntil([&] { return room.vexa().VexaSearching; }, 5.0);
    // A result of zero or less is taken to mean that the condition did not come true within the 5
    // s allowed. The later steps make no sense without an arrival, so the test stops here.
    ASSERT_GT(arrived, 0) << "never reached the noise";
    EXPECT_LT(room.vexa().distanceWaypoint, EnemyAIVexa::kArrivalDistance);
    EXPECT_TRUE(room.vexa().startTimerSearch);
    EXPECT_TRUE(room.vexa().waypointStop);
    // While the hearing flag lasts the enemy walks on to the noise point instead of standing.
    room.frame();
    EXPECT_FLOAT_EQ(room.agent().speed, room.vexa().vexasVarSpeed);

    // The search lasts 8 s, then a waypoint is drawn.
    room.run(7.9);
    EXPECT_TRUE(room.vexa().VexaSearching);
    // With the frame and the 7.9 s before it, this passes the 8 s mark. The two runs together pin
    // the end of the search to a window of 0.2 s.
    room.run(0.2);
    EXPECT_FALSE(room.vexa().VexaSearching);
    EXPECT_FALSE(room.vexa().startTimerSearch);
    EXPECT_FALSE(room.vexa().vexaHearObject);
    // rfind with position 0 matches only at the start of the name. The waypoint is drawn at
    // random, so just the prefix can be checked.
    EXPECT_EQ(room.targetName().rfind("Nav", 0), 0u) << room.targetName();
    EXPECT_FLOAT_EQ(room.agent().speed, 1.2f);
    // The start sound plays when the search ends.
    auto* sounds = room.object("VexaSounds").getComponent<game::VexaSounds>();
    ASSERT_NE(sounds, nullptr);
    const auto* source = room.object("VexaSounds").getComponent<engine::AudioSource>();
    // Either clip is accepted, since the test does not fix which of the two is picked.
    EXPECT_TRUE(source->clip.name == "vexaMutter1" || source->clip.name == "vexaMutter2")
        << source->clip.name;

    // 10 s later the trap drop: the enemy stops, lays a trap, then walks on.
    room.run(10.05);
    // The drop flag is expected only outside practice. The practice run still goes through the
    // same times, to show that no trap turns up later.
    EXPECT_EQ(room.vexa().droppingBeartrap, !practice);
    if (!practice) {
        EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    }
    room.run(1.0);
    // The flag rises before the trap exists: it is set by 10.05 s, and the trap must be there a
    // second later. An instantiated object carries the suffix "(Clone)" in its name.
    EXPECT_EQ(room.w().find("BearTrap(Clone)") != nullptr, !practice);
    room.run(1.0);
    EXPECT_FALSE(room.vexa().droppingBeartrap);
    // Both difficulties end at patrol pace, whether or not the enemy stopped in between.
    EXPECT_FLOAT_EQ(room.agent().speed, 1.2f);
}

INSTANTIATE_TEST_SUITE_P(NormalAndPractice, NoiseRun, ::testing::Values(0, 4));

TEST(Noise, WithoutATargetTheEnemyHeadsForTheFirstWaypoint) {
    Room room;
    // Number 32 first sends the enemy to Nav16, so finding Nav1 afterwards can only be the work of
    // the noise rule and not a leftover target.
    room.vexa().number = 32;
    room.vexa().newNav();
    // Only the hearing fields are set and no noise target is placed. The enemy still switches to
    // chase pace.
    game::hearNoise(room.vexa(), {});
    room.frame();
    EXPECT_EQ(room.targetName(), "Nav1");
    EXPECT_FLOAT_EQ(room.agent().speed, room.vexa().vexasVarSpeed);
}

TEST(Noise, TheNightmareTrapIsTheLivingOne) {
    Room room(0, 1);
    // The sequence is started directly, so no noise or search has to come first. The second Room
    // argument above turns nightmare mode on.
    room.vexa().startSequence(room.vexa().dropBearTrap());
    // Long enough for the 10 s wait and the moment about a second later when the trap is laid.
    room.run(11.1);
    const engine::GameObject* trap = room.w().find("BearTrapOrganic(Clone)");
    ASSERT_NE(trap, nullptr);
    EXPECT_NE(trap->getComponent<game::organicBeartrap>(), nullptr);
    // The living trap replaces the ordinary one; it is not laid in addition to it.
    EXPECT_EQ(room.w().find("BearTrap(Clone)"), nullptr);
    // Laid at the drop point behind the enemy.
    EXPECT_LT(glm::distance(trap->transform().position(), room.vexa().bearTrapSP->position()),
              1.5f);
}

TEST(Noise, TheTrapDropIsAbandonedWhenTheEnemyHuntsOrIsDown) {
    struct Case {
        const char* name;
        void (*apply)(EnemyAIVexa&);
    };
    const Case cases[] = {
        {"hunting", [](EnemyAIVexa& e) { e.vexaIsFollow = true; }},
        {"in the sauna", [](EnemyAIVexa& e) { e.vexaInBastu = true; }},
        {"frozen", [](EnemyAIVexa& e) { e.freeze = true; }},
        {"peppered",
         [](EnemyAIVexa& e) {
             // As the spray leaves it: blind, and the reaction clip under way.
             e.hitByPepper = true;
             e.hitByPepperStart = true;
         }},
    };
    for (const Case& c : cases) {
        Room room;
        room.vexa().startSequence(room.vexa().dropBearTrap());
        // The state is applied at 9.9 s, when the sequence is already waiting and the drop is due
        // at 10 s. A check made only when the sequence starts would miss it and lay the trap.
        room.run(9.9);
        c.apply(room.vexa());
        // Runs past the time when the trap would have been laid and the flag cleared, so a late
        // drop would also be noticed.
        room.run(2.5);
        EXPECT_EQ(room.w().find("BearTrap(Clone)"), nullptr) << c.name;
        EXPECT_FALSE(room.vexa().droppingBeartrap) << c.name;
    }
}

// ---- the hunt -----------------------------------------------------------------------------------

TEST(Hunt, SightStartsTheHuntAndSixSecondsWithoutItEndIt) {
    Room room;
    room.run(0.2);
    room.vexa().seePlayer = true;
    // One frame is enough for sight to set both hunt flags, make the player the target and switch
    // to the chase pace of difficulty 0.
    room.frame();
    EXPECT_TRUE(room.vexa().huntPlayer);
    EXPECT_TRUE(room.vexa().vexaIsFollow);
    EXPECT_EQ(room.targetName(), "Player");
    EXPECT_FLOAT_EQ(room.agent().speed, 4.3f);
    EXPECT_FLOAT_EQ(room.agent().stoppingDistance, 2.0f);

    room.vexa().seePlayer = false;
    room.run(5.9);
    EXPECT_TRUE(room.vexa().huntPlayer);
    // The total without sight is now 6.1 s. At 5.9 s the hunt still held, so the limit lies
    // between the two.
    room.run(0.2);
    EXPECT_FALSE(room.vexa().huntPlayer);
    EXPECT_FALSE(room.vexa().vexaIsFollow);
    EXPECT_TRUE(room.vexa().VexaSearching); // searches where it stands
    room.frame();
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
}

TEST(Hunt, TheTeddyAndTheStartedCarKeepItOnExceptInPractice) {
    struct Case {
        const char* name;
        int diff;
        bool teddy, car;
        bool hunts;
    };
    // Practice ignores both the teddy and the car. The last row shows that no hunt starts by
    // itself, so the first two are due to their flags.
    const Case cases[] = {
        {"teddy", 0, true, false, true},
        {"car", 0, false, true, true},
        {"teddy in practice", 4, true, false, false},
        {"car in practice", 4, false, true, false},
        {"neither", 0, false, false, false},
    };
    for (const Case& c : cases) {
        Room room(c.diff);
        room.vexa().playerHaveTeddy = c.teddy;
        room.vexa().playerStartCar = c.car;
        room.run(9.0); // longer than the 6 s a lost sight lasts
        EXPECT_EQ(room.vexa().huntPlayer, c.hunts) << c.name;
        EXPECT_EQ(room.vexa().vexaIsFollow, c.hunts) << c.name;
        // The timer of lost sight stays near zero although 9 s have passed. That is why the hunt
        // does not run out.
        EXPECT_LT(room.vexa().timerSee, 0.05f) << c.name;
        // A started car counts as seen.
        EXPECT_EQ(room.vexa().seePlayer, c.car && c.hunts) << c.name;
    }
}

TEST(Hunt, TheHuntMusicIsTouchedOnlyInNightmareMode) {
    for (int nightmare : {0, 1}) {
        Room room(0, nightmare);
        auto* music = room.object("VexaHuntMusic").getComponent<game::fadeUpDownVexaHunt>();
        room.vexa().seePlayer = true;
        room.frame();
        // Without nightmare mode the flag never rises, so the check after the lost sight only
        // tells something in the second pass.
        EXPECT_EQ(music->startFade, nightmare == 1);
        room.vexa().seePlayer = false;
        // Just over the 6 s after which a hunt without sight ends.
        room.run(6.1);
        EXPECT_FALSE(music->startFade);
    }
}

// ---- the catch ----------------------------------------------------------------------------------

TEST(Catch, DistancePredicate) {
    struct Case {
        const char* name;
        void (*apply)(EnemyAIVexa&);
        bool caught;
    };
    // The comparison is strict: with a reach of 4, a distance of 4 is safe and 3.999 is not. The
    // stairs row uses 4.2 of 4.5, which a fixed limit of 4 would refuse. Some flags that look like
    // protection give none: playerHiding, hidingUnderBed2 and hitByPepper still allow the catch,
    // while hitByPepperStart prevents it.
    const Case cases[] = {
        {"seen, close", [](EnemyAIVexa&) {}, true},
        {"at the attack distance", [](EnemyAIVexa& e) { e.distance = e.attackDistance; }, false},
        {"just inside it", [](EnemyAIVexa& e) { e.distance = e.attackDistance - 0.001f; }, true},
        {"on the stairs",
         [](EnemyAIVexa& e) {
             e.attackDistance = 4.5f;
             e.distance = 4.2f;
         },
         true},
        {"not seen", [](EnemyAIVexa& e) { e.seePlayer = false; }, false},
        {"in the coffin", [](EnemyAIVexa& e) { e.playerHidingInCoffin = true; }, false},
        {"in the backyard coffin", [](EnemyAIVexa& e) { e.playerHidingInCoffinBackyard = true; },
         false},
        {"in the car", [](EnemyAIVexa& e) { e.playerHidingInCar = true; }, false},
        {"in a crawl hole", [](EnemyAIVexa& e) { e.playerInHole = true; }, false},
        {"under a bed", [](EnemyAIVexa& e) { e.playerHidingUnderBed = true; }, false},
        {"looking under a bed", [](EnemyAIVexa& e) { e.vexaLookUnderBed = true; }, false},
        {"in a hiding volume", [](EnemyAIVexa& e) { e.playerHiding = true; }, true},
        {"a bed's own flag only", [](EnemyAIVexa& e) { e.hidingUnderBed2 = true; }, true},
        {"blinded by pepper", [](EnemyAIVexa& e) { e.hitByPepper = true; }, true},
        {"pepper reaction", [](EnemyAIVexa& e) { e.hitByPepperStart = true; }, false},
        {"arrow", [](EnemyAIVexa& e) { e.hitByArrow = true; }, false},
        {"shot", [](EnemyAIVexa& e) { e.hitByGun = true; }, false},
        {"car hit", [](EnemyAIVexa& e) { e.hitByCar = true; }, false},
        {"frozen", [](EnemyAIVexa& e) { e.freeze = true; }, false},
        {"sauna", [](EnemyAIVexa& e) { e.bastuKilled = true; }, false},
        {"already catching", [](EnemyAIVexa& e) { e.playerGetCaught = true; }, false},
    };
    for (const Case& c : cases) {
        // A bare enemy without a room will do, because the predicate needs only its fields. The
        // base state, seen at 3 with a reach of 4, is a catch, so a false result comes from the
        // field that the row changes.
        EnemyAIVexa e;
        e.attackDistance = 4;
        e.distance = 3;
        e.seePlayer = true;
        c.apply(e);
        EXPECT_EQ(e.canCatchByDistance(), c.caught) << c.name;
    }
}

TEST(Catch, ASeenPlayerInReachIsCaughtAndHandedOver) {
    Room room;
    room.run(0.2);
    // The player walks up to the enemy in its sight.
    auto& player = room.object("Player");
    player.transform().setPosition(room.vexa().transform().position() +
                                   room.vexa().transform().forward() * 3.0f);
    room.vexa().seePlayer = true;
    // A single step must both detect the catch and stop the agent.
    room.frame();
    EXPECT_TRUE(room.vexa().playerGetCaught);
    EXPECT_TRUE(room.vexa().attackingPlayer);
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    // The state machine stands still from then on.
    const std::string target = room.targetName();
    // Two seconds give the enemy time to pick another target or walk on if the catch did not hold
    // it.
    room.run(2.0);
    EXPECT_EQ(room.targetName(), target);
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
}

TEST(Catch, APlayerUnderABedIsTakenByTheBedCheckAndTheDayEnds) {
    Room room;
    EnemyAIVexa& e = room.vexa();
    // The test itself connects bed 1 to the enemy, giving it the point to walk to and the object
    // for its sound.
    e.bedtargetTemp1 = engine::Handle<engine::Transform>(room.object("BedTarget1").handle());
    e.soundHolder1 = room.object("BedSound1").handle();
    room.run(0.2);
    // The player, seen out of reach, slips under bed 1; the bed lies so that the enemy checking
    // it stands within attack distance of the player.
    const engine::Vec3 away = e.transform().position() + engine::Vec3(8, 0, 0);
    room.object("BedTarget1").transform().setPosition(away);
    engine::GameObject& player = room.object("Player");
    // The player lies 6.5 from the enemy at first, out of reach, but only 1.5 from the bed target.
    // Once the enemy stands at the bed, the player is within attack distance, which is the
    // situation the distance catch must leave alone.
    player.transform().setPosition(away - engine::Vec3(1.5f, 0, 0));
    e.seePlayer = true;
    room.frame();
    // The bed check is tested as part of a running hunt, so the hunt must be on and the player not
    // yet caught.
    ASSERT_TRUE(e.huntPlayer);
    ASSERT_FALSE(e.playerGetCaught);
    // One flag says that the player is under some bed, the other says which one. The bed 1 target
    // expected below goes with the second.
    e.playerHidingUnderBed = true;
    e.hidingUnderBed1 = true;
    player.setActive(false); // the bed button takes the player out of the room
    room.frame();
    EXPECT_EQ(room.targetName(), "BedTarget1");
    EXPECT_FALSE(e.seePlayer);

    // She walks up to the bed; the distance catch stays out of it even when she is told she
    // sees the player.
    double looked = room.runUntil(
        [&] {
            // The condition also changes state: each evaluation sets the sight flag again from the
            // distance, because the enemy's step may have cleared it. timerBed rising above zero
            // marks that the wait at the bed has begun.
            e.seePlayer = e.distanceWaypoint < 4.5f;
            return e.timerBed > 0;
        },
        4.0);
    ASSERT_GT(looked, 0) << "never reached the bed";
    EXPECT_LT(e.distance, e.attackDistance);
    EXPECT_FALSE(e.playerGetCaught) << "a player under a bed is never caught by distance";
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);

    // Three seconds at the bed: she looks under it and the under-bed end of the day begins.
    looked = room.runUntil([&] { return e.vexaLookUnderBed; }, 4.0);
    // The variable is reused and now holds the time since timerBed was found running. The
    // tolerance covers the step size.
    EXPECT_NEAR(looked, 3.0, 0.05);
    EXPECT_FALSE(e.playerGetCaught);
    auto* audio = room.w().service<engine::AudioService>().backendAs<engine::NullAudioBackend>();
    room.frame();
    // Exactly one play is expected, so a scream started again in a later step would fail.
    EXPECT_EQ(audio->count(engine::AudioEvent::Kind::Play, "caughtScream"), 1u);

    // 6.8 s later the enemy stands at its start point, switched off, the bed flags cleared.
    room.run(6.9);
    EXPECT_FALSE(e.enabled());
    EXPECT_FALSE(e.vexaLookUnderBed);
    EXPECT_FALSE(e.playerHidingUnderBed);
    EXPECT_FALSE(e.hidingUnderBed1);
    // The enemy's tolerance is much wider than the player's below.
    EXPECT_LT(glm::distance(e.transform().position(), engine::Vec3(20, 0, 20)), 0.3f);
    // The player object was switched off earlier and must be moved to its start point all the
    // same.
    EXPECT_LT(glm::distance(player.transform().position(), engine::Vec3(-20, 0, -20)), 1e-4f);
}

// ---- cleaning -----------------------------------------------------------------------------------

TEST(Cleaning, TheFurnitureResetStartsFifteenSecondsAfterThePatrolChange) {
    Room room;
    room.run(0.1);
    auto& fallen = room.w().instantiate(*room.w().findTemplate("LampaSR2"), {0, 0, 0},
                                        engine::Quat(1, 0, 0, 0));
    ASSERT_EQ(fallen.name(), "LampaSR2(Clone)");
    room.vexa().number = 5;
    room.vexa().newNav(); // no noise pending: the cleaning sequence starts
    room.run(14.9);
    // Comparing addresses tells the fallen lamp from its replacement, since both go by the same
    // name.
    EXPECT_EQ(room.w().find("LampaSR2(Clone)"), &fallen);
    room.run(0.2);
    engine::GameObject* fresh = room.w().find("LampaSR2(Clone)");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, &fallen);
    // The new lamp stands at its own place and not at the origin, where the fallen one was put.
    EXPECT_LT(glm::distance(fresh->transform().position(), engine::Vec3(3, 1, 3)), 1e-4f);
    room.run(0.5);
    // Within another half second nothing carries the suffix any more and a lamp with the plain
    // name is in the room.
    EXPECT_EQ(room.w().find("LampaSR2(Clone)"), nullptr);
    EXPECT_NE(room.w().find("LampaSR2"), nullptr);
}

TEST(Cleaning, APendingNoiseStartsNoCleaningButReachingItDoes) {
    Room room;
    room.run(0.1);
    room.w().instantiate(*room.w().findTemplate("LampaSR2"), {0, 0, 0}, engine::Quat(1, 0, 0, 0));
    // This must be set before newNav(), which decides at the call whether the cleaning sequence
    // starts.
    room.vexa().vexaHearObject = true;
    room.vexa().newNav();
    room.run(15.5);
    EXPECT_NE(room.w().find("LampaSR2(Clone)"), nullptr) << "a noise is pending: no reset";
}

TEST(Cleaning, NoiseObjectsAreClearedWithThePatrolChange) {
    Room room;
    room.run(0.1);
    for (int i = 0; i < 3; ++i) {
        room.w().createObject("lure").setTag("noiseobject");
    }
    room.vexa().newNav();
    // Both results hold straight after the call, with no step between. NPoints keeps three entries
    // although the tag search finds nothing, so its size does not tell how many noise objects are
    // still in the room.
    EXPECT_EQ(room.vexa().NPoints.size(), 3u);
    EXPECT_TRUE(room.w().findAllWithTag("noiseobject").empty());
}

// ---- the enemy's own trigger volume -------------------------------------------------------------

TEST(Trigger, APlayerInsideTheVolumeIsWalkedAtUnlessHidden) {
    for (bool hiding : {false, true}) {
        Room room;
        // Set before the player enters, so the enemy already counts the player as hidden on first
        // contact.
        room.vexa().playerHiding = hiding;
        room.run(0.2);
        room.object("Player").transform().setPosition(room.vexa().transform().position() +
                                                      engine::Vec3(0.8f, 0, 0));
        room.run(0.1);
        EXPECT_EQ(room.vexa().VexaGonnaSmack, !hiding);
        EXPECT_EQ(room.vexa().playerNearVexa, !hiding);
        EXPECT_EQ(room.targetName() == "Player", !hiding);
        // Far outside the volume. Leaving it must drop the smack flag again, which matters in the
        // pass where it was raised.
        room.object("Player").transform().setPosition({-22, 0, -22});
        room.run(0.1);
        EXPECT_FALSE(room.vexa().VexaGonnaSmack);
    }
}

// ---- registration and turning -------------------------------------------------------------------

TEST(Registration, EveryFieldOfTheEnemyIsThereUnderItsNameWithItsDefault) {
    Room room;
    const engine::TypeInfo* type = room.w().types().find("EnemyAIVexa");
    ASSERT_NE(type, nullptr);
    const engine::Json defaults = type->defaults();
    struct Case {
        const char* field;
        engine::Json value;
    };
    // Values are compared as JSON: an empty list for NPoints and null for references that point to
    // nothing.
    const Case cases[] = {
        {"waypointStart", true},
        {"timerOnOff", true},
        {"offScreenDot", 0.8f},
        {"blindTimer", 30.0f},
        {"number", 0.0f},
        {"waypointStop", false},
        {"vexaHearObject", false},
        {"VexaSearching", false},
        {"playerHidingUnderBed", false},
        {"hidingInCoffinBY", false},
        {"bastuDoorTimer", 0.0f},
        {"dontHitPlayer", false},
        {"NPoints", engine::Json::array()},
        {"target", nullptr},
        {"bastuDoorCarv", nullptr},
    };
    for (const Case& c : cases) {
        // Presence is checked first, so a renamed field is reported by name before its value is
        // looked up.
        ASSERT_TRUE(defaults.contains(c.field)) << c.field;
        EXPECT_EQ(defaults[c.field], c.value) << c.field;
    }
    // 171 public fields and the read-only mode label, and the operations other code calls by
    // name.
    EXPECT_EQ(type->fields.size(), 172u);
    // Methods are looked up by text, so renaming one would still compile here and fail only when
    // the test runs.
    for (const char* m :
         {"newNav", "followPlayer", "VexaDecisions", "facePlayer", "dropBearTrap", "cleaning",
          "Playercaught", "facePlayerBed", "vexaHitByPepper", "pepperAnimDone", "vexaHitByArrow",
          "vexaFreeze", "vexaHitByGun", "vexaHitByCar"}) {
        EXPECT_NE(type->method(m), nullptr) << m;
    }
}

TEST(Turning, RotateTowardsLimitsTheAngleAndKeepsTheLength) {
    using engine::Vec3;
    struct Case {
        const char* name;
        Vec3 from, to;
        float maxRadians;
        Vec3 expected;
    };
    const float quarter = glm::half_pi<float>();
    // The first row asks for 45 degrees, about 0.785 radians, which is under the limit of 1. The
    // vector reaches the new direction but keeps its own length of 2, not that of the target. The
    // second asks for 90 degrees and may turn 45, ending at about 0.707 on both axes. A zero
    // target or a zero limit leaves the vector as it was.
    const Case cases[] = {
        {"within reach", {0, 0, 2}, {1, 0, 1}, 1.0f, {std::sqrt(2.0f), 0, std::sqrt(2.0f)}},
        {"limited",
         {0, 0, 1},
         {1, 0, 0},
         quarter / 2,
         {std::sin(quarter / 2), 0, std::cos(quarter / 2)}},
        {"no direction", {0, 0, 1}, {0, 0, 0}, 1.0f, {0, 0, 1}},
        {"no step", {0, 0, 1}, {1, 0, 0}, 0.0f, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        const Vec3 r = game::rotateTowards(c.from, c.to, c.maxRadians);
        EXPECT_LT(glm::distance(r, c.expected), 1e-5f) << c.name;
    }
    // Straight behind: a defined quarter turn about the vertical.
    const Vec3 r = game::rotateTowards({0, 0, 1}, {0, 0, -1}, quarter);
    // With y and z at zero and length 1, x must be 1 or -1. It is not checked, so a turn to either
    // side passes.
    EXPECT_NEAR(glm::length(r), 1.0f, 1e-5f);
    EXPECT_NEAR(r.z, 0.0f, 1e-5f);
    EXPECT_NEAR(r.y, 0.0f, 1e-5f);
}

TEST(Turning, FacingThePlayerTurnsAtTheEnemysRate) {
    Room room;
    EnemyAIVexa& e = room.vexa();
    e.hitByPepperStart = false;
    room.frame();
    // Chasing, close: each step turns by at most speed x step time.
    e.seePlayer = true;
    // Directly behind, so the wanted turn is half a circle and the rate limit alone decides how
    // far one step goes.
    room.object("Player").transform().setPosition(e.transform().position() -
                                                  e.transform().forward() * 4.5f);
    const engine::Vec3 before = e.transform().forward();
    e.vexaIsFollow = true;
    e.target = e.player;
    // Written by hand and not equal to the real 4.5. It holds because no step runs before the
    // direct call below.
    e.distance = 3.5f;
    e.facePlayer();
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN,
    // so it is clamped first.
    const float turned =
        std::acos(std::clamp(glm::dot(before, e.transform().forward()), -1.f, 1.f));
    EXPECT_NEAR(turned, e.speed * engine::Time::kFixedDeltaTime, 1e-3f);
}

TEST(Turning, AnUpsideDownEnemyIsStoodUpWithAUsableRotation) {
    Room room;
    // Half a turn about X leaves nothing of the rotation once its x part is dropped.
    room.vexa().transform().setRotation(engine::Quat(0, 1, 0, 0));
    room.frame();
    const engine::Quat q = room.vexa().transform().rotation();
    // Normalising a quaternion of length zero by plain division would give NaN in all four parts,
    // so finiteness is checked before the length.
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) &&
                std::isfinite(q.z));
    EXPECT_NEAR(glm::length(glm::vec4(q.x, q.y, q.z, q.w)), 1.0f, 1e-5f);
    // Only being upright is asked for. The rotation left no heading to keep, so none is expected.
    EXPECT_GT(room.vexa().transform().up().y, 0.99f);
}
