// The first-person controller, the look, footsteps, the falling wind and pushing, on a player
// built from scene data in a full headless world.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlayerRig.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/Joystick.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerFallingSound.h"
#include "game/player/pushRigidbody.h"
#include "game/shell/saveSensitivityData.h"

using namespace engine;
using namespace game;

namespace {

constexpr const char* kCamera = "Player/Head/CameraPivot/Main Camera";

struct PlayerTest : ::testing::Test {
    rig::Rig r;
    FPSControllerNEW& controller() { return r.get<FPSControllerNEW>("Player"); }
    Transform& body() { return r.at("Player").transform(); }
    Footsteps& footsteps() { return r.get<Footsteps>(kCamera); }
    Animation& headAnim() { return r.get<Animation>(kCamera); }
    Joystick& pad() { return r.get<Joystick>("Canvas/MovePad"); }
    void stick(float v, float h) {
        r.input().setAxis("Vertical", "test", v);
        r.input().setAxis("Horizontal", "test", h);
    }
    // The pad's zone is [115.2, 93.6] + 166.4 square.
    void tap(int finger = 0) {
        r.input().touchDown(finger, {198.4f, 176.8f});
        r.frame();
        r.input().touchUp(finger, {198.4f, 176.8f});
        r.frame();
    }
    void settle() { r.frames(10); }
};

} // namespace

// ---- the stick's speed bands -------------------------------------------------------------------

TEST(StickBand, FirstMatchingRowScalesTheWalkAndSetsTheHeadBob) {
    struct Row {
        float v, h;
        bool crouched;
        std::optional<float> scale, bob;
    };
    const float F = 5, B = 4, S = 3;
    const Row rows[] = {
        {0.2f, 0, false, 0.2f * F, 0.6f},     // slow forward
        {-0.2f, 0.1f, false, 0.2f * F, 0.6f}, // a little back still counts as the slow band
        {0.4f, 0, false, 0.4f * F, 0.7f},     // the walking band starts at 0.4
        {0.5f, 0, true, 0.5f * F, 0.6f},      // crouched: slow bob
        {0.8f, 0, false, 0.8f * F, 1.0f},     // the running band starts at 0.8
        {1.0f, 0.2f, false, 1.0f * F, 1.0f},
        {1.0f, 0, true, 1.0f * F, 0.6f},
        {-0.5f, 0, false, 0.5f * B, 0.6f},   // backwards
        {-1.0f, 0.5f, true, 1.0f * B, 0.6f}, // backwards crouched: the same bob
        {0.1f, 0.6f, false, 0.6f * S, 0.7f}, // sideways
        {0.1f, -0.6f, true, 0.6f * S, 0.6f}, // sideways crouched
        {-0.3f, 0, false, {}, {}},           // v exactly -0.3 falls between the bands
        {0.5f, 0.5f, false, {}, {}},         // exact diagonal
        {-0.7f, 0.7f, false, {}, {}},
        {0, 0, false, {}, {}},    // at rest
        {1.5f, 0, false, {}, {}}, // beyond the stick's range
        {-1.5f, 0, false, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "v=" << row.v << " h=" << row.h << " crouched=" << row.crouched);
        const StickBand band = stickBand(row.v, row.h, F, B, S, row.crouched);
        ASSERT_EQ(band.scale.has_value(), row.scale.has_value());
        if (row.scale) {
            EXPECT_FLOAT_EQ(*band.scale, *row.scale);
        }
        ASSERT_EQ(band.headBobSpeed.has_value(), row.bob.has_value());
        if (row.bob) {
            EXPECT_FLOAT_EQ(*band.headBobSpeed, *row.bob);
        }
    }
}

TEST_F(PlayerTest, WalkingSpeedFollowsTheBandAndUnscaledPushesMoveOneUnitASecond) {
    struct Row {
        float v, h;
        Vec3 perSecond; // the player faces +z (world) here
    };
    const Row rows[] = {
        {0.7f, 0, {0, 0, 0.7f * 5}},
        {-0.5f, 0, {0, 0, -0.5f * 4}},
        {0, 0.6f, {0.6f * 5, 0, 0}},
        {0.5f, 0.5f, {std::sqrt(0.5f), 0, std::sqrt(0.5f)}}, // unscaled: 1 unit per second
        {-0.3f, 0, {0, 0, -1}},                              // likewise
    };
    settle();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "v=" << row.v << " h=" << row.h);
        body().setPositionAndRotation({0, body().position().y, 0}, Quat(1, 0, 0, 0));
        r.frames(2);
        const Vec3 from = body().position();
        stick(row.v, row.h);
        r.seconds(1);
        stick(0, 0);
        r.frame();
        const Vec3 moved = body().position() - from;
        EXPECT_NEAR(moved.x, row.perSecond.x, 0.1f);
        EXPECT_NEAR(moved.z, row.perSecond.z, 0.1f);
        EXPECT_NEAR(moved.y, 0, 0.02f); // on the floor all along
    }
}

TEST_F(PlayerTest, HeadBobSpeedFollowsTheStickAndRestsWithIt) {
    settle();
    stick(0.9f, 0);
    r.frames(3);
    EXPECT_TRUE(headAnim().isPlaying("HeadBobAnimation"));
    EXPECT_FLOAT_EQ(headAnim().state("HeadBobAnimation").speed(), 1.0f);
    controller().playerCrouch = true;
    r.frame();
    EXPECT_FLOAT_EQ(headAnim().state("HeadBobAnimation").speed(), 0.6f);

    // At rest: the bob stops at once, its speed stays where it was.
    stick(0, 0);
    r.frame();
    EXPECT_FALSE(headAnim().isPlaying("HeadBobAnimation"));
    EXPECT_FLOAT_EQ(headAnim().state("HeadBobAnimation").speed(), 0.6f);

    // The day picks the clip: the controller sets the speed of the day's clip.
    controller().day2 = true;
    footsteps().day2 = true;
    controller().playerCrouch = false;
    stick(0.5f, 0);
    r.frames(2);
    EXPECT_FLOAT_EQ(headAnim().state("HeadBobAnimation2").speed(), 0.7f);
    EXPECT_TRUE(headAnim().isPlaying("HeadBobAnimation2"));
    EXPECT_FALSE(headAnim().isPlaying("HeadBobAnimation"));
}

TEST_F(PlayerTest, AllSpeedsZeroStopsTheWalkButNotGravityOrTheLook) {
    settle();
    controller().setSpeeds(0, 0, 0);
    const Vec3 from = body().position();
    stick(1, 0);
    r.input().setAxis("Mouse X", "test", 1);
    r.seconds(0.5);
    EXPECT_NEAR(glm::length(body().position() - from), 0, 0.01f);
    EXPECT_GT(body().eulerAngles().y, 1.0f); // still turns
    body().setPosition(from + Vec3(0, 2, 0));
    r.seconds(1);
    EXPECT_NEAR(body().position().y, from.y, 0.05f); // and still falls
}

// ---- the double-tap jump -----------------------------------------------------------------------

TEST_F(PlayerTest, DoubleTapOnTheGroundJumpsAndTheJumpReturnsOnlyWhenTheFingerLifts) {
    settle();
    const float ground = body().position().y;
    r.input().touchDown(0, {198.4f, 176.8f});
    r.frame();
    r.input().touchUp(0, {198.4f, 176.8f});
    r.frame();
    r.input().touchDown(0, {198.4f, 176.8f}); // the second landing within 0.3 s, and it stays down
    r.frames(2);
    EXPECT_FALSE(controller().canJump);
    r.frames(5);
    EXPECT_GT(body().position().y, ground + 0.1f);
    r.seconds(2); // landed again, the finger still down
    EXPECT_NEAR(body().position().y, ground, 0.02f);
    EXPECT_FALSE(controller().canJump);

    // A fresh double tap count while the finger stays gives nothing...
    pad().tapCount = 2;
    r.frame();
    EXPECT_NEAR(body().position().y, ground, 0.02f);
    // ...until the finger lifts on the ground.
    r.input().touchUp(0, {198.4f, 176.8f});
    r.frames(2);
    EXPECT_TRUE(controller().canJump);
}

TEST_F(PlayerTest, SpaceJumpsAsTheDoubleTapAndCPressesTheCrouchButton) {
    settle();
    const float ground = body().position().y;
    auto key = [&](const char* name, bool down) {
        r.input().setKey(name, down);
        r.frame();
    };
    key("space", true);
    r.frames(5);
    EXPECT_GT(body().position().y, ground + 0.1f);
    r.seconds(2); // landed, the key still held: one press, one jump
    EXPECT_NEAR(body().position().y, ground, 0.02f);
    key("space", false);
    key("space", true);
    r.frames(5);
    EXPECT_GT(body().position().y, ground + 0.1f) << "a new press jumps again";
    key("space", false);
    r.seconds(2);

    auto& crawl = r.get<playerCrawl>("Canvas/CrawlButtonParent/CrouchButton");
    auto& icon = r.get<Image>("Canvas/CrawlButtonParent/CrouchButton");
    key("c", true);
    EXPECT_TRUE(crawl.PlayerHukarSig);
    EXPECT_EQ(icon.sprite, "crouch");
    r.frames(10); // held: no repeat
    EXPECT_TRUE(crawl.PlayerHukarSig);
    key("c", false);
    key("c", true);
    EXPECT_FALSE(crawl.PlayerHukarSig);
    EXPECT_EQ(icon.sprite, "stand");
    key("c", false);

    // A hidden crouch button (inside a crawl hole) ignores its key, as it ignores fingers.
    r.at("Canvas/CrawlButtonParent").setActive(false);
    key("c", true);
    EXPECT_FALSE(crawl.PlayerHukarSig);
}

TEST_F(PlayerTest, DoubleTapInTheAirDoesNothing) {
    settle();
    body().setPosition(body().position() + Vec3(0, 6, 0));
    r.frame();
    tap();
    tap();
    for (int i = 0; i < 5; ++i) {
        EXPECT_LT(controller().velocity.y, 0.0f);
        r.frame();
    }
    EXPECT_TRUE(controller().canJump); // nothing used it
}

TEST_F(PlayerTest, AJumpLeavesTheGroundOnlyFasterThanGravityPullsInOneStep) {
    struct Row {
        float jumpSpeed;
        bool leaves;
    };
    for (const Row row : {Row{8, false}, Row{9.5f, false}, Row{10.5f, true}, Row{14, true}}) {
        SCOPED_TRACE(row.jumpSpeed);
        rig::Rig fresh;
        fresh.frames(10);
        auto& c = fresh.get<FPSControllerNEW>("Player");
        c.jumpSpeed = row.jumpSpeed;
        const float ground = fresh.at("Player").transform().position().y;
        fresh.input().touchDown(0, {198.4f, 176.8f});
        fresh.frame();
        fresh.input().touchUp(0, {198.4f, 176.8f});
        fresh.frame();
        fresh.input().touchDown(0, {198.4f, 176.8f});
        float highest = ground;
        for (int i = 0; i < 30; ++i) {
            fresh.frame();
            highest = std::max(highest, fresh.at("Player").transform().position().y);
        }
        EXPECT_EQ(highest > ground + 0.01f, row.leaves) << highest - ground;
    }
}

// ---- falls -------------------------------------------------------------------------------------

TEST_F(PlayerTest, LandingAfterMoreThanHalfASecondOfCountedAirIsDeadly) {
    struct Row {
        int stepsInAir; // physics steps of 0.02 s spent falling
        bool deadly;
    };
    // 0.48, exactly 0.5 and 0.52 s: only more than half a second kills.
    for (const Row row : {Row{24, false}, Row{25, false}, Row{26, true}}) {
        SCOPED_TRACE(row.stepsInAir);
        rig::Rig fresh;
        fresh.frames(10);
        auto& c = fresh.get<FPSControllerNEW>("Player");
        Transform& t = fresh.at("Player").transform();
        const Vec3 ground = t.position();
        c.fallTimerStarted = true;
        t.setPosition(ground + Vec3(0, 30, 0)); // high enough to stay in the air throughout
        fresh.frames(row.stepsInAir);
        ASSERT_FALSE(c.PlayerIsGrounded);
        EXPECT_FLOAT_EQ(c.timeInAir, row.stepsInAir * 0.02f);
        t.setPosition(ground + Vec3(0, 0.05f, 0)); // just over the floor: the next step lands
        fresh.frame();
        ASSERT_TRUE(c.PlayerIsGrounded);
        EXPECT_EQ(fresh.enemy().playerGetCaught, row.deadly);
        EXPECT_EQ(fresh.enemy().playerFallDeath, row.deadly);
        EXPECT_EQ(fresh.plays("drop"), row.deadly ? 1u : 0u);
        if (row.deadly) {
            EXPECT_FALSE(c.fallTimerStarted);
            EXPECT_EQ(c.timeInAir, 0);
            EXPECT_EQ(c.forwardSpeed, 0);
            EXPECT_EQ(c.backwardSpeed, 0);
            EXPECT_EQ(c.sidestepSpeed, 0);
        } else {
            // A harmless landing keeps the count, so later air time adds to it.
            EXPECT_TRUE(c.fallTimerStarted);
            EXPECT_EQ(c.stepsInAir, row.stepsInAir);
            EXPECT_EQ(c.forwardSpeed, 5);
        }
    }
}

TEST_F(PlayerTest, ADeadlyFallStartsTheFallDeathOnceAndEndsInTheDeathPose) {
    settle();
    auto& c = controller();
    c.fallTimerStarted = true;
    // Gravity pulls in full on top of the fall's speed: 10 m take about 0.75 s.
    body().setPosition(body().position() + Vec3(0, 10, 0));
    int landings = 0;
    bool wasDead = false;
    for (int i = 0; i < 150; ++i) {
        r.frame();
        const bool dead = r.enemy().playerFallDeath;
        landings += dead && !wasDead;
        wasDead = dead;
    }
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(r.plays("drop"), 1u);     // the landing sound, once
    EXPECT_GT(r.plays("windFall"), 0u); // the wind started in the air
    EXPECT_TRUE(r.get<Animation>(kCamera).isPlaying("PlayerDie"));
    EXPECT_TRUE(r.at("Canvas/BloodScreen").activeSelf());
    EXPECT_FALSE(r.at("Canvas/MovePad").activeSelf());
    EXPECT_FALSE(r.get<CameraFollowExample>(kCamera).enabled());
    EXPECT_EQ(c.forwardSpeed, 0);
}

TEST_F(PlayerTest, ACrouchingPlayerWhoFallsToDeathStandsUpButCannotWalk) {
    settle();
    r.get<engine::Button>("Canvas/CrawlButtonParent/CrouchButton").click();
    r.frames(20);
    auto& c = controller();
    ASSERT_EQ(c.forwardSpeed, 1);
    c.fallTimerStarted = true;
    c.stepsInAir = 50; // a second of counted air; the next grounded step lands
    r.frame();
    EXPECT_EQ(r.get<CharacterController>("Player").height, 2.76f);
    EXPECT_FALSE(c.playerCrouch);
    EXPECT_EQ(c.forwardSpeed, 0);
    EXPECT_EQ(c.sidestepSpeed, 0);
}

TEST_F(PlayerTest, AFallWithoutTheFallZoneCountsNoAirTime) {
    settle();
    body().setPosition(body().position() + Vec3(0, 4, 0));
    r.seconds(2);
    EXPECT_EQ(controller().timeInAir, 0);
    EXPECT_FALSE(r.enemy().playerFallDeath);
    EXPECT_EQ(r.plays("windFall"), 0u);
}

// ---- the look ----------------------------------------------------------------------------------

TEST(Look, RatesFollowTheStoredSensitivityClampAndPitchOnlyWhileAllowed) {
    struct Row {
        int slideData;        // the stored setting (0 reads as 150)
        float mouseX, mouseY; // held for one second
        bool pitchAllowed;
        float yaw, pitch; // degrees after the second
    };
    const Row rows[] = {
        {0, 1, 0, true, 75, 0},       // 150 * 0.5
        {200, 0.5f, 0, true, 50, 0},  // 200 * 0.5 * 0.5
        {200, 0, 1, true, 0, 50},     // pitch at a quarter of the sensitivity
        {600, 0, 1, true, 0, 80},     // clamped at 80
        {600, 0, -1, true, 0, -80},   // and at -80
        {200, -1, 1, false, -100, 0}, // no pitch while the pad is hidden; the body still yaws
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "slideData=" << row.slideData << " x=" << row.mouseX
                                        << " y=" << row.mouseY);
        auto w = rig::makeWorld();
        w->service<engine::Settings>().setInt("slideData", row.slideData);
        rig::load(*w, "Rig.json");
        w->frame(0.02);
        if (!row.pitchAllowed) {
            w->findByPath("Canvas/MovePad")->setActive(false);
        }
        auto& body = w->findByPath("Player")->transform();
        const float yaw0 = body.eulerAngles().y;
        auto& in = w->service<Input>();
        in.setAxis("Mouse X", "test", row.mouseX);
        in.setAxis("Mouse Y", "test", row.mouseY);
        for (int i = 0; i < 50; ++i) {
            w->frame(0.02);
        }
        auto& look = *w->findByPath(kCamera)->getComponent<CameraFollowExample>();
        float yaw = body.eulerAngles().y - yaw0;
        yaw = std::remainder(yaw, 360.0f);
        EXPECT_NEAR(yaw, row.yaw, 0.5f);
        EXPECT_NEAR(look.rotationx, row.pitch, 0.5f);
        const float headX =
            std::remainder(w->findByPath("Player/Head")->transform().localEulerAngles().x, 360.0f);
        EXPECT_NEAR(headX, -row.pitch, 0.5f); // up is a negative pitch of the head
    }
}

TEST_F(PlayerTest, ANewSensitivityTurnsFromTheNextFrame) {
    r.frame();
    auto& look = r.get<CameraFollowExample>(kCamera);
    r.get<saveSensitivityData>("SensitivityData").sliderValue = 400;
    r.frame();
    EXPECT_EQ(look.YawSpeed, 400);
    EXPECT_EQ(look.PitchSpeed, 75); // still from last frame's yaw rate
    r.frame();
    EXPECT_EQ(look.PitchSpeed, 200);
}

// ---- footsteps ---------------------------------------------------------------------------------

TEST_F(PlayerTest, FootstepsFollowTheFloorUnderThePlayerAndNightmareMakesOnlyPlainFloorsSticky) {
    struct Row {
        float x;       // where the player stands
        int nightmare; // "NightMareOnOff"
        const char* clipPrefix;
    };
    const Row rows[] = {
        {0, 0, "footstepWood"},    {0, 1, "creak"},          {30, 0, "footstepGravel"},
        {30, 1, "footstepGravel"}, {45, 1, "footstepWater"}, {45, 0, "footstepWater"},
        {60, 0, "footstepWater"},  // an untagged floor keeps the last kind
        {100, 0, "footstepWater"}, // and so does no floor at all (falling off the world)
        {0, 0, "footstepWood"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "x=" << row.x << " nightmare=" << row.nightmare);
        r.w().service<engine::Settings>().setInt("NightMareOnOff", row.nightmare);
        body().setPosition({row.x, 1.46f, 0});
        r.frames(2);
        r.audio().clear();
        footsteps().isWalking = true;
        footsteps().step();
        const auto played = r.audio().eventsOf(AudioEvent::Kind::Play);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].clip.rfind(row.clipPrefix, 0), 0u) << played[0].clip;
    }
    r.audio().clear();
    footsteps().isWalking = false;
    footsteps().step();
    EXPECT_EQ(r.audio().count(AudioEvent::Kind::Play), 0u);
}

TEST_F(PlayerTest, TheControllerSaysWhetherThePlayerMoves) {
    settle();
    EXPECT_FALSE(footsteps().isWalking);
    stick(1, 0);
    r.frames(2);
    EXPECT_TRUE(footsteps().isWalking);
    stick(0, 0);
    r.frames(2);
    EXPECT_FALSE(footsteps().isWalking);
}

TEST_F(PlayerTest, AHurtAnimationKeepsTheHeadBobOff) {
    settle();
    headAnim().play("playerHurt");
    stick(1, 0);
    r.frames(3);
    EXPECT_FALSE(headAnim().isPlaying("HeadBobAnimation"));
    r.seconds(1); // the hurt clip is over
    EXPECT_TRUE(headAnim().isPlaying("HeadBobAnimation"));
}

// ---- the falling wind --------------------------------------------------------------------------

TEST_F(PlayerTest, TheWindSwellsWhileFallingAndFadesAfterWithoutStopping) {
    controller().setEnabled(false); // it would end every fall on the ground
    auto& wind = r.get<playerFallingSound>("Player/FallSound");
    auto& source = r.get<AudioSource>("Player/FallSound");
    r.frame();
    wind.playerFalling();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(wind.soundPlaying());
    r.frames(10); // 0.2 s at 2.2 a second
    EXPECT_NEAR(source.volume, 0.44f, 0.03f);
    wind.playerFalling(); // already playing: nothing new
    EXPECT_EQ(r.plays("windFall"), 1u);
    r.frames(20);
    EXPECT_EQ(source.volume, 1.0f);
    EXPECT_FALSE(wind.fadingSound());

    wind.playerFallingNot();
    r.frames(10); // 0.2 s at 2 a second
    EXPECT_NEAR(source.volume, 0.6f, 0.03f);
    r.frames(40);
    EXPECT_EQ(source.volume, 0.0f);
    EXPECT_TRUE(source.isPlaying()); // silent, never stopped

    // A new fall starts from the volume the fade left.
    wind.playerFalling();
    r.frames(5);
    EXPECT_NEAR(source.volume, 0.22f, 0.03f);
}

// ---- pushing -----------------------------------------------------------------------------------

TEST(Push, OnlyLooseBodiesHitWhileNotMovingSteeplyDownAreShoved) {
    struct Row {
        bool kinematic;
        Vec3 direction;
        bool pushed;
    };
    const Row rows[] = {
        {false, {1, 0, 0}, true},
        {false, glm::normalize(Vec3(1, -0.3f, 0)), true},
        {false, {0.6f, -0.3f, 0.74f}, true}, // exactly -0.3 still pushes
        {false, {0.6f, -0.31f, 0.74f}, false},
        {true, {1, 0, 0}, false},
    };
    auto w = rig::makeWorld();
    auto& player = w->createObject("Pusher");
    auto& push = player.addComponent<pushRigidbody>();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "kinematic=" << row.kinematic << " y=" << row.direction.y);
        auto& crate = w->createObject("Crate");
        crate.addComponent<BoxCollider>();
        auto& body = crate.addComponent<Rigidbody>();
        body.isKinematic = row.kinematic;
        body.useGravity = false;
        w->frame(0.02);
        ControllerColliderHit hit;
        hit.rigidbody = &body;
        hit.collider = crate.getComponent<BoxCollider>();
        hit.gameObject = &crate;
        hit.moveDirection = row.direction;
        push.onControllerColliderHit(hit);
        const Vec3 v = body.velocity();
        if (row.pushed) {
            EXPECT_NEAR(v.x, row.direction.x * 2, 1e-4f);
            EXPECT_EQ(v.y, 0);
            EXPECT_NEAR(v.z, row.direction.z * 2, 1e-4f);
        } else {
            EXPECT_EQ(v, Vec3(0, 0, 0));
        }
        w->destroy(crate);
        w->frame(0.02);
    }
}

TEST_F(PlayerTest, WalkingIntoALooseCrateShovesIt) {
    settle();
    auto& crate = r.w().createObject("Crate");
    crate.transform().setPosition({0, 0.5f, 1.6f});
    crate.addComponent<BoxCollider>();
    auto& body = crate.addComponent<Rigidbody>();
    body.mass = 5;
    stick(1, 0);
    r.seconds(0.5);
    EXPECT_GT(crate.transform().position().z, 1.7f);
}
