// The falling and noisy objects: what one landing (or one bounce) does to the enemy's hearing,
// the noise targets and the fallen object, over the seconds after it.
#include <gtest/gtest.h>

#include "HouseRoom.h"
#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/NoiseTarget.h"
#include "game/common/destroyTempNav.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/FallingObjects.h"
#include "game/house/NoiseMakers.h"

using namespace engine;
using namespace game;

namespace {

using house_test::Targets;
// Seconds per frame. Waits in the tests are counted in these steps, so 0.14 s is seven frames.
constexpr double kFrame = 0.02;

// Gives the room a floor and a player whose colliders the tests pass to onTriggerEnter by hand, so
// a landing happens at a chosen moment and not when physics brings the object down.
struct Fall : house_test::HouseRoom {
    // Both colliders belong to objects in the world; SetUp points these at new ones each time it
    // runs.
    Collider* floor = nullptr;
    Collider* playerBody = nullptr;

    Fall() : HouseRoom(kFrame) {}

    // The base goes first because w() is used right after it. One test calls this again for each
    // of its cases, so it must work when run repeatedly.
    void SetUp() override {
        HouseRoom::SetUp();
        auto& golv = w().createObject("Golv");
        golv.setTag("golv");
        floor = &golv.addComponent<BoxCollider>();
        auto& player = w().createObject("Player");
        player.setTag("Player");
        playerBody = &player.addComponent<BoxCollider>();
    }

    // A falling object as the scene builds one: the visible body and the trigger beside it.
    template <class T> T& faller(const std::string& name, Vec3 at = {2, 0.2f, 3}) {
        // The visible body carries the plain name. Tests look it up again by that name, or with
        // "(Clone)" added once it is marked fallen.
        auto& parent = w().createObject(name);
        parent.transform().setPosition(at);
        parent.addComponent<BoxCollider>();
        parent.addComponent<Rigidbody>();
        auto& trigger = w().createObject(name + "Trigger");
        trigger.transform().setPosition(at);
        trigger.addComponent<BoxCollider>().isTrigger = true;
        trigger.addComponent<AudioSource>();
        // Kinematic, so gravity leaves the trigger at the given position; the first test expects
        // the noise target there to within 1e-5.
        trigger.addComponent<Rigidbody>().isKinematic = true;
        T& c = trigger.addComponent<T>();
        c.spawnObject = Handle<Transform>(templ->handle());
        // Not every kind has a ParentObject. For those without one the assignment is dropped at
        // compile time, so one helper serves them all.
        if constexpr (requires { c.ParentObject; }) {
            c.ParentObject = parent.handle();
        }
        // The new objects live through one frame before a test lands them. That frame is not part
        // of the times counted after a landing.
        w().frame(kFrame);
        return c;
    }

    // Frozen means both signs together: the body is kinematic and its collider is off. A name that
    // is not found gives false, so the answer for "Vas" is also false once it has become
    // "Vas(Clone)".
    bool frozen(const std::string& name) {
        GameObject* o = w().find(name);
        return o && o->getComponent<Rigidbody>()->isKinematic &&
               !o->getComponent<Collider>()->enabled();
    }
};

} // namespace

TEST_F(Fall, ObjectFallFloorReactsOnceAndIsFrozenAndRenamedAtFiveSeconds) {
    auto& lamp = faller<objectFallFloor>("LampaSR2");
    lamp.ObjectLjud = clip("fallingObject");
    // All three start at values the landing has to change, so the checks below cannot pass by
    // default.
    vexa->resetSafeTimer = true;
    vexa->timerSearch = 7;
    vexa->VexaSearching = true;

    lamp.onTriggerEnter(*playerBody); // not the floor
    EXPECT_FALSE(vexa->vexaHearObject);
    lamp.onTriggerEnter(*floor);
    EXPECT_TRUE(vexa->vexaHearObject);
    EXPECT_FALSE(vexa->VexaSearching);
    EXPECT_FALSE(vexa->resetSafeTimer);
    EXPECT_EQ(vexa->timerSearch, 0);
    EXPECT_EQ(plays("fallingObject"), 1u);
    GameObject* target = w().find(kNoiseTarget);
    ASSERT_NE(target, nullptr);
    EXPECT_NEAR(glm::length(target->transform().position() - Vec3(2, 0.2f, 3)), 0, 1e-5);
    EXPECT_FALSE(lamp.getComponent<Collider>()->enabled());

    // Cleared by hand so that a second reaction would show. The bounce is a direct call, which a
    // disabled collider does not hold back, so the script itself has to ignore it.
    vexa->vexaHearObject = false;
    run(0.3);
    lamp.onTriggerEnter(*floor); // a bounce
    EXPECT_FALSE(vexa->vexaHearObject);
    EXPECT_EQ(plays("fallingObject"), 1u);

    // 0.3 + 4.6 = 4.9 s is just short of the freeze at five seconds; the next 0.14 s brings it to
    // 5.04 s.
    run(4.6); // 4.9 s after the landing
    EXPECT_FALSE(frozen("LampaSR2"));
    run(0.14);
    EXPECT_TRUE(frozen("LampaSR2(Clone)"));
    EXPECT_EQ(targets(), (Targets{0, 0})); // the target has expired by now
}

TEST_F(Fall, WithACurrentTargetTheObjectFreezesHalfASecondLater) {
    auto& lamp = faller<objectFallFloor>("LampaSR2");
    placeTarget(kNoiseTarget);
    lamp.onTriggerEnter(*floor);
    // Targets counts the current ones first and the old ones second. Right after the landing both
    // exist; by 0.54 s the old one is gone.
    EXPECT_EQ(targets(), (Targets{1, 1}));
    run(0.54);
    EXPECT_EQ(targets(), (Targets{1, 0}));
    // 0.54 + 4.86 = 5.4 s, when the object would be frozen already without the placed target. The
    // half-second wait moves the freeze to 5.5 s, and the last step reaches 5.54 s.
    run(4.86); // 5.4 s
    EXPECT_FALSE(frozen("LampaSR2"));
    run(0.14);
    EXPECT_TRUE(frozen("LampaSR2(Clone)"));
}

TEST_F(Fall, TheDestroyingKindIsFrozenAtThreeSecondsAndGoneAtThirteen) {
    auto& vase = faller<ObjectFallFloorDestroys>("Vas");
    vexa->resetSafeTimer = true;
    vase.onTriggerEnter(*floor);
    EXPECT_TRUE(vexa->resetSafeTimer); // this kind zeroes only the search timer
    run(2.9);
    EXPECT_FALSE(frozen("Vas"));
    run(0.14);
    EXPECT_TRUE(frozen("Vas(Clone)"));
    // The freeze came at 3 s and the removal is due ten seconds after it: 2.9 + 0.14 + 9.8 = 12.84
    // s is still before it, and 0.2 s more gives 13.04 s.
    run(9.8); // 12.84 s
    EXPECT_NE(w().find("Vas(Clone)"), nullptr);
    run(0.2);
    EXPECT_EQ(w().find("Vas(Clone)"), nullptr);
}

TEST_F(Fall, APaintingTouchingTwiceMakesTwoNoisesAndIsRenamedOnce) {
    auto& painting = faller<objectsFallFloorTavla>("TavlaSR1");
    painting.ObjectLjud = {clip("fallingObject")};
    painting.onTriggerEnter(*floor);
    EXPECT_EQ(targets(), (Targets{1, 0}));
    vexa->vexaHearObject = false;
    run(1);
    painting.onTriggerEnter(*floor);
    EXPECT_TRUE(vexa->vexaHearObject);
    EXPECT_EQ(plays("fallingObject"), 2u); // one clip: always that one
    EXPECT_EQ(targets(), (Targets{1, 1}));
    EXPECT_TRUE(painting.getComponent<Collider>()->enabled());
    // Long enough for the waits of both landings to end. A second rename would leave
    // "TavlaSR1(Clone)(Clone)", and the lookup below would then find nothing.
    run(7);
    EXPECT_TRUE(frozen("TavlaSR1(Clone)"));
    EXPECT_TRUE(painting.notMore);
}

// A second landing during the first one's half-second wait marks the object a second time; the
// furniture reset knows it only under one "(Clone)".
TEST_F(Fall, ABounceDuringTheWaitMarksTheObjectFallenOnce) {
    auto& plate = faller<ObjectFallFloorMultiple>("Tallrik1");
    // The placed target is what brings in the half-second wait; the second landing, at 0.2 s,
    // falls inside it.
    placeTarget(kNoiseTarget);
    plate.onTriggerEnter(*floor);
    run(0.2);
    plate.onTriggerEnter(*floor);
    run(6);
    EXPECT_NE(w().find("Tallrik1(Clone)"), nullptr);
    EXPECT_EQ(w().find("Tallrik1(Clone)(Clone)"), nullptr);
}

// Only an old target exists when the object lands: the kinds with the rule replace put a new one
// down, the others only remove it; every kind sets the hearing flag all the same.
TEST_F(Fall, OnlyAnOldTargetFollowsEachKindsRule) {
    // What one landing of a kind must lead to when only an old target is there.
    struct Case {
        const char* kind;
        bool createsTarget;
        // Exact number of times "drop" is played. PlanksMakesSound is given the clip as well and
        // must still stay silent on landing.
        size_t sounds;
        // Whether the landing turns resetSafeTimer off; it is set to true before each landing.
        bool clearsResetSafeTimer;
    };
    const Case cases[] = {
        {"objectFallFloor", true, 1, true},          {"ObjectFallFloorDestroys", true, 1, false},
        {"ObjectFallFloorMultiple", true, 1, false}, {"objectsFallFloorTavla", false, 1, true},
        {"ljusstakeFallFloar", true, 1, true},       {"HandObjectFalls", false, 1, true},
        {"noiceObjectFalls", false, 0, false},       {"objectSoundAndDestroys", false, 1, true},
        {"PlanksMakesSound", false, 0, true},        {"KartongMakeSound", false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // GoogleTest calls SetUp once per test, so each kind asks for its own new room here. The
        // exact counts of targets and plays below depend on nothing being carried over from the
        // kind before.
        SetUp();
        const std::string kind = c.kind;
        FloorHitNoise* f = nullptr;
        if (kind == "objectFallFloor") {
            // The clip is set through the concrete type because f points to the shared base. The
            // cast is valid since faller() has just built that very type.
            f = &faller<objectFallFloor>("Thing");
            static_cast<objectFallFloor*>(f)->ObjectLjud = clip("drop");
        } else if (kind == "ObjectFallFloorDestroys") {
            f = &faller<ObjectFallFloorDestroys>("Thing");
            static_cast<ObjectFallFloorDestroys*>(f)->ObjectLjud = clip("drop");
        } else if (kind == "ObjectFallFloorMultiple") {
            f = &faller<ObjectFallFloorMultiple>("Thing");
            static_cast<ObjectFallFloorMultiple*>(f)->ObjectLjud = clip("drop");
        } else if (kind == "objectsFallFloorTavla") {
            f = &faller<objectsFallFloorTavla>("Thing");
            static_cast<objectsFallFloorTavla*>(f)->ObjectLjud = {clip("drop")};
        } else if (kind == "ljusstakeFallFloar") {
            f = &faller<ljusstakeFallFloar>("Thing");
            static_cast<ljusstakeFallFloar*>(f)->ObjectLjud = clip("drop");
        } else if (kind == "HandObjectFalls") {
            f = &faller<HandObjectFalls>("Thing");
            static_cast<HandObjectFalls*>(f)->ObjectLjud = clip("drop");
        } else if (kind == "noiceObjectFalls") {
            // Gets no clip, which fits the 0 sounds in its row.
            f = &faller<noiceObjectFalls>("Thing");
        } else {
            // The last three kinds share this base and its clip field, so the clip is set once for
            // all of them below.
            FallenObstacle* o = nullptr;
            if (kind == "objectSoundAndDestroys") {
                o = &faller<objectSoundAndDestroys>("Thing");
            } else if (kind == "PlanksMakesSound") {
                o = &faller<PlanksMakesSound>("Thing");
            } else {
                // Takes any name not matched above, so a new row in the table needs its own branch
                // before this one.
                o = &faller<KartongMakeSound>("Thing");
            }
            o->ObjectLjud = clip("drop");
            f = o;
        }
        placeTarget(kOldNoiseTarget);
        vexa->resetSafeTimer = true;
        vexa->timerSearch = 4;
        f->onTriggerEnter(*floor);
        EXPECT_TRUE(vexa->vexaHearObject);
        EXPECT_EQ(vexa->timerSearch, 0);
        EXPECT_EQ(vexa->resetSafeTimer, !c.clearsResetSafeTimer);
        // The old target is gone at once for every kind. What differs is the first count: 1 for
        // objectFallFloor, 0 for HandObjectFalls.
        EXPECT_EQ(targets(), (Targets{c.createsTarget ? 1u : 0u, 0}));
        EXPECT_EQ(plays("drop"), c.sounds);
    }
}

TEST_F(Fall, AFallenPlankLetsThePlayerThroughOnlyAfterTwoSeconds) {
    auto& plank = faller<PlanksMakesSound>("Planka");
    plank.onTriggerEnter(*floor);
    run(1.9);
    // The player's touch at 1.9 s must not set the flag; it turns true with time alone, by 2.04 s.
    plank.onTriggerEnter(*playerBody);
    EXPECT_FALSE(plank.haveMakedSound);
    run(0.14);
    EXPECT_TRUE(plank.haveMakedSound);
}

TEST_F(Fall, AHandItemOnTheResetFloorGoesBackWithoutANoise) {
    // The item gets no handle to this point, so the name is what ties the two together.
    auto& point = w().createObject("ObjectResetPoint");
    point.transform().setPosition({10, 1, 5});
    auto& item = faller<HandObjectFalls>("Hammer");
    auto& pit = w().createObject("ResetFloor");
    pit.setTag("resetfloor");
    item.onTriggerEnter(pit.addComponent<BoxCollider>());
    EXPECT_FALSE(vexa->vexaHearObject);
    EXPECT_EQ(targets(), (Targets{0, 0}));
    // Still found under its plain name, so it was not marked fallen, and the visible body has
    // moved from (2, 0.2, 3) to the point.
    EXPECT_NEAR(glm::length(w().find("Hammer")->transform().position() - Vec3(10, 1, 5)), 0, 1e-5);
}

TEST_F(Fall, TheClockRingsForThePlayerAndLeavesTheOldTargetToExpire) {
    auto& clock = w().createObject("Klocka");
    clock.addComponent<AudioSource>();
    clock.addComponent<Animation>();
    auto& ringer = clock.addComponent<klockaRinger>();
    ringer.klockljud = clip("clockRing");
    ringer.SquidSound = clip("creak");
    auto& trigger = w().createObject("KlockaTrigger").addComponent<klockaTrigger>();
    // This trigger is not built by faller(), so its handles are filled in by hand.
    trigger.Vexa = vexa->gameObject().handle();
    trigger.spawnObject = Handle<Transform>(templ->handle());
    trigger.ljudHolder = clock.handle();
    placeTarget(kNoiseTarget);

    trigger.onTriggerEnter(*playerBody);
    EXPECT_TRUE(vexa->vexaHearObject);
    w().frame(kFrame);
    EXPECT_EQ(plays("clockRing"), 1u);
    EXPECT_EQ(plays("creak"), 0u);
    // With the frame above this makes 0.56 s after the trigger: the creak follows the ring instead
    // of sounding with it.
    run(0.54);
    EXPECT_EQ(plays("creak"), 1u);
    // Both targets are still there at 0.56 s, while an objectFallFloor landing has removed the old
    // one by 0.54 s.
    EXPECT_EQ(targets(), (Targets{1, 1}));
}
