// The bear trap and the freeze trap on the player in the shipped "Scene": the catch (the player's
// body, controls and the noise), freeing oneself by looking at the trap and holding the button, a
// catch while the controls are hidden, and the freeze trap stepped into.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/NoiseTarget.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/BearTrap.h"
#include "game/house/Traps.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/playerInBeartrap.h"
#include "tests/game/common/AwakeHouse.h"

using namespace engine;
using namespace game;

namespace {

constexpr double kFrame = 0.02;
constexpr const char* kRay = "Player/Head/CameraPivot/Main Camera/PickUpRay";

struct TrapScene : ::testing::Test {
    std::unique_ptr<World> world;
    EnemyAIVexa* enemy = nullptr;

    void SetUp() override {
        world = game_test::awakeHouse(1, {}, kFrame);
        enemy = at("VexaParent").getComponent<EnemyAIVexa>();
        enemy->setEnabled(false); // her hearing is written; she stays where she is
        world->frame(kFrame);
    }
    GameObject& at(const char* path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error(std::string("no ") + path);
        }
        return *o;
    }
    FPSControllerNEW& controller() { return *at("Player").getComponent<FPSControllerNEW>(); }
    CharacterController& capsule() { return *at("Player").getComponent<CharacterController>(); }
    // A trap as the enemy lays it, far from the player until the test moves it.
    BearTrap& layTrap() {
        auto& t =
            world->instantiate(*world->findTemplate("BearTrap"), {20, 0.02f, 25}, Quat(1, 0, 0, 0));
        world->frame(kFrame);
        return *t.getComponent<BearTrap>();
    }
    void run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            world->frame(kFrame);
        }
    }
    size_t plays(const std::string& clipName) {
        return world->service<AudioService>().backendAs<NullAudioBackend>()->count(
            AudioEvent::Kind::Play, clipName);
    }
    Image& button() { return *at("PlayerControls/TrapButton").getComponent<Image>(); }
    Image& bar() { return *at("PlayerControls/TrapBar").getComponent<Image>(); }
    removeBeartrap& remover() {
        return *at("PlayerControls/TrapButton").getComponent<removeBeartrap>();
    }
    // Puts `o` right in front of the look ray, where it hits `o`'s collider (the player turned
    // into the bedroom, away from its east wall).
    void inView(GameObject& o, float distance = 1.2f) {
        at("Player").transform().setRotation(eulerToQuat({0, -90, 0}));
        world->frame(kFrame);
        const Transform& eye = at(kRay).transform();
        o.transform().setPosition(eye.position() + eye.forward() * distance - Vec3(0, 0.03f, 0));
        world->frame(kFrame);
    }
};

} // namespace

TEST_F(TrapScene, StepInIsCaughtHeldAndHeard) {
    BearTrap& trap = layTrap();
    enemy->timerSearch = 5;
    trap.onTriggerEnter(capsule());
    const float life = trap.timer;
    EXPECT_TRUE(trap.playerStuck);
    EXPECT_TRUE(trap.beartrapOn);
    EXPECT_EQ(trap.gameObject().tag(), "BearTrapActivated");
    EXPECT_EQ(controller().forwardSpeed, 0);
    EXPECT_EQ(controller().backwardSpeed, 0);
    EXPECT_EQ(controller().sidestepSpeed, 0);
    EXPECT_FLOAT_EQ(capsule().height, 2.31f);
    const Vec3 head = at("Player/Head").transform().localPosition();
    EXPECT_NEAR(glm::length(head - Vec3(0, 0.786f, 0)), 0, 1e-5);
    EXPECT_FALSE(at("PlayerControls/MovePad").activeSelf());
    EXPECT_FALSE(at("PlayerControls/CrawlButtonParent").activeSelf());
    EXPECT_FALSE(at("PlayerControls/BedButtons").activeSelf());
    EXPECT_TRUE(at("PlayerControls/BloodScreen").activeSelf()); // the stuck overlay
    EXPECT_TRUE(enemy->vexaHearObject);
    EXPECT_EQ(enemy->timerSearch, 0);
    EXPECT_NE(world->find(kNoiseTarget), nullptr);
    EXPECT_EQ(plays("bearTrapSnap"), 1u);
    run(1);
    EXPECT_EQ(trap.timer, life); // holding, its life stands still
}

// The controls are hidden when the trap is laid (a freeze, the bed): the catch still completes.
TEST_F(TrapScene, ACatchWhileTheControlsAreHiddenStillHoldsThePlayer) {
    at("PlayerControls/MovePad").setActive(false);
    at("PlayerControls/CrawlButtonParent").setActive(false);
    at("PlayerControls/BedButtons").setActive(false);
    BearTrap& trap = layTrap();
    trap.onTriggerEnter(capsule());
    EXPECT_EQ(trap.gameObject().tag(), "BearTrapActivated");
    EXPECT_TRUE(at("PlayerControls/BloodScreen").activeSelf()); // the stuck overlay
    EXPECT_EQ(controller().forwardSpeed, 0);
}

TEST_F(TrapScene, HoldingTheButtonTwoSecondsWhileLookingAtTheTrapFreesThePlayer) {
    BearTrap& trap = layTrap();
    trap.onTriggerEnter(capsule());
    EXPECT_FALSE(button().enabled());
    inView(trap.gameObject());
    EXPECT_TRUE(button().enabled());
    EXPECT_TRUE(remover().seeTrap);

    at("PlayerControls/TrapButton").getComponent<Button>()->pointerDown();
    run(1.0);
    EXPECT_NEAR(bar().fillAmount, 0.5f, 0.02f);
    EXPECT_NE(world->find("BearTrap(Clone)"), nullptr);
    run(1.04);
    EXPECT_EQ(world->find("BearTrap(Clone)"), nullptr);
    EXPECT_EQ(controller().forwardSpeed, 5);
    EXPECT_EQ(controller().backwardSpeed, 4);
    EXPECT_EQ(controller().sidestepSpeed, 5);
    EXPECT_FLOAT_EQ(capsule().height, 2.76f);
    EXPECT_TRUE(at("PlayerControls/MovePad").activeSelf());
    EXPECT_TRUE(at("PlayerControls/CrawlButtonParent").activeSelf());
    EXPECT_TRUE(at("PlayerControls/BedButtons").activeSelf());
    EXPECT_FALSE(button().enabled());
    EXPECT_FALSE(remover().seeTrap);
    EXPECT_EQ(plays("trapRelease"), 1u);
    EXPECT_EQ(plays("trapReleaseOrganic"), 0u);
}

// Another object in view keeps the bar while the button is held; released it drains at 1 a
// second; the floor in view empties it.
TEST_F(TrapScene, TheBarKeepsDrainsOrEmptiesByWhatIsInView) {
    BearTrap& trap = layTrap();
    trap.onTriggerEnter(capsule());
    inView(trap.gameObject());
    auto& press = *at("PlayerControls/TrapButton").getComponent<Button>();
    press.pointerDown();
    run(1.0);
    const float held = bar().fillAmount;

    auto& crate = world->createObject("Crate");
    crate.addComponent<BoxCollider>().size = {1, 1, 0.1f};
    trap.transform().setPosition({20, 0.02f, 25});
    inView(crate, 0.8f);
    run(0.5);
    EXPECT_NEAR(bar().fillAmount, held, 1e-4);
    press.pointerUp();
    run(0.24);
    EXPECT_NEAR(bar().fillAmount, held - 0.25f, 0.03f);

    crate.setTag("golv"); // the floor in view
    run(kFrame * 2);
    EXPECT_EQ(bar().fillAmount, 0);
    EXPECT_FALSE(button().enabled());
    EXPECT_NE(world->find("BearTrap(Clone)"), nullptr);
}

TEST_F(TrapScene, TheFreezeTrapSteppedIntoFreezesThePlayerAndLeavesATarget) {
    auto& o = world->createObject("FreezeTrap");
    o.setTag("freezetrap");
    o.transform().setPosition({20, 0.1f, 25});
    o.addComponent<Rigidbody>();
    o.addComponent<BoxCollider>().isTrigger = true;
    o.addComponent<AudioSource>();
    o.addComponent<MeshRenderer>();
    auto& trap = o.addComponent<freezeTrap>();
    trap.spawnObject = Handle<Transform>(world->findTemplate("TempNavObjects")->handle());
    world->frame(kFrame);
    auto& floor = world->createObject("Floor");
    floor.setTag("golv");
    floor.transform().setPosition({40, 0, 40});
    trap.onTriggerEnter(floor.addComponent<BoxCollider>());
    trap.onTriggerEnter(capsule());
    EXPECT_TRUE(at("GameController").getComponent<PlayerFreeze>()->freezeON);
    EXPECT_EQ(controller().forwardSpeed, 0);
    EXPECT_NE(world->find(kNoiseTarget), nullptr);
    EXPECT_EQ(o.tag(), "Untagged");
}

// The freeze trap as the player lets it fall: it arms on the floor, and the enemy walking on her
// patrol steps in and is frozen; it can be taken up again 3.5 seconds later.
TEST_F(TrapScene, TheEnemyWalksIntoAnArmedFreezeTrapAndIsFrozen) {
    enemy->setEnabled(true);
    run(1.5);
    const Transform& her = enemy->transform();
    ASSERT_GT(glm::length(enemy->navComponent->velocity()), 0.5f) << "she walks her patrol";
    const Vec3 ahead = her.position() + glm::normalize(enemy->navComponent->velocity()) * 1.2f;
    auto& trap = world->instantiate(*world->findTemplate("newfreezeTrap"), ahead + Vec3(0, 0.3f, 0),
                                    Quat(1, 0, 0, 0));
    auto& freeze = *trap.getComponent<freezeTrap>();
    run(0.3);
    ASSERT_TRUE(freeze.trapActivated || enemy->freeze) << "it lands on the floor and arms";
    run(3);
    EXPECT_TRUE(enemy->freeze);
    EXPECT_EQ(enemy->mode(), "knocked out");
    EXPECT_FALSE(freeze.trapActivated);
    EXPECT_EQ(plays("freezeHiss"), 1u);
    run(1);
    EXPECT_EQ(trap.tag(), "freezetrap");
}

// The lever drops the blade (its clip on the blade): it comes down through the volume under it,
// cuts the melon laid there and shows the key; the fall is heard.
TEST_F(TrapScene, TheFallingBladeCutsTheMelonAndShowsTheKey) {
    auto& trigger = *at("AtticNorth/Guillotine/GiljotinTrigger").getComponent<giljotinTrigger>();
    trigger.meloninPlace = true;
    at("AtticNorth/Guillotine/MelonInPlace").setActive(true);
    at("AtticNorth/Guillotine/Giljotin").getComponent<Animation>()->play("giljotinOn");
    run(0.6);
    EXPECT_FALSE(at("AtticNorth/Guillotine/MelonInPlace").activeSelf());
    EXPECT_TRUE(at("AtticNorth/Guillotine/MelonCut").activeSelf());
    EXPECT_TRUE(at("AtticNorth/Guillotine/GiljotinKey").activeSelf());
    EXPECT_TRUE(enemy->vexaHearObject);
    EXPECT_GE(plays("guillotineCut"), 1u);
}

// The trap finds the player's body and controls once and keeps them while they live: hidden later,
// they are still the trap's to hide and show; one destroyed and made again is found anew, and the
// catch works on the new one (no reference to what is gone).
TEST_F(TrapScene, TheTrapKeepsWhatItFoundAndFindsAgainWhatWasDestroyed) {
    BearTrap& trap = layTrap();
    GameObject& pad = at("PlayerControls/MovePad");
    EXPECT_EQ(trap.joystick.get(), &pad);
    pad.setActive(false);
    world->frame(kFrame);
    EXPECT_EQ(trap.joystick.get(), &pad);

    world->destroy(at("PlayerControls/BedButtons"));
    world->frame(kFrame);
    EXPECT_EQ(trap.allBedButtons.get(), nullptr);
    auto& again = world->createObject("BedButtons", &at("PlayerControls"));
    world->frame(kFrame);
    EXPECT_EQ(trap.allBedButtons.get(), &again);

    pad.setActive(true);
    trap.onTriggerEnter(capsule());
    EXPECT_FALSE(pad.activeSelf());
    EXPECT_FALSE(again.activeSelf());
    EXPECT_EQ(trap.gameObject().tag(), "BearTrapActivated");
}

// Held by a trap the player can still look up and down, so a player caught while looking ahead
// can look down at the trap and free themself.
TEST_F(TrapScene, AHeldPlayerStillLooksDownAtTheTrap) {
    BearTrap& trap = layTrap();
    trap.onTriggerEnter(capsule());
    auto& look = *at("Player/Head/CameraPivot/Main Camera").getComponent<CameraFollowExample>();
    const float before = look.rotationx;
    auto& input = world->service<Input>();
    input.setAxis("Mouse Y", "test", -1);
    run(0.5);
    input.setAxis("Mouse Y", "test", 0);
    EXPECT_LT(look.rotationx, before - 5) << "the head pitches down";
}
