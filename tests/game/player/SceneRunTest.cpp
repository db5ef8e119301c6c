// The player in the shipped "Scene", with the enemy about: a scripted stick push walks from
// "PlayerSpawn" across the bedroom up to its closed door, on the floor all the way; a crouch shows
// the crouch values; the hiding zones tell the enemy; a freeze widens the enemy's sight; the look
// and the tilt pitch the view together; leaving any zone gives its exit at once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/StateHolders.h"
#include "game/player/playerVevar.h"

using namespace engine;
using namespace game;

namespace {

struct ShippedScene : ::testing::Test {
    std::unique_ptr<World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    std::unique_ptr<LogCapture> log;

    void SetUp() override {
        world->log().setStderrEnabled(false);
        auto& s = world->addService<MemorySettings>();
        world->exposeServiceAs<Settings>(s);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << errors.front();
        log = std::make_unique<LogCapture>(world->log());
    }
    GameObject& at(const char* path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error(std::string("no ") + path);
        }
        return *o;
    }
    Transform& body() { return at("Player").transform(); }
    FPSControllerNEW& controller() { return *at("Player").getComponent<FPSControllerNEW>(); }
    void stick(float v, float h) {
        world->service<Input>().setAxis("Vertical", "script", v);
        world->service<Input>().setAxis("Horizontal", "script", h);
    }
    // Height of the feet over the floor right under the player (a ray from the capsule's centre).
    float feetOverFloor() {
        const Vec3 p = body().position();
        const auto hit = world->service<PhysicsWorld>().raycast(p, {0, -1, 0}, 10);
        const float half = at("Player").getComponent<CharacterController>()->height / 2;
        return hit ? hit->distance - half : 1e9f;
    }
    struct Walk {
        float lowestFeet = 1e9f; // the lowest the feet got over the floor under them
        float highestFeet = -1e9f;
        Vec3 end{0, 0, 0};
    };
    // Holds the stick for `seconds`, watching the feet against the floor.
    Walk hold(float v, float h, double seconds) {
        Walk w;
        stick(v, h);
        const int frames = static_cast<int>(seconds / 0.02 + 0.5);
        for (int i = 0; i < frames; ++i) {
            world->frame(0.02);
            const float feet = feetOverFloor();
            w.lowestFeet = std::min(w.lowestFeet, feet);
            w.highestFeet = std::max(w.highestFeet, feet);
        }
        stick(0, 0);
        world->frame(0.02);
        w.end = body().position();
        return w;
    }
};

} // namespace

TEST_F(ShippedScene, AStickPushWalksAcrossTheBedroomOnItsFloorUpToTheClosedDoor) {
    world->frame(0.02);
    const Vec3 spawn = at("PlayerSpawn").transform().position();
    EXPECT_NEAR(body().position().x, spawn.x, 1e-4f);
    EXPECT_NEAR(body().position().z, spawn.z, 1e-4f);
    world->frame(0.02);
    const float upstairs = body().position().y;
    EXPECT_TRUE(controller().PlayerIsGrounded);

    // The player faces +x (east); the stick's right is south (-z). Step in line with the door
    // (its opening runs from z 12.3 to 13.7 in the east wall at x 8)...
    Walk w = hold(0, 1, 0.32);
    EXPECT_NEAR(w.end.z, 13.0f, 0.1f);
    // ...and walk east across the room until the closed door stops the player.
    w = hold(1, 0, 1.2);
    EXPECT_GT(w.end.x, 7.2f);
    EXPECT_LT(w.end.x, 8.0f - 0.4f); // the capsule's front stays behind the panel
    EXPECT_NEAR(w.end.z, 13.0f, 0.1f);
    EXPECT_NEAR(w.end.y, upstairs, 0.05f);
    EXPECT_GT(w.lowestFeet, -0.05f);
    EXPECT_LT(w.highestFeet, 0.15f);
    EXPECT_TRUE(controller().PlayerIsGrounded);
    EXPECT_FALSE(at("Player/Head/CameraPivot/Main Camera").getComponent<Footsteps>()->walkGrus);
    EXPECT_TRUE(at("VexaParent").activeInHierarchy());

    for (const auto& line : log->lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

TEST_F(ShippedScene, ACrouchShowsTheCrouchValuesAndWalksSlowly) {
    world->frame(0.02);
    world->frame(0.02);
    // The button shows the posture: an icon for each, both shipped.
    const Image& icon = *at("PlayerControls/CrawlButtonParent/CrouchButton").getComponent<Image>();
    EXPECT_EQ(icon.sprite, "crouchStand");
    for (const char* sprite : {"crouchStand", "crouchDown"}) {
        EXPECT_TRUE(
            std::filesystem::exists(std::string(VEXA_ASSETS) + "/textures/" + sprite + ".png"))
            << sprite;
    }
    world->service<Input>().setKey("c", true); // the keyboard presses the same button
    world->frame(0.02);
    EXPECT_EQ(icon.sprite, "crouchDown");
    EXPECT_EQ(at("Player").getComponent<CharacterController>()->height, 1.8f);
    EXPECT_EQ(controller().forwardSpeed, 1);
    EXPECT_EQ(controller().backwardSpeed, 1);
    EXPECT_EQ(controller().sidestepSpeed, 1);
    EXPECT_TRUE(controller().playerCrouch);
    EXPECT_EQ(at("Player/Head").transform().localPosition(), Vec3(0, 0.016f, 0));
    for (int i = 0; i < 30; ++i) {
        world->frame(0.02);
    }
    const Vec3 from = body().position();
    const Walk w = hold(1, 0, 1);
    EXPECT_NEAR(w.end.x - from.x, 1.0f, 0.05f); // a crouching walk: 1 unit a second
    EXPECT_GT(w.lowestFeet, -0.05f);

    world->service<Input>().queueButton({"PlayerControls/CrawlButtonParent/CrouchButton"});
    world->frame(0.02);
    EXPECT_EQ(icon.sprite, "crouchStand");
    EXPECT_EQ(at("Player").getComponent<CharacterController>()->height, 2.76f);
    EXPECT_EQ(controller().forwardSpeed, 5);
    EXPECT_EQ(at("Player/Head").transform().localPosition(), Vec3(0, 0.786f, 0));
}

// The same through the game binary's scenario runner: the on-screen stick pushed by a scripted
// finger, the crouch button pressed by path, the values printed as JSON lines.
TEST(ShippedSceneBinary, AScriptedFingerOnTheStickWalksAndTheCrouchButtonCrouches) {
    const std::string script = std::string(VEXA_PLAYER_TEST_DATA) + "/walk-and-crouch.script";
    const std::string cmd = std::string(VEXA_BINARY) + " --headless --scene Scene --seconds 4" +
                            " --dt 0.02 --seed 3 --input " + script +
                            " --watch Player/Transform.position" +
                            " --watch Player/CharacterController.height" +
                            " --watch Player/FPSControllerNEW.forwardSpeed" +
                            " --watch Player/Head/Transform.localPosition" +
                            " --watch axis:Vertical --watch-every 1 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) {
        out.append(buf, n);
    }
    ASSERT_EQ(pclose(p), 0);
    std::vector<nlohmann::json> lines;
    for (size_t start = 0; start < out.size();) {
        const size_t end = out.find('\n', start);
        lines.push_back(nlohmann::json::parse(out.substr(start, end - start)));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 4u);
    // t = 1: the finger holds the stick pushed up; the player walks east.
    EXPECT_GT(lines[0]["axis:Vertical"].get<double>(), 0.9);
    // t = 2: lifted at 1 s, after about 0.65 s of walking at up to 5 units a second.
    const double x2 = lines[1]["Player/Transform.position"][0].get<double>();
    EXPECT_GT(x2, 3.2 + 2.5);
    EXPECT_LT(x2, 3.2 + 3.6);
    EXPECT_EQ(lines[1]["axis:Vertical"].get<double>(), 0);
    EXPECT_NEAR(lines[1]["Player/CharacterController.height"].get<double>(), 2.76, 1e-6);
    // t = 3: crouched at 2.5 s.
    EXPECT_NEAR(lines[2]["Player/CharacterController.height"].get<double>(), 1.8, 1e-6);
    EXPECT_EQ(lines[2]["Player/FPSControllerNEW.forwardSpeed"].get<double>(), 1);
    EXPECT_NEAR(lines[2]["Player/Head/Transform.localPosition"][1].get<double>(), 0.016, 1e-6);
    // The crouched capsule settles 0.48 lower on the same floor.
    const double y1 = lines[1]["Player/Transform.position"][1].get<double>();
    EXPECT_NEAR(lines[3]["Player/Transform.position"][1].get<double>(), y1 - 0.48, 0.05);
}

TEST_F(ShippedScene, TheHidingZonesOfTheHouseTellTheEnemy) {
    struct Row {
        const char* zone;
        Vec3 stand; // where the player stands inside it
        bool hides;
        bool buttonHidden;
    };
    const Row rows[] = {
        {"PlayerZones/HideHoleWineCellar", {7.0f, -2.24f, 0.9f}, true, false},
        {"PlayerZones/HideHoleStorage", {8.8f, -2.24f, 0.8f}, true, false},
        {"PlayerZones/CrawlHoleTunnel", {27.5f, -2.24f, 2}, true, true},
        {"PlayerZones/VentDuctAttic", {16.6f, 8.86f, 15.4f}, true, true},
        {"PlayerZones/LowPlaceAtticWest", {7.4f, 8.86f, 8}, false, true},
    };
    world->frame(0.02);
    auto& enemy = *at("VexaParent").getComponent<EnemyAIVexa>();
    GameObject& crouch = at("PlayerControls/CrawlButtonParent/CrouchButton");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zone);
        // The spot is free: nothing solid where the standing capsule would be.
        for (float up = -0.9f; up <= 0.9f; up += 0.3f) {
            EXPECT_TRUE(world->service<PhysicsWorld>()
                            .overlapSphere(row.stand + Vec3(0, up, 0), 0.4f)
                            .empty())
                << up;
        }
        body().setPosition(row.stand);
        for (int i = 0; i < 5; ++i) {
            world->frame(0.02);
        }
        EXPECT_EQ(enemy.playerHiding, row.hides);
        EXPECT_EQ(enemy.playerInHole, row.hides);
        EXPECT_EQ(crouch.activeSelf(), !row.buttonHidden);
        body().setPosition(at("PlayerSpawn").transform().position());
        for (int i = 0; i < 5; ++i) {
            world->frame(0.02);
        }
        EXPECT_FALSE(enemy.playerHiding);
        EXPECT_TRUE(crouch.activeSelf());
        EXPECT_TRUE(at("VexaParent/VexaEye").activeSelf());
    }
}

TEST_F(ShippedScene, HoldingTheCrankButtonWhileLookingAtTheFittedCrankWindsTheWell) {
    auto& winch = *at("PlayerZones/WellWinch").getComponent<playerVevar>();
    world->frame(0.02);
    // On the gravel east of the well, facing west at the crank, looking a little down.
    body().setPositionAndRotation({7, 1.46f, 28}, eulerToQuat({0, -90, 0}));
    at("Player/Head/CameraPivot/Main Camera").getComponent<CameraFollowExample>()->rotationx = -10;
    world->frame(0.02);
    world->frame(0.02);
    EXPECT_FALSE(at("PlayerControls/WellCrankButton").activeSelf()); // no handle yet

    winch.vevInPlace = true; // the handle was fitted
    world->frame(0.02);
    EXPECT_TRUE(at("PlayerControls/WellCrankButton").activeSelf());
    const float ropeZ = at("Well/WellRope").transform().position().z;
    winch.playerHoldButton = true;
    for (int i = 0; i < 50; ++i) {
        world->frame(0.02);
    }
    // The rope faces +z: winding pulls it back along -z by half a unit a second.
    EXPECT_NEAR(at("Well/WellRope").transform().position().z, ropeZ - 0.5f, 0.02f);
    EXPECT_NEAR(at("Well/Windlass").transform().localEulerAngles().z, 100, 1);
    winch.noMoreVev = true; // wound up: the crank is done
    world->frame(0.02);
    const Vec3 rope = at("Well/WellRope").transform().position();
    world->frame(0.02);
    EXPECT_EQ(at("Well/WellRope").transform().position(), rope);
}

TEST_F(ShippedScene, TheTouchControlsKeepTheirSizeToTheHeightOnAnyWindowShape) {
    struct Row {
        const char* shape;
        Vec2 screen;
    };
    const Row rows[] = {{"4:3", {1024, 768}}, {"21:9", {2520, 1080}}, {"16:9", {1280, 720}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shape);
        world->service<Input>().setScreenSize(row.screen);
        world->frame(0.02);
        const float unit = row.screen.y / 720; // pixels per canvas unit, matched to the height
        const Rect crouch = at("PlayerControls/CrawlButtonParent/CrouchButton")
                                .getComponent<RectTransform>()
                                ->computeScreenRect();
        EXPECT_NEAR(crouch.height(), 110 * unit, 1e-3f);
        EXPECT_NEAR(crouch.center().x, 0.92f * row.screen.x, 1e-3f);
        EXPECT_NEAR(crouch.center().y, 0.24f * row.screen.y, 1e-3f);
        EXPECT_LE(crouch.max.x, row.screen.x);
        const Rect pad =
            at("PlayerControls/MovePad").getComponent<RectTransform>()->computeScreenRect();
        EXPECT_NEAR(pad.height(), 166.4f * unit, 1e-3f);
        EXPECT_NEAR(pad.min.x, 0.09f * row.screen.x, 1e-3f);
        EXPECT_NEAR(pad.min.y, 0.13f * row.screen.y, 1e-3f);
        const auto& zone = at("PlayerControls/MovePad").getComponent<Joystick>()->touchZone;
        EXPECT_NEAR(zone.x, pad.min.x, 1e-3f);
        EXPECT_NEAR(zone.y, pad.min.y, 1e-3f);
        EXPECT_NEAR(zone.width, pad.width(), 1e-3f);
        EXPECT_NEAR(zone.height, pad.height(), 1e-3f);
    }
}

TEST_F(ShippedScene, AFreezeWidensTheSightOfTheEnemysEye) {
    world->frame(0.02);
    auto& eye = *at("VexaSenses/VexaSight").getComponent<EnemyEye>();
    eye.seeRange = 10;
    at("GameController").getComponent<PlayerFreeze>()->playerFreezeStuck();
    EXPECT_EQ(eye.seeRange, 200);
    EXPECT_EQ(controller().forwardSpeed, 0);
    EXPECT_FALSE(at("PlayerControls/MovePad").activeSelf());
}

TEST_F(ShippedScene, TheGameControllerHoldsTheStoreyThePlayerIsOn) {
    world->frame(0.02);
    const auto holders = world->findObjectsOfType<checkMapFloor>();
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(&holders.front()->gameObject(), &at("GameController"));
    EXPECT_FALSE(holders.front()->playerFloor1);
    EXPECT_FALSE(holders.front()->playerFloor2);
    EXPECT_FALSE(holders.front()->playerFloor3);
}

// The tilt pitches the camera pivot, the look pitches the head above it: neither undoes the other.
TEST_F(ShippedScene, TheTiltAndTheLookPitchTheViewTogether) {
    for (int i = 0; i < 10; ++i) {
        world->frame(0.02);
    }
    ASSERT_TRUE(controller().PlayerIsGrounded);
    auto& in = world->service<Input>();
    in.setAcceleration({-0.8f, 0, -0.6f}); // tipped: the tilt looks by (0.8 - 0.6) / 0.4 = 0.5
    in.setAxis("Mouse Y", "script", 1);
    for (int i = 0; i < 50; ++i) {
        world->frame(0.02);
    }
    in.setAxis("Mouse Y", "script", 0);
    in.setAcceleration({0, 0, -1});
    world->frame(0.02);
    const auto& look =
        *at("Player/Head/CameraPivot/Main Camera").getComponent<CameraFollowExample>();
    const float tilt = -(controller().rotationSpeed.y * 0.5f * 0.02f * 50); // 25 deg/s for 1 s
    const float pitch = look.rotationx;
    ASSERT_NEAR(pitch, 50 * 0.02f * look.PitchSpeed * 0.5f, 0.01f);
    ASSERT_GT(std::abs(pitch), 5.0f);
    auto angleX = [&](const char* path) {
        return std::remainder(at(path).transform().localEulerAngles().x, 360.0f);
    };
    EXPECT_NEAR(angleX("Player/Head/CameraPivot"), tilt, 0.01f);
    EXPECT_NEAR(angleX("Player/Head"), -pitch, 0.01f);
    // The camera looks up or down by both.
    const Vec3 forward = at("Player/Head/CameraPivot/Main Camera").transform().forward();
    EXPECT_NEAR(glm::degrees(std::asin(forward.y)), -(tilt - pitch), 0.5f);
}

TEST_F(ShippedScene, AJumpLiftsTheFeetFiftyFiveCentimetres) {
    for (int i = 0; i < 10; ++i) {
        world->frame(0.02);
    }
    ASSERT_TRUE(controller().PlayerIsGrounded);
    const float ground = body().position().y;
    // A double tap on the move pad, which jumps while no turning pad is set.
    at("PlayerControls/MovePad").getComponent<Joystick>()->tapCount = 2;
    float highest = ground;
    for (int i = 0; i < 60; ++i) {
        world->frame(0.02);
        highest = std::max(highest, body().position().y);
    }
    // Jump speed 13 against gravity pulled in twice each step: 3.19 m/s up, less 0.196 a step.
    EXPECT_NEAR(highest - ground, 0.55f, 0.02f);
    EXPECT_TRUE(controller().PlayerIsGrounded);
}
