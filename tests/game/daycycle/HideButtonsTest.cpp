// The five hide buttons on their one table: each going in sets its enemy flags and shows its
// view at its camera angle, each coming out clears them and puts the player at its place and
// angle; the coffins turn their lids.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Runtime.h"
#include "engine/core/World.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/player/HidingSpots.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Compares axis by axis, so a failure names the coordinate that is off.
void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// Euler angles compared as rotations: (0, -90, 0) and (0, 270, 0) are one.
void expectSameRotation(const engine::Transform& t, const Vec3& euler) {
    const engine::Quat want = engine::eulerToQuat(euler);
    // A quaternion and its negative are the same rotation: yaw -90 against 270 gives a dot of -1,
    // hence the abs. The tolerance on the dot lets through about 1.6 degrees.
    EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), want)), 1.0f, 1e-4f);
}

// Members initialise in declaration order: the world must come first, since the references below
// point into it, and the view before the camera parented to it.
template <class T> struct Rig {
    std::unique_ptr<engine::World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    GameObject& player = world->createObject("Player");
    GameObject& vexa = world->createObject("Vexa");
    GameObject& view = world->createObject("View");
    GameObject& cam = world->createObject("Cam", &view);
    GameObject& lid = world->createObject("Lid");
    GameObject& out = world->createObject("Out");
    GameObject& stick = world->createObject("Stick");
    game::EnemyAIVexa& enemy = vexa.addComponent<game::EnemyAIVexa>();
    T& button = world->createObject("Button").template addComponent<T>();

    Rig() {
        world->log().setStderrEnabled(false);
        // Starts off, so that finding it on after the first toggle shows the button did it.
        view.setActive(false);
        // Only the position is set; an exit yaw such as bed 1's 90 therefore cannot have come from
        // this object's rotation.
        out.transform().setPosition({4, 1, 2});
        button.player = player.handle();
        button.vexa = vexa.handle();
        button.underBed = view.handle();
        button.underBedCam = cam.handle();
        button.coffinLock = lid.handle();
        button.playerPosition = out.handle();
        button.joystick = stick.handle();
        // Two different angles, so a lid turned to the wrong one fails: -70 is expected after
        // going in, 15 after coming out.
        button.lockRotXNer = -70;
        button.lockRotXUpp = 15;
    }
};

// The kind of hiding, which the three beds share, and the one spot.
struct Flags {
    bool general, place;
};

// Runs one full cycle on a fresh rig. No frame is run, so each effect must be there when the
// toggle returns.
template <class T>
void checkButton(const std::function<Flags(const game::EnemyAIVexa&)>& flags, Vec3 viewAngle,
                 Vec3 outAngle, bool coffin) {
    Rig<T> r;
    // Raised beforehand so that the check after going in can see it cleared.
    r.enemy.playerNearVexa = true;
    r.button.ToggleHide();
    EXPECT_TRUE(r.button.PlayerHiding);
    EXPECT_FALSE(r.player.activeSelf());
    EXPECT_TRUE(r.view.activeSelf());
    EXPECT_FALSE(r.stick.activeSelf());
    // The callback returns a copy of the flags, so it is called anew after each toggle.
    EXPECT_TRUE(flags(r.enemy).general && flags(r.enemy).place);
    EXPECT_FALSE(r.enemy.playerNearVexa);
    expectSameRotation(r.cam.transform(), viewAngle);
    if (coffin) {
        expectSameRotation(r.lid.transform(), {-70, 0, 0});
    }
    r.button.ToggleHide();
    EXPECT_FALSE(r.button.PlayerHiding);
    EXPECT_TRUE(r.player.activeSelf());
    EXPECT_FALSE(r.view.activeSelf());
    EXPECT_TRUE(r.stick.activeSelf());
    EXPECT_FALSE(flags(r.enemy).general || flags(r.enemy).place);
    expectNear(r.player.transform().position(), {4, 1, 2});
    expectSameRotation(r.player.transform(), outAngle);
    if (coffin) {
        expectSameRotation(r.lid.transform(), {15, 0, 0});
    }
}

TEST(HideButtons, EachPlaceInAndOutByItsRow) {
    using E = game::EnemyAIVexa;
    {
        // The checks sit in one shared helper; the trace tells which button failed, and the braces
        // end it before the next.
        SCOPED_TRACE("bed 1");
        checkButton<game::bedButton>(
            [](const E& e) {
                return Flags{e.playerHidingUnderBed, e.hidingUnderBed1};
            },
            {0, -90, 0}, {0, 90, 0}, false);
    }
    {
        SCOPED_TRACE("bed 2");
        checkButton<game::bedButton2>(
            [](const E& e) {
                return Flags{e.playerHidingUnderBed, e.hidingUnderBed2};
            },
            {0, -90, 0}, {0, 0, 0}, false);
    }
    {
        SCOPED_TRACE("bed 3");
        // Leaves at -90, half a turn from bed 1's 90; their dot is 0, so mixing them up fails.
        checkButton<game::bedButton3>(
            [](const E& e) {
                return Flags{e.playerHidingUnderBed, e.hidingUnderBed3};
            },
            {0, -90, 0}, {0, -90, 0}, false);
    }
    {
        SCOPED_TRACE("coffin");
        checkButton<game::coffinButton>(
            [](const E& e) {
                return Flags{e.playerHidingInCoffin, e.hidingInCoffin4};
            },
            {0, -180, 0}, {0, 0, 0}, true);
    }
    {
        SCOPED_TRACE("backyard coffin");
        // Unlike the beds, the two coffins have separate general flags.
        checkButton<game::coffinButtonBackyard>(
            [](const E& e) {
                return Flags{e.playerHidingInCoffinBackyard, e.hidingInCoffinBY};
            },
            {0, -180, 0}, {0, 0, 0}, true);
    }
}

} // namespace
