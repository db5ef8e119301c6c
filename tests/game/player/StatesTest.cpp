// The player's states: crouching, the freeze, the blood overlays, hiding spots, the two small
// traps and the well winch.
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyEye.h"
#include "game/house/Puzzles.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/HidingSpots.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"
#include "game/player/playerVevar.h"

using namespace engine;
using namespace game;

namespace {

// Puts the player into one state at a time, lets simulated frames pass and reads back speeds,
// capsule height, shown objects, sounds and enemy flags. Tests on the fixture act on the one rig
// it holds, while the table-driven tests that change lasting state build a fresh rig or world for
// each row, so nothing carries over. Time moves only when a test runs frames, and the expected
// values count 50 frames to a second. A check placed straight after a call therefore proves that
// the call itself made the change, and one placed after frames tests the components' updates.
constexpr const char* kCrouch = "Canvas/CrawlButtonParent/CrouchButton";

// GoogleTest constructs this fixture anew for each TEST_F, so every such test starts with its own
// rig and may leave it in any state.
struct StatesTest : ::testing::Test {
    rig::Rig r;
    FPSControllerNEW& controller() { return r.get<FPSControllerNEW>("Player"); }
    CharacterController& capsule() { return r.get<CharacterController>("Player"); }
    Transform& body() { return r.at("Player").transform(); }
    bool active(const std::string& path) { return r.at(path).activeSelf(); }
    // Exact comparison works because the speeds are small whole numbers that are assigned, not
    // computed. The checks are non-fatal, so one wrong speed does not hide the other two.
    void expectSpeeds(float f, float b, float s) {
        EXPECT_EQ(controller().forwardSpeed, f);
        EXPECT_EQ(controller().backwardSpeed, b);
        EXPECT_EQ(controller().sidestepSpeed, s);
    }
};

} // namespace

// ---- crouching ---------------------------------------------------------------------------------

TEST_F(StatesTest, TheCrouchButtonTogglesHeightSpeedsHeadAndIcon) {
    // What must hold right after one click, with the speeds in the order forward, backward,
    // sidestep.
    struct Row {
        float height, speed[3], head;
        bool crouched;
        const char* icon;
        const char* sound;
    };
    // Each row starts from the posture the row before it left, so the order matters. The first
    // click finds the player standing, and the repeated pair shows that a full cycle returns to
    // the same values without drift.
    const Row rows[] = {
        {1.8f, {1, 1, 1}, 0.016f, true, "crouch", "creak"},
        {2.76f, {5, 4, 5}, 0.786f, false, "stand", "hit"},
        {1.8f, {1, 1, 1}, 0.016f, true, "crouch", "creak"},
        {2.76f, {5, 4, 5}, 0.786f, false, "stand", "hit"},
    };
    r.frames(10);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.height);
        // Clears what earlier rows played, so the count below belongs to this click. "creak" is
        // due in rows one and three, and the third row still expects exactly one.
        r.audio().clear();
        r.get<Button>(kCrouch).click();
        // No frame runs between the click and these checks, so the whole toggle has to happen
        // inside click().
        EXPECT_EQ(capsule().height, row.height);
        expectSpeeds(row.speed[0], row.speed[1], row.speed[2]);
        EXPECT_EQ(controller().playerCrouch, row.crouched);
        EXPECT_EQ(r.get<playerCrawl>(kCrouch).PlayerHukarSig, row.crouched);
        EXPECT_EQ(r.at("Player/Head").transform().localPosition(), Vec3(0, row.head, 0));
        EXPECT_EQ(r.get<Image>(kCrouch).sprite, row.icon);
        EXPECT_EQ(r.plays(row.sound), 1u);
        r.frames(30);
    }
}

TEST_F(StatesTest, CrouchingAndStandingUpKeepThePlayerOnTheFloor) {
    r.frames(20);
    // The reference height is taken only after 20 frames, once the player has settled on the
    // floor.
    const float standing = body().position().y;
    r.get<Button>(kCrouch).click();
    r.frames(40);
    // A capsule resting on the floor has its centre at half its height, so shrinking from 2.76 to
    // 1.8 lowers the centre by 0.96 / 2 = 0.48.
    EXPECT_NEAR(body().position().y, standing - (2.76f - 1.8f) / 2, 0.05f);
    r.get<Button>(kCrouch).click();
    r.frames(40);
    // The capsule grows around its centre into the floor; the motor lifts it out to within the
    // skin it keeps from what it touches, and the first steps bring it back to the skin.
    EXPECT_NEAR(body().position().y, standing, 0.1f);
    EXPECT_TRUE(controller().PlayerIsGrounded);
    r.input().setAxis("Vertical", "test", 1);
    r.seconds(2);
    EXPECT_NEAR(body().position().y, standing, 0.02f);
}

TEST_F(StatesTest, StandUpWhileStandingWritesTheStandingValuesAgain) {
    r.frame();
    // Spoils the speeds first, so that 5, 4, 5 can only come from standUp(). Unlike the button,
    // that call is no toggle: it gives the standing values even when the player already stands.
    controller().setSpeeds(0, 0, 0);
    r.audio().clear();
    r.get<playerCrawl>(kCrouch).standUp();
    expectSpeeds(5, 4, 5);
    EXPECT_EQ(capsule().height, 2.76f);
    EXPECT_EQ(r.get<Image>(kCrouch).sprite, "stand");
    EXPECT_EQ(r.plays("hit"), 1u);
}

// ---- the freeze --------------------------------------------------------------------------------

TEST_F(StatesTest, AFreezeHoldsThePlayerForTenSecondsWithoutRestartingAndFreesThemAgain) {
    r.frames(5);
    auto& freeze = r.get<PlayerFreeze>("GameController");
    freeze.playerFreezeStuck();
    EXPECT_TRUE(freeze.playerStuckTimer);
    EXPECT_TRUE(freeze.freezeON);
    expectSpeeds(0, 0, 0);
    // Movement, crouching and both rays go away in the same call that zeroes the speeds, since no
    // frame has run yet.
    for (const char* hidden : {"Canvas/MovePad", "Canvas/CrawlButtonParent", "Canvas/BedButtons",
                               "DoorRay", "PickUpRay"}) {
        EXPECT_FALSE(active(hidden)) << hidden;
    }
    // The freeze reaches the enemy as well: straight after the call it is marked as having heard
    // something, and its search timer is not running.
    EXPECT_TRUE(r.enemy().vexaHearObject);
    EXPECT_FALSE(r.enemy().startTimerSearch);

    // Six of the ten seconds are used up before the second call. A count that went on stands at 10
    // - 6 = 4, while a restarted one would read 10.
    r.seconds(6);
    freeze.playerFreezeStuck(); // again, mid-freeze: the count goes on
    EXPECT_NEAR(freeze.timerCount, 4, 0.05f);
    // 6 + 3.9 = 9.9 s is just short of the end and the 0.2 s that follow make 10.1 s, so the
    // release is pinned to the tenth second.
    r.seconds(3.9);
    EXPECT_TRUE(freeze.playerStuckTimer);
    r.seconds(0.2);
    EXPECT_FALSE(freeze.playerStuckTimer);
    // The counter is back at its full value, ready for the next freeze.
    EXPECT_EQ(freeze.timerCount, 10);
    EXPECT_TRUE(freeze.freezeOFF);
    expectSpeeds(5, 4, 5);
    for (const char* shown : {"Canvas/MovePad", "Canvas/CrawlButtonParent", "Canvas/BedButtons",
                              "DoorRay", "PickUpRay"}) {
        EXPECT_TRUE(active(shown)) << shown;
    }
}

TEST_F(StatesTest, TheEndOfAFreezeGivesTheSpeedsOfThePosture) {
    struct Row {
        bool crouch;
        float height; // 0: as the posture left it
        bool caught;
        float speed[3];
        bool controlsBack;
    };
    // The height found at the end decides the speeds: 2.76 gives 5, 4, 5 and 1.8 gives 1, 1, 1. A
    // height of 2.0 matches neither, so the zeros written by the freeze remain although the
    // controls return.
    const Row rows[] = {
        {false, 0, false, {5, 4, 5}, true},
        {true, 0, false, {1, 1, 1}, true},
        {false, 2.0f, false, {0, 0, 0}, true}, // any other height leaves the player stuck
        {false, 0, true, {0, 0, 0}, false},    // caught meanwhile: stays put, rays come back
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.crouch << " " << row.height << " " << row.caught);
        // A rig of its own for each row, because the height, the caught flag and the hidden
        // controls would otherwise reach the next one.
        rig::Rig fresh;
        fresh.frames(5);
        if (row.crouch) {
            fresh.get<Button>(kCrouch).click();
        }
        if (row.height > 0) {
            fresh.get<CharacterController>("Player").height = row.height;
        }
        auto& freeze = fresh.get<PlayerFreeze>("GameController");
        freeze.playerFreezeStuck();
        // Set after the freeze has begun, so it is the release that has to take notice of it.
        if (row.caught) {
            fresh.enemy().playerGetCaught = true;
        }
        fresh.seconds(10.1);
        auto& c = fresh.get<FPSControllerNEW>("Player");
        EXPECT_EQ(c.forwardSpeed, row.speed[0]);
        EXPECT_EQ(c.backwardSpeed, row.speed[1]);
        EXPECT_EQ(c.sidestepSpeed, row.speed[2]);
        EXPECT_EQ(fresh.at("Canvas/MovePad").activeSelf(), row.controlsBack);
        EXPECT_EQ(fresh.at("Canvas/CrawlButtonParent").activeSelf(), row.controlsBack);
        EXPECT_TRUE(fresh.at("DoorRay").activeSelf());
        EXPECT_TRUE(fresh.at("PickUpRay").activeSelf());
    }
}

TEST_F(StatesTest, AFreezeWidensTheEnemysSightOnlyWhileItCanAct) {
    struct Row {
        // A pointer to member lets a single loop raise a different enemy flag in each row.
        bool EnemyAIVexa::*knockOut; // a flag of the enemy, or null
        bool eyeActive;
        bool widened;
    };
    // Either a raised flag or an inactive eye is enough to keep the range as it was. The first
    // row, with neither, is the one case that widens it.
    const Row rows[] = {{nullptr, true, true},
                        {&EnemyAIVexa::hitByArrow, true, false},
                        {&EnemyAIVexa::hitByGun, true, false},
                        {&EnemyAIVexa::hitByCar, true, false},
                        {&EnemyAIVexa::bastuKilled, true, false},
                        {&EnemyAIVexa::freeze, true, false},
                        {nullptr, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "row " << (&row - rows));
        rig::Rig fresh;
        fresh.frame();
        GameObject& eye = fresh.at("Vexa/Eye");
        auto& sight = fresh.get<EnemyEye>("Vexa/Eye");
        // A known start value, different from 200, makes "widened" and "left alone"
        // distinguishable.
        sight.seeRange = 10;
        eye.setActive(row.eyeActive);
        if (row.knockOut) {
            fresh.enemy().*row.knockOut = true;
        }
        fresh.get<PlayerFreeze>("GameController").playerFreezeStuck();
        EXPECT_EQ(sight.seeRange, row.widened ? 200 : 10);
        // The player is held in every row, whatever state the enemy is in.
        EXPECT_EQ(fresh.get<FPSControllerNEW>("Player").forwardSpeed, 0);
    }
}

TEST_F(StatesTest, TheFrostEasesInAndOutExponentially) {
    r.frame();
    auto& freeze = r.get<PlayerFreeze>("GameController");
    auto& frost = r.get<Image>("Canvas/FreezeScreen");
    EXPECT_EQ(frost.alpha(), 0);
    freeze.playerFreezeStuck();
    r.seconds(1);
    // Each frame goes 1/200 of the way left: 1 - 0.995^50, not the straight line's 0.25.
    EXPECT_NEAR(frost.alpha(), 1 - std::pow(0.995f, 49.0f), 0.01f);
    // This makes 10.5 s in all. The frost peaks near 1 - 0.995^500 = 0.92 at the release, then
    // loses 1/100 a frame for about 25 frames: 0.92 * 0.78 is roughly 0.71, inside the bounds
    // below.
    r.seconds(9.5); // past 0.9 after about 9.2 s; free at 10 s, fading out since
    EXPECT_FALSE(freeze.freezeON);
    EXPECT_TRUE(freeze.freezeOFF);
    const float from = frost.alpha();
    EXPECT_GT(from, 0.5f);
    EXPECT_LT(from, 0.9f);
    r.seconds(1);
    // Another 50 frames at 0.99 each leave about 0.61 of the sampled value. The fade out is thus
    // twice as quick per frame as the fade in.
    EXPECT_NEAR(frost.alpha(), from * std::pow(0.99f, 50.0f), 0.03f);
    r.seconds(5);
    EXPECT_FALSE(freeze.freezeOFF);
    // Multiplying by 0.99 never gets to zero by itself, so an exact 0 shows that the fade is cut
    // off and the rest cleared, together with freezeOFF.
    EXPECT_EQ(frost.alpha(), 0);
}

// ---- blood overlays ----------------------------------------------------------------------------

TEST_F(StatesTest, EachOverlayHoldsThreeSecondsThenFadesAndHides) {
    // The method and the flag are held as member pointers, so all three overlays go through the
    // same steps.
    struct Row {
        void (playerInBeartrap::*call)();
        const char* path;
        bool playerInBeartrap::*flag;
        double shows; // seconds until the overlay object is shown
    };
    const Row rows[] = {
        {&playerInBeartrap::playerStuck, "Canvas/BloodScreen", &playerInBeartrap::bloodON, 0},
        {&playerInBeartrap::playerHit, "Canvas/BloodScreenHit", &playerInBeartrap::bloodHitON, 0.8},
        {&playerInBeartrap::playerBiten, "Canvas/BloodScreenBiten", &playerInBeartrap::bloodBitenON,
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        rig::Rig fresh;
        fresh.frame();
        auto& blood = fresh.get<playerInBeartrap>("GameController");
        auto& image = fresh.get<Image>(row.path);
        // Starts below full strength, so the 1 expected after the call must have been written by
        // it.
        image.setAlpha(0.3f);
        (blood.*row.call)();
        EXPECT_EQ(image.alpha(), 1); // at once, even while the object waits to show
        EXPECT_EQ(fresh.at(row.path).activeSelf(), row.shows == 0);
        if (row.shows > 0) {
            // Brackets the delay: with 0.8 s the object is still hidden at 0.75 s and shown at
            // 0.85 s.
            fresh.seconds(row.shows - 0.05);
            EXPECT_FALSE(fresh.at(row.path).activeSelf());
            fresh.seconds(0.1);
            EXPECT_TRUE(fresh.at(row.path).activeSelf());
        }
        // The hold counts from the moment the overlay shows. The delayed one is now at 0.85 + 2.9
        // = 3.75 s, short of its 0.8 + 3 = 3.8 s. The flag is still false here because it marks
        // the fading, not the display.
        fresh.seconds(2.9);
        EXPECT_FALSE(blood.*row.flag);
        EXPECT_EQ(image.alpha(), 1);
        fresh.seconds(0.6); // fading: 1/40 of what is left each frame
        EXPECT_TRUE(blood.*row.flag);
        // Half a second of fading is 25 frames, and 0.975^25 is about 0.53. The delayed overlay is
        // a few frames further on, near 0.50, which the tolerance covers.
        EXPECT_NEAR(image.alpha(), std::pow(0.975f, 25.0f), 0.08f);
        fresh.seconds(2);
        EXPECT_FALSE(blood.*row.flag);
        EXPECT_FALSE(fresh.at(row.path).activeSelf());
        // The overlay is hidden while a little alpha may remain, so only an upper bound is
        // checked, not an exact 0.
        EXPECT_LT(image.alpha(), 0.1f);
    }
}

TEST_F(StatesTest, AnOverlayCalledAgainShowsAtFullStrengthAtOnce) {
    r.frame();
    auto& blood = r.get<playerInBeartrap>("GameController");
    auto& image = r.get<Image>("Canvas/BloodScreen");
    blood.playerStuck();
    r.seconds(3.5);
    // Fatal on purpose: unless the fade has really begun, the second call would have nothing to
    // undo and the checks after it would prove nothing.
    ASSERT_LT(image.alpha(), 0.9f);
    blood.playerStuck();
    EXPECT_EQ(image.alpha(), 1);
    EXPECT_TRUE(r.at("Canvas/BloodScreen").activeSelf());
}

// ---- hiding spots ------------------------------------------------------------------------------

namespace {

// Plain pointers to things that live in the rig's world, so a Volume must not be used after its
// rig is gone.
struct Volume {
    GameObject* object;
    Component* component;
};

// A trigger box at x = 10 holding one hiding component, pointed at the rig's objects.
template <class T> Volume makeVolume(rig::Rig& r) {
    // The box is 3 wide around x = 10, reaching from 8.5 to 11.5, so a player near x = 0 is
    // outside until a test moves them in.
    auto& o = r.w().createObject("Volume");
    o.transform().setPosition({10, 1, 0});
    auto& box = o.addComponent<BoxCollider>();
    box.size = {3, 3, 3};
    box.isTrigger = true;
    T& c = o.addComponent<T>();
    // The requires test drops the assignment at compile time for a component without that member.
    // One template can so serve types with different handles, and a new type needs a further
    // branch only for a handle not listed here.
    if constexpr (requires { c.vexa; }) {
        c.vexa = r.at("Vexa").handle();
    }
    if constexpr (requires { c.vexaEyes; }) {
        c.vexaEyes = r.at("Vexa/Eye").handle();
    }
    if constexpr (requires { c.crouchButton; }) {
        c.crouchButton = r.at(kCrouch).handle();
    }
    return {&o, &c};
}

} // namespace

TEST(HidingSpots, EnterStayAndExitRowsOfEveryHidingComponent) {
    struct Expect {
        bool hiding, inHole, seePlayerCleared, eyesShown, buttonShown;
    };
    struct Row {
        const char* type;
        // A function pointer hides the component type, which lets different template instances
        // share one table.
        Volume (*make)(rig::Rig&);
        Expect inside;       // after entering and staying
        bool staysReapplied; // a flag cleared while inside is set again in the next step
        Expect outside;      // after leaving
    };
    // Only crawlVentilTrumma hides the eyes, hideTrigger leaves the button shown, and
    // hideCrouchButton touches nothing but the button. After leaving, all rows expect the same
    // state.
    const Row rows[] = {
        {"hideTrigger",
         &makeVolume<hideTrigger>,
         {true, true, false, true, true},
         true,
         {false, false, false, true, true}},
        {"crawlHoleTrigger",
         &makeVolume<crawlHoleTrigger>,
         {true, true, true, true, false},
         true,
         {false, false, false, true, true}},
        {"crawlVentilTrumma",
         &makeVolume<crawlVentilTrumma>,
         {true, true, true, false, false},
         false,
         {false, false, false, true, true}},
        {"hideCrouchButton",
         &makeVolume<hideCrouchButton>,
         {false, false, false, true, false},
         false,
         {false, false, false, true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        rig::Rig r;
        row.make(r);
        // Switched on beforehand, so an eye found inactive later was hidden by the component under
        // test.
        r.at("Vexa/Eye").setActive(true);
        r.frames(5);
        r.enemy().seePlayer = true;
        auto check = [&](const Expect& e) {
            EXPECT_EQ(r.enemy().playerHiding, e.hiding);
            EXPECT_EQ(r.enemy().playerInHole, e.inHole);
            EXPECT_EQ(r.enemy().seePlayer, !e.seePlayerCleared);
            EXPECT_EQ(r.at("Vexa/Eye").activeSelf(), e.eyesShown);
            EXPECT_EQ(r.at(kCrouch).activeSelf(), e.buttonShown);
        };
        auto& body = r.at("Player").transform();
        // The position is set directly, without walking; the frames that follow let the volume
        // react to the player inside it.
        body.setPosition({10, 1.46f, 0});
        r.frames(3);
        check(row.inside);
        // Someone clears the hiding flag while the player is still inside.
        r.enemy().playerHiding = false;
        r.frame();
        EXPECT_EQ(r.enemy().playerHiding, row.staysReapplied) << "stay";
        // Raised again because some rows cleared it inside. Every outside row expects it to stay
        // true, so leaving must not clear it.
        r.enemy().seePlayer = true;
        body.setPosition({0, 1.46f, 0});
        r.frames(3);
        check(row.outside);
    }
}

TEST(HidingSpots, OnlyThePlayerCounts) {
    rig::Rig r;
    // This component changes the hiding flag, the eyes and the button, so a wrong reaction to the
    // crate would show in any of the three checks.
    makeVolume<crawlVentilTrumma>(r);
    r.at("Vexa/Eye").setActive(true);
    r.frames(3);
    auto& crate = r.w().createObject("Crate");
    // The volume's top is at 1 + 1.5 = 2.5 and the crate's underside at 3.75, so the crate starts
    // outside and enters by falling.
    crate.transform().setPosition({10, 4, 0});
    crate.addComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    crate.addComponent<Rigidbody>();
    r.seconds(1); // it falls through the volume
    EXPECT_FALSE(r.enemy().playerHiding);
    EXPECT_TRUE(r.at("Vexa/Eye").activeSelf());
    EXPECT_TRUE(r.at(kCrouch).activeSelf());
}

// ---- the two traps -----------------------------------------------------------------------------

TEST(Traps, IgnoreColliderLetsThePlayerThroughTheTrapForGood) {
    // The unarmed run is the control: it shows that the same walk does end at the wall, without
    // which passing it in the armed run would mean nothing.
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed);
        rig::Rig r;
        auto& wall = r.w().createObject("TrapWall");
        wall.transform().setPosition({0, 1.5f, 4});
        wall.addComponent<BoxCollider>().size = {6, 3, 0.5f};
        if (armed) {
            auto& zone = r.w().createObject("TrapZone");
            // The zone covers z from 1 to 2 and the wall starts at 3.75. The player meets the zone
            // first, and the ignoring has to last beyond it for them to get through.
            zone.transform().setPosition({0, 1.5f, 1.5f});
            auto& box = zone.addComponent<BoxCollider>();
            box.size = {6, 3, 1};
            box.isTrigger = true;
            zone.addComponent<ignoreCollider>().trap = wall.handle();
        }
        r.frames(5);
        r.input().setAxis("Vertical", "test", 1);
        r.seconds(2);
        const float z = r.at("Player").transform().position().z;
        if (armed) {
            EXPECT_GT(z, 6); // walked on through the wall
        } else {
            EXPECT_LT(z, 4); // stopped at it
        }
    }
}

TEST(Traps, DisableKinematicDropsItsBodyAndSoundsOnceAtTheFirstEntry) {
    rig::Rig r;
    auto& plank = r.w().createObject("Plank");
    plank.transform().setPosition({10, 1, 0});
    auto& box = plank.addComponent<BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    // Kinematic, the plank hangs in place without falling until the trap releases it.
    plank.addComponent<Rigidbody>().isKinematic = true;
    auto& source = plank.addComponent<AudioSource>();
    // Keeps the source silent at start, so that a counted "creak" comes from the trap.
    source.playOnAwake = false;
    auto& trap = plank.addComponent<disableKinematic>();
    trap.sound = r.w().service<AudioService>().clip("creak");
    r.frames(3);
    auto& body = r.at("Player").transform();
    body.setPosition({10, 1.46f, 0});
    r.frames(3);
    EXPECT_TRUE(trap.done);
    EXPECT_FALSE(plank.getComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(r.plays("creak"), 1u);
    body.setPosition({0, 1.46f, 0});
    r.frames(3);
    // Aims at where the plank is now, since it has been free to move from its starting place after
    // the first entry.
    body.setPosition(plank.transform().position() + Vec3(0, 0.5f, 0));
    r.frames(3);
    // The audio record was not cleared in between, so 1 is the total over both entries.
    EXPECT_EQ(r.plays("creak"), 1u);
}

// ---- the well winch ----------------------------------------------------------------------------

TEST(Winch, TheLookRayOffersTheCrankAndHoldingItWindsTheRope) {
    // The first fields set the scene, the last three say what must be true after a second of
    // holding. A row can keep the button and the hold and still not turn anything.
    struct Row {
        const char* lookedAt; // the tag of what lies ahead, or null for nothing
        int layer;
        bool vevInPlace, noMoreVev, taken;
        bool buttonShown, holdKept, turned;
    };
    // Before each row the button shows and the hold is on.
    const Row rows[] = {
        {"brunnsvev", 0, true, false, false, true, true, true},
        {"grus", 0, true, false, false, false, false, false},
        {"Untagged", 0, true, false, false, false, false, false},
        {nullptr, 0, true, false, false, false, false, false},
        {"golv", 0, true, false, false, true, true, false},        // anything else: unchanged
        {"brunnsvev", 8, true, false, false, false, false, false}, // layer 8 is not seen
        {"brunnsvev", 0, false, false, false, true, true, false},  // no handle yet: inert
        {"brunnsvev", 0, true, true, false, true, true, false},    // wound up: inert
        {"brunnsvev", 0, true, false, true, false, false, false},  // taken: let go
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.lookedAt ? row.lookedAt : "nothing") << " layer "
                                        << row.layer << " inPlace " << row.vevInPlace << " noMore "
                                        << row.noMoreVev << " taken " << row.taken);
        // A bare world with just the objects the winch needs, built again for each row so that
        // turns do not add up.
        auto w = rig::makeWorld();
        auto& eye = w->createObject("Eye");
        eye.transform().setPosition({0, 1, 0});
        auto& crank = w->createObject("Crank");
        // Straight ahead of the unrotated eye, at its height and 3 units along +z, where the look
        // ray passes.
        crank.transform().setPosition({0, 1, 3});
        // Without a collider the ray finds nothing, which is how the null row is made.
        if (row.lookedAt) {
            crank.setTag(row.lookedAt);
            crank.addComponent<BoxCollider>();
            crank.setLayer(row.layer);
        }
        auto& winch = w->createObject("Winch");
        auto& rope = w->createObject("Rope");
        rope.transform().setEulerAngles({0, 90, 0}); // its backward axis is world -x
        auto& button = w->createObject("CrankButton");
        auto& sound = w->createObject("CrankSound");
        sound.addComponent<AudioSource>().playOnAwake = false;
        auto& cranking = sound.addComponent<vevarBrunnLjud>();
        auto& holder = w->createObject("Well");
        auto& v = holder.addComponent<playerVevar>();
        v.doorRay = eye.handle();
        v.brunnsVevButton = button.handle();
        v.rope = rope.handle();
        v.winch = winch.handle();
        v.brunnsLjud = sound.handle();
        // One frame before the row's values go in lets the component set itself up, the layer mask
        // included.
        w->frame(0.02);
        // 256 is 1 << 8, so the inverted mask keeps every layer but 8. The row with the crank on
        // layer 8 relies on this.
        EXPECT_EQ(v.layerMask, ~256);
        v.vevInPlace = row.vevInPlace;
        v.noMoreVev = row.noMoreVev;
        v.playerTaken = row.taken;
        v.playerHoldButton = true;
        cranking.PlayerVevar = true;
        button.setActive(true);
        // 50 frames of 0.02 s make one second of holding.
        for (int i = 0; i < 50; ++i) {
            w->frame(0.02);
        }
        EXPECT_EQ(button.activeSelf(), row.buttonShown);
        EXPECT_EQ(v.playerHoldButton, row.holdKept);
        // The cranking sound was on before the row: turning keeps it on, letting go stops it,
        // and anything else leaves it.
        EXPECT_EQ(cranking.PlayerVevar, row.holdKept);
        const float winchTurn = winch.transform().localEulerAngles().z;
        const Vec3 ropeAt = rope.transform().position();
        if (row.turned) {
            // 100 degrees in 50 frames is 2 a frame, so with a tolerance of 1 even a single missed
            // or extra frame fails.
            EXPECT_NEAR(winchTurn, 100, 1);
            // The component was given no handle to the crank: it turns the object its ray hits, in
            // step with the winch.
            EXPECT_NEAR(crank.transform().localEulerAngles().z, 100, 1);
            // The rope started at the origin and moves along its own backward axis, 0.01 a frame,
            // which makes 0.5 in the second.
            EXPECT_NEAR(ropeAt.x, -0.5f, 0.01f);
        } else {
            // Rows that must not turn check both the winch and the rope, so neither may move
            // without the other.
            EXPECT_NEAR(winchTurn, 0, 1e-3f);
            EXPECT_NEAR(glm::length(ropeAt), 0, 1e-4f);
        }
    }
}
