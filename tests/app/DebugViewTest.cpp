// What --debug-view draws: the colliders, the navigation mesh and, for the enemy, its target, the
// agent's path, its two rays and its sight cone out to the range of the current difficulty.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/DebugView.h"
#include "app/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/settings/Settings.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"
#include "tests/game/common/WakeUp.h"

using engine::DebugLine;
using engine::DebugLines;
using engine::Vec3;

namespace {

// The debug view is checked here as data, without drawing anything: its functions append coloured
// lines to a `DebugLines`, and the tests pick them out by colour and compare their ends and
// lengths. The worlds are made without a window and with the log kept off stderr. For the enemy,
// `House` loads the scene and plays it until the patrol is under way, then `draw` collects the
// lines of that moment.
std::unique_ptr<engine::World> headless() {
    auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    world->log().setStderrEnabled(false);
    return world;
}

// Keeps the lines in the order they were added, which the path test relies on when it picks lines
// by index.
std::vector<DebugLine> ofColor(const DebugLines& lines, const engine::Color& c) {
    std::vector<DebugLine> out;
    for (const DebugLine& l : lines.lines()) {
        if (l.color == c) {
            out.push_back(l);
        }
    }
    return out;
}

// Also used for directions. A ray of no length normalizes to NaN, and as no comparison with NaN
// holds, it fails the check.
bool near(const Vec3& a, const Vec3& b, float tolerance = 1e-3f) {
    return glm::distance(a, b) < tolerance;
}

// The house with the enemy walking its patrol, at a difficulty.
struct House {
    std::unique_ptr<engine::World> world = headless();
    // Both pointers lead into `world`, so they are valid only as long as this House lives.
    game::EnemyAIVexa* enemy = nullptr;
    game::EnemyEye* eye = nullptr;

    explicit House(int difficulty) {
        // Set before the scene loads, so that objects which read the difficulty as they start
        // already find it.
        world->service<engine::Settings>().setInt("DiffData", difficulty);
        std::vector<std::string> errors;
        if (!world->loadSceneNow("Scene", &errors)) {
            // A constructor cannot use gtest's ASSERT macros, which return from the function; an
            // exception fails the test and keeps it from going on with a half-built house.
            throw std::runtime_error("Scene did not load: " + errors.front());
        }
        // The enemy's brain is off until the player has woken up, so without this there would be
        // no patrol to draw.
        if (!game_test::wakeUp(*world, engine::Time::kFixedDeltaTime)) {
            throw std::runtime_error("the player did not wake up");
        }
        for (int i = 0; i < 120; ++i) {
            world->frame(engine::Time::kFixedDeltaTime);
        }
        enemy = world->find("VexaParent")->getComponent<game::EnemyAIVexa>();
        eye = world->live<game::EnemyEye>().front();
    }
    DebugLines draw() const {
        // Starts from an empty list at each call, so a second draw after a change of state holds
        // nothing of the first.
        DebugLines out;
        vexa::enemyDebugLines(*world, *enemy, eye, out);
        return out;
    }
};

} // namespace

TEST(DebugView, CollidersAndTheNavigationMesh) {
    auto world = headless();
    world->createObject("Crate").addComponent<engine::BoxCollider>();
    world->frame(engine::Time::kFixedDeltaTime);
    DebugLines lines;
    vexa::colliderDebugLines(world->service<engine::PhysicsWorld>(), lines);
    EXPECT_EQ(lines.lines().size(), 12u) << "one box, twelve edges";
    // Without this the twelve box edges would still be in the list and the check for no lines
    // would fail.
    lines.clear();
    vexa::navMeshDebugLines(world->service<engine::Navigation>(), lines);
    EXPECT_TRUE(lines.lines().empty()) << "no mesh baked: no lines";
}

TEST(DebugView, EnemyTargetPathAndRays) {
    namespace colors = vexa::enemycolors;
    House house(0);
    const DebugLines lines = house.draw();
    const game::EnemyAIVexa& e = *house.enemy;

    const auto target = ofColor(lines, colors::kTarget);
    ASSERT_FALSE(target.empty());
    EXPECT_TRUE(near(target.front().a, e.transform().position() + Vec3(0, 0.1f, 0)));
    EXPECT_TRUE(near(target.front().b, e.target->position()));

    // The path runs on from where the agent stands, line to line, with a cross at the destination.
    const auto path = ofColor(lines, colors::kPath);
    ASSERT_GT(path.size(), 3u);
    const Vec3 destination = e.navComponent->destination();
    EXPECT_TRUE(near((path[0].a + path[0].b) * 0.5f, destination)) << "the cross first";
    for (size_t i = 4; i < path.size(); ++i) {
        EXPECT_TRUE(near(path[i - 1].b, path[i].a)) << "segment " << i;
    }
    EXPECT_LT(glm::distance(path[3].a, e.transform().position()), 1.0f);

    // The door ray 3 ahead of doorRay, the ground ray 5 down from checkGround, each cut short at
    // a hit (the ground ray always meets the floor).
    const engine::Transform& door = e.doorRay->transform();
    const engine::Transform& ground = e.checkGround->transform();
    int doorRays = 0;
    int groundRays = 0;
    // The colour tells a free ray from one that hit something, so both colours are searched and
    // each line is assigned by the point it starts from.
    for (const engine::Color& c : {colors::kRay, colors::kRayHit}) {
        for (const DebugLine& l : ofColor(lines, c)) {
            const float length = glm::distance(l.a, l.b);
            if (near(l.a, door.position())) {
                ++doorRays;
                EXPECT_TRUE(near(glm::normalize(l.b - l.a), door.forward()));
                EXPECT_LE(length, game::EnemyAIVexa::kDoorRayLength + 1e-3f);
                // Holds with or without an obstacle ahead: a full ray of 3 must have the free
                // colour, and a shorter one, say 2.2, the hit colour.
                EXPECT_EQ(c == colors::kRay, std::abs(length - 3) < 1e-3f);
            } else if (near(l.a, ground.position())) {
                ++groundRays;
                EXPECT_TRUE(near(glm::normalize(l.b - l.a), Vec3(0, -1, 0)));
                EXPECT_TRUE(c == colors::kRayHit);
                EXPECT_LT(length, game::EnemyAIVexa::kGroundRayLength);
            }
        }
    }
    // The checks in the loop run only for lines that were found, so these counts are what catches
    // a missing or doubled ray.
    EXPECT_EQ(doorRays, 1);
    EXPECT_EQ(groundRays, 1);
}

TEST(DebugView, SightConeReachesTheRangeOfTheDifficulty) {
    struct Case {
        int difficulty;
        float range; // a standing player in the open
    };
    // The ranges are about 14.1, 26.5 and 28.3. They do not follow the order of the numbers:
    // difficulty 1 has the shortest sight, below difficulty 0.
    const Case cases[] = {{1, std::sqrt(200.0f)}, {0, std::sqrt(700.0f)}, {3, std::sqrt(800.0f)}};
    for (const Case& c : cases) {
        House house(c.difficulty);
        ASSERT_NE(house.eye, nullptr);
        // Set by hand because the flag decides the cone's colour. No frame runs before the draw,
        // so the enemy's own logic cannot change it back.
        house.enemy->seePlayer = false;
        const DebugLines lines = house.draw();
        const Vec3 apex = house.eye->myTransform->position();
        int edges = 0;
        for (const DebugLine& l : ofColor(lines, vexa::enemycolors::kSight)) {
            // Only lines that start at the eye are edges of the cone and have the full range as
            // their length; others of this colour are passed over.
            if (near(l.a, apex)) {
                ++edges;
                EXPECT_NEAR(glm::distance(l.a, l.b), c.range, 1e-2f) << c.difficulty;
            }
        }
        EXPECT_EQ(edges, 4) << c.difficulty;
        house.enemy->seePlayer = true;
        EXPECT_FALSE(ofColor(house.draw(), vexa::enemycolors::kSeeing).empty())
            << "red while it sees";
    }
}
