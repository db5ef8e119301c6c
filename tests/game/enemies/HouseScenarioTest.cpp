// The enemy in the real house: the game scene "Scene" with its baked navigation mesh, in a full
// headless world. (VEXA_TEST_ASSETS and VEXA_TEST_SCENE run the same checks on another scene
// that includes the house and the enemy.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/settings/Settings.h"
#include "game/common/NoiseTarget.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"
#include "tests/game/common/WakeUp.h"

namespace {

using engine::Vec3;

std::string fromEnv(const char* name, std::string fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

struct House {
    std::unique_ptr<engine::World> world;
    game::EnemyAIVexa* enemy = nullptr;

    House(int difficulty, uint64_t seed) {
        vexa::RuntimeOptions options;
        options.assets = fromEnv("VEXA_TEST_ASSETS", vexa::defaultAssetRoot().string());
        options.seed = seed;
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        s.setInt("DiffData", difficulty);
        std::vector<std::string> errors;
        const std::string scene = fromEnv("VEXA_TEST_SCENE", "Scene");
        if (!world->loadSceneNow(scene, &errors)) {
            ADD_FAILURE() << scene << " did not load: " << (errors.empty() ? "" : errors.front());
            return;
        }
        EXPECT_TRUE(world->service<engine::Navigation>().hasMesh());
        EXPECT_TRUE(game_test::wakeUp(*world, engine::Time::kFixedDeltaTime));
        engine::GameObject* root = world->find("VexaParent");
        enemy = root ? root->getComponent<game::EnemyAIVexa>() : nullptr;
        EXPECT_NE(enemy, nullptr) << "no enemy in " << scene;
    }
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    std::string target() const {
        const engine::Transform* t = enemy->target.get();
        return t ? t->gameObject().name() : "";
    }
};

TEST(EnemyInTheHouse, PatrolsTwoMinutesWithoutGettingStuck) {
    // Practice runs the patrol without the door ray, so the walk does not hang on door clips.
    // At the patrol pace (1.2 m/s and 10 s at each point) two minutes take the enemy to about
    // four waypoints on average in this house; this seed's lottery draws a walk over six.
    House house(4, 3);
    ASSERT_NE(house.enemy, nullptr);
    game::EnemyAIVexa& e = *house.enemy;
    const auto& nav = house.world->service<engine::Navigation>();

    std::set<std::string> reached;
    bool waiting = false;
    double still = 0, longestStill = 0;
    for (int step = 0; step < static_cast<int>(120.0 / engine::Time::kFixedDeltaTime); ++step) {
        house.frame();
        if (e.waypointStop && !waiting) {
            reached.insert(house.target());
        }
        waiting = e.waypointStop;
        // Standing is fine while it waits at a target; anywhere else it means stuck.
        const bool standing = e.navComponent->velocity() == Vec3(0, 0, 0);
        still = standing && !e.waypointStop ? still + engine::Time::kFixedDeltaTime : 0;
        longestStill = std::max(longestStill, still);
        const Vec3 at = e.transform().position();
        const auto onMesh = nav.samplePosition(at, 1.0f);
        ASSERT_TRUE(onMesh && glm::distance(*onMesh, at) < 0.3f) << "off the mesh at " << step;
    }
    std::string names;
    for (const auto& n : reached) {
        names += n + " ";
    }
    EXPECT_GE(reached.size(), 5u) << names;
    EXPECT_LT(longestStill, 1.0) << "stood still away from any target";
}

TEST(EnemyInTheHouse, ANoiseInAnotherRoomBringsHerThere) {
    House house(4, 4);
    ASSERT_NE(house.enemy, nullptr);
    game::EnemyAIVexa& e = *house.enemy;
    for (int i = 0; i < 50; ++i) {
        house.frame();
    }
    // She starts in the back hall; the noise is in the kitchen, through a doorway.
    const Vec3 kitchen{20, 0.1f, 12};
    ASSERT_GT(glm::distance(e.transform().position(), kitchen), 6.0f);
    game::hearNoise(e, {.clearsResetSafeTimer = true, .zeroesSearchTimer = true});
    game::placeNoiseTarget(*house.world, *house.world->findTemplate("TempNavObjects"), kitchen,
                           engine::Quat(1, 0, 0, 0), game::OldOnlyRule::Replace);
    house.frame();
    EXPECT_EQ(house.target(), game::kNoiseTarget);
    double seconds = 0;
    while (!e.VexaSearching && seconds < 10) {
        house.frame();
        seconds += engine::Time::kFixedDeltaTime;
    }
    EXPECT_TRUE(e.VexaSearching) << "never reached the noise";
    EXPECT_LT(glm::distance(e.transform().position(), kitchen), 5.0f);
    // She walks on to the noise point and looks around there.
    for (int i = 0; i < 50; ++i) {
        house.frame();
    }
    EXPECT_LT(glm::distance(e.transform().position(), kitchen), 2.5f);
    EXPECT_TRUE(e.VexaSearching);
}

// Doors the enemy never opens hold her back by their leaf alone: the steel door to the garage,
// and the nursery's small door while it is locked (only the remote opens it). Hunting a player
// who carries the teddy behind one, she comes up to the leaf and no further.
struct ShutDoorCase {
    const char* name;
    const char* door;
    const char* tag;
    Vec3 enemy, player;
    float leafX;  // the leaf stands across X there; she comes from the lower side
    bool rattles; // a locked door she knows: she stands and rattles it
};

class EnemyAtAShutDoor : public testing::TestWithParam<ShutDoorCase> {};

TEST_P(EnemyAtAShutDoor, APlayerBehindItIsNotReached) {
    const ShutDoorCase& c = GetParam();
    House house(0, 5);
    ASSERT_NE(house.enemy, nullptr);
    game::EnemyAIVexa& e = *house.enemy;
    for (int i = 0; i < 3; ++i) {
        house.frame();
    }
    engine::GameObject& door = *house.world->findByPath(c.door);
    ASSERT_EQ(door.tag(), c.tag);
    e.transform().setPosition(c.enemy);
    ASSERT_TRUE(e.navComponent->warp(c.enemy));
    house.world->find("Player")->transform().setPosition(c.player);
    e.playerHaveTeddy = true;
    bool atTheDoor = false;
    float farthest = -1000;
    for (int step = 0; step < static_cast<int>(40.0 / engine::Time::kFixedDeltaTime); ++step) {
        house.frame();
        atTheDoor = atTheDoor || e.vexaSeeLockedDoor;
        farthest = std::max(farthest, e.transform().position().x);
        ASSERT_FALSE(e.playerGetCaught) << "caught through the door at step " << step;
        ASSERT_EQ(door.tag(), c.tag);
    }
    EXPECT_TRUE(e.vexaIsFollow) << "the teddy keeps her after the player";
    EXPECT_EQ(atTheDoor, c.rattles);
    EXPECT_GT(farthest, c.leafX - 1.5f) << "she came up to the door";
    EXPECT_LT(farthest, c.leafX - 0.3f) << "and not through its leaf";
}

INSTANTIATE_TEST_SUITE_P(
    House, EnemyAtAShutDoor,
    testing::Values(ShutDoorCase{"SteelDoor", "DiningRoom/SteelDoorHinge/SteelDoor",
                                 "steeldoorLocked", Vec3(21, 0, 6), Vec3(27, 1.45f, 4), 24, true},
                    ShutDoorCase{"LockedSmallDoor", "Nursery/SmallDoorHinge/SmallDoor",
                                 "smalldoorLocked", Vec3(13, 3.7f, 1), Vec3(20, 5.15f, 4), 16,
                                 false}),
    [](const testing::TestParamInfo<ShutDoorCase>& p) { return std::string(p.param.name); });

} // namespace
