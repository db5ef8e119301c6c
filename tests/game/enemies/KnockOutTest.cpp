// The enemy's knock-outs to the end: the lifeless copy, its fade or shattering, the countdown by
// difficulty and her return at a start point, in the test room with the real actors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EnemyRoom.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/daycycle/playerDead.h"
#include "game/enemies/KnockOut.h"
#include "game/enemies/Ragdolls.h"
#include "game/enemies/vexaRestart.h"
#include "game/shell/HintTexts.h"

using enemytest::Room;
using engine::Vec3;
using game::EnemyAIVexa;
using game::vexaRestart;

namespace {

// Takes the component straight from the room's GameController and dereferences it unchecked, so a
// room without one cannot run these tests. The reference also lets a test write the countdown
// fields directly instead of waiting for them.
vexaRestart& restart(Room& room) {
    return *room.object("GameController").getComponent<vexaRestart>();
}

// The start points of the house lie outside the room: put them on its floor.
void startPointsInTheRoom(Room& room) {
    // Corners of a 10 m square around the origin. Index k moves VexaStartPos(k + 1), so k = 2 puts
    // VexaStartPos3 at (-5, 0, 5).
    const Vec3 points[] = {{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}};
    for (int k = 0; k < 4; ++k) {
        room.object("VexaStartPos" + std::to_string(k + 1)).transform().setPosition(points[k]);
    }
}

// Compares on the floor plane alone: y is zeroed on both sides, so a height offset between her and
// the point does not count. It accepts whichever of the four points was drawn, which keeps the
// callers independent of the random choice.
bool atAStartPoint(Room& room) {
    const Vec3 at = room.vexa().transform().position();
    for (int k = 1; k <= 4; ++k) {
        const Vec3 p = room.object("VexaStartPos" + std::to_string(k)).transform().position();
        if (glm::distance(Vec3(at.x, 0, at.z), Vec3(p.x, 0, p.z)) < 0.3f) {
            return true;
        }
    }
    return false;
}

// Reads the body's own active flag, not that of its parents: it tells whether the visible body was
// switched off for the copy.
bool bodyShown(Room& room) {
    return room.w().findByPath("VexaParent/VexaAnim/Body")->activeSelf();
}

} // namespace

TEST(Respawn, DelaysByDifficulty) {
    struct Case {
        int difficulty;
        float normal, shot;
    };
    const Case cases[] = {{0, 30, 60}, {1, 90, 120}, {2, 0, 30}, {3, 0, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        // The third argument is the count before the call. 7 matches none of the expected delays,
        // so a result that let the old count through would fail here.
        EXPECT_FLOAT_EQ(vexaRestart::respawnDelay(c.difficulty, false, 7), c.normal);
        EXPECT_FLOAT_EQ(vexaRestart::respawnDelay(c.difficulty, true, 7), c.shot);
    }
    // Practice leaves the count as it is, also below 0.
    EXPECT_FLOAT_EQ(vexaRestart::respawnDelay(4, false, -0.25f), -0.25f);
    EXPECT_FLOAT_EQ(vexaRestart::respawnDelay(4, true, 3), 3.0f);
}

TEST(KnockOut, AnArrowLeavesAJointedRagdollThatFadesAndSheReturnsAtAStartPoint) {
    Room room(2); // hard: back in the frame after the fade
    startPointsInTheRoom(room);
    EnemyAIVexa& e = room.vexa();
    e.hitWithArrow();
    // The arrow's copy appears about 3 s after the hit, so this stops just past that moment and
    // the times below count from there.
    room.run(3.05);
    engine::GameObject* copy = room.w().find("VexaRagdoll(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(bodyShown(room));
    // A body of parts held together by ragdoll joints, each simulated.
    const auto joints = copy->getComponentsInChildren<engine::CharacterJoint>();
    EXPECT_EQ(joints.size(), 3u);
    for (const engine::CharacterJoint* j : joints) {
        EXPECT_TRUE(j->isActiveJoint()) << j->gameObject().path();
    }
    // It collapses: the body part falls from its standing height.
    const float standing = room.w().findByPath("VexaRagdoll(Clone)/Body")->transform().position().y;
    room.run(2);
    EXPECT_LT(room.w().findByPath("VexaRagdoll(Clone)/Body")->transform().position().y,
              standing - 0.3f);
    // Lying still for its 10 s, then 5 s of fade at 0.2 alpha a second.
    auto* dress =
        room.w().findByPath("VexaRagdoll(Clone)/Body/Dress")->getComponent<engine::MeshRenderer>();
    room.run(7.9); // just before 10 s after the copy appeared
    EXPECT_FLOAT_EQ(dress->color.a, 1.0f);
    // The clock now stands about 11 s after the copy appeared: 10 s of lying and 1 s of fade,
    // which gives 1 - 1 * 0.2 = 0.8. The tolerance of 0.03 covers the few frames of offset.
    room.run(1.1);
    EXPECT_NEAR(dress->color.a, 0.8f, 0.03f);
    EXPECT_EQ(dress->shader, game::RagdollFade::kFadeShader);
    // The leg and the eyes do not fade along with the dress: they are switched off by the time the
    // fade runs.
    EXPECT_FALSE(room.w().findByPath("VexaRagdoll(Clone)/LegL")->activeSelf());
    EXPECT_FALSE(room.w().findByPath("VexaRagdoll(Clone)/Head/Eyes")->activeSelf());
    // About 4 of the 5 fade seconds are left here. The delay on hard is 0, so her return follows
    // the end of the fade directly.
    const double back = room.runUntil([&] { return !e.hitByArrow; }, 6);
    ASSERT_GT(back, 3.5);
    // Looked up by name again, because the pointer taken earlier is no longer valid once the copy
    // is destroyed.
    EXPECT_EQ(room.w().find("VexaRagdoll(Clone)"), nullptr);
    EXPECT_TRUE(atAStartPoint(room));
    EXPECT_TRUE(bodyShown(room));
    EXPECT_FALSE(e.ragdollSpawn);
    EXPECT_TRUE(e.waypointStop);
    // RandomNR holds the number of the drawn start point, 1 to 4, as a float.
    EXPECT_GE(restart(room).RandomNR, 1.0f);
    EXPECT_LE(restart(room).RandomNR, 4.0f);
    // She waits at the start point, then walks her patrol again.
    room.run(10.5);
    EXPECT_GT(room.agent().speed, 0.0f);
}

TEST(KnockOut, TheNoticeFollowsTheDifficultyAndTheCause) {
    struct Case {
        int difficulty;
        bool shot;
        const char* notice; // null: none
    };
    const Case cases[] = {
        {0, false, "VexaGoneNormal"},
        {1, false, "VexaGoneEasy"},
        {2, false, "VexaGoneHard"},
        {3, false, "VexaGoneExtreme"},
        {0, true, "VexaGoneNormalShot"},
        {1, true, "VexaGoneEasyShot"},
        {2, true, "VexaGoneHardShot"},
        {3, true, "VexaGoneExtremeShot"},
        {4, false, nullptr},
        {4, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.difficulty) + (c.shot ? " shot" : " car"));
        Room room(c.difficulty);
        if (c.shot) {
            room.vexa().hitWithShot();
        } else {
            room.vexa().hitWithCar();
        }
        room.frame();
        // After a shot or a car the copy is there one frame later, unlike the arrow's, which takes
        // about 3 s. The two causes also leave different copies.
        EXPECT_NE(room.w().find(c.shot ? "VexaForceRagdoll(Clone)" : "VexaRagdoll(Clone)"),
                  nullptr);
        int shown = 0;
        for (engine::Transform* t : room.object("VexaGoneNotices").transform().children()) {
            engine::GameObject* n = &t->gameObject();
            const bool on = n->getComponent<game::VexaGoneText>()->textOnOff;
            shown += on;
            if (on) {
                EXPECT_EQ(n->name(), c.notice);
            }
        }
        // Counting the notices that are on catches a second one shown beside the right one, which
        // the name check alone would not tell apart from a correct run.
        EXPECT_EQ(shown, c.notice ? 1 : 0);
    }
}

TEST(KnockOut, AShotThrowsTheRagdollAwayFromThePlayerAndWaitsTheShotDelay) {
    Room room(3); // extreme: lies 15 s, 15 s more after a shot
    startPointsInTheRoom(room);
    room.object("Player").transform().setPosition({12, 0, 9.5f}); // 4 m in front of her
    EnemyAIVexa& e = room.vexa();
    // Her position is kept from before the hit as the reference for how far the ragdoll is thrown.
    const Vec3 at = e.transform().position();
    e.hitWithShot();
    room.frame();
    EXPECT_EQ(e.gameObject().tag(), "vexa"); // a shot does not change her tag
    room.run(1);
    const Vec3 body = room.w().findByPath("VexaForceRagdoll(Clone)/Body")->transform().position();
    EXPECT_GT(body.z - at.z, 0.5f); // away from the player, who stands at lower z
    // With the second already run this makes 20.1 s: 15 of lying, 5 of fade and a small margin.
    // The copy must be gone while she is still out, with the countdown just started.
    room.run(15 + 5 - 1 + 0.1);
    EXPECT_EQ(room.w().find("VexaForceRagdoll(Clone)"), nullptr);
    EXPECT_TRUE(restart(room).startTimer);
    EXPECT_TRUE(e.hitByGun);
    // The remaining wait is the delay for extreme after a shot, 15 s; without the shot it would be
    // 0.
    EXPECT_NEAR(room.runUntil([&] { return !e.hitByGun; }, 20), 15.0, 0.1);
}

TEST(KnockOut, TheFrozenFigureShattersAfterItsStandingTimeAndIsGoneFiveSecondsLater) {
    Room room(2);
    startPointsInTheRoom(room);
    EnemyAIVexa& e = room.vexa();
    e.freezeInTrap();
    room.run(2.55);
    engine::GameObject* figure = room.w().find("VexaFreezedoll(Clone)");
    ASSERT_NE(figure, nullptr);
    auto* breaker = figure->getComponent<game::VexaBreak>();
    // Taken while the figure is whole. Breaking detaches the head from its parent, so a lookup by
    // path under the figure would not find it afterwards.
    engine::GameObject* head = breaker->head.get();
    // The two runs bracket the standing time of 5 s on hard: still whole and kinematic after 4.9
    // s, in loose pieces 0.2 s later.
    room.run(4.9);
    EXPECT_FALSE(breaker->haveBreaked);
    EXPECT_TRUE(head->getComponent<engine::Rigidbody>()->isKinematic);
    room.run(0.2);
    EXPECT_TRUE(breaker->haveBreaked);
    EXPECT_FALSE(head->getComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(head->transform().parent(), nullptr);
    EXPECT_TRUE(breaker->top->getComponent<engine::MeshCollider>()->convex);
    // Hard adds no delay after a freeze, so the five seconds of the broken pieces are the whole
    // wait.
    const double back = room.runUntil([&] { return !e.freeze; }, 6);
    EXPECT_NEAR(back, 5.0, 0.1);
    EXPECT_EQ(room.w().find("VexaFreezedoll(Clone)"), nullptr);
    EXPECT_TRUE(atAStartPoint(room));
}

TEST(KnockOut, APlayerWhoDiesMeanwhileCutsTheLyingTimeAndTheCountdown) {
    Room room(1); // easy: 90 s otherwise
    startPointsInTheRoom(room);
    EnemyAIVexa& e = room.vexa();
    e.hitWithCar();
    room.run(1);
    restart(room).playerFallDead = true;
    // The fade starts at once and she is back right after it.
    const double back = room.runUntil([&] { return !e.hitByCar; }, 10);
    // Just the 5 s of fade remain. Neither the rest of the lying time nor the 90 s countdown of
    // easy is served.
    EXPECT_NEAR(back, 5.0, 0.1);
    // Her return clears the flag, so it does not carry over into the next knock-out.
    EXPECT_FALSE(restart(room).playerFallDead);
}

TEST(KnockOut, PracticeReliesOnTheLeftoverNegativeCount) {
    Room room(4);
    startPointsInTheRoom(room);
    vexaRestart& r = restart(room);
    // Practice has no delay of its own: respawnDelay hands back the count it is given. At -0.5 the
    // countdown is over as soon as it starts, whereas a leftover of 3 would mean 3 s of waiting.
    r.timerCount = -0.5f; // what a finished countdown leaves
    EnemyAIVexa& e = room.vexa();
    e.hitWithCar();
    room.run(10 + 5 - 0.1);
    EXPECT_TRUE(e.hitByCar);
    // Armed in the frame the fade ends and over by the next one.
    ASSERT_GT(room.runUntil([&] { return r.startTimer || !e.hitByCar; }, 1), 0);
    // The wait above ends on whichever comes first, the armed timer or her return. If it was the
    // timer, she is still out and gets one more frame.
    if (e.hitByCar) {
        room.frame();
    }
    EXPECT_FALSE(e.hitByCar);
    // No notice in practice.
    for (engine::Transform* t : room.object("VexaGoneNotices").transform().children()) {
        EXPECT_FALSE(t->gameObject().getComponent<game::VexaGoneText>()->textOnOff);
    }
}

TEST(Respawn, TheAngerRule) {
    struct Case {
        const char* name;
        bool teddy, creature;
        bool teddyAfter, creatureAfter;
        bool chasePace;
    };
    // The killed creature outweighs the teddy: with both set, both flags are cleared and she
    // returns calm. The teddy flag survives, and brings the chase pace, when no creature was
    // killed.
    const Case cases[] = {
        {"calm", false, false, false, false, false},
        {"a killed creature only", false, true, false, false, false},
        {"the teddy and a killed creature", true, true, false, false, false},
        {"the teddy carried", true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room room;
        EnemyAIVexa& e = room.vexa();
        e.playerHaveTeddy = c.teddy;
        e.spiderIsDead = c.creature;
        // Set together so that the check below shows noArrow clearing each of them, whatever
        // knocked her out.
        e.hitByArrow = e.bastuKilled = e.hitByPepper = e.seePlayer = e.huntPlayer = true;
        // From 0, a changed speed can come only from noArrow; the calm cases expect it to stay 0.
        room.agent().speed = 0;
        restart(room).noArrow();
        EXPECT_EQ(e.playerHaveTeddy, c.teddyAfter);
        EXPECT_EQ(e.spiderIsDead, c.creatureAfter);
        EXPECT_FALSE(e.hitByArrow || e.bastuKilled || e.hitByPepper || e.seePlayer || e.huntPlayer);
        EXPECT_FLOAT_EQ(e.bastuTimer, 15);
        EXPECT_FLOAT_EQ(e.bastuDoorTimer, 20);
        EXPECT_FLOAT_EQ(room.agent().speed, c.chasePace ? e.vexasVarSpeed : 0.0f);
    }
}

TEST(Respawn, TheFourStartPointsAreDrawnAlike) {
    Room room;
    vexaRestart& r = restart(room);
    // Five slots so that the point numbers 1 to 4 index directly; slot 0 stays unused.
    int count[5] = {};
    for (int k = 0; k < 400; ++k) {
        // A negative count with the timer running ends the countdown in the next frame, so one
        // frame makes one draw. Both are set again each round to start a new one.
        r.timerCount = -1;
        r.startTimer = true;
        room.frame();
        ++count[static_cast<int>(r.RandomNR)];
    }
    for (int k = 1; k <= 4; ++k) {
        // 400 draws give 100 for each point on average. The bound of 60 leaves room for chance but
        // fails if a point is rarely drawn.
        EXPECT_GT(count[k], 60) << k;
    }
}

TEST(CarSensor, KnocksHerOutOnceAndNeverWhileSheStandsBesideTheCar) {
    Room room;
    EnemyAIVexa& e = room.vexa();
    auto& sensor = room.w().createObject("CarSensor");
    // Far from where she stands, so no real contact interferes: the test calls onTriggerEnter by
    // hand.
    sensor.transform().setPosition({-15, 1, -15});
    auto& box = sensor.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 2, 2};
    sensor.addComponent<engine::Rigidbody>().isKinematic = true;
    auto& car = sensor.addComponent<game::carHitVexa>();
    room.frame();
    auto& body = *room.w().findByPath("VexaParent/VexaBody")->getComponent<engine::Collider>();
    e.vexaStandBesideCar = true;
    car.onTriggerEnter(body);
    EXPECT_FALSE(e.hitByCar);
    // A contact ignored because she stands beside the car must not use up the sensor's single hit.
    EXPECT_FALSE(car.noMoreHit);
    e.vexaStandBesideCar = false;
    car.onTriggerEnter(body);
    EXPECT_TRUE(e.hitByCar);
    EXPECT_TRUE(car.noMoreHit);
    // Reset by hand so that a second hit would show. noMoreHit is still set and keeps the next
    // contact without effect.
    e.hitByCar = false;
    car.onTriggerEnter(body);
    EXPECT_FALSE(e.hitByCar);
}

TEST(KnockOut, OnceTheFirstGameOverSceneRunsNoCopyIsPlaced) {
    for (bool ending : {false, true}) {
        SCOPED_TRACE(ending ? "game over under way" : "in play");
        Room room;
        room.object("GameController").getComponent<game::playerDead>()->endSceneRunning = ending;
        room.vexa().hitWithShot();
        room.frame();
        // With the game over under way the hit leaves no copy, her body stays visible and no
        // notice appears; in play all three are the other way round.
        EXPECT_EQ(room.w().find("VexaForceRagdoll(Clone)") != nullptr, !ending);
        EXPECT_EQ(bodyShown(room), ending);
        // This is the notice for a shot on difficulty 0, which is what a Room built without an
        // argument uses.
        EXPECT_EQ(room.object("VexaGoneNormalShot").getComponent<game::VexaGoneText>()->textOnOff,
                  !ending);
    }
}
