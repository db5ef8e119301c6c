// The enemy's senses and catch on the shipped game scene "Scene": a player standing in her path
// is seen, chased and caught (the capture watch ends the day); a player crouching behind cover is
// not seen; a player hiding under a bed is taken by the bed check, not by the distance catch.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/settings/Settings.h"
#include "game/daycycle/endDay.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/playerCaughtUnderBed.h"
#include "game/enemies/BedEyes.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"
#include "game/player/playerCrawl.h"
#include "tests/game/common/WakeUp.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::EnemyAIVexa;

struct GameScene {
    std::unique_ptr<engine::World> world;
    EnemyAIVexa* enemy = nullptr;
    GameObject* player = nullptr;

    explicit GameScene(int difficulty = 0) {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        options.seed = 5;
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        s.setInt("DiffData", difficulty);
        std::vector<std::string> errors;
        if (!world->loadSceneNow("Scene", &errors)) {
            throw std::runtime_error("Scene did not load: " + errors.front());
        }
        if (!game_test::wakeUp(*world, engine::Time::kFixedDeltaTime)) {
            throw std::runtime_error("the player did not wake up");
        }
        enemy = world->find("VexaParent")->getComponent<EnemyAIVexa>();
        player = world->findByPath("Player");
        frame();
    }
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    GameObject& at(const std::string& path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no " + path);
        }
        return *o;
    }
    template <class T> T& get(const std::string& path) { return *at(path).getComponent<T>(); }
    game::EnemyEye& eye() { return get<game::EnemyEye>("VexaSenses/VexaSight"); }
    void placePlayer(const Vec3& p) {
        player->transform().setPosition(p);
        world->service<engine::PhysicsWorld>().syncTransforms();
    }
};

TEST(SensesInScene, APlayerStandingInHerPathIsSeenChasedAndCaught) {
    GameScene scene;
    EnemyAIVexa& e = *scene.enemy;
    // She starts in the back hall facing south, down the hall; the player stands there.
    scene.placePlayer({10, 1.45f, 4});
    const float startGap =
        glm::distance(e.transform().position(), scene.player->transform().position());
    auto& watch = *scene.player->getComponent<game::playerCaught>();
    auto& day = *watch.gameController->getComponent<game::endDay>();
    bool seen = false, hunted = false, taken = false;
    float closest = startGap;
    for (int i = 0; i < 1500 && !day.enDayStart; ++i) {
        scene.frame();
        seen = seen || e.seePlayer;
        hunted = hunted || e.vexaIsFollow;
        taken = taken || watch.vexaTakePlayer;
        closest = std::min(
            closest, glm::distance(e.transform().position(), scene.player->transform().position()));
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(hunted);
    EXPECT_LT(closest, startGap - 2) << "she walked up to the player";
    EXPECT_TRUE(e.attackingPlayer);
    EXPECT_TRUE(e.playerGetCaught);
    EXPECT_TRUE(taken) << "handed to the capture watch";
    EXPECT_TRUE(day.enDayStart) << "the capture watch started the end of the day";
}

TEST(SensesInScene, APlayerCrouchingBehindCoverIsNotSeen) {
    GameScene scene;
    EnemyAIVexa& e = *scene.enemy;
    // In the kitchen, just past the wall of the back hall, crouched: within her range and
    // inside her view once she faces east, but the wall stands on the line.
    scene.get<game::playerCrawl>("PlayerControls/CrawlButtonParent/CrouchButton").ToggleCrouch();
    scene.placePlayer({18, 1.0f, 13.5f});
    e.transform().setEulerAngles({0, 90, 0});
    scene.frame();
    game::EnemyEye& eye = scene.eye();
    auto& physics = scene.world->service<engine::PhysicsWorld>();
    int looks = 0;
    for (int i = 0; i < 150; ++i) {
        e.transform().setEulerAngles({0, 90, 0}); // she keeps looking that way
        e.navComponent->speed = 0;
        scene.frame();
        ASSERT_FALSE(e.seePlayer) << "seen after " << i << " frames";
        const Vec3 from = e.vexaEye->position();
        const Vec3 to = scene.player->transform().position();
        const Vec3 gap = to - from;
        if (glm::dot(gap, gap) < eye.seeRange &&
            game::EnemyEye::inView(eye.cam->worldToViewportPoint(to))) {
            ++looks;
            const auto hit = physics.linecast(from, to, static_cast<uint32_t>(eye.layerMask));
            ASSERT_TRUE(hit.has_value());
            EXPECT_NE(hit->object->name(), "Player");
        }
    }
    EXPECT_GT(looks, 100) << "in range and in view for most of the run, only the wall hid her";
    EXPECT_EQ(eye.seeRange, 500.0f); // normal difficulty, crouched
}

TEST(SensesInScene, APlayerUnderABedIsTakenByTheBedCheckAndNothingHangs) {
    GameScene scene;
    EnemyAIVexa& e = *scene.enemy;
    // The hide buttons and the day cycle's wiring of the game controller are not in the house
    // yet: stand in for the bed button (hiding flags, player hidden) and add the under-bed
    // capture to the enemy's game controller.
    GameObject& controller = *e.gameController;
    auto* existing = controller.getComponent<game::playerCaughtUnderBed>();
    auto& underBed = existing ? *existing : controller.addComponent<game::playerCaughtUnderBed>();
    underBed.Vexa = scene.at("VexaParent").handle();
    underBed.Player = scene.player->handle();
    underBed.PlayerStartPos =
        engine::Handle<engine::Transform>(scene.at("PlayerStartPos").handle());
    underBed.VexaStartPos = engine::Handle<engine::Transform>(scene.at("VexaStartPos").handle());
    underBed.playerCam =
        engine::Handle<engine::Transform>(scene.at("Player/Head/CameraPivot/Main Camera").handle());
    e.bedtargetTemp1 =
        engine::Handle<engine::Transform>(scene.at("Bedroom1/Bed1/BedTarget1").handle());
    e.bedCam1 = scene.at("Bedroom1/Bed1/UnderBed1/View").handle();
    auto& bedCam = scene.get<game::bedEyes>("Bedroom1/Bed1/UnderBed1/View");

    // She comes into bedroom 1 and sees the player by the bed.
    e.navComponent->warp({7.2f, 3.7f, 9.5f}); // out of reach
    e.seePlayer = true;
    scene.frame();
    ASSERT_TRUE(e.vexaIsFollow);
    ASSERT_FALSE(e.playerGetCaught);
    e.playerHidingUnderBed = e.hidingUnderBed1 = true;
    scene.player->setActive(false);
    e.seePlayer = true;
    scene.frame();
    ASSERT_EQ(e.target->gameObject().name(), "BedTarget1");

    bool looked = false, caughtByDistance = false;
    double t = 0;
    for (; t < 30 && !(looked && !e.enabled()); t += engine::Time::kFixedDeltaTime) {
        // Tempt the distance catch: she "sees" the player whenever within reach.
        if (!e.vexaLookUnderBed) {
            e.seePlayer = e.distance < e.attackDistance;
        }
        scene.frame();
        looked = looked || e.vexaLookUnderBed;
        caughtByDistance = caughtByDistance || e.attackingPlayer;
    }
    EXPECT_FALSE(caughtByDistance);
    EXPECT_TRUE(looked) << "the bed check found the player";
    EXPECT_TRUE(bedCam.lookAtVexa);
    EXPECT_FALSE(e.enabled()) << "the under-bed end of the day reset her";
    EXPECT_FALSE(e.vexaLookUnderBed);
    EXPECT_FALSE(e.playerGetCaught);
    EXPECT_LT(
        glm::distance(e.transform().position(), scene.at("VexaStartPos").transform().position()),
        0.5f);
    EXPECT_LT(t, 20.0) << "over in seconds";
}

} // namespace
