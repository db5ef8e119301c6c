// The capture watch on the player, in the enemy's test room: the real enemy and player actors on a
// flat floor, with the enemy's services.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/daycycle/endDay.h"
#include "game/daycycle/playerCaught.h"
#include "tests/game/enemies/EnemyRoom.h"

namespace {

using enemytest::Room;
using engine::GameObject;
using game::EnemyAIVexa;

struct Watch {
    Room room;
    EnemyAIVexa& e = room.vexa();
    GameObject& player = room.object("Player");
    game::playerCaught& watch = *player.getComponent<game::playerCaught>();

    // Runs frames until `t` seconds after `start`.
    void runTo(double start, double t) {
        while (room.w().time().time - start < t - 1e-9) {
            room.frame();
        }
    }
};

TEST(CaptureWatch, HidingFlagsAreClearedOnlyWhileThePlayerIsOut) {
    Watch c;
    c.e.playerHidingInCar = c.e.hidingInCar = c.e.hidingUnderBed2 = true;
    c.player.setActive(false);
    c.room.frame();
    EXPECT_TRUE(c.e.playerHidingInCar && c.e.hidingInCar && c.e.hidingUnderBed2);
    c.player.setActive(true);
    c.room.frame();
    EXPECT_FALSE(c.e.playerHidingInCar || c.e.hidingInCar || c.e.hidingUnderBed2);
}

TEST(CaptureWatch, TheEnemysHandOverEndsTheDay) {
    struct Case {
        bool lastTime;
        double endsBy;
    };
    for (const Case k : {Case{false, 0.2}, Case{true, 1.0}}) {
        SCOPED_TRACE(k.lastTime);
        Watch c;
        engine::LogCapture log(c.room.w().log());
        auto& day = *c.room.object("GameController").getComponent<game::endDay>();
        auto& view = *c.room.object("Main Camera").getComponent<engine::Camera>();
        c.e.playerCaughtLastTime = k.lastTime;
        c.e.startSequence(c.e.Playercaught());
        const double t0 = c.room.w().time().time;
        c.room.frame();
        // The first frame freezes the player and hides the controls.
        EXPECT_FALSE(c.room.w().findByPath("PlayerControls/MovePad")->activeSelf());
        EXPECT_FALSE(c.room.w().findByPath("PlayerControls/CoffinButton1")->activeSelf());
        EXPECT_TRUE(c.watch.soundPlaying);
        EXPECT_FALSE(day.enDayStart);
        // The view narrows at 100 degrees a second down to 30, once.
        c.runTo(t0, 0.15);
        EXPECT_LT(view.fieldOfView, 50.0f);
        EXPECT_GT(view.fieldOfView, 40.0f);
        c.runTo(t0, k.endsBy - 0.05);
        EXPECT_FALSE(day.enDayStart);
        EXPECT_TRUE(c.watch.vexaTakePlayer);
        c.runTo(t0, k.endsBy + 0.06);
        EXPECT_TRUE(day.enDayStart);
        EXPECT_FALSE(c.watch.vexaTakePlayer);
        c.runTo(t0, 1.2);
        EXPECT_TRUE(c.watch.stopFOV);
        EXPECT_EQ(log.count("StopFov True in PlayerCaught in Player"), 1u);
        // Set back to 60 when the death clip plays, else left narrowed.
        EXPECT_NEAR(view.fieldOfView, k.lastTime ? 60.0f : 30.0f, k.lastTime ? 1e-4f : 2.1f);
    }
}

TEST(CaptureWatch, TwoWaysInAtOnceStartNothing) {
    Watch c;
    auto& day = *c.room.object("GameController").getComponent<game::endDay>();
    c.watch.vexaTakePlayer = true;
    c.watch.spiderBitePlayer = true;
    c.room.run(1.5);
    EXPECT_FALSE(day.enDayStart);
    EXPECT_TRUE(c.room.w().findByPath("PlayerControls/MovePad")->activeSelf());
}

} // namespace
