// The house's baked navigation mesh against the real scene: it is current, and the enemy's
// patrol points stand on it and reach one another, also once the doors she opens stand open.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/house/HouseWorld.h"

#include "engine/anim/Animation.h"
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

// The enemy and the chasing figure open the doors in their way and never close them, and an open
// leaf carves the mesh around itself. A leaf that swings into a narrow passage cuts it: the agent
// then plans to the nearest reachable point, often a storey away, and never arrives (the boiler
// room's door, swinging into the cellar corridor, cut the prison room off this way).
TEST(HouseNavWithDoorsOpen, EveryPatrolPointStillReachesEveryOther) {
    auto scene = house_test::loadShippedScene("Scene");
    ASSERT_TRUE(scene.ok);
    engine::World& w = *scene.world;
    auto frames = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            w.frame(0.02);
        }
    };
    frames(0.1);
    struct Kind {
        const char* tag;
        const char* openClip;
    };
    size_t opened = 0;
    for (const Kind& k : {Kind{"innerdoorClosed", "InnerdoorOpen_d2"},
                          Kind{"smalldoorClosed", "SmallDoorOpen_d1"}}) {
        for (engine::GameObject* door : w.findAllWithTag(k.tag)) {
            auto* anim = door->getComponent<engine::Animation>();
            ASSERT_NE(anim, nullptr) << door->name();
            anim->play(k.openClip);
            ++opened;
        }
    }
    ASSERT_GE(opened, 10u);
    frames(1.5); // the open clips run 1 s; the carving follows them

    auto& nav = w.service<engine::Navigation>();
    auto point = [&](int i) {
        const engine::GameObject* o = w.find(navName(i));
        return o ? o->transform().position() : engine::Vec3(1e6f);
    };
    for (int a = 1; a <= kPatrolPoints; ++a) {
        for (int b = a + 1; b <= kPatrolPoints; ++b) {
            EXPECT_EQ(nav.calculatePath(point(a), point(b)).status, engine::NavPathStatus::Complete)
                << navName(a) << " to " << navName(b);
        }
    }
}

} // namespace
