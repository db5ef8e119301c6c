// The navigation service, agents and obstacles in a world.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/engine/nav/NavTestLevels.h"
#include "tests/engine/nav/NavTestWorld.h"

using namespace navtest;
using engine::GameObject;
using engine::NavMeshAgent;
using engine::NavMeshObstacle;

// ---- what the bake reads -----------------------------------------------------------------------

struct GeometryCase {
    // CaseName turns this into the test's name, so it must be unique within the suite and made of
    // letters, digits and underscores.
    const char* name;
    // A plain function pointer, so a case can only use a lambda without captures. It runs after
    // the box is built and before the geometry is read.
    void (*setUp)(GameObject& box, GameObject& parent);
    // A box collider counts 12, two triangles for each of six faces. Overlapping colliders are not
    // merged: the second box of TwoColliders sits in the first and still brings the count to 24.
    size_t triangles;
};

// NavWorld is already a testing::Test, so only the parameter interface is mixed in; TestWithParam
// would bring in a second Test base.
class SceneGeometry : public NavWorld, public testing::WithParamInterface<GeometryCase> {};

TEST_P(SceneGeometry, OnlyActiveStaticSolidCollidersCount) {
    GameObject& parent = world_.createObject("Parent");
    GameObject& box = staticBox("Box", {1, 0, 0}, {1, 1, 1}, &parent);
    GetParam().setUp(box, parent);
    std::vector<std::string> warnings;
    EXPECT_EQ(engine::walkableGeometry(world_, &warnings).triangleCount(), GetParam().triangles);
    // Colliders that are left out on purpose are skipped silently; a warning is kept for one that
    // cannot be read.
    EXPECT_TRUE(warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Objects, SceneGeometry,
    testing::Values(
        GeometryCase{"StaticBox", [](GameObject&, GameObject&) {}, 12},
        GeometryCase{"NotStatic", [](GameObject& b, GameObject&) { b.setStatic(false); }, 0},
        GeometryCase{
            "Trigger",
            [](GameObject& b, GameObject&) { b.getComponent<FakeBoxCollider>()->isTrigger = true; },
            0},
        GeometryCase{"ColliderDisabled",
                     [](GameObject& b, GameObject&) {
                         b.getComponent<FakeBoxCollider>()->setEnabled(false);
                     },
                     0},
        GeometryCase{"Inactive", [](GameObject& b, GameObject&) { b.setActive(false); }, 0},
        GeometryCase{"ParentInactive", [](GameObject&, GameObject& p) { p.setActive(false); }, 0},
        GeometryCase{"TwoColliders",
                     [](GameObject& b, GameObject&) { b.addComponent<FakeBoxCollider>(); }, 24},
        GeometryCase{"PlaneMesh",
                     [](GameObject& b, GameObject&) {
                         // With the box switched off, its 12 triangles stay out of the count and
                         // the 4 come from the plane alone.
                         b.getComponent<FakeBoxCollider>()->setEnabled(false);
                         b.addComponent<FakeMeshCollider>().mesh = "plane";
                     },
                     4}),
    CaseName());

// In X the box's centre lands at 10 + 2 * 1 = 12 and its size doubles to 2, giving 11 to 13. In Y
// the collider's centre of 0.5 is scaled to 1, giving 0 to 2.
TEST_F(NavWorld, CollidersArePlacedByTheirObjectsWorldTransform) {
    GameObject& parent = world_.createObject("Parent");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& box = staticBox("Box", {0, 0, 0}, {1, 1, 1}, &parent);
    // Replaces the world position that staticBox set, so that the parent's offset and scale both
    // act on the box.
    box.transform().setLocalPosition({1, 0, 0});
    box.getComponent<FakeBoxCollider>()->center = {0, 0.5f, 0};
    const auto soup = engine::walkableGeometry(world_);
    // The bounds start inside out, so the first vertex sets both; an empty soup would leave them
    // at 1e9 and fail the checks below.
    Vec3 lo(1e9f), hi(-1e9f);
    for (const Vec3& v : soup.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    EXPECT_NEAR(lo.x, 11, 1e-4);
    EXPECT_NEAR(hi.x, 13, 1e-4);
    EXPECT_NEAR(lo.y, 0, 1e-4);
    EXPECT_NEAR(hi.y, 2, 1e-4);
}

// The warning gives the object's path from its root, here House/Vase, and the bake carries on
// without the collider instead of failing.
TEST_F(NavWorld, AnUnreadableColliderIsNamedAndLeftOut) {
    GameObject& o = world_.createObject("House");
    GameObject& vase = world_.createObject("Vase", &o);
    vase.setStatic(true);
    vase.addComponent<FakeMeshCollider>().mesh = "teapot";
    std::vector<std::string> warnings;
    EXPECT_EQ(engine::walkableGeometry(world_, &warnings).triangleCount(), 0u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "House/Vase: MeshCollider: cannot read mesh (\"teapot\" is not a "
                           "primitive); left out of the navigation mesh");
}

// ---- agents ------------------------------------------------------------------------------------

TEST_F(NavWorld, AnAgentWalksToItsDestinationAndFacesTheWayItWent) {
    buildTwoRooms();
    bakeAndUse();
    NavMeshAgent& agent = agentAt({-5, 0, 3});
    agent.stoppingDistance = 0.5f;
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.setDestination({5, 0, 0}));
    // setDestination only takes the order; the path is planned in the next frame, which is why
    // pathPending flips after frames(1).
    EXPECT_TRUE(agent.pathPending());
    frames(1);
    EXPECT_FALSE(agent.pathPending());
    EXPECT_TRUE(agent.hasPath());
    // Even the straight line is sqrt(10² + 3²), about 10.4 m, and one frame covers only a small
    // part of it.
    EXPECT_GT(agent.remainingDistance(), 9.0f);
    frames(300);
    EXPECT_EQ(agent.velocity(), Vec3(0));
    const Vec3 p = agent.transform().position();
    // Height is dropped so that only the distance in plan counts: the stopping distance of 0.5
    // plus 0.02 of tolerance.
    EXPECT_LE(glm::distance(Vec3(p.x, 0, p.z), Vec3(5, 0, 0)), 0.52f);
    EXPECT_GT(agent.transform().forward().x, 0.9f); // the last leg runs along +X
    EXPECT_EQ(agent.planCount(), 1);
}

namespace {
// Sets its agent's destination in every physics step, as the enemy does.
struct Chaser : engine::Component {
    // Not owned. The test sets it before the first frame, because fixedUpdate uses it without a
    // check.
    NavMeshAgent* agent = nullptr;
    Vec3 goal{0};
    void fixedUpdate() override { agent->setDestination(goal); }
};
} // namespace

TEST_F(NavWorld, TheSameDestinationEveryPhysicsStepIsPlannedOnce) {
    buildTwoRooms();
    bakeAndUse();
    NavMeshAgent& agent = agentAt({-5, 0, 3});
    agent.stoppingDistance = 2.0f;
    auto& chaser = agent.gameObject().addComponent<Chaser>();
    chaser.agent = &agent;
    chaser.goal = {5, 0, -2};
    frames(400, 1.0 / 60); // frames and physics steps out of step with each other
    // Setting an unchanged goal again must neither plan anew nor restart a finished walk, though
    // the chaser does it in each physics step.
    EXPECT_EQ(agent.planCount(), 1);
    EXPECT_EQ(agent.velocity(), Vec3(0));
    EXPECT_LE(agent.remainingDistance(), 2.0f);
    // The goal is at x = 5 and the agent halts within 2 m of it, so it must have come through the
    // doorway and well past x = 2.
    EXPECT_GT(agent.transform().position().x, 2.0f);
}

TEST_F(NavWorld, SpeedZeroStopsTheAgentByTheNextFrame) {
    buildTwoRooms();
    bakeAndUse();
    NavMeshAgent& agent = agentAt({-5, 0, 3});
    agent.setDestination({5, 0, 0});
    frames(30);
    // The agent has to be moving here, or the zero velocity below would prove nothing about the
    // change of speed.
    ASSERT_NE(agent.velocity(), Vec3(0));
    agent.speed = 0;
    frames(1);
    EXPECT_EQ(agent.velocity(), Vec3(0));
    // Stopping through the speed leaves the path in place; it does not cancel the order.
    EXPECT_TRUE(agent.hasPath());
}

TEST_F(NavWorld, RotationFollowsMovementAtTheAngularSpeed) {
    buildTwoRooms();
    bakeAndUse();
    NavMeshAgent& agent = agentAt({-8, 0, 0});
    agent.transform().setEulerAngles({0, 180, 0}); // facing -Z
    agent.angularSpeed = 90;
    agent.setDestination({-2, 0, 0}); // straight along +X: a quarter turn to the left
    frames(1);
    const Vec3 f = agent.transform().forward();
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    const float turned =
        glm::degrees(std::acos(glm::clamp(glm::dot(f, Vec3(0, 0, -1)), -1.f, 1.f)));
    // One frame of 0.02 s at 90 degrees a second turns 1.8 degrees. The whole quarter turn takes 1
    // s, or 50 frames, so the 100 below are ample.
    EXPECT_NEAR(turned, 90 * 0.02f, 0.05f);
    EXPECT_NEAR(f.y, 0, 1e-5);
    frames(100);
    EXPECT_GT(agent.transform().forward().x, 0.99f);

    agent.updateRotation = false;
    // The new goal lies straight behind the agent, so it would have to turn round if
    // updateRotation still had effect.
    agent.setDestination({-8, 0, 0});
    const engine::Quat held = agent.transform().rotation();
    frames(20);
    EXPECT_EQ(agent.transform().rotation(), held);
}

TEST_F(NavWorld, TheBaseOffsetLiftsTheObjectAboveTheMesh) {
    buildTwoRooms();
    bakeAndUse();
    NavMeshAgent& agent = agentAt({-5, 3, 0});
    agent.baseOffset = 1.0f;
    // The warp puts the object at the mesh's height plus the offset, about 0 + 1, whatever height
    // it had before (3 here).
    agent.warp({-5, 0, 0});
    EXPECT_NEAR(agent.transform().position().y, 1.0f, 0.1f);
    agent.setDestination({-3, 0, 0});
    // The walk must keep the offset too, not just the warp.
    frames(100);
    EXPECT_NEAR(agent.transform().position().y, 1.0f, 0.1f);
    EXPECT_NEAR(agent.transform().position().x, -3.0f, 0.02f);
}

TEST_F(NavWorld, AnAgentMovedByCodeGoesOnFromWhereItWasPut) {
    buildTwoRooms();
    bakeAndUse();
    NavMeshAgent& agent = agentAt({-5, 0, -3});
    agent.setDestination({5, 0, -3});
    frames(20);
    // Taken after the first path was planned, so the check below counts only the plan caused by
    // the teleport.
    const int plans = agent.planCount();
    agent.transform().setPosition({-5, 0, 4}); // a script teleports it
    frames(1);
    const Vec3 p = agent.transform().position();
    // One frame of walking from the new place at 3.5 m/s is 0.07 m, plus 1 mm of tolerance. An
    // agent that went on from its own remembered position would be metres away.
    EXPECT_LT(glm::distance(Vec3(p.x, 0, p.z), Vec3(-5, 0, 4)), 3.5f * 0.02f + 1e-3f);
    EXPECT_EQ(agent.planCount(), plans + 1);
    // No new setDestination is given: the goal outlives the teleport and only the path to it is
    // replaced.
    frames(400);
    const Vec3 end = agent.transform().position();
    EXPECT_LT(glm::distance(Vec3(end.x, 0, end.z), Vec3(5, 0, -3)), 0.02f);
}

TEST_F(NavWorld, AReactivatedAgentStandsWhereItsObjectWasPutAndHasNoPath) {
    buildTwoRooms();
    bakeAndUse();
    NavMeshAgent& agent = agentAt({-5, 0, -3});
    agent.setDestination({5, 0, -3});
    frames(20);
    agent.gameObject().setActive(false);
    // Checked without a frame in between: switching the object off clears the velocity at once.
    EXPECT_EQ(agent.velocity(), Vec3(0));
    agent.transform().setPosition({6, 0, 3});
    frames(5);
    EXPECT_EQ(agent.transform().position(), Vec3(6, 0, 3)) << "an inactive agent does not move";
    agent.gameObject().setActive(true);
    // Again no frame has run, so activation itself must put the agent on the mesh at the object's
    // new position.
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    // These frames show that the old goal at {5, 0, -3} is forgotten and not taken up again.
    frames(5);
    const Vec3 p = agent.transform().position();
    EXPECT_NEAR(p.x, 6, 1e-3);
    EXPECT_NEAR(p.z, 3, 1e-3);
    EXPECT_EQ(agent.velocity(), Vec3(0));
}

TEST_F(NavWorld, AnAgentOffTheMeshSaysSoOnceAndStands) {
    buildTwoRooms();
    bakeAndUse();
    // The capture has to exist before the agent is made, so that a line logged as the agent is
    // added is counted too.
    engine::LogCapture log(world_.log());
    NavMeshAgent& agent = agentAt({40, 0, 40}, "Lost");
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.setDestination({5, 0, 0}));
    // A different goal from the first, so this is a second refused order and not a repeat; both
    // orders and the frames after them may log only one line between them.
    EXPECT_FALSE(agent.setDestination({5, 0, 1}));
    frames(3);
    EXPECT_EQ(agent.velocity(), Vec3(0));
    EXPECT_EQ(log.count("NavMeshAgent on \"Lost\""), 1u);
    // Moved onto the mesh, it goes where it was sent.
    agent.transform().setPosition({-5, 0, 0});
    // The refused order was still remembered, so the agent sets off without another setDestination
    // once it stands on the mesh.
    frames(200);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_NEAR(agent.transform().position().x, 5, 0.02f);
}

// ---- obstacles ---------------------------------------------------------------------------------

struct DoorwayCase {
    const char* name;
    bool carving;
    bool enabled;
    bool active;
    // Whether the agent gets through to the goal at x = 5 within the 300 frames.
    bool passes;
    bool pathFound; // the mesh knows of the door only when it carves
};

class Doorway : public NavWorld, public testing::WithParamInterface<DoorwayCase> {};

// A carved doorway is gone from the mesh; a closed door that does not carve leaves the path
// through it but stops the agent in front of its leaf, one radius short; switched off, or its
// object inactive, an obstacle does neither.
TEST_P(Doorway, ACarvedDoorwayIsCutAndAClosedDoorStopsTheAgent) {
    const DoorwayCase& c = GetParam();
    buildTwoRooms(1.4f);
    bakeAndUse();
    GameObject& door = world_.createObject("Door");
    // Centred at y = 1 with a height of 2, the door stands on the floor; its 1.4 m along Z fill
    // the doorway exactly.
    door.transform().setPosition({0, 1, 0});
    auto& obstacle = door.addComponent<NavMeshObstacle>();
    obstacle.size = {0.1f, 2, 1.4f};
    obstacle.carving = c.carving;
    obstacle.setEnabled(c.enabled);
    door.setActive(c.active);

    NavMeshAgent& agent = agentAt({-5, 0, 0});
    agent.setDestination({5, 0, 0});
    frames(300);
    const float x = agent.transform().position().x;
    EXPECT_EQ(x > 4.9f, c.passes);
    // findPath gives nothing when the goal cannot be reached, while an agent sent there still
    // walks a partial path as far as it can.
    EXPECT_EQ(!nav().findPath({-5, 0, 0}, {5, 0, 0}).empty(), c.pathFound);
    // isCarving tells whether a hole is being cut now, not what the `carving` field says: it is
    // false for a carving obstacle that is disabled or inactive.
    EXPECT_EQ(obstacle.isCarving(), !c.pathFound);
    // An agent that arrived, or that reached the end of its partial path at a carved door, has
    // finished and stands at exactly zero. One held by a door that does not carve still has a path
    // to follow, so its velocity is only close to zero.
    if (c.passes || !c.pathFound) {
        EXPECT_EQ(agent.velocity(), Vec3(0));
    } else {
        // Pushing at the leaf: half its thickness and the agent's radius short of the door.
        EXPECT_NEAR(x, -0.05f - agent.radius, 0.01f);
        EXPECT_LT(glm::length(agent.velocity()), 1e-3f);
        EXPECT_TRUE(agent.hasPath());
    }
}

// The flags are, in order: carving, enabled, active, passes, pathFound.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, Doorway,
    testing::Values(DoorwayCase{"Carving", true, true, true, false, false},
                    DoorwayCase{"NotCarving", false, true, true, false, true},
                    DoorwayCase{"NotCarvingButDisabled", false, false, true, true, true},
                    DoorwayCase{"NotCarvingButInactive", false, true, false, true, true},
                    DoorwayCase{"CarvingButDisabled", true, false, true, true, true},
                    DoorwayCase{"CarvingButInactive", true, true, false, true, true}),
    CaseName());

// A box standing across the way but not the whole room: the agent walking at its side at a slant
// slides along it and goes round its end; a box that appears round an agent (a door closing on
// her) lets her walk out.
TEST_F(NavWorld, AnAgentSlidesAlongABoxInItsWayAndLeavesOneAroundIt) {
    staticBox("Floor", {0, -0.1f, 0}, {20, 0.2f, 10});
    bakeAndUse();
    GameObject& box = world_.createObject("Crate");
    box.transform().setPosition({0, 1, -1});
    box.transform().setEulerAngles({0, 30, 0});
    auto& obstacle = box.addComponent<NavMeshObstacle>();
    obstacle.size = {0.2f, 2, 4};
    NavMeshAgent& agent = agentAt({-3, 0, -2});
    agent.setDestination({3, 0, 0.5f});
    // The least distance from the box's middle plane seen while the agent was alongside it.
    float closest = 100;
    // Stepping one frame at a time samples each position on the way, so a brief dip into the box
    // would show up.
    for (int i = 0; i < 600; ++i) {
        frames(1);
        // Turns the agent's offset into the box's own axes, where X runs across the thickness and
        // Z along the length, whatever the box's 30 degree yaw.
        const Vec3 local = glm::inverse(box.transform().rotation()) *
                           (agent.transform().position() - box.transform().position());
        // Half the box's length is 2. Past its ends the sideways distance may rightly fall to zero
        // as the agent rounds the corner.
        if (std::abs(local.z) < 2) {
            closest = std::min(closest, std::abs(local.x));
        }
    }
    EXPECT_NEAR(agent.transform().position().x, 3, 0.02f) << "round the end of the box";
    // Half the thickness, 0.1, plus the agent's radius, with 1 cm of tolerance.
    EXPECT_GT(closest, 0.1f + agent.radius - 0.01f) << "never into the box";

    // Centres the box on the agent, 1 m up so that it stands on the floor. An obstacle that
    // blocked all movement inside it would hold the agent here for good.
    box.transform().setPosition(agent.transform().position() + Vec3(0, 1, 0));
    agent.setDestination({-3, 0, 3});
    frames(300);
    EXPECT_NEAR(agent.transform().position().x, -3, 0.02f);
}

TEST_F(NavWorld, OpeningADoorMidwayLetsTheWaitingAgentThrough) {
    buildTwoRooms(1.4f);
    bakeAndUse();
    GameObject& door = world_.createObject("Door");
    door.transform().setPosition({0, 1, 0});
    auto& obstacle = door.addComponent<NavMeshObstacle>();
    obstacle.size = {0.1f, 2, 1.4f};
    obstacle.carving = true;
    NavMeshAgent& agent = agentAt({-5, 0, 0});
    agent.setDestination({5, 0, 0});
    frames(200);
    ASSERT_LT(agent.transform().position().x, 0.0f);
    // The carved door cuts the rooms apart, so the agent holds a path that ends on its own side.
    // Both asserts must hold for the opening to be tested at all.
    ASSERT_EQ(agent.pathStatus(), engine::NavPathStatus::Partial);
    door.transform().setPosition({-3, 1, 3}); // the door swings out of the way
    // The agent is given no new order: the change in the mesh alone must make it plan again to the
    // goal it kept.
    frames(200);
    EXPECT_NEAR(agent.transform().position().x, 5.0f, 0.02f);
    EXPECT_EQ(agent.pathStatus(), engine::NavPathStatus::Complete);
}

TEST_F(NavWorld, AnObstacleFollowsItsObject) {
    buildTwoRooms(1.4f);
    bakeAndUse();
    GameObject& door = world_.createObject("Door");
    door.transform().setPosition({-3, 1, 3}); // in the room, out of the way
    auto& obstacle = door.addComponent<NavMeshObstacle>();
    obstacle.size = {0.1f, 2, 1.4f};
    obstacle.carving = true;
    frames(1);
    // Each move in this test is followed by one frame before the mesh is queried, since the hole
    // is brought up to date during a frame.
    EXPECT_FALSE(nav().findPath({-5, 0, 0}, {5, 0, 0}).empty());
    door.transform().setPosition({0, 1, 0}); // into the doorway
    frames(1);
    EXPECT_TRUE(nav().findPath({-5, 0, 0}, {5, 0, 0}).empty());
    // The door is only 0.1 m thick along X, so the floor 1 m into the room is untouched; the next
    // step relies on this.
    EXPECT_TRUE(nav().isOnMesh({1.0f, 0, 0}));
    door.transform().setEulerAngles({0, 90, 0}); // turned: now it lies along X
    frames(1);
    // Lying along X the door ends at 0.7, yet the point at 1.0 is gone: the hole reaches beyond
    // the box by a margin, as the mesh also keeps off the walls.
    EXPECT_FALSE(nav().isOnMesh({1.0f, 0, 0}));
    door.transform().setPosition({-3, 1, 3}); // and out of the way again
    frames(1);
    EXPECT_FALSE(nav().findPath({-5, 0, 0}, {5, 0, 0}).empty());
    EXPECT_FALSE(nav().isOnMesh({-3, 0, 3}));
    world_.destroy(door);
    frames(1);
    // Destroying the object must give back the floor it had cut, which the check before the
    // destroy showed to be missing.
    EXPECT_TRUE(nav().isOnMesh({-3, 0, 3}));
}

// ---- queries -----------------------------------------------------------------------------------

TEST_F(NavWorld, QueriesWithoutAMeshFindNothing) {
    // Nothing has been baked, so each query must come back empty or false, and the agent must
    // refuse orders and stand still through its frames.
    EXPECT_FALSE(nav().hasMesh());
    EXPECT_TRUE(nav().findPath({0, 0, 0}, {1, 0, 0}).empty());
    EXPECT_FALSE(nav().samplePosition({0, 0, 0}, 10));
    EXPECT_FALSE(nav().isOnMesh({0, 0, 0}));
    EXPECT_TRUE(nav().debugTriangles().empty());
    NavMeshAgent& agent = agentAt({0, 0, 0});
    EXPECT_FALSE(agent.setDestination({1, 0, 0}));
    EXPECT_FALSE(agent.warp({1, 0, 0}));
    frames(2);
    EXPECT_EQ(agent.velocity(), Vec3(0));
}

TEST_F(NavWorld, SamplePositionFindsTheNearestPointOnTheMesh) {
    buildTwoRooms();
    bakeAndUse();
    const auto p = nav().samplePosition({0, 1, 3}, 2.0f); // inside the wall
    ASSERT_TRUE(p);
    // The wall is 0.1 m thick on each side of x = 0 and the mesh keeps a further margin from it,
    // so its edge is near 0.5. Both sides are equally close, hence the absolute value.
    EXPECT_NEAR(std::abs(p->x), 0.5f, 0.12f);
    EXPECT_NEAR(p->z, 3.0f, 0.12f);
    // The mesh is about 0.5 m to the side and 1 m below the point, out of reach of a 0.3 m search.
    EXPECT_FALSE(nav().samplePosition({0, 1, 3}, 0.3f));
}

// ---- scenes and their bakes
// ----------------------------------------------------------------------

class SceneBake : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("navscene-" + std::to_string(::getpid()) + "-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        // Must come before writeScene, because an ofstream does not create missing folders.
        std::filesystem::create_directories(dir_ / "scenes");
        writeScene(0.0f);
        world_ = std::make_unique<engine::World>(engine::WorldConfig{dir_, 1});
        engine::installNavigation(*world_);
        // The scene file names its colliders by type, so \"BoxCollider\" has to be registered
        // before any scene is loaded.
        registerFakeColliders(world_->types());
        world_->log().setStderrEnabled(false);
    }
    void TearDown() override {
        // The world goes first, so that it is never left alive with its assets folder deleted.
        world_.reset();
        std::filesystem::remove_all(dir_);
    }
    // Two rooms and an agent; the doorway `doorShift` metres along the wall.
    void writeScene(float doorShift) {
        // The walls are 4 m long and centred 3 m either side of the shift. With a shift of 0 the
        // doorway runs from z = -1 to 1, with 0.5 from -0.5 to 1.5.
        auto box = [](const char* name, Vec3 p, Vec3 s) {
            char buf[256];
            // snprintf cuts off what does not fit in the buffer, which would leave broken JSON, so
            // object names have to stay short.
            std::snprintf(buf, sizeof buf,
                          R"({"name": "%s", "static": true, "position": [%g, %g, %g],
                              "components": [{"type": "BoxCollider", "size": [%g, %g, %g]}]})",
                          name, p.x, p.y, p.z, s.x, s.y, s.z);
            return std::string(buf);
        };
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when the function returns.
        std::ofstream(dir_ / "scenes" / "Rooms.json")
            << R"({"objects": [)" << box("Floor", {0, -0.1f, 0}, {20, 0.2f, 10}) << ","
            << box("WallA", {0, 1.5f, -3 + doorShift}, {0.2f, 3, 4}) << ","
            << box("WallB", {0, 1.5f, 3 + doorShift}, {0.2f, 3, 4}) << ","
            << R"({"name": "Enemy", "position": [-5, 0, 0],
                   "components": [{"type": "NavMeshAgent", "speed": 1.2}]}]})";
    }
    // The capture lives only for this call, so each result holds the errors of one load and none
    // from loads before it.
    std::vector<std::string> loadAndCollectErrors() {
        engine::LogCapture log(world_->log());
        std::vector<std::string> problems;
        EXPECT_TRUE(world_->loadSceneNow("Rooms", &problems));
        std::vector<std::string> errors;
        for (const auto& line : log.lines()) {
            if (line.level == engine::LogLevel::Error) {
                errors.push_back(line.text);
            }
        }
        return errors;
    }
    // Bakes what the world holds now, not the scene file, so the scene must be loaded first. The
    // result goes where the service looks for it at the next load.
    void bake() {
        std::string error;
        const auto bake = engine::bakeWorld(*world_, {}, error);
        ASSERT_TRUE(bake) << error;
        ASSERT_TRUE(
            engine::saveNavMesh(engine::Navigation::meshFile(*world_, "Rooms"), *bake, error))
            << error;
    }
    engine::Navigation& nav() { return world_->service<engine::Navigation>(); }

    std::filesystem::path dir_;
    std::unique_ptr<engine::World> world_;
};

TEST_F(SceneBake, AgentsWithoutABakeAskForOne) {
    const auto errors = loadAndCollectErrors();
    const std::string d = dir_.string();
    // An assert, since the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "scene \"Rooms\" has navigation agents but no navigation mesh " + d +
                             "/nav/Rooms.navmesh; bake it with: navbake --assets " + d +
                             " --scene Rooms --out " + d + "/nav/Rooms.navmesh");
    EXPECT_FALSE(nav().hasMesh());
}

TEST_F(SceneBake, AMatchingBakeLoadsQuietlyAndPlacesTheAgents) {
    // This load only gives bake() a world to read; its error about the missing mesh is expected
    // and dropped.
    loadAndCollectErrors();
    bake();
    const auto errors = loadAndCollectErrors();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(nav().hasMesh());
    auto* agent = world_->findObjectOfType<NavMeshAgent>();
    ASSERT_TRUE(agent);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_EQ(agent->speed, 1.2f);
    EXPECT_FALSE(nav().findPath({-5, 0, 0}, {5, 0, 0}).empty());
}

TEST_F(SceneBake, AChangedSceneIsToldToRebake) {
    loadAndCollectErrors();
    bake();
    // The world still holds the old scene, and the saved mesh matches it; the mismatch appears at
    // the load below.
    writeScene(0.5f); // the doorway moved half a metre
    const auto errors = loadAndCollectErrors();
    const std::string d = dir_.string();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "navigation mesh " + d +
                             "/nav/Rooms.navmesh does not match scene \"Rooms\" (its static "
                             "geometry or the bake settings changed since the bake); re-bake it "
                             "with: navbake --assets " +
                             d + " --scene Rooms --out " + d + "/nav/Rooms.navmesh");
    EXPECT_TRUE(nav().hasMesh()) << "the stale mesh serves until the bake is redone";
    // Re-baked, the scene loads quietly again.
    bake();
    // The load above put the shifted scene in the world, so the second bake was made from it and
    // matches the file.
    EXPECT_TRUE(loadAndCollectErrors().empty());
}

TEST_F(SceneBake, ADamagedBakeIsOneErrorAndNoMesh) {
    loadAndCollectErrors();
    // No bake was saved in this test, so the folder has to be made before the damaged file can be
    // written.
    std::filesystem::create_directories(dir_ / "nav");
    std::ofstream(dir_ / "nav" / "Rooms.navmesh") << "not a mesh";
    const auto errors = loadAndCollectErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not a navigation mesh file"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("re-bake it with: navbake"), std::string::npos) << errors[0];
    // A stale mesh is still used, but a file that cannot be read leaves the service with none.
    EXPECT_FALSE(nav().hasMesh());
}

TEST_F(SceneBake, ASceneWithoutAgentsOrBakeNeedsNone) {
    std::ofstream(dir_ / "scenes" / "Menu.json") << R"({"objects": [{"name": "Canvas"}]})";
    engine::LogCapture log(world_->log());
    ASSERT_TRUE(world_->loadSceneNow("Menu"));
    // Stricter than the other scene tests: no line of any level may be logged, not just no error.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(nav().hasMesh());
}
