// The gas can in the shipped garage going off: its explosion, hidden until then, finds the enemy
// and the game controller when it appears, and knocks out the enemy standing by it, or kills the
// player standing by it, during its first second.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/daycycle/endDay.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/startNewDay.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/Traps.h"
#include "tests/game/common/AwakeHouse.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 0.02;
constexpr Vec3 kCan{29.4f, 0.206f, 9.2f};

struct GasCanScene : ::testing::Test {
    std::unique_ptr<World> world;

    void SetUp() override { world = game_test::awakeHouse(2, {{"DiffData", 1}}, kFrame); }
    // Throws on a wrong path, so the failure names the path and callers can use the reference
    // without a null check.
    GameObject& at(const std::string& path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no " + path);
        }
        return *o;
    }
    EnemyAIVexa& enemy() { return *at("VexaParent").getComponent<EnemyAIVexa>(); }
    explodeTrigger& blast() {
        return *at("Items/Item_gascan/Explosion").getComponent<explodeTrigger>();
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.2 / 0.02 gives 10 even if the division
        // lands just below it.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
            world->frame(kFrame);
        }
    }
    void place(const char* path, Vec3 where) {
        at(path).transform().setPosition(where);
        // Passes the new position to the physics world at once, so the next frame works with the
        // collider in its new place.
        world->service<PhysicsWorld>().syncTransforms();
    }
    void goOff() {
        at("Items/Item_gascan").getComponent<explode>()->explodeNow();
        run(0.2);
    }
};

TEST_F(GasCanScene, KnocksOutTheEnemyStandingByIt) {
    // About 26 away from the can along x, so the blast must leave the player alone.
    place("Player", {3.2f, 5.15f, 14.6f});
    place("VexaParent", {kCan.x + 1.2f, 0.1f, kCan.z - 0.6f});
    world->frame(kFrame);
    ASSERT_FALSE(blast().gameObject().activeSelf());
    goOff();
    EXPECT_TRUE(blast().Vexa);
    EXPECT_TRUE(blast().gameController);
    EXPECT_TRUE(blast().vexaHit);
    EXPECT_TRUE(enemy().hitByGun);
    EXPECT_FALSE(at("Player").getComponent<playerCaught>()->explodingPlayer);
}

TEST_F(GasCanScene, KillsThePlayerStandingByItAndTheDayEnds) {
    place("VexaParent", {20, -3.7f, 5});
    place("Player", {kCan.x + 1.0f, 1.45f, kCan.z - 1.0f});
    world->frame(kFrame);
    goOff();
    // True although the enemy, placed down at cellar height, is not hit: the flag is also set when
    // the blast catches the player, so hitByGun is what tells the two cases apart.
    EXPECT_TRUE(blast().vexaHit);
    EXPECT_FALSE(enemy().hitByGun);
    run(1);
    EXPECT_TRUE(at("GameController").getComponent<endDay>()->enDayStart);
    run(8);
    EXPECT_EQ(at("GameController").getComponent<startNewDay>()->daysCounter, 2);
}

} // namespace
