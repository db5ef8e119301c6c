// The agent's steering on the mesh, without objects: planning, arrival, stopping, replanning.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/nav/AgentMotor.h"
#include "tests/engine/nav/NavTestLevels.h"

using namespace navtest;
using engine::AgentMotor;
using engine::AgentSteering;
using engine::NavPathStatus;

namespace {

// 50 steps make one second, the measure behind the loop counts below.
constexpr float kDt = 0.02f;

// Two rooms with two doorways in the wall at x = 0: one at z = -3, one at z = +3.
engine::TriangleSoup twoDoors() {
    engine::TriangleSoup soup;
    addFloor(soup, -8, -6, 8, 6);
    // The pieces of wall leave openings from -3.7 to -2.3 and from 2.3 to 3.7, each 1.4 m wide.
    addWall(soup, -0.1f, -6, 0.1f, -3.7f);
    addWall(soup, -0.1f, -2.3f, 0.1f, 2.3f);
    addWall(soup, -0.1f, 3.7f, 0.1f, 6);
    return soup;
}

// Gives each test a freshly baked mesh and an agent standing in the room on the negative x side,
// level with the near doorway. The mesh is handed to the agent at each step, so a test can carve
// it between two steps.
class Motor : public testing::Test {
protected:
    void SetUp() override {
        mesh_ = meshOrFail(bakeOrFail(twoDoors()));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the mesh
        // and the agent without asking again.
        ASSERT_TRUE(mesh_);
        ASSERT_TRUE(agent_.place(*mesh_, {-5, 0, -3}));
    }
    // Steps until the agent stands (zero velocity, a path, nothing pending) or the time is up.
    int runUntilStill(const AgentSteering& s, float seconds = 20.0f) {
        int steps = 0;
        for (; steps < static_cast<int>(seconds / kDt); ++steps) {
            agent_.step(*mesh_, s, kDt);
            // An agent also has zero velocity before it sets off, so the first step is never taken
            // for the arrival.
            if (steps > 0 && agent_.velocity() == Vec3(0) && !agent_.pathPending()) {
                break;
            }
        }
        // Equals the limit, 1000 steps for 20 s, if the agent never came to rest; callers can tell
        // a timeout by that.
        return steps;
    }
    std::unique_ptr<engine::TiledNavMesh> mesh_;
    AgentMotor agent_;
};

} // namespace

// One way of arriving: how far before the goal to stop, whether to brake for it, and how fast to
// come.
struct StopCase {
    const char* name;
    float stoppingDistance;
    bool autoBraking;
    float speed;
};

class Arrival : public Motor, public testing::WithParamInterface<StopCase> {};

TEST_P(Arrival, StopsWithinTheStoppingDistanceWithExactlyZeroVelocity) {
    const StopCase& c = GetParam();
    const AgentSteering s{c.speed, 8.0f, c.stoppingDistance, c.autoBraking};
    const Vec3 goal(5, 0, -3);
    agent_.setDestination(goal);
    // Setting a destination only asks for a path; the search itself is done in a step.
    EXPECT_TRUE(agent_.pathPending());
    const int steps = runUntilStill(s);
    ASSERT_LT(steps, static_cast<int>(20.0f / kDt)) << "never came to rest";
    EXPECT_FALSE(agent_.pathPending());
    EXPECT_TRUE(agent_.hasPath());
    EXPECT_EQ(agent_.pathStatus(), NavPathStatus::Complete);
    EXPECT_EQ(agent_.velocity(), Vec3(0)); // exactly, not nearly
    // Measured in plan, with the height dropped, because the mesh need not lie exactly at the
    // floor's y of 0.
    const float left = glm::distance(Vec3(agent_.position().x, 0, agent_.position().z), goal);
    // For a stopping distance of 0 the epsilon is the bound, as the agent counts as arrived a
    // little before the exact end.
    EXPECT_LE(agent_.remainingDistance(),
              std::max(c.stoppingDistance, AgentMotor::kArrivalEpsilon));
    EXPECT_LE(left, c.stoppingDistance + 0.02f);
    // Not far short of it either: braking aims at the stopping distance.
    EXPECT_GE(left, c.stoppingDistance - 0.35f);
    // And it stays put.
    const Vec3 rest = agent_.position();
    // One more second at rest: a velocity that flickered or a position that crept would show here.
    for (int i = 0; i < 50; ++i) {
        agent_.step(*mesh_, s, kDt);
        ASSERT_EQ(agent_.velocity(), Vec3(0));
    }
    EXPECT_EQ(agent_.position(), rest);
    EXPECT_EQ(agent_.planCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Distances, Arrival,
                         testing::Values(StopCase{"ExactlyAtTheEnd", 0.0f, true, 3.5f},
                                         StopCase{"HalfAMetreShort", 0.5f, true, 3.5f},
                                         StopCase{"TwoMetresShort", 2.0f, true, 3.5f},
                                         StopCase{"NoBrakingAtTheEnd", 0.0f, false, 3.5f},
                                         StopCase{"NoBrakingTwoMetresShort", 2.0f, false, 3.5f},
                                         StopCase{"SlowWalk", 0.3f, true, 1.2f},
                                         StopCase{"FastChase", 2.0f, true, 7.0f}),
                         CaseName());

TEST_F(Motor, TheSameDestinationEveryStepDoesNotReplan) {
    const AgentSteering s{3.5f, 8.0f, 0.5f, true};
    const Vec3 goal(5, 0, 3);
    // Once...
    AgentMotor once;
    // Same mesh and same start as the agent from SetUp, so the two differ only in how often they
    // are told the goal.
    ASSERT_TRUE(once.place(*mesh_, {-5, 0, -3}));
    once.setDestination(goal);
    // ... and again in every step.
    for (int i = 0; i < 600; ++i) {
        // Repeating the goal must change nothing at all, so positions and velocities are compared
        // exactly. The 600 steps are 12 s, long enough to arrive and rest at the 0.5 m stopping
        // distance.
        agent_.setDestination(goal);
        agent_.step(*mesh_, s, kDt);
        once.step(*mesh_, s, kDt);
        ASSERT_EQ(agent_.position(), once.position()) << "step " << i;
        ASSERT_EQ(agent_.velocity(), once.velocity()) << "step " << i;
    }
    EXPECT_EQ(agent_.planCount(), 1);
    EXPECT_EQ(agent_.velocity(), Vec3(0));
    EXPECT_LE(agent_.remainingDistance(), 0.5f);
}

TEST_F(Motor, AChasedTargetMovingALittleIsFollowedWithoutNewSearches) {
    const AgentSteering s{3.5f, 8.0f, 0.0f, true};
    Vec3 goal(-2, 0, 3);
    // 150 steps of 0.02 m carry the goal from x = -2 to x = 1, on the other side of the wall.
    for (int i = 0; i < 150; ++i) {
        goal.x += 0.02f; // 1 m/s, towards the doorway and through it
        agent_.setDestination(goal);
        agent_.step(*mesh_, s, kDt);
    }
    EXPECT_EQ(agent_.planCount(), 1);
    // The path's end has moved along with the goal although no second search was made.
    EXPECT_NEAR(agent_.pathEnd().x, goal.x, 1e-3f);
    // A jump of the target is planned afresh.
    agent_.setDestination({5, 0, -3});
    agent_.step(*mesh_, s, kDt);
    EXPECT_EQ(agent_.planCount(), 2);
}

TEST_F(Motor, SpeedZeroOrStoppedGivesZeroVelocityInTheNextStep) {
    AgentSteering s{3.5f, 8.0f, 0.0f, true};
    agent_.setDestination({5, 0, 3});
    // One second of walking, so that the stop below starts from a real speed.
    for (int i = 0; i < 50; ++i) {
        agent_.step(*mesh_, s, kDt);
    }
    ASSERT_GT(glm::length(agent_.velocity()), 1.0f);

    s.speed = 0;
    agent_.step(*mesh_, s, kDt);
    EXPECT_EQ(agent_.velocity(), Vec3(0));
    // Taken after the step that stopped the agent; from here on it may not move at all.
    const Vec3 held = agent_.position();
    agent_.step(*mesh_, s, kDt);
    EXPECT_EQ(agent_.position(), held);

    // The speed is given back first, so that the stopped flag alone holds the agent.
    s.speed = 3.5f;
    agent_.setStopped(true);
    agent_.step(*mesh_, s, kDt);
    EXPECT_EQ(agent_.velocity(), Vec3(0));
    EXPECT_EQ(agent_.position(), held);
    EXPECT_TRUE(agent_.hasPath()) << "stopping keeps the path";

    agent_.setStopped(false);
    // It walks on along the kept path, in the very next step and without a new search.
    agent_.step(*mesh_, s, kDt);
    EXPECT_NE(agent_.position(), held);
    EXPECT_EQ(agent_.planCount(), 1);
}

TEST_F(Motor, ResetPathStopsTheAgent) {
    const AgentSteering s{3.5f, 8.0f, 0.0f, true};
    agent_.setDestination({5, 0, -3});
    for (int i = 0; i < 50; ++i) {
        agent_.step(*mesh_, s, kDt);
    }
    agent_.resetPath();
    // The path is gone at once, before any step; the velocity is checked after the next one.
    EXPECT_FALSE(agent_.hasPath());
    agent_.step(*mesh_, s, kDt);
    EXPECT_EQ(agent_.velocity(), Vec3(0));
    EXPECT_EQ(agent_.remainingDistance(), 0.0f);
}

TEST_F(Motor, ReplansWhenACarveClosesItsWay) {
    const AgentSteering s{3.5f, 8.0f, 0.0f, true};
    const Vec3 goal(5, 0, -3);
    agent_.setDestination(goal);
    // 0.4 s at no more than 3.5 m/s is at most 1.4 m, so from x = -5 the agent is still well
    // before the wall when the doorway shuts.
    for (int i = 0; i < 20; ++i) {
        agent_.step(*mesh_, s, kDt);
    }
    ASSERT_EQ(agent_.planCount(), 1);
    // Shut the near doorway: the way round is through the other one.
    std::string error;
    // The box is given by its centre and half its size: 0.8 m to each side of z = -3 covers the
    // opening from -3.7 to -2.3.
    ASSERT_NE(mesh_->addBoxObstacle({0, 1, -3}, {0.1f, 1, 0.8f}, 0, error), 0u) << error;
    mesh_->update();
    float highestZ = agent_.position().z;
    // The agent is moving when the loop starts, so zero velocity means it has arrived; 1000 steps
    // bound the run if it does not.
    for (int i = 0; i < 1000 && agent_.velocity() != Vec3(0); ++i) {
        agent_.step(*mesh_, s, kDt);
        highestZ = std::max(highestZ, agent_.position().z);
    }
    // The carve costs one new search, not one in each step after it.
    EXPECT_EQ(agent_.planCount(), 2);
    EXPECT_GT(highestZ, 2.5f) << "went round by the far doorway";
    EXPECT_LT(glm::distance(agent_.position(), Vec3(goal.x, agent_.position().y, goal.z)), 0.02f);
}

TEST_F(Motor, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    std::string error;
    ASSERT_NE(mesh_->addBoxObstacle({0, 1, -3}, {0.1f, 1, 0.8f}, 0, error), 0u);
    ASSERT_NE(mesh_->addBoxObstacle({0, 1, 3}, {0.1f, 1, 0.8f}, 0, error), 0u);
    mesh_->update();
    const AgentSteering s{3.5f, 8.0f, 0.0f, true};
    // SetUp placed the agent before the carve, so it is put on the changed mesh anew.
    agent_.place(*mesh_, {-5, 0, -3});
    agent_.setDestination({5, 0, -3});
    runUntilStill(s);
    EXPECT_EQ(agent_.pathStatus(), NavPathStatus::Partial);
    EXPECT_EQ(agent_.velocity(), Vec3(0));
    // The wall's face is at x = -0.1 and the agent's radius keeps it further off, so it must have
    // stayed in its own room.
    EXPECT_LT(agent_.position().x, -0.4f);
}

TEST_F(Motor, PlacementOffTheMeshFailsAndTheAgentStands) {
    AgentMotor lost;
    EXPECT_FALSE(lost.place(*mesh_, {50, 0, 50}));
    // The destination is accepted and remembered although the agent is on no mesh; the steps plan
    // nothing until it has been placed.
    lost.setDestination({5, 0, 3});
    lost.step(*mesh_, {}, kDt);
    EXPECT_FALSE(lost.hasPath());
    EXPECT_EQ(lost.velocity(), Vec3(0));
    EXPECT_EQ(lost.planCount(), 0);
    // Once put on the mesh it goes where it was sent.
    ASSERT_TRUE(lost.place(*mesh_, {-5, 0, 3}));
    lost.step(*mesh_, {}, kDt);
    EXPECT_TRUE(lost.hasPath());
    EXPECT_EQ(lost.planCount(), 1);
}

TEST_F(Motor, DeterministicRunToRun) {
    auto run = [&] {
        AgentMotor a;
        a.place(*mesh_, {-5, 0, -3});
        a.setDestination({6, 0, 4});
        std::vector<Vec3> trace;
        for (int i = 0; i < 300; ++i) {
            // The step length changes between 0.016 and 0.021 s in a fixed pattern, so uneven
            // frames are covered and both runs still get the same input.
            a.step(*mesh_, {3.5f, 8.0f, 0.0f, true}, i % 3 == 0 ? 0.016f : 0.021f);
            trace.push_back(a.position());
        }
        return trace;
    };
    // Two new agents on one mesh must pass through exactly the same positions.
    EXPECT_EQ(run(), run());
}

// A steering value out of the ordinary and whether the agent should still get going with it.
struct BadSteering {
    const char* name;
    AgentSteering steering;
    bool moves;
};

class SteeringInput : public Motor, public testing::WithParamInterface<BadSteering> {};

TEST_P(SteeringInput, OddValuesNeverMoveTheAgentOffTheMesh) {
    agent_.setDestination({5, 0, -3});
    for (int i = 0; i < 100; ++i) {
        agent_.step(*mesh_, GetParam().steering, kDt);
        const Vec3 p = agent_.position(), v = agent_.velocity();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.z) && std::isfinite(v.x)) << i;
    }
    EXPECT_TRUE(mesh_->isOnMesh(agent_.position()));
    // The start is x = -5, so passing -4.9 within the 2 s means it really set off. Bad speeds and
    // accelerations hold it in place; a bad stopping distance does not.
    EXPECT_EQ(agent_.position().x > -4.9f, GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SteeringInput,
    testing::Values(BadSteering{"NegativeSpeed", {-1, 8, 0, true}, false},
                    BadSteering{"NanSpeed", {NAN, 8, 0, true}, false},
                    BadSteering{"InfiniteSpeed", {INFINITY, 8, 0, true}, false},
                    BadSteering{"NoAcceleration", {3.5f, 0, 0, true}, false},
                    BadSteering{"NanAcceleration", {3.5f, NAN, 0, false}, false},
                    BadSteering{"NanStoppingDistance", {3.5f, 8, NAN, true}, true},
                    BadSteering{"NegativeStoppingDistance", {3.5f, 8, -2, true}, true},
                    BadSteering{"HugeAcceleration", {3.5f, 1e30f, 0, true}, true}),
    CaseName());

TEST_F(Motor, DestinationsOutOfTheWorldAreRefused) {
    // The last point is finite, yet far too big for a mesh, so a check for NaN and infinity alone
    // would let it through.
    for (const Vec3& bad : {Vec3(NAN, 0, 0), Vec3(0, INFINITY, 0), Vec3(1e30f, 0, 0)}) {
        EXPECT_FALSE(agent_.setDestination(bad));
        EXPECT_FALSE(agent_.hasDestination());
        EXPECT_FALSE(agent_.place(*mesh_, bad));
        EXPECT_FALSE(mesh_->isOnMesh(bad));
        // A bad point at either end gives None, not a partial path towards it.
        EXPECT_EQ(mesh_->findPath(bad, {0, 0, 0}).status, NavPathStatus::None);
        EXPECT_EQ(mesh_->findPath({-5, 0, -3}, bad).status, NavPathStatus::None);
        EXPECT_FALSE(mesh_->samplePosition(bad, 5.0f));
    }
    EXPECT_TRUE(mesh_->samplePosition({-5, 1, -3}, 1e30f)) << "a huge search distance is fine";
}
