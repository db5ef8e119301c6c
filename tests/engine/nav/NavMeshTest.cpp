// The Recast/Detour layer on its own: bake, file, queries, carving.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/engine/nav/NavTestLevels.h"

using namespace navtest;
using engine::NavPathStatus;

namespace {

// The least distance in plan from the segment a-b to the box, sampled every 5 cm.
float planDistance(const Vec3& a, const Vec3& b, const Vec3& lo, const Vec3& hi) {
    float least = 1e9f;
    // At least one step, so two equal points do not lead to a division by zero below.
    const int n = std::max(1, static_cast<int>(glm::distance(a, b) / 0.05f));
    for (int i = 0; i <= n; ++i) {
        const Vec3 p = glm::mix(a, b, static_cast<float>(i) / static_cast<float>(n));
        // Zero while the point is between the two sides, otherwise the gap to the nearer one. With
        // sides at -0.15 and 0.15, a point at 0.5 gives max(-0.65, 0, 0.35) = 0.35. A point over
        // the box gets 0 on both axes and so a distance of 0.
        const float dx = std::max({lo.x - p.x, 0.0f, p.x - hi.x});
        const float dz = std::max({lo.z - p.z, 0.0f, p.z - hi.z});
        least = std::min(least, std::hypot(dx, dz));
    }
    return least;
}

} // namespace

// ---- paths -------------------------------------------------------------------------------------

struct WallCase {
    // The name becomes part of the test's name through CaseName().
    const char* name;
    float gapZ; // the wall across x = 0 leaves a 2 m gap at this end
};

class PathAroundWall : public testing::TestWithParam<WallCase> {};

TEST_P(PathAroundWall, GoesThroughTheGapAndNeverThroughTheWall) {
    engine::TriangleSoup soup;
    addFloor(soup, -6, -6, 6, 6);
    const float gap = GetParam().gapZ;
    // The floor ends at z = -6 and 6. For a gap at 5 the wall runs from -6 to 4, for one at -5
    // from -4 to 6.
    const Vec3 lo(-0.15f, 0, gap > 0 ? -6.0f : -4.0f), hi(0.15f, 3, gap > 0 ? 4.0f : 6.0f);
    addWall(soup, lo.x, lo.z, hi.x, hi.z);
    const auto mesh = meshOrFail(bakeOrFail(soup));
    ASSERT_TRUE(mesh);

    const Vec3 from(-3, 0, 0), to(3, 0, 0);
    const auto path = mesh->findPath(from, to);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // Start, at least one turn and the goal make three.
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_NEAR(path.corners.front().x, from.x, 1e-3);
    EXPECT_NEAR(path.corners.back().x, to.x, 1e-3);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        // The agent's body (0.4 m) keeps clear of the wall, less a cell or so of rounding.
        EXPECT_GT(planDistance(path.corners[i - 1], path.corners[i], lo, hi), 0.25f)
            << "segment " << i;
    }
    // Round the end of the wall on the side of the gap, and no longer than needed.
    const bool viaGapSide = std::any_of(path.corners.begin(), path.corners.end(), [&](auto& c) {
        // The wall ends at z = 4 or -4, so a path round that end has a corner beyond it.
        return gap > 0 ? c.z > 4.0f : c.z < -4.0f;
    });
    EXPECT_TRUE(viaGapSide);
    // With 0.4 m kept from the wall the turns lie near x = -0.55 and 0.55 at z = 4.4. That makes 2
    // * 5.04 + 1.1 = 11.2 m, and the rest of the bound is room for rounding to cells.
    EXPECT_LT(path.length(), 11.6f) << "round the near end of the wall, tightly";
}

INSTANTIATE_TEST_SUITE_P(Gaps, PathAroundWall,
                         testing::Values(WallCase{"GapAtPlusZ", 5}, WallCase{"GapAtMinusZ", -5}),
                         CaseName());

TEST(NavMeshPaths, StraightWhenNothingIsInTheWay) {
    engine::TriangleSoup soup;
    addFloor(soup, -5, -5, 5, 5);
    const auto mesh = meshOrFail(bakeOrFail(soup));
    const auto path = mesh->findPath({-3, 0, -3}, {3, 0, 3});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // The start and the goal alone; borders between tiles must not add corners.
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST(NavMeshPaths, ARoomWithoutDoorGivesAPartialPathToTheNearestPoint) {
    engine::TriangleSoup soup = twoRooms(0.0f); // the wall is closed
    const auto mesh = meshOrFail(bakeOrFail(soup));
    const auto path = mesh->findPath({-5, 0, 0}, {5, 0, 0});
    EXPECT_EQ(path.status, NavPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    // As close to the wall as the agent radius lets it stand.
    EXPECT_NEAR(path.corners.back().x, -0.5f, 0.15f);
}

// How much higher the platform lies, and whether the agent can get up there.
struct StepCase {
    const char* name;
    float rise;
    bool climbable;
};

class Steps : public testing::TestWithParam<StepCase> {};

TEST_P(Steps, ClimbsUpToTheAgentsMaximum) {
    // A floor, then a platform `rise` higher: the only way up is the step.
    engine::TriangleSoup soup;
    addFloor(soup, -4, -2, 0, 2);
    // The platform starts at x = 0, where the floor ends, so the rise is the whole step between
    // them.
    addFloor(soup, 0, -2, 4, 2, GetParam().rise);
    const auto mesh = meshOrFail(bakeOrFail(soup));
    const auto path = mesh->findPath({-2, 0, 0}, {2, GetParam().rise, 0});
    // For a step too high the test asks only that the path is not complete, not which other status
    // it has.
    EXPECT_EQ(path.status == NavPathStatus::Complete, GetParam().climbable);
}

// The limit lies between the second and third case: 0.40 m is climbed, 0.55 m is not.
INSTANTIATE_TEST_SUITE_P(Rises, Steps,
                         testing::Values(StepCase{"StairStep", 0.20f, true},
                                         StepCase{"HighStep", 0.40f, true},
                                         StepCase{"Ledge", 0.55f, false},
                                         StepCase{"Table", 0.75f, false}),
                         CaseName());

TEST(NavMeshPaths, StoreysStaySeparate) {
    // Two floors 3 m apart over the same plan, no stairs: a path on the upper floor stays there
    // and a path between the floors does not exist.
    engine::TriangleSoup soup;
    addFloor(soup, -5, -5, 5, 5);
    addFloor(soup, -5, -5, 5, 5, 3.0f);
    const auto mesh = meshOrFail(bakeOrFail(soup));
    // Both floors share their x and z, so the height of the two points alone picks the storey.
    const auto upper = mesh->findPath({-3, 3, 0}, {3, 3, 0});
    ASSERT_EQ(upper.status, NavPathStatus::Complete);
    for (const Vec3& c : upper.corners) {
        // A corner on the lower floor would be 3 m off, so the tolerance only has to allow for the
        // rounding of heights.
        EXPECT_NEAR(c.y, 3.0f, 0.15f);
    }
    EXPECT_NE(mesh->findPath({-3, 0, 0}, {3, 3, 0}).status, NavPathStatus::Complete);
}

// ---- nearest point and on-mesh -----------------------------------------------------------------

struct SampleCase {
    // A point to look from, how far to look, and the mesh point expected, or nothing if none is
    // near enough.
    const char* name;
    Vec3 point;
    float maxDistance;
    std::optional<Vec3> expected;
};

// Shares one bake between the cases, as they only read it; each case builds its own mesh from it.
class SamplePosition : public testing::TestWithParam<SampleCase> {
protected:
    static void SetUpTestSuite() {
        engine::TriangleSoup soup;
        addFloor(soup, -5, -5, 5, 5); // walkable to 4.6 after erosion
        bake_ = new engine::NavMeshBake(bakeOrFail(soup));
    }
    // The suite owns the bake through a plain pointer, so it is released here after the last case.
    static void TearDownTestSuite() { delete bake_; }
    static engine::NavMeshBake* bake_;
};
engine::NavMeshBake* SamplePosition::bake_ = nullptr;

TEST_P(SamplePosition, FindsTheNearestMeshPointWithinTheDistance) {
    const auto mesh = meshOrFail(*bake_);
    const auto& c = GetParam();
    const auto got = mesh->samplePosition(c.point, c.maxDistance);
    // Checked first and fatally, so that inside the branch below both optionals are known to hold
    // a value.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_NEAR(got->x, c.expected->x, 0.12f);
        EXPECT_NEAR(got->y, c.expected->y, 0.12f);
        EXPECT_NEAR(got->z, c.expected->z, 0.12f);
        // The distance counts in all three axes, height included, and the limit applies to the
        // returned point itself.
        EXPECT_LE(glm::distance(*got, c.point), c.maxDistance + 1e-4f);
    }
}

// The mesh ends at 4.6. From 5.5 that is 0.9 m to the edge and 1.27 m to the corner, both in
// reach; from 8 it is 3.4 m, beyond the 2 m allowed. Height counts as well, so 3 m above the floor
// is too far for a distance of 2.
INSTANTIATE_TEST_SUITE_P(
    Points, SamplePosition,
    testing::Values(SampleCase{"AboveTheFloor", {1, 1, 2}, 2.0f, Vec3(1, 0, 2)},
                    SampleCase{"OnTheFloor", {-2, 0, -3}, 0.5f, Vec3(-2, 0, -3)},
                    SampleCase{"TooHighAbove", {1, 3, 2}, 2.0f, std::nullopt},
                    SampleCase{"BesideTheEdge", {5.5f, 0, 0}, 1.5f, Vec3(4.6f, 0, 0)},
                    SampleCase{"PastTheCorner", {5.5f, 0, 5.5f}, 2.0f, Vec3(4.6f, 0, 4.6f)},
                    SampleCase{"OutOfReach", {8, 0, 0}, 2.0f, std::nullopt},
                    SampleCase{"NegativeDistance", {0, 0, 0}, -1.0f, std::nullopt},
                    SampleCase{"NotANumber", {NAN, 0, 0}, 1.0f, std::nullopt}),
    CaseName());

TEST(NavMeshQueries, IsOnMeshOnlyCloseAboveOrBelowAPolygon) {
    engine::TriangleSoup soup = twoRooms();
    const auto mesh = meshOrFail(bakeOrFail(soup));
    EXPECT_TRUE(mesh->isOnMesh({-3, 0, 2}));
    EXPECT_TRUE(mesh->isOnMesh({-3, 0.2f, 2}));
    // The height allowed lies somewhere between the 0.2 m accepted above and this 1 m.
    EXPECT_FALSE(mesh->isOnMesh({-3, 1.0f, 2}));
    EXPECT_FALSE(mesh->isOnMesh({0, 0, 3}));     // inside the wall
    EXPECT_FALSE(mesh->isOnMesh({-0.3f, 0, 3})); // within the agent radius of it
    EXPECT_FALSE(mesh->isOnMesh({20, 0, 0}));
}

TEST(NavMeshQueries, DebugTrianglesCoverTheWalkableArea) {
    engine::TriangleSoup soup;
    addFloor(soup, -5, -5, 5, 5);
    const auto mesh = meshOrFail(bakeOrFail(soup));
    const auto tris = mesh->triangles();
    // The result is a plain list of points, three to a triangle, without indices.
    ASSERT_EQ(tris.size() % 3, 0u);
    float area = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
        // Half the length of the cross product of two edges is the triangle's area.
        area += 0.5f * glm::length(glm::cross(tris[i + 1] - tris[i], tris[i + 2] - tris[i]));
    }
    // An agent radius of 0.4 m on both sides leaves 9.2 m of 10, so about 84.6 square metres.
    // Triangles listed twice or a tile left out would miss that by more than the tolerance.
    EXPECT_NEAR(area, 9.2f * 9.2f, 2.0f); // 10 m less the agent radius on each side
}

// ---- carving
// -------------------------------------------------------------------------------------

TEST(NavMeshCarving, AnObstacleInTheDoorwayBlocksUntilRemoved) {
    // The doorway is 1.4 m wide and in the middle of the wall.
    const auto mesh = meshOrFail(bakeOrFail(twoRooms(1.4f)));
    ASSERT_TRUE(mesh);
    const Vec3 from(-5, 0, 0), to(5, 0, 0);
    ASSERT_EQ(mesh->findPath(from, to).status, NavPathStatus::Complete);
    // Kept to show that the carve raises the version, by which a user of the mesh can notice the
    // change.
    const uint64_t before = mesh->version();

    std::string error;
    // Half sizes again: 0.7 m to each side of z = 0 fills the doorway exactly.
    const auto id = mesh->addBoxObstacle({0, 1, 0}, {0.05f, 1.0f, 0.7f}, 0.0f, error);
    ASSERT_NE(id, 0u) << error;
    EXPECT_EQ(mesh->findPath(from, to).status, NavPathStatus::Complete)
        << "a carve takes effect in update()";
    EXPECT_TRUE(mesh->update());
    EXPECT_GT(mesh->version(), before);
    EXPECT_EQ(mesh->findPath(from, to).status, NavPathStatus::Partial);

    mesh->removeObstacle(id);
    // The removal is worked in by update() too, and brings the walkable ground back.
    EXPECT_TRUE(mesh->update());
    EXPECT_EQ(mesh->findPath(from, to).status, NavPathStatus::Complete);
    EXPECT_FALSE(mesh->update()) << "nothing left to rebuild";
}

TEST(NavMeshCarving, ManyObstaclesAtOnceAllCarve) {
    // A box on every tile corner touches four tiles: far more tiles to rebuild than one
    // tile-cache pass takes. Every one must carve.
    engine::TriangleSoup soup;
    // 80 m at 6.4 m a tile is 12.5, so about 13 tiles each way with 12 * 12 = 144 corners between
    // them.
    addFloor(soup, -40, -40, 40, 40);
    const auto bake = bakeOrFail(soup);
    const auto mesh = meshOrFail(bake);
    const float tile = 6.4f;
    std::string error;
    std::vector<Vec3> spots;
    // Starts at 1 and stops before the last tile's far side, so the boxes stand on inner corners,
    // where four tiles meet.
    for (int i = 1; i < bake.tilesX; ++i) {
        for (int j = 1; j < bake.tilesZ; ++j) {
            spots.emplace_back(bake.boundsMin.x + tile * i, 0.5f, bake.boundsMin.z + tile * j);
            ASSERT_NE(mesh->addBoxObstacle(spots.back(), Vec3(0.3f), 0.0f, error), 0u) << error;
        }
    }
    // Guards the test itself: with few boxes one pass might be enough and the case would prove
    // nothing.
    ASSERT_GT(spots.size(), 100u);
    // A single call has to finish the work, however many passes that takes inside.
    mesh->update();
    for (const Vec3& s : spots) {
        // The points lie outside the box, which reaches 0.3 m, but nearer to it than the agent's
        // 0.4 m radius: 0.28 m from its corner. The three offsets fall into three different tiles,
        // so a tile that was not rebuilt shows up.
        for (const Vec3& d : {Vec3(-0.5f, 0, -0.5f), Vec3(0.5f, 0, 0.5f), Vec3(-0.5f, 0, 0.5f)}) {
            EXPECT_FALSE(mesh->isOnMesh(Vec3(s.x, 0, s.z) + d)) << s.x << ", " << s.z;
        }
    }
}

TEST(NavMeshCarving, ABoxWiderThanATileCarvesAllOfIt) {
    // Across a 30 m floor: more tile layers than one tile-cache obstacle carves.
    engine::TriangleSoup soup;
    addFloor(soup, -15, -5, 15, 5);
    const auto mesh = meshOrFail(bakeOrFail(soup));
    std::string error;
    // On the line between two rows of tiles (6.4 m from the floor's edge at z = -5).
    ASSERT_NE(mesh->addBoxObstacle({0, 1, 1.4f}, {16, 1, 0.2f}, 0.0f, error), 0u) << error;
    mesh->update();
    // The box reaches 16 m each way and so past both ends of the floor. The points at z = 1.2 and
    // 1.6 lie on either side of the line between the tile rows, and a piece left out anywhere
    // along x would be found in one of the two.
    for (float x = -14.5f; x <= 14.5f; x += 0.5f) {
        EXPECT_FALSE(mesh->isOnMesh({x, 0, 1.2f})) << x;
        EXPECT_FALSE(mesh->isOnMesh({x, 0, 1.6f})) << x;
    }
    // The box cuts the floor in two from end to end, so the far side can't be reached.
    EXPECT_EQ(mesh->findPath({0, 0, -3}, {0, 0, 3}).status, NavPathStatus::Partial);
}

TEST(NavMeshCarving, YawTurnsTheBoxTheEnginesWay) {
    // A 4 x 0.2 m plank turned 90 degrees about Y runs along Z; at 0 it runs along X.
    engine::TriangleSoup soup;
    addFloor(soup, -5, -5, 5, 5);
    for (const float yaw : {0.0f, glm::half_pi<float>()}) {
        // A new mesh for each angle, or the first plank would still be there for the second.
        const auto mesh = meshOrFail(bakeOrFail(soup));
        std::string error;
        ASSERT_NE(mesh->addBoxObstacle({0, 1, 0}, {2, 1, 0.1f}, yaw, error), 0u);
        mesh->update();
        const bool alongZ = yaw > 0;
        // The point 1.5 m along X is covered by the unturned plank and free once it is turned; for
        // the point on Z it is the other way round.
        EXPECT_EQ(mesh->isOnMesh({1.5f, 0, 0}), alongZ) << yaw;
        EXPECT_EQ(mesh->isOnMesh({0, 0, 1.5f}), !alongZ) << yaw;
    }
}

TEST(NavMeshCarving, BadBoxesAreRefused) {
    const auto mesh = meshOrFail(bakeOrFail(twoRooms()));
    std::string error;
    // An id of 0 means refused, and the reason is in the error text.
    EXPECT_EQ(mesh->addBoxObstacle({NAN, 0, 0}, Vec3(1), 0, error), 0u);
    EXPECT_FALSE(error.empty());
    mesh->removeObstacle(12345); // unknown: nothing happens
    // Neither the refused box nor the unknown id may leave work behind for update().
    EXPECT_FALSE(mesh->update());
    // A box far bigger than the level, turned: it covers all of it, at no more cost than that.
    ASSERT_NE(mesh->addBoxObstacle({0, 1, 0}, Vec3(1e5f), 0.3f, error), 0u) << error;
    EXPECT_TRUE(mesh->update());
    // One point in each room, as the box has to carve on both sides of the wall.
    EXPECT_FALSE(mesh->isOnMesh({-5, 0, 0}));
    EXPECT_FALSE(mesh->isOnMesh({5, 0, 3}));
}

// ---- bake
// ----------------------------------------------------------------------------------------

struct BadBakeCase {
    // Input that can't be baked, and a piece of the message that has to name the cause.
    const char* name;
    engine::TriangleSoup soup;
    engine::NavBakeSettings settings;
    const char* message;
};

// A single slab tilted by 60 degrees, with no other ground beside it, so there is geometry but
// nowhere to walk.
engine::TriangleSoup steepRampOnly() {
    engine::TriangleSoup soup;
    soup.addBox(glm::rotate(engine::Mat4(1.0f), glm::radians(60.0f), Vec3(1, 0, 0)), Vec3(0),
                Vec3(4, 0.1f, 4));
    return soup;
}

engine::TriangleSoup withBadIndex() {
    engine::TriangleSoup soup = twoRooms();
    // Only the last index is wrong, so the check has to go through the whole list to find it.
    soup.indices.back() = 100000;
    return soup;
}

engine::TriangleSoup withNan() {
    engine::TriangleSoup soup = twoRooms();
    // One coordinate of one vertex is enough to spoil the input; the others stay finite.
    soup.vertices[3].y = NAN;
    return soup;
}

engine::NavBakeSettings zeroCells() {
    engine::NavBakeSettings s;
    // Everything else keeps its default, and the case pairs it with good geometry, so the message
    // must come from the setting.
    s.cellSize = 0;
    return s;
}

class BadBake : public testing::TestWithParam<BadBakeCase> {};

TEST_P(BadBake, IsAClearErrorAndNoMesh) {
    std::string error;
    EXPECT_FALSE(engine::bakeNavMesh(GetParam().soup, GetParam().settings, error));
    // Looks for a part of the text only, so the wording around it may change.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BadBake,
    testing::Values(BadBakeCase{"Empty", {}, {}, "no static geometry"},
                    BadBakeCase{"IndexOutOfRange", withBadIndex(), {}, "refers to vertex"},
                    BadBakeCase{"NotFinite", withNan(), {}, "not a finite point"},
                    BadBakeCase{
                        "TooSteep", steepRampOnly(), {}, "nothing in the geometry is walkable"},
                    BadBakeCase{"ZeroCellSize", twoRooms(), zeroCells(), "cell size"}),
    CaseName());

TEST(NavBake, SameInputGivesTheSameBytes) {
    // Baked twice from scratch, so an order or a byte that varies between bakes would show up as a
    // difference.
    const auto a = engine::encodeNavMesh(bakeOrFail(twoRooms()));
    const auto b = engine::encodeNavMesh(bakeOrFail(twoRooms()));
    EXPECT_EQ(a, b);
}

TEST(NavBake, KeyFollowsGeometryAndSettings) {
    const engine::TriangleSoup soup = twoRooms();
    const uint64_t key = engine::bakeKey(soup, {});
    EXPECT_EQ(engine::bakeKey(twoRooms(), {}), key);
    // The key must react to small shifts too, or an outdated mesh would pass for a current one.
    EXPECT_NE(engine::bakeKey(twoRooms(1.2f, 0.05f), {}), key) << "a door 5 cm over";
    engine::NavBakeSettings wider;
    wider.agentRadius = 0.5f;
    EXPECT_NE(engine::bakeKey(soup, wider), key);
    // The bake carries the same key that bakeKey gives for its input, so a stored mesh can be
    // compared with the geometry and settings of the day without baking again.
    EXPECT_EQ(bakeOrFail(soup).geometryHash, key);
}

// ---- the file
// ------------------------------------------------------------------------------------

class NavMeshFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's directory.
        dir_ = std::filesystem::temp_directory_path() /
               ("navmesh-test-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left. The directory is not created here, so saving
        // has to make it, together with the "nav" folder inside.
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(NavMeshFile, RoundTripsAndLoadsIntoTheSameMesh) {
    const auto bake = bakeOrFail(twoRooms());
    const auto file = dir_ / "nav" / "Rooms.navmesh";
    std::string error;
    ASSERT_TRUE(engine::saveNavMesh(file, bake, error)) << error;
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    const auto loaded = engine::loadNavMesh(file, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->geometryHash, bake.geometryHash);
    EXPECT_EQ(loaded->settings, bake.settings);
    EXPECT_EQ(loaded->layers, bake.layers);
    const auto a = meshOrFail(bake), b = meshOrFail(*loaded);
    // Meshes built from the saved and the loaded data must agree in each point exactly, not just
    // nearly.
    EXPECT_EQ(a->triangles(), b->triangles());
}

TEST_F(NavMeshFile, MissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(engine::loadNavMesh(dir_ / "none.navmesh", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

// A change made to the encoded bytes themselves, with a part of the message it must lead to.
struct Damage {
    const char* name;
    void (*apply)(std::vector<uint8_t>&);
    const char* message;
};

class DamagedFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefusedWithAReason) {
    std::vector<uint8_t> bytes = engine::encodeNavMesh(bakeOrFail(twoRooms()));
    // The bytes are changed after encoding, so whatever the encoder stored about them no longer
    // fits.
    GetParam().apply(bytes);
    std::string error;
    EXPECT_FALSE(engine::decodeNavMesh(bytes, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Byte 8 holds the format number, which the message repeats. The flipped bit sits in the middle of
// the data, where the header still reads well. A byte too many gets the same answer as a byte too
// few, so the length has to match exactly.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    testing::Values(Damage{"Empty", [](auto& b) { b.clear(); }, "not a navigation mesh"},
                    Damage{"ForeignMagic", [](auto& b) { b[0] = 'X'; }, "not a navigation mesh"},
                    Damage{"NewerFormat", [](auto& b) { b[8] = 99; }, "format 99"},
                    Damage{"Truncated", [](auto& b) { b.pop_back(); }, "truncated"},
                    Damage{"HeaderOnly", [](auto& b) { b.resize(20); }, "truncated"},
                    Damage{"FlippedByte", [](auto& b) { b[b.size() / 2] ^= 0x40; }, "damaged"},
                    Damage{"Appended", [](auto& b) { b.push_back(0); }, "truncated"}),
    CaseName());

// Damage that a checksum would not catch (a file written by a broken tool): every count and index
// Detour would trust is checked on reading.
struct Tamper {
    const char* name;
    // Works on the bake before it is encoded; the file made from it is then consistent in itself
    // and only its content is wrong.
    void (*apply)(engine::NavMeshBake&);
    const char* message;
};

// Copies the bytes out instead of casting the pointer, because a tile's bytes need not be aligned
// for T. The offset is not checked: offset plus the size of T must lie within the vector.
template <class T> T readAt(const std::vector<uint8_t>& b, size_t offset) {
    T v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}
// The counterpart of readAt, under the same condition; it overwrites bytes and never makes the
// vector longer.
template <class T> void writeAt(std::vector<uint8_t>& b, size_t offset, T v) {
    std::memcpy(b.data() + offset, &v, sizeof v);
}

// Offsets in Detour's tile header (dtMeshHeader): magic, version, x, y, layer, userId, polyCount,
// vertCount, ...
constexpr size_t kTileX = 8, kTilePolyCount = 24;
// The first polygon starts after the header (100 bytes, aligned) and the vertices.
size_t firstPolygon(const std::vector<uint8_t>& tile) {
    // The eighth field of four bytes, so it starts at 7 * 4 = 28.
    const int verts = readAt<int>(tile, 28);
    // A vertex is three floats, 12 bytes, and both parts are rounded up to a multiple of 4. With
    // 10 vertices the first polygon starts at 100 + 120 = 220.
    return ((100 + 3) & ~size_t{3}) + ((12 * static_cast<size_t>(verts) + 3) & ~size_t{3});
}

class TamperedBake : public testing::TestWithParam<Tamper> {};

TEST_P(TamperedBake, IsRefusedOnReading) {
    engine::NavMeshBake bake = bakeOrFail(twoRooms());
    // The changes below reach into the first tile, so there has to be one.
    ASSERT_FALSE(bake.tiles.empty());
    GetParam().apply(bake);
    std::string error;
    // Encoding accepts the changed bake as it is; the refusal has to come from decoding.
    EXPECT_FALSE(engine::decodeNavMesh(engine::encodeNavMesh(bake), error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The tile's x of 99 lies beyond the upper end of the grid and the layer's -1 below the lower one,
// so both limits are tested, on both kinds of data. The corner index 60000 is far more than the
// vertices of a tile.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TamperedBake,
    testing::Values(Tamper{"TileOutsideTheGrid",
                           [](engine::NavMeshBake& b) { writeAt<int>(b.tiles[0], kTileX, 99); },
                           "outside the tile grid"},
                    Tamper{"PolygonCountTooHigh",
                           [](engine::NavMeshBake& b) {
                               // One polygon more than the tile holds, so the count no longer
                               // agrees with the rest of the tile's header.
                               writeAt<int>(b.tiles[0], kTilePolyCount,
                                            readAt<int>(b.tiles[0], kTilePolyCount) + 1);
                           },
                           "parts this build does not make"},
                    Tamper{"TileCutShort",
                           [](engine::NavMeshBake& b) { b.tiles[0].resize(b.tiles[0].size() - 4); },
                           "wrong size"},
                    Tamper{"PolygonCornerOutOfRange",
                           [](engine::NavMeshBake& b) {
                               // dtPoly: firstLink (4 bytes), then the corner indices.
                               writeAt<uint16_t>(b.tiles[0], firstPolygon(b.tiles[0]) + 4, 60000);
                           },
                           "corner out of range"},
                    Tamper{"LayerOutsideTheGrid",
                           [](engine::NavMeshBake& b) { writeAt<int>(b.layers[0], 8, -1); },
                           "outside the tile grid"},
                    Tamper{"MoreTilesThanLayers",
                           [](engine::NavMeshBake& b) {
                               b.tiles.insert(b.tiles.end(), b.tiles.begin(), b.tiles.end());
                               b.tiles.push_back(b.tiles[0]);
                           },
                           "truncated"}),
    CaseName());

TEST(NavMeshFileBuild, ARepeatedTileIsRefusedWhenTheMeshIsBuilt) {
    engine::NavMeshBake bake = bakeOrFail(twoRooms());
    // The number of tiles stays the same and the copy is valid when looked at alone. Decoding
    // therefore accepts it, and the clash is noticed only when create() puts the tiles together
    // and finds the place taken.
    bake.tiles.back() = bake.tiles.front();
    std::string error;
    const auto decoded = engine::decodeNavMesh(engine::encodeNavMesh(bake), error);
    // Fatal, because the next step needs the decoded bake.
    ASSERT_TRUE(decoded) << error;
    EXPECT_FALSE(engine::TiledNavMesh::create(*decoded, error));
    EXPECT_NE(error.find("repeated tile"), std::string::npos) << error;
}
