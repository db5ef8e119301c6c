// The car on the shipped "Scene": the start check and its hints, getting in and out, the drives
// into the sensors with the garage door shut and open, the boot lid, the fuel filler and the
// body parts that come off, and the car-escape ending.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/daycycle/Car.h"
#include "game/daycycle/CarBody.h"
#include "game/daycycle/checkTheCar.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemySounds.h"
#include "game/player/InventoryController.h"
#include "tests/game/common/WakeUp.h"

namespace {

using engine::GameObject;

std::string problems(const engine::LogCapture& log) {
    std::string out;
    for (const auto& line : log.lines()) {
        if (line.level >= engine::LogLevel::Warning) {
            out += line.text + "\n";
        }
    }
    return out;
}

struct Garage : ::testing::Test {
    std::unique_ptr<engine::World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    std::unique_ptr<engine::LogCapture> log;

    int difficulty = 0;

    void SetUp() override { load(difficulty); }
    void load(int diff) {
        world->log().setStderrEnabled(false);
        auto& s = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(s);
        s.setInt("DiffData", diff);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << errors.front();
        log = std::make_unique<engine::LogCapture>(world->log());
        ASSERT_TRUE(game_test::wakeUp(*world, 0.02));
        // The enemy waits in the cellar, out of the way.
        at("VexaParent").transform().setPosition({20, -3.7f, 5});
        world->frame(0.02);
    }
    GameObject& at(const std::string& path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no " + path);
        }
        return *o;
    }
    bool shown(const std::string& path) { return at(path).activeSelf(); }
    game::checkTheCar& car() { return *at("GameController").getComponent<game::checkTheCar>(); }
    game::carFrontSensor& front() {
        return *at("Garage/CarFrontSensor").getComponent<game::carFrontSensor>();
    }
    game::EnemyAIVexa& enemy() { return *at("VexaParent").getComponent<game::EnemyAIVexa>(); }
    // A frame first: a button shown in the last step starts (and listens) before a finger can
    // reach it.
    void click(const std::string& path) {
        world->frame(0.02);
        ASSERT_TRUE(at(path).activeInHierarchy()) << path << " is hidden";
        at(path).getComponent<engine::Button>()->click();
    }
    void runFor(double seconds) {
        const double end = world->time().time + seconds;
        while (world->time().time < end - 1e-9) {
            world->frame(0.02);
        }
    }
    void allParts() {
        auto& c = car();
        c.batteryOK = c.topplockOK = c.sparkplugOK = c.fuelOK = c.playerHaveCarKey = true;
        c.topplocksskruvar = 6;
    }
    float carZ() { return at("Garage/Car").transform().position().z; }
    static constexpr const char* kIn = "PlayerControls/CarButton";
    static constexpr const char* kStart = "PlayerControls/CarControls/StartButton";
    static constexpr const char* kReverse = "PlayerControls/CarControls/ReverseButton";
    static constexpr const char* kForward = "PlayerControls/CarControls/ForwardButton";
    void getIn() {
        at(kIn).setActive(true); // the car's trigger shows it beside the car
        click(kIn);
    }
    void drive(const char* button, double seconds = 3.5) {
        click(button);
        EXPECT_TRUE(car().carMoving);
        runFor(seconds);
        EXPECT_FALSE(car().carMoving);
    }
};

TEST_F(Garage, TheStartNeedsEveryPartTheKeyAndExactlySixScrews) {
    struct Case {
        float screws;
        bool key;
        bool starts;
        const char* hint;
    };
    const Case cases[] = {{6, true, true, nullptr},
                          {5, true, false, "CanNotStartCarText"},
                          {7, true, false, "CanNotStartCarText"},
                          {6, false, false, "NeedCarKeyToStartText"},
                          {5, false, false, "CanNotStartCarText"}};
    getIn();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.screws);
        allParts();
        car().topplocksskruvar = k.screws;
        car().playerHaveCarKey = k.key;
        at(kStart).setActive(true);
        car().startCar();
        EXPECT_EQ(car().engineOn, k.starts);
        EXPECT_EQ(shown(kStart), !k.starts);
        for (const char* hint : {"CanNotStartCarText", "NeedCarKeyToStartText"}) {
            EXPECT_EQ(shown(std::string("PlayerControls/CarControls/") + hint),
                      k.hint && std::string(k.hint) == hint)
                << hint;
        }
        runFor(3.1);
        EXPECT_FALSE(shown("PlayerControls/CarControls/CanNotStartCarText"));
        EXPECT_FALSE(shown("PlayerControls/CarControls/NeedCarKeyToStartText"));
        car().engineOn = false;
    }
    // A part missing with the key there is still the general hint.
    allParts();
    car().fuelOK = false;
    car().startCar();
    EXPECT_TRUE(shown("PlayerControls/CarControls/CanNotStartCarText"));
}

TEST_F(Garage, GettingInHidesThePlayerAndTheFirstStartOffersReverse) {
    allParts();
    getIn();
    EXPECT_FALSE(at("Player").activeSelf());
    EXPECT_TRUE(shown("Garage/Car/InCarView"));
    EXPECT_TRUE(enemy().playerHidingInCar && enemy().hidingInCar);
    EXPECT_FALSE(shown("PlayerControls/MovePad"));
    EXPECT_EQ(at(kIn).getComponent<engine::Image>()->sprite, "carGetOut");
    click(kStart);
    EXPECT_TRUE(enemy().playerStartCar);
    EXPECT_TRUE(shown(kReverse));
    EXPECT_FALSE(shown(kForward));
    runFor(0.7);
    EXPECT_TRUE(shown("Garage/Car/CarSounds/EngineOnSound"));
    // Getting out stops the engine and hides the drive buttons.
    click(kIn);
    EXPECT_TRUE(at("Player").activeSelf());
    EXPECT_FALSE(car().engineOn);
    EXPECT_FALSE(enemy().playerStartCar || enemy().playerHidingInCar);
    EXPECT_FALSE(shown(kReverse) || shown(kStart));
    EXPECT_TRUE(shown("Garage/Car/CarSounds/EngineOffSound"));
    EXPECT_EQ(at(kIn).getComponent<engine::Image>()->sprite, "carGetIn");
    EXPECT_EQ(problems(*log), "");
}

// With the garage door shut the car only knocks the door: the hint once, the count stays 0.
// Opened, two knocks crack the wall and the third drive breaks through to the escape camera.
TEST_F(Garage, TheWallBreaksAtTheThirdDriveOnlyWithTheDoorOpen) {
    auto lid = at("Garage/Car/Baklucka").handle();
    allParts();
    getIn();
    click(kStart);
    drive(kReverse, 2.5);
    EXPECT_GT(carZ(), 1.5f);
    EXPECT_TRUE(shown(kForward));
    EXPECT_FALSE(shown(kReverse));
    // The boot lid fell off at that first knock, and is gone 8 seconds on.
    EXPECT_FALSE(lid->getComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(lid->tag(), "Untagged");
    for (int knock = 0; knock < 2; ++knock) {
        SCOPED_TRACE(knock);
        drive(kForward);
        EXPECT_LT(carZ(), -2.0f);
        EXPECT_EQ(front().hitGaragedoorCounter, 0.0f);
        runFor(1.1);
        EXPECT_TRUE(shown(kReverse));
        EXPECT_EQ(shown("PlayerControls/CarControls/ShouldOpenDoorFirstText"), knock == 0);
        EXPECT_EQ(front().textShown, true);
        drive(kReverse);
    }
    EXPECT_FALSE(lid);
    front().garagedoorOpen = true;
    auto& wall = *at("Garage/BrickWall").getComponent<engine::MeshRenderer>();
    const char* looks[] = {"brickWallCrackedLight", "brickWallCrackedHeavy"};
    for (int knock = 0; knock < 2; ++knock) {
        SCOPED_TRACE(knock);
        drive(kForward);
        EXPECT_EQ(front().hitGaragedoorCounter, knock + 1.0f);
        EXPECT_EQ(wall.texture.name, looks[knock]);
        EXPECT_TRUE(shown(knock == 0 ? "Garage/Dust1" : "Garage/Dust2"));
        runFor(1.1);
        drive(kReverse);
    }
    click(kForward);
    EXPECT_TRUE(at("Garage/Car").getComponent<engine::Animation>()->isPlaying("CarEscape"));
    EXPECT_FALSE(shown("Garage/Car/CarHitTriggers"));
    runFor(2.5);
    EXPECT_FALSE(shown("Garage/BrickWall"));
    EXPECT_TRUE(shown("Garage/BrickWallBroken"));
    EXPECT_TRUE(shown("Garage/EscapeCam"));
    EXPECT_FALSE(shown("Garage/EscapeCamNoVexa"));
    EXPECT_FALSE(shown("VexaParent"));
    EXPECT_FALSE(engine::RenderSettings::current(*world).fog);
    // The ending: the text shows 3 s on; 4 s after that the menu, and the stored teddy is
    // cleared on the way (a game lost by days out would have left it set).
    runFor(3.1);
    EXPECT_TRUE(shown("PlayerControls/CarControls/CarEscapeText"));
    world->service<engine::Settings>().setInt("teddyInPlace", 1);
    runFor(4.1);
    EXPECT_EQ(world->sceneName(), "Menu");
    EXPECT_EQ(world->time().timeScale, 1.0);
    EXPECT_EQ(world->service<engine::Settings>().getInt("teddyInPlace"), 0);
}

TEST_F(Garage, FuelFillsInTenSecondsHeldAndKeepsItsLevelWhenLetGo) {
    auto& filler =
        *at("Player/Head/CameraPivot/Main Camera/DoorRay").getComponent<game::fillingFuel>();
    auto& bar = *at("PlayerControls/CarControls/FillFuelMeter/Bar").getComponent<engine::Image>();
    // Stand beside the tank and look at it (the filler's ray is the door ray).
    engine::Transform& ray = at("Player/Head/CameraPivot/Main Camera/DoorRay").transform();
    at("Player").transform().setPosition({30.2f, 1.45f, 6.9f});
    at("Player").transform().setEulerAngles({0, -90, 0});
    ray.setLocalEulerAngles({48.7f, 0, 0});
    runFor(0.1);
    // Without the can only the pick-up button.
    EXPECT_FALSE(shown("PlayerControls/CarControls/FillFuelButton"));
    EXPECT_TRUE(shown("PlayerControls/PickUpButton"));
    at("GameController").getComponent<game::InventoryController>()->havegascan = true;
    runFor(0.1);
    ASSERT_TRUE(shown("PlayerControls/CarControls/FillFuelButton"));
    auto& hold = *at("PlayerControls/CarControls/FillFuelButton").getComponent<engine::Button>();
    hold.pointerDown();
    runFor(5);
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.02f);
    EXPECT_TRUE(shown("Garage/Car/CarSounds/FillingGasSound"));
    hold.pointerUp();
    runFor(1);
    EXPECT_NEAR(bar.fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(shown("Garage/Car/CarSounds/FillingGasSound"));
    // Looking away hides the gauge and lets go of the hold.
    hold.pointerDown();
    ray.setLocalEulerAngles({-60, 0, 0});
    runFor(0.5);
    EXPECT_FALSE(shown("PlayerControls/CarControls/FillFuelMeter"));
    EXPECT_FALSE(filler.playerHoldButton);
    const float kept = bar.fillAmount;
    ray.setLocalEulerAngles({48.7f, 0, 0});
    runFor(0.1);
    hold.pointerDown();
    runFor(10 * (1 - kept) - 0.3);
    EXPECT_FALSE(car().fuelOK);
    runFor(0.5);
    EXPECT_TRUE(car().fuelOK);
    EXPECT_FALSE(shown("PlayerControls/CarControls/FillFuelMeter"));
    EXPECT_EQ(world->findByPath("Garage/Car/FuelTankPlace"), nullptr);
    EXPECT_EQ(problems(*log), "");
}

TEST_F(Garage, TheHoodTheBumperAndTheBrokenDoorComeOffAndGo) {
    // The hood falls at the car's first drive into its obstacle and is gone 8 s on.
    auto hood = at("Garage/Car/MotorhuvCar").handle();
    allParts();
    getIn();
    click(kStart);
    drive(kReverse, 2.5);
    click(kForward);
    runFor(3);
    EXPECT_TRUE(at("Garage/MotorhuvLossTrigger").getComponent<game::motorhuvLoss>()->MotorhuvLoss);
    ASSERT_TRUE(hood);
    EXPECT_FALSE(hood->getComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(hood->transform().parent(), nullptr);
    // It fell as the front passed its obstacle, about 2.4 s into the drive.
    runFor(7.2);
    EXPECT_TRUE(hood);
    runFor(0.4);
    EXPECT_FALSE(hood);

    // The broken door: 20 s after it was pulled off.
    auto door = at("Garage/Car/BrokenCarDoor").handle();
    door->getComponent<game::destroyCarDoor>()->destroyBrokenCardorr = true;
    runFor(19.9);
    EXPECT_TRUE(door);
    runFor(0.2);
    EXPECT_FALSE(door);
}

TEST_F(Garage, TheBumperGoes30SecondsAfterTheFirstKnock) {
    auto bumper = at("Garage/Car/CarBumper").handle();
    auto* trigger = bumper->getComponent<game::carbumberTrigger>();
    GameObject& walker = world->createObject("Walker");
    walker.setTag("Player");
    engine::Collider& player = walker.addComponent<engine::BoxCollider>();
    trigger->onTriggerEnter(player);
    EXPECT_FALSE(bumper->getComponent<engine::Rigidbody>()->isKinematic);
    runFor(10);
    trigger->onTriggerEnter(player); // a later knock does not put the end off
    runFor(19.9);
    EXPECT_TRUE(bumper);
    runFor(0.2);
    EXPECT_FALSE(bumper);
}

struct PracticeGarage : Garage {
    PracticeGarage() { difficulty = 4; }
};

TEST_F(PracticeGarage, EscapesWithTheCameraWithoutTheEnemy) {
    allParts();
    getIn();
    click(kStart);
    front().garagedoorOpen = true;
    front().hitGaragedoorCounter = 2;
    drive(kReverse, 2.5);
    click(kForward);
    runFor(2.5);
    EXPECT_TRUE(shown("Garage/EscapeCamNoVexa"));
    EXPECT_FALSE(shown("Garage/EscapeCam"));
}

} // namespace
