// The house's baked navigation mesh against the real scene: it is current, and the enemy's
// patrol points stand on it and reach one another.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/house/HouseWorld.h"

#include "engine/nav/Navigation.h"
#include "engine/nav/SceneGeometry.h"

namespace {

using house_test::kPatrolPoints;
using house_test::navName;

class HouseNav : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        scene_ = new house_test::LoadedScene(house_test::loadShippedScene("Scene"));
    }
    static void TearDownTestSuite() {
        delete scene_;
        scene_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(scene_->ok);
        ASSERT_TRUE(nav().hasMesh()) << "assets/nav/Scene.navmesh did not load";
    }
    static engine::World& world() { return *scene_->world; }
    static engine::Navigation& nav() { return world().service<engine::Navigation>(); }
    static engine::Vec3 point(int i) {
        const engine::GameObject* o = world().find(navName(i));
        return o ? o->transform().position() : engine::Vec3(1e6f);
    }

private:
    static house_test::LoadedScene* scene_;
};

house_test::LoadedScene* HouseNav::scene_ = nullptr;

TEST_F(HouseNav, BakeMatchesTheSceneGeometry) {
    const engine::TiledNavMesh* mesh = nav().mesh();
    EXPECT_EQ(engine::bakeKey(engine::walkableGeometry(world()), mesh->settings()),
              mesh->geometryHash())
        << "re-bake with: " << engine::Navigation::bakeCommand(world(), "Scene");
}

TEST_F(HouseNav, EveryPatrolPointStandsOnTheMesh) {
    for (int i = 1; i <= kPatrolPoints; ++i) {
        EXPECT_TRUE(nav().isOnMesh(point(i))) << navName(i);
    }
}

TEST_F(HouseNav, EveryPatrolPointReachesEveryOther) {
    for (int a = 1; a <= kPatrolPoints; ++a) {
        for (int b = a + 1; b <= kPatrolPoints; ++b) {
            const engine::NavPath path = nav().calculatePath(point(a), point(b));
            EXPECT_EQ(path.status, engine::NavPathStatus::Complete)
                << navName(a) << " to " << navName(b);
        }
    }
}

// The enemy draws its patrol targets from the first sixteen: together they must take it to
// every storey, cellar and attic included.
TEST_F(HouseNav, TheEnemysPatrolCoversEveryStorey) {
    struct Storey {
        const char* name;
        float floor;
    };
    const Storey storeys[] = {
        {"cellar", -3.7f}, {"ground floor", 0.0f}, {"upper floor", 3.7f}, {"attic", 7.4f}};
    for (const Storey& s : storeys) {
        int count = 0;
        for (int i = 1; i <= 16; ++i) {
            if (std::abs(point(i).y - s.floor) < 0.5f) {
                ++count;
            }
        }
        EXPECT_GE(count, 1) << "no patrol point on the " << s.name;
    }
}

} // namespace
