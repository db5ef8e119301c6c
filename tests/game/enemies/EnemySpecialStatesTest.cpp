// The enemy's steps around its hits, doors, ground and hiding places, in the test room.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EnemyRoom.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/daycycle/playerCaught.h"
#include "game/enemies/EnemySounds.h"

using enemytest::Room;
using engine::Vec3;
using game::EnemyAIVexa;

namespace {

// What the house's door scripts do when a door starts opening: no ray acts on a moving door.
class DoorScript : public engine::Component {
public:
    std::string openClip;
    void update() override {
        if (getComponent<engine::Animation>()->isPlaying(openClip)) {
            gameObject().setTag("Untagged");
        }
    }
};

engine::Animation& enemyAnimation(Room& room) {
    return *room.vexa().animationHolder->getComponent<engine::Animation>();
}

// A door across the enemy's way from its start point to Nav7 (10, 0, 0): a box 2 m ahead of
// it with an opening clip that lifts it out of the way.
engine::GameObject& doorAhead(Room& room, const std::string& tag, const std::string& clip) {
    auto& door = room.w().createObject("Door");
    door.setTag(tag);
    door.transform().setPosition({11, 1.5f, 11.5f});
    auto& box = door.addComponent<engine::BoxCollider>();
    box.size = {6, 3, 0.1f};
    auto& anim = door.addComponent<engine::Animation>();
    anim.playAutomatically = false;
    // A closed door's clip lifts it away; a locked door's clip only rattles it in place.
    const bool opens = tag == "innerdoorClosed";
    auto motion = std::make_shared<engine::AnimationClip>(0.5, engine::WrapMode::Once);
    motion->addTrack("", engine::TrackProperty::Position,
                     {{0, {11, 1.5f, 11.5f}},
                      {0.25, {11.05f, 1.5f, 11.5f}},
                      {0.5, opens ? Vec3{11, 6, 11.5f} : Vec3{11, 1.5f, 11.5f}}});
    anim.addClip(motion, clip);
    if (opens) {
        door.addComponent<DoorScript>().openClip = clip;
    }
    return door;
}

void walkToNav7(Room& room) {
    room.vexa().number = 13; // Nav7, behind the door
    room.vexa().newNav();
}

} // namespace

// ---- knock-outs ---------------------------------------------------------------------------------

TEST(HitReactions, EachCauseStopsTheEnemyOnceAndPlacesItsBody) {
    struct Case {
        const char* name;
        bool EnemyAIVexa::*flag;
        const char* tagAfter;
        const char* clip;     // playing after the first step, or null
        const char* bodyCopy; // the lifeless copy
        double copyAfter;     // seconds
    };
    const Case cases[] = {
        {"arrow", &EnemyAIVexa::hitByArrow, "Untagged", "arrowHit", "VexaRagdoll(Clone)", 3.0},
        {"shot", &EnemyAIVexa::hitByGun, "vexa", nullptr, "VexaForceRagdoll(Clone)", 0.0},
        {"car", &EnemyAIVexa::hitByCar, "Untagged", nullptr, "VexaRagdoll(Clone)", 0.0},
        {"freeze trap", &EnemyAIVexa::freeze, "Untagged", "freezeTrap", "VexaFreezedoll(Clone)",
         2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room room;
        EnemyAIVexa& e = room.vexa();
        room.run(0.5);
        e.seePlayer = true;
        room.frame();
        ASSERT_TRUE(e.huntPlayer);
        e.seePlayer = false;
        // The fader would act on the flag within the same frame: hold it to read the flag.
        auto* music = room.object("VexaHuntMusic").getComponent<game::fadeUpDownVexaHunt>();
        music->setEnabled(false);
        e.*c.flag = true;
        room.frame();
        EXPECT_TRUE(e.ragdollSpawn);
        EXPECT_FALSE(e.huntPlayer);
        EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
        EXPECT_EQ(e.gameObject().tag(), c.tagAfter);
        EXPECT_TRUE(music->vexaDead);
        if (c.clip) {
            EXPECT_TRUE(enemyAnimation(room).isPlaying(c.clip));
        }
        // The other body parts stay where the scene has them; the one that is shown is hidden.
        room.run(c.copyAfter + 0.05);
        EXPECT_NE(room.w().find(c.bodyCopy), nullptr);
        EXPECT_FALSE(room.w().findByPath("VexaParent/VexaAnim/Body")->activeSelf());
        // A second cause while down starts nothing more.
        e.hitByCar = true;
        room.run(0.1);
        size_t copies = 0;
        for (engine::GameObject* r : room.w().roots()) {
            copies +=
                r->name().find("(Clone)") != std::string::npos && r->name().rfind("Vexa", 0) == 0;
        }
        EXPECT_EQ(copies, 1u);
        // The state machine stands still meanwhile.
        EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    }
}

// ---- doors --------------------------------------------------------------------------------------

TEST(DoorRay, AClosedDoorIsOpenedAfterTwoSecondsAndTheWalkGoesOn) {
    Room room;
    engine::GameObject& door = doorAhead(room, "innerdoorClosed", "InnerdoorOpen_d2");
    walkToNav7(room);
    room.run(0.3);
    EnemyAIVexa& e = room.vexa();
    EXPECT_TRUE(e.vexaSeeDoor);
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    room.run(1.6);
    EXPECT_FALSE(door.getComponent<engine::Animation>()->isPlaying("InnerdoorOpen_d2"));
    room.run(0.2);
    EXPECT_TRUE(door.getComponent<engine::Animation>()->isPlaying("InnerdoorOpen_d2"));
    EXPECT_FLOAT_EQ(room.agent().speed, 1.2f);
    // Once the door is out of the way the ray finds nothing and the flags clear.
    room.run(1.0);
    EXPECT_FALSE(e.vexaSeeDoor);
    EXPECT_GT(glm::length(room.agent().velocity()), 0.5f);
}

TEST(DoorRay, ALockedSteelDoorIsRattledThenGivenUpAfterTenSeconds) {
    Room room;
    engine::GameObject& door = doorAhead(room, "steeldoorLocked", "InnerdoorLocked");
    walkToNav7(room);
    // The room's floor is baked without the door, so a walking enemy would pass through it;
    // holding the agent keeps it facing the door as a doorway would.
    room.agent().setStopped(true);
    room.run(0.3);
    EnemyAIVexa& e = room.vexa();
    EXPECT_TRUE(e.vexaSeeLockedDoor);
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    EXPECT_TRUE(door.getComponent<engine::Animation>()->isPlaying("InnerdoorLocked"));
    room.run(4.0);
    EXPECT_FLOAT_EQ(room.agent().speed, 1.2f); // from 4 s the pace is restored
    const double gaveUp = room.runUntil([&] { return e.stopSeeLockedDoor; }, 7.0);
    ASSERT_GT(gaveUp, 0);
    EXPECT_FALSE(e.vexaSeeLockedDoor);
    EXPECT_EQ(e.seeClosedDoorTimer, 0.0f);
    EXPECT_NEAR(gaveUp + 4.3, 10.0, 0.05);
    EXPECT_EQ(door.tag(), "steeldoorLocked"); // never opened
    // From then on the locked door is ignored while the ray still meets it.
    room.run(0.5);
    EXPECT_FALSE(e.vexaSeeLockedDoor);
}

// Which of the door's clips were started in each frame: it stops them again, so a clip the
// enemy plays in the next step starts anew.
class ClipLog : public engine::Component {
public:
    std::vector<std::string> clips;
    std::vector<std::pair<double, std::string>> seen;
    void update() override {
        auto* anim = getComponent<engine::Animation>();
        for (const std::string& c : clips) {
            if (anim->isPlaying(c)) {
                seen.emplace_back(world().time().time, c);
            }
        }
        anim->stop();
    }
};

TEST(DoorRay, ALockedInnerDoorRattlesUpToTwoSecondsAndIsForcedFromFour) {
    Room room;
    engine::GameObject& door = doorAhead(room, "innerdoorLocked", "InnerdoorLocked_d2");
    auto* anim = door.getComponent<engine::Animation>();
    anim->addClip(std::make_shared<engine::AnimationClip>(0.5, engine::WrapMode::Once),
                  "InnerdoorOpen_d3");
    auto& log = door.addComponent<ClipLog>();
    log.clips = {"InnerdoorLocked_d2", "InnerdoorOpen_d3"};
    walkToNav7(room);
    room.agent().setStopped(true);
    EnemyAIVexa& e = room.vexa();
    const double start = room.runUntil([&] { return e.vexaSeeLockedDoor; }, 2.0);
    ASSERT_GT(start, 0);
    const double t0 = room.w().time().time - engine::Time::kFixedDeltaTime; // its first step
    room.runUntil([&] { return e.stopSeeLockedDoor; }, 11.0);
    ASSERT_TRUE(e.stopSeeLockedDoor);
    size_t rattles = 0, forced = 0;
    for (const auto& [t, clip] : log.seen) {
        const double at = t - t0; // the door timer at that step
        if (clip == "InnerdoorLocked_d2") {
            ++rattles;
            EXPECT_LE(at, 2.0 + 1e-3) << "rattled at " << at;
        } else {
            ++forced;
            EXPECT_GE(at, 4.0 - 1e-3) << "forced at " << at;
            EXPECT_LE(at, 10.0 + 1e-3) << "forced at " << at;
        }
    }
    EXPECT_NEAR(static_cast<double>(rattles), 2.0 / engine::Time::kFixedDeltaTime, 1.5)
        << "every step up to and including 2 s";
    EXPECT_NEAR(static_cast<double>(forced), 6.0 / engine::Time::kFixedDeltaTime, 1.5)
        << "every step from 4 s to the give-up";
}

TEST(DoorRay, InPracticeTheEnemyStopsAtNoDoor) {
    Room room(4);
    doorAhead(room, "innerdoorClosed", "InnerdoorOpen_d2");
    walkToNav7(room);
    room.run(0.5);
    EXPECT_FALSE(room.vexa().vexaSeeDoor);
    EXPECT_FLOAT_EQ(room.agent().speed, 1.2f);
}

// ---- ground -------------------------------------------------------------------------------------

TEST(GroundRay, StairsWidenTheCatchAndTheFloorNarrowsItAgain) {
    Room room;
    EnemyAIVexa& e = room.vexa();
    room.run(0.2);
    EXPECT_FLOAT_EQ(e.attackDistance, 4.0f);
    auto& stairs = room.w().createObject("StairColliderC");
    stairs.setTag("grus");
    stairs.addComponent<engine::BoxCollider>().size = {40, 0.1f, 40};
    stairs.transform().setPosition({5, 0.05f, 5});
    room.frame();
    EXPECT_FLOAT_EQ(e.attackDistance, 4.5f);
    EXPECT_TRUE(e.seeStairs);
    auto* steps = room.object("VexaAnim").getComponent<game::VexaFootstep>();
    EXPECT_TRUE(steps->walkGrus);
    room.w().destroy(stairs);
    room.run(0.1);
    EXPECT_FLOAT_EQ(e.attackDistance, 4.0f);
    EXPECT_FALSE(e.seeStairs);
    EXPECT_FALSE(steps->walkGrus);
}

// ---- the full catch -----------------------------------------------------------------------------

TEST(FullCatch, APlayerInTheCoffinIsBroughtOutAndStruck) {
    Room room;
    EnemyAIVexa& e = room.vexa();
    auto& exit = room.w().createObject("CoffinExit");
    exit.transform().setPosition({1, 0, 1});
    auto& lid = room.w().createObject("CoffinLid");
    auto& head = room.w().createObject("CoffinHead");
    e.PlayerCoffinPos = engine::Handle<engine::Transform>(exit.handle());
    e.coffinLock = lid.handle();
    e.coffinHead1 = head.handle();
    e.Player = room.object("Player").handle();
    e.playerCaughtLastTime = true;
    e.playerHidingInCoffin = true;
    room.object("Player").setActive(false);
    room.frame();

    e.startSequence(e.Playercaught());
    engine::GameObject& player = *room.w().findByPath("Player");
    EXPECT_TRUE(player.activeSelf());
    EXPECT_LT(glm::distance(player.transform().position(), engine::Vec3(1, 0, 1)), 1e-5f);
    EXPECT_FALSE(head.activeSelf());
    const engine::Quat open = engine::eulerToQuat({-153.846f, 0, 0});
    EXPECT_NEAR(std::abs(glm::dot(lid.transform().localRotation(), open)), 1.0f, 1e-5f);
    EXPECT_TRUE(enemyAnimation(room).isPlaying("Hit"));
    EXPECT_TRUE(player.getComponent<game::playerCaught>()->vexaTakePlayer);
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
}

TEST(FullCatch, DontHitPlayerBringsThePlayerOutWithoutTheHandOver) {
    Room room;
    EnemyAIVexa& e = room.vexa();
    auto& exit = room.w().createObject("CarExit");
    exit.transform().setPosition({2, 0, 2});
    e.PlayerCarPos = engine::Handle<engine::Transform>(exit.handle());
    e.Player = room.object("Player").handle();
    e.playerCaughtLastTime = true;
    e.dontHitPlayer = true;
    e.playerHidingInCar = true;
    engine::GameObject& player = room.object("Player");
    player.setActive(false); // the car button takes the player out of the room
    room.frame();
    e.startSequence(e.Playercaught());
    EXPECT_TRUE(player.activeSelf());
    EXPECT_LT(glm::distance(player.transform().position(), engine::Vec3(2, 0, 2)), 1e-5f);
    EXPECT_FALSE(player.getComponent<game::playerCaught>()->vexaTakePlayer);
    EXPECT_TRUE(enemyAnimation(room).isPlaying("idle"));
}

TEST(FullCatch, AnyGuardFlagMakesTheCatchChangeNothing) {
    for (bool EnemyAIVexa::*guard :
         {&EnemyAIVexa::hitByArrow, &EnemyAIVexa::hitByGun, &EnemyAIVexa::bastuKilled,
          &EnemyAIVexa::hitByCar, &EnemyAIVexa::hitByPepperStart, &EnemyAIVexa::freeze,
          &EnemyAIVexa::playerInHole}) {
        Room room;
        EnemyAIVexa& e = room.vexa();
        room.run(0.5);
        const float speedBefore = room.agent().speed;
        e.*guard = true;
        e.startSequence(e.Playercaught());
        EXPECT_FALSE(room.object("Player").getComponent<game::playerCaught>()->vexaTakePlayer);
        EXPECT_FLOAT_EQ(room.agent().speed, speedBefore);
    }
}

// ---- the hunt music -----------------------------------------------------------------------------

TEST(HuntMusic, FadesInToItsLevelAndOutByTheFlagThatWins) {
    struct Case {
        const char* name;
        float start;
        bool startFade, vexaDead, caught, smack;
        double seconds;
        float volume;
        bool playing;
    };
    const Case cases[] = {
        {"fades in over 3.5 s", 0.0f, true, false, false, false, 3.6, 0.7f, true},
        {"half way after 1.75 s", 0.0f, true, false, false, false, 1.76, 0.35f, true},
        {"hunt over: 0.1 a second", 0.7f, false, false, false, false, 2.0, 0.5f, true},
        {"knocked out: 0.05 a second", 0.7f, true, true, false, false, 2.0, 0.6f, true},
        {"caught beats the knock-out", 0.7f, true, true, true, false, 4.0, 0.5f, true},
        {"a strike fades out at once", 0.7f, true, false, true, true, 0.7, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room room;
        auto& holder = room.object("VexaHuntMusic");
        auto* music = holder.getComponent<game::fadeUpDownVexaHunt>();
        auto* source = holder.getComponent<engine::AudioSource>();
        source->setVolume(c.start);
        if (c.start > 0) {
            source->play();
        }
        music->startMusic = c.start > 0;
        music->musicOn = c.start >= 0.7f;
        music->startFade = c.startFade;
        music->vexaDead = c.vexaDead;
        music->playerCaught = c.caught;
        music->vexaSmackPlayer = c.smack;
        room.run(c.seconds);
        EXPECT_NEAR(source->volume, c.volume, 0.02f);
        EXPECT_EQ(source->isPlaying(), c.playing);
    }
}
