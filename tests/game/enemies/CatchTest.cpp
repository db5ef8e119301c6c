// The enemy's catch of the player and the hand-over to the capture watch, in the enemy's test
// room: the real enemy and player actors on a flat floor, with the enemy's services.
#include <gtest/gtest.h>

#include <string>

#include "EnemyRoom.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/Image.h"
#include "game/daycycle/playerCaught.h"
#include "game/enemies/BedEyes.h"
#include "game/house/soundEffects.h"
#include "game/player/playerCrawl.h"

namespace {

using enemytest::Room;
using engine::GameObject;
using engine::Vec3;
using game::EnemyAIVexa;

// A fresh room for each instance, with shortcuts into it. `room` must stay the first member: the
// references below are initialised in declaration order and look their objects up in it. Changing
// a flag through `e` or `watch` therefore changes the live actors.
struct Catch {
    Room room;
    EnemyAIVexa& e = room.vexa();
    GameObject& player = room.object("Player");
    game::playerCaught& watch = *player.getComponent<game::playerCaught>();
    engine::Image& hitOverlay =
        *room.w().findByPath("PlayerControls/BloodScreenHit")->getComponent<engine::Image>();
    game::soundEffects& sounds = *room.object("SoundEffects").getComponent<game::soundEffects>();

    // Gives the two sounds clip names that `plays` can count by, and makes the overlay transparent
    // so that `struck` starts out false.
    Catch() {
        auto& audio = room.w().service<engine::AudioService>();
        sounds.playerHit = audio.clip("hit");
        sounds.outCar = audio.clip("doorOpen");
        hitOverlay.setAlpha(0);
    }
    // The count is a running total since the room was built, not since the last call, so a later
    // check of 1 also proves that nothing played twice.
    size_t plays(const std::string& clip) {
        auto* backend =
            room.w().service<engine::AudioService>().backendAs<engine::NullAudioBackend>();
        return backend->count(engine::AudioEvent::Kind::Play, clip);
    }
    // The strike is read from the overlay's opacity; the margin below 1 leaves room for float
    // rounding.
    bool struck() const { return hitOverlay.alpha() > 0.99f; }
    bool playing(const char* clip) {
        return e.animationHolder->getComponent<engine::Animation>()->isPlaying(clip);
    }
    // Both flags have to be set: one alone does not count as a hand-over.
    bool handedOver() const { return watch.vexaTakePlayer && watch.startFOV; }
    // Runs frames until `t` seconds after `start`.
    void runTo(double start, double t) {
        // `t` counts from `start`, not from the previous call, so several calls in a row add no
        // drift. The 1e-9 keeps a clock that sums to just under `t` from costing one frame too
        // many. A time already reached runs no frame.
        while (room.w().time().time - start < t - 1e-9) {
            room.frame();
        }
    }
};

// No frame runs between starting the sequence and the checks, so all of this has to happen before
// the routine's first wait. `playerCaughtLastTime` is left unset, which selects this short path.
TEST(CatchRoutine, QuickHandOverDoesEverythingAtOnce) {
    Catch c;
    auto& crawl = *c.room.w()
                       .findByPath("PlayerControls/CrawlButtonParent/CrouchButton")
                       ->getComponent<game::playerCrawl>();
    crawl.ToggleCrouch();
    // Crouching must really have begun, or the check that the catch ends it would pass without
    // proving anything.
    ASSERT_TRUE(crawl.PlayerHukarSig);
    c.e.VexaGonnaSmack = true;
    c.e.startSequence(c.e.Playercaught());
    EXPECT_FALSE(crawl.PlayerHukarSig);
    EXPECT_FALSE(c.room.w().findByPath("PlayerControls/CrawlButtonParent")->activeSelf());
    EXPECT_TRUE(c.handedOver());
    EXPECT_FALSE(c.e.VexaGonnaSmack);
    EXPECT_FLOAT_EQ(c.room.agent().speed, 0.0f);
    EXPECT_FALSE(c.struck());
    EXPECT_FALSE(c.playing("Hit_d1"));
}

// The times are bracketed one 0.02 s frame to each side: the sound at 0.6 s between 0.58 and 0.62,
// the overlay at 0.9 s between 0.88 and 0.92.
TEST(CatchRoutine, FullCatchOnTheOpenFloorStrikesAtSixAndNineTenths) {
    Catch c;
    c.watch.setEnabled(false); // the enemy's side alone: the watch would strike at once
    c.e.playerCaughtLastTime = true;
    c.e.playerNearVexa = true;
    // Taken before the sequence starts, so that the delays are measured from the catch itself and
    // not from the start of the world.
    const double t0 = c.room.w().time().time;
    c.e.startSequence(c.e.Playercaught());
    EXPECT_FALSE(c.e.playerNearVexa);
    EXPECT_TRUE(c.playing("Hit_d1"));
    EXPECT_TRUE(c.handedOver());
    EXPECT_FLOAT_EQ(c.room.agent().speed, 0.0f);
    c.runTo(t0, 0.58);
    EXPECT_EQ(c.plays("hit"), 0u);
    c.runTo(t0, 0.62);
    EXPECT_EQ(c.plays("hit"), 1u);
    c.runTo(t0, 0.88);
    EXPECT_FALSE(c.struck());
    c.runTo(t0, 0.92);
    EXPECT_TRUE(c.struck());
    EXPECT_EQ(c.plays("hit"), 1u);
}

// One body serves all three places. `car` flips the expectations that differ: leaving the car
// resets its flags and engine objects, while a coffin must leave them as they were.
TEST(CatchRoutine, CoffinAndCarVariants) {
    struct Case {
        const char* name;
        // A pointer to the enemy's flag for the place, so that the table can choose which flag the
        // case sets.
        bool EnemyAIVexa::*place;
    };
    const Case cases[] = {{"coffin", &EnemyAIVexa::playerHidingInCoffin},
                          {"backyard coffin", &EnemyAIVexa::playerHidingInCoffinBackyard},
                          {"car", &EnemyAIVexa::playerHidingInCar}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Catch c;
        engine::World& w = c.room.w();
        c.watch.setEnabled(false);
        const bool car = k.place == &EnemyAIVexa::playerHidingInCar;
        GameObject& exit = w.createObject("Exit");
        exit.transform().setPosition({2, 1.5f, 3});
        const engine::Handle<engine::Transform> exitPoint(exit.handle());
        // All the places share one exit, and below one view and one lid, so the same checks fit
        // whichever place the case picks.
        c.e.PlayerCoffinPos = c.e.PlayerCoffinBYPos = c.e.PlayerCarPos = exitPoint;
        GameObject& view = w.createObject("View");
        c.e.coffinHead1 = c.e.coffinHead2 = c.e.carHead = view.handle();
        GameObject& lid = w.createObject("Lid");
        c.e.coffinLock = c.e.coffinLockBY = lid.handle();
        // The engine objects and the holder start in the opposite state to the one the car case
        // must leave, so each switch is visible there, and any stray switch shows in the coffin
        // cases.
        GameObject& on = w.createObject("EngineOn");
        GameObject& off = w.createObject("EngineOff");
        off.setActive(false);
        GameObject& starting = w.createObject("EngineStart");
        GameObject& holder = w.createObject("ObjectHolder");
        holder.setActive(false);
        c.e.engineOnSound = on.handle();
        c.e.engineOffSound = off.handle();
        c.e.engineStartSound = starting.handle();
        c.e.ObjectHolder = holder.handle();
        c.e.playerStartCar = c.e.vexaStandBesideCar = true;
        // Set beforehand to show when it is cleared: still true at 0.7 s, false once the strike
        // has landed. The quick hand-over clears it at once instead.
        c.e.VexaGonnaSmack = true;
        c.e.playerCaughtLastTime = true;
        c.e.*k.place = true;
        c.player.setActive(false); // hidden in the place

        const double t0 = w.time().time;
        c.e.startSequence(c.e.Playercaught());
        EXPECT_TRUE(c.player.activeSelf());
        EXPECT_LT(glm::distance(c.player.transform().position(), Vec3(2, 1.5f, 3)), 1e-4f);
        EXPECT_FALSE(view.activeSelf());
        EXPECT_TRUE(c.playing("Hit"));
        EXPECT_TRUE(c.handedOver());
        EXPECT_EQ(c.plays("doorOpen"), car ? 1u : 0u); // leaving the car
        EXPECT_EQ(c.e.playerStartCar, !car);
        EXPECT_EQ(c.e.vexaStandBesideCar, !car);
        EXPECT_EQ(on.activeSelf(), !car);
        EXPECT_EQ(starting.activeSelf(), !car);
        EXPECT_EQ(holder.activeSelf(), car);
        EXPECT_EQ(off.activeSelf(), car);
        c.runTo(t0, 0.7);
        EXPECT_EQ(c.plays("hit"), 0u); // the strike sound is the open floor's
        EXPECT_TRUE(c.e.VexaGonnaSmack);
        c.runTo(t0, 0.92);
        EXPECT_TRUE(c.struck());
        EXPECT_FALSE(c.e.VexaGonnaSmack);
        // In the car case this was switched on at the catch and must be off again by now; in the
        // coffin cases it has been off from the start.
        EXPECT_FALSE(off.activeSelf());
        if (!car) {
            // The two coffins open to different angles, so the shared lid also tells which of them
            // the routine took for the player's.
            const engine::Quat open = engine::eulerToQuat(
                k.place == &EnemyAIVexa::playerHidingInCoffin ? Vec3(-153.846f, 0, 0)
                                                              : Vec3(165.669f, 0, 0));
            // A quaternion and its negative are the same rotation, so the absolute value of the
            // dot product is compared with 1.
            EXPECT_NEAR(std::abs(glm::dot(lid.transform().localRotation(), open)), 1.0f, 1e-4f);
        }
    }
}

// The player is still brought out of the coffin, but the enemy goes to idle and neither watch flag
// is set. Running to 1.2 s passes the 0.9 s at which a full catch would have struck.
TEST(CatchRoutine, DontHitPlayerStopsAfterThePlacement) {
    Catch c;
    engine::World& w = c.room.w();
    GameObject& exit = w.createObject("Exit");
    exit.transform().setPosition({2, 1.5f, 3});
    c.e.PlayerCoffinPos = engine::Handle<engine::Transform>(exit.handle());
    c.e.playerCaughtLastTime = true;
    c.e.dontHitPlayer = true;
    c.e.playerHidingInCoffin = true;
    c.player.setActive(false);
    const double t0 = w.time().time;
    c.e.startSequence(c.e.Playercaught());
    EXPECT_TRUE(c.player.activeSelf());
    EXPECT_TRUE(c.playing("idle"));
    EXPECT_FALSE(c.watch.vexaTakePlayer);
    EXPECT_FALSE(c.watch.startFOV);
    c.runTo(t0, 1.2);
    EXPECT_FALSE(c.struck());
}

TEST(CatchRoutine, UnderABedItOnlyStopsTheEnemy) {
    // Tried with and without `playerCaughtLastTime`, since hiding under the bed must override both
    // the quick and the full catch.
    for (bool full : {false, true}) {
        Catch c;
        c.e.playerCaughtLastTime = full;
        c.e.playerHidingUnderBed = true;
        c.e.startSequence(c.e.Playercaught());
        EXPECT_FLOAT_EQ(c.room.agent().speed, 0.0f);
        EXPECT_FALSE(c.watch.vexaTakePlayer);
    }
}

// ---- turning to a hiding place and the bed cameras ----------------------------------------------

TEST(FacePlayerBed, WithTwoFlagsTheLastTurnWins) {
    Room room;
    EnemyAIVexa& e = room.vexa();
    engine::World& w = room.w();
    const Vec3 at = e.transform().position();
    GameObject& bed = w.createObject("Bed");
    // The targets lie along +X and -Z from the enemy, at its own height. The directions are at
    // right angles, so facing the wrong one would give a dot product near 0, not 1.
    bed.transform().setPosition(at + Vec3(5, 0, 0));
    GameObject& car = w.createObject("Car");
    car.transform().setPosition(at + Vec3(0, 0, -5));
    e.bedtargetTemp2 = engine::Handle<engine::Transform>(bed.handle());
    e.cartargetTemp = engine::Handle<engine::Transform>(car.handle());
    e.hidingUnderBed2 = true;
    e.hidingInCar = true;
    // With both flags up the car wins over the bed; clearing its flag below must bring the bed's
    // direction back.
    e.facePlayerBed();
    EXPECT_GT(glm::dot(e.transform().forward(), Vec3(0, 0, -1)), 0.9999f);
    e.hidingInCar = false;
    e.facePlayerBed(); // the look-at faces the target at once, whatever the turning rate
    EXPECT_GT(glm::dot(e.transform().forward(), Vec3(1, 0, 0)), 0.9999f);
}

TEST(BedCameras, StartRotationsAndTheTurnTowardsTheEnemy) {
    Room room;
    engine::World& w = room.w();
    struct Case {
        const char* type;
        Vec3 euler;
    };
    // -90 and 270 degrees about Y are the same facing, but their quaternions can differ in sign,
    // hence the absolute dot products below.
    const Case cases[] = {
        {"bedEyes", {0, -90, 0}}, {"bedEyes2", {0, -90, 0}}, {"bedEyes3", {0, 270, 0}}};
    GameObject& target = w.createObject("Target");
    target.transform().setPosition({0, 0, 30});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameObject& cam = w.createObject(std::string(c.type) + "Cam");
        // The component is created by its registered name. Casting to a reference makes a type
        // that is not a `bedEyesBase` throw here instead of yielding a null pointer.
        auto& eyes = dynamic_cast<game::bedEyesBase&>(cam.addComponent(*w.types().find(c.type)));
        eyes.vexa = engine::Handle<engine::Transform>(target.handle());
        eyes.speed = 1.0f; // radians per second
        room.frame();      // starts it
        const engine::Quat start = engine::eulerToQuat(c.euler);
        EXPECT_NEAR(std::abs(glm::dot(cam.transform().localRotation(), start)), 1.0f, 1e-5f);
        // Facing -X; the target lies along +Z: a quarter turn away.
        room.frame();
        EXPECT_NEAR(std::abs(glm::dot(cam.transform().localRotation(), start)), 1.0f, 1e-5f)
            << "no turn before the enemy looks under the bed";
        eyes.lookAtVexa = true;
        for (int i = 0; i < 25; ++i) {
            room.frame();
        }
        // 0.5 s at 1 rad/s: half a radian of the quarter turn, smoothly.
        const float turned =
            std::acos(std::clamp(glm::dot(cam.transform().forward(), Vec3(-1, 0, 0)), -1.f, 1.f));
        // One frame turns 0.02 rad, so the tolerance allows the turn to begin or end a frame off.
        EXPECT_NEAR(turned, 0.5f, 0.03f);
        // These bring the turn to 100 frames, 2 s at 1 rad/s. A quarter turn needs only about 1.57
        // s, so the camera must have arrived and stayed on the target without swinging past it.
        for (int i = 0; i < 75; ++i) {
            room.frame();
        }
        EXPECT_GT(glm::dot(cam.transform().forward(), Vec3(0, 0, 1)), 0.999f);
    }
}

} // namespace
