// The player in the shipped "Scene", with the enemy about: a scripted stick push walks from
// "PlayerSpawn" across the bedroom up to its closed door, on the floor all the way; a crouch shows
// the crouch values; the hiding zones tell the enemy; a freeze widens the enemy's sight; the look
// and the tilt pitch the view together; leaving any zone gives its exit at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"
#include "game/enemies/Spider.h"
#include "game/house/AreaTriggers.h"
#include "game/house/LockPuzzles.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/Joystick.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/StateHolders.h"
#include "game/player/playerVevar.h"
#include "tests/game/common/WakeUp.h"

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
        ASSERT_TRUE(game_test::wakeUp(*world, 0.02));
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
    // A settings folder of this test process: never the settings stored on the machine.
    const std::string cmd = std::string(VEXA_BINARY) + " --headless --scene Scene --seconds 4" +
                            " --user-data /tmp/vexa-player-tests-" + std::to_string(getpid()) +
                            " --dt 0.02 --seed 3 --after VexaParent/EnemyAIVexa.enabled" +
                            " --input " + script + " --watch Player/Transform.position" +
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
    const float ropeY = at("Well/WellRope").transform().position().y;
    winch.playerHoldButton = true;
    for (int i = 0; i < 50; ++i) {
        world->frame(0.02);
    }
    // The rope hangs with its forward axis down the shaft: winding pulls it up by half a unit a
    // second.
    EXPECT_NEAR(at("Well/WellRope").transform().position().y, ropeY + 0.5f, 0.02f);
    EXPECT_NEAR(at("Well/Windlass").transform().localEulerAngles().z, 100, 1);
    // It turns about the axle it lies along, east to west, so the beam stays level over the well.
    const Vec3 axle = at("Well/Windlass").transform().rotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(std::abs(axle.x), 1, 1e-3);
    const Vec3 arm = at("PlayerZones/WellCrank").transform().rotation() * Vec3(0, 0, 1);
    EXPECT_NEAR(std::abs(arm.x), 1, 1e-3);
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
    // The player wakes upstairs, inside the upper storey's marker.
    EXPECT_FALSE(holders.front()->playerFloor1);
    EXPECT_TRUE(holders.front()->playerFloor2);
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

// ---- leaving the trigger zones -----------------------------------------------------------------

namespace {

// The steps in which the player entered and left one zone.
class ZoneProbe : public Component {
public:
    const Collider* player = nullptr;
    int64_t enteredAt = -1;
    int64_t exitedAt = -1;
    void onTriggerEnter(Collider& other) override {
        if (&other == player) {
            enteredAt = world().time().fixedStepCount;
        }
    }
    void onTriggerStay(Collider& other) override {
        if (&other == player && enteredAt < 0) {
            enteredAt = world().time().fixedStepCount; // was inside before the probe came
        }
    }
    void onTriggerExit(Collider& other) override {
        if (&other == player) {
            exitedAt = world().time().fixedStepCount;
        }
    }
};

// How far the axis of an upright capsule (its centre, half the axis) lies from a box collider.
float axisToBox(const BoxCollider& box, const Vec3& centre, float halfAxis) {
    const Transform& t = box.transform();
    const Vec3 scale = glm::abs(t.lossyScale());
    const Vec3 mid = box.center * scale;
    const Vec3 half = box.size * scale * 0.5f;
    auto distance = [&](float s) {
        const Vec3 p = t.inverseTransformDirection(centre + Vec3(0, s, 0) - t.position()) - mid;
        return glm::length(glm::max(glm::abs(p) - half, Vec3(0)));
    };
    // The distance to a convex set is convex along a line: narrow the axis to its nearest point.
    float lo = -halfAxis, hi = halfAxis;
    for (int i = 0; i < 60; ++i) {
        const float a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
        if (distance(a) < distance(b)) {
            hi = b;
        } else {
            lo = a;
        }
    }
    return distance((lo + hi) / 2);
}

struct ZoneWalk {
    Vec3 from;
    Vec3 direction;
    float length;
    bool across; // walks in from outside and out of the far side
};

} // namespace

// Each zone is walked out of slowly, straight across it where a level path runs through it from
// outside (the hard case: the way in and the way out are opposite sides), else from just inside
// one side. The enemy hunts the player throughout, put back at her start whenever she gets near,
// so the catch never ends the run.
TEST_F(ShippedScene, LeavingAnyZoneGivesItsExitWithinAFrameWhileTheEnemyHunts) {
    auto& enemy = *at("VexaParent").getComponent<EnemyAIVexa>();
    auto& physics = world->service<PhysicsWorld>();
    auto& capsule = *at("Player").getComponent<CharacterController>();
    const Vec3 enemyStart = at("VexaParent").transform().position();
    // She is kept away from the player, also right after a walk puts the player beside her, at
    // the patrol point farthest from the player: a catch would end the day and put the player to
    // bed.
    // The spider is held as during a catch, so it never chases: its bite would end the day too.
    at("AtticWest/SpiderNestArea/Spider").getComponent<game::spiderControll>()->playerCaught = true;
    std::vector<Vec3> away{enemyStart};
    for (int i = 1; i <= 16; ++i) {
        if (GameObject* nav = world->find("Nav" + std::to_string(i))) {
            away.push_back(nav->transform().position());
        }
    }
    auto keepAway = [&] {
        const Vec3 player = body().position();
        if (glm::distance(enemy.transform().position(), player) >= 8) {
            return;
        }
        Vec3 best = away.front();
        for (const Vec3& p : away) {
            if (glm::distance(p, player) > glm::distance(best, player)) {
                best = p;
            }
        }
        enemy.navComponent->warp(best);
    };
    auto step = [&] {
        enemy.seePlayer = true;
        controller().setSpeeds(5, 4, 5); // traps and freezes would hold the player
        keepAway();
        world->frame(0.02);
        keepAway();
    };
    for (int i = 0; i < 1000; ++i) {
        step();
    }
    ASSERT_TRUE(enemy.vexaIsFollow);

    const float r = capsule.radius;
    const float half = capsule.height / 2;
    const float halfAxis = half - r;
    // Where the standing capsule fits on the first floor below `top` at `p` (x, z).
    auto standAt = [&](Vec3 p, float top, float depth) -> std::optional<Vec3> {
        const auto floor = physics.raycast({p.x, top, p.z}, {0, -1, 0}, depth);
        if (!floor) {
            return std::nullopt;
        }
        const Vec3 c{p.x, floor->point.y + half + capsule.skinWidth, p.z};
        for (float up = -halfAxis; up <= halfAxis + 1e-3f; up += 0.3f) {
            if (!physics.overlapSphere(c + Vec3(0, up, 0), r + 0.05f).empty()) {
                return std::nullopt;
            }
        }
        return c;
    };
    // A level walk of `length` from `from`: room and floor all along it.
    auto clear = [&](const Vec3& from, const Vec3& d, float length) {
        for (float along = 0.25f; along <= length; along += 0.25f) {
            const Vec3 p = from + d * along;
            const auto c = standAt(p, from.y, half + 0.3f);
            if (!c || std::abs(c->y - from.y) > 0.05f) {
                return false;
            }
        }
        return true;
    };
    auto findWalk = [&](const BoxCollider& zone) -> std::optional<ZoneWalk> {
        const Bounds b = zone.bounds();
        const Vec3 dirs[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
        std::optional<ZoneWalk> inside;
        for (const Vec3& d : dirs) {
            const Vec3 side{d.z, 0, d.x}; // along the face
            const float reach = glm::dot(b.extents, glm::abs(d));
            const float width = glm::dot(b.extents, glm::abs(side));
            // Lines a quarter metre apart across the face, at most 17 of them.
            const int lines = std::min(static_cast<int>(width / 0.25f), 8);
            for (int k = 0; k <= lines; ++k) {
                const float off = lines > 0 ? width * static_cast<float>(k) / lines : 0.0f;
                for (float sign : {1.0f, -1.0f}) {
                    const Vec3 line = b.center + side * (off * sign);
                    if (reach <= 3) {
                        // From outside the near side to outside the far one.
                        const Vec3 start = line - d * (reach + r + 0.2f);
                        const float length = 2 * (reach + r + 0.2f);
                        const auto c = standAt(start, b.max().y, b.size().y + capsule.height);
                        if (c && c->y - half < b.max().y && c->y + half > b.min().y &&
                            clear(*c, d, length)) {
                            return ZoneWalk{*c, d, length, true};
                        }
                    }
                    // From overlapping the side by a few centimetres to over a metre in.
                    for (float depth = 0.1f - r; !inside && depth < std::min(2 * reach, 1.4f);
                         depth += 0.4f) {
                        const Vec3 start = line + d * (reach - depth);
                        const auto c = standAt(start, b.max().y, b.size().y + capsule.height);
                        const float length = depth + r + 0.4f;
                        if (c && c->y - half < b.max().y && c->y + half > b.min().y &&
                            clear(*c, d, length)) {
                            inside = ZoneWalk{*c, d, length, false};
                        }
                    }
                    if (k == 0) {
                        break;
                    }
                }
            }
        }
        return inside;
    };

    int across = 0;
    std::vector<std::string> notWalked;
    // Volumes that remove or switch off themselves when the player enters (the floor that gives
    // way, the bats, the splash) give no exit; one walk may also set off another's on the way.
    const auto removesItself = [](const GameObject& o) {
        return o.getComponent<triggerFallFloor>() || o.getComponent<resetFloorTrigger>() ||
               o.getComponent<plaskLjudTrigger>();
    };
    // The tunnel lock tips over with its own volume: there is no far side to walk out of.
    const auto catchesOrMoves = [](const GameObject& o) {
        return o.getComponent<moveTunnellock>() != nullptr;
    };
    // The camera is broken first, as the hammer does, so that its field does not shut the cage
    // on the walks through the zones inside it.
    at("PrisonRoom/PrisonCage/CameraSeeTrigger").setActive(false);
    std::vector<Handle<BoxCollider>> zones;
    for (BoxCollider* zone : world->findObjectsOfType<BoxCollider>()) {
        zones.push_back(zone->handleAs<BoxCollider>());
    }
    for (const Handle<BoxCollider>& handle : zones) {
        BoxCollider* zone = handle.get();
        if (!zone) {
            continue;
        }
        GameObject& o = zone->gameObject();
        if (!zone->isTrigger || zone->attachedRigidbody() || !o.activeInHierarchy() ||
            !physics.layersCollide(o.layer(), at("Player").layer()) || removesItself(o) ||
            catchesOrMoves(o)) {
            continue;
        }
        // The get-out hint's trigger removes itself at the first entry: there is no exit to see.
        if (o.getComponent("NeedToGetOuttrigger")) {
            continue;
        }
        // The spider's start trigger hides itself at the first entry, for the hunting area.
        if (o.getComponent("spiderHuntPlayer")) {
            continue;
        }
        // The two-door wardrobe shuts its doors on the player: no walking out until one opens.
        if (o.getComponent("triggerCloseGarderobdoor")) {
            continue;
        }
        // The chaser's bat trigger hides itself at the first entry, for the next one.
        if (o.getComponent("batsTrigger")) {
            continue;
        }
        const auto walk = findWalk(*zone);
        if (!walk) {
            notWalked.push_back(o.path());
            continue;
        }
        SCOPED_TRACE(o.path() + (walk->across ? " across" : " out"));
        across += walk->across;
        std::printf("ZONE %s %d\n", o.path().c_str(), (int)walk->across);
        auto& probe = o.addComponent<ZoneProbe>();
        probe.player = &capsule;
        body().setPositionAndRotation(
            walk->from,
            eulerToQuat({0, glm::degrees(std::atan2(walk->direction.x, walk->direction.z)), 0}));
        for (int i = 0; i < 5; ++i) {
            step();
        }
        // A fifth of a push: a metre a second, two centimetres a step.
        stick(0.2f, 0);
        int64_t leftAt = -1;
        for (int i = 0; i < static_cast<int>(walk->length / 0.02f) + 10; ++i) {
            step();
            const bool inside = axisToBox(*zone, body().position(), halfAxis) < r;
            if (inside) {
                leftAt = -1;
            } else if (leftAt < 0 && probe.enteredAt >= 0) {
                leftAt = world->time().fixedStepCount;
            }
        }
        stick(0, 0);
        EXPECT_GE(probe.enteredAt, 0);
        EXPECT_GE(leftAt, 0) << "still inside at " << body().position().x << ", "
                             << body().position().y << ", " << body().position().z;
        EXPECT_GE(probe.exitedAt, leftAt - 1);
        EXPECT_LE(probe.exitedAt, leftAt + 1) << "left at step " << leftAt;
        world->destroy(probe);
    }
    EXPECT_TRUE(enemy.vexaIsFollow);
    // Three volumes that were walked across here remove themselves now (the falling floor, the
    // bats, the splash: tests/game/house/AreaTriggersTest.cpp has them). The car's hit triggers
    // ride on its body now that it drives, and its front sensor stands against the brick wall.
    EXPECT_GE(across, 17);
    // No level walk leaves these: the storey markers fill whole storeys inside the outer walls
    // (the stairs or a fall leave them), the fall zones lie under the attic's falling floor and in
    // the well's shaft, the sauna's walls and shut door close its zone in, and the wardrobe's zone
    // is behind its doors, the guillotine's volume lies on its block, the living room
    // painting's knock volume over the sofa, the car's button guard fills the garage round
    // the car, the crow's arrow volume fills its cage, the well's landing sound waits at the
    // bottom of its shaft and the reset floor's catch volume lies far below the house. The walk
    // out of the second small painting's knock volume in the upper hall knocks it down, and it
    // lies across the level path along the wall out of the third one's.
    const std::vector<std::string> unwalkable = {
        "AtticNorth/Guillotine/GiljotinTrigger",
        "Bedroom1/Wardrobe/GardeTrigger",
        "CrowCage/CageArrowVolume",
        "FallTimers/FallTimerAttic",
        "FallTimers/FallTimerWell",
        "FurnitureKnocks/LitenTavla3Knock",
        "Garage/CarButtonGuard",
        "Laundry/Sauna/BastuTrigger",
        "NoisyObjects/TavlaVRKnock",
        "Well/FallZoneWell",
        "Well/StopRopeTrigger",
        "Well/WellLanding",
        "Well/WellLandingSound",
        "Zones/FallZoneAttic",
        "Zones/ResetFloor/CatchVolume",
        "Zones/Storey1Cellar",
        "Zones/Storey1Garage",
        "Zones/Storey1House",
        "Zones/Storey1Yard",
        "Zones/Storey2",
        "Zones/Storey3",
    };
    std::sort(notWalked.begin(), notWalked.end());
    EXPECT_EQ(notWalked, unwalkable);
}
