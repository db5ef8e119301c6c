// The enemy's special states in the test room: the sauna, the pepper blindness with its close
// sensor, the red eyes while the teddy is carried, the prison-cell volume and the attic planks.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EnemyRoom.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyEye.h"
#include "game/enemies/PlaceTriggers.h"
#include "game/enemies/TeddyMusic.h"

using enemytest::Room;
using engine::GameObject;
using engine::Vec3;
using game::EnemyAIVexa;

namespace {

// The clips play on the separate object named by animationHolder, not on the enemy's root, so the
// tests must ask that object what is playing. The holder and its Animation have to exist, as the
// result is dereferenced directly.
engine::Animation& enemyAnimation(Room& room) {
    return *room.vexa().animationHolder->getComponent<engine::Animation>();
}

// ---- the sauna ----------------------------------------------------------------------------------

struct Sauna {
    // Builds the state both sauna timers start from: the enemy inside, the door barred and 20 s on
    // the door countdown. The heater switch and bastuTimer are left to each test.
    explicit Sauna(Room& room) {
        door = &room.w().createObject("BastuDoor");
        door->setTag("bastudoorLocked");
        carve = &door->addComponent<engine::NavMeshObstacle>();
        // Carving starts on so that a test can see it switched off when the door locks.
        carve->carving = true;
        auto& anim = door->addComponent<engine::Animation>();
        // With automatic play off, a later isPlaying("InnerdoorOpen") can only mean that something
        // started the clip.
        anim.playAutomatically = false;
        anim.addClip(std::make_shared<engine::AnimationClip>(1.0, engine::WrapMode::Once),
                     "InnerdoorOpen");
        EnemyAIVexa& e = room.vexa();
        e.bastuDoor = door->handle();
        e.bastuDoorCarv = carve->handleAs<engine::NavMeshObstacle>();
        e.vexaInBastu = true;
        e.bastuBomNere = true;
        e.bastuDoorTimer = 20;
    }
    // Both pointers are borrowed from the room's world, so the Room must outlive this struct and
    // the door must not be destroyed while they are in use.
    GameObject* door = nullptr;
    engine::NavMeshObstacle* carve = nullptr;
};

// Two countdowns overlap here. The door's 20 s run out between 19.9 s and 20.1 s, while the
// heater's 25 s still have about 4.9 s to go, so the door locks first and the death comes later.
TEST(Sauna, WithTheHeaterOnAndTheDoorBarredTheDoorLocksAndTheEnemyDies) {
    Room room;
    Sauna sauna(room);
    EnemyAIVexa& e = room.vexa();
    e.bastuswitchOn = true;
    e.bastuTimer = 25;
    room.run(19.9);
    EXPECT_FALSE(e.bastuTimeOff);
    EXPECT_EQ(sauna.door->tag(), "bastudoorLocked");
    room.run(0.2);
    EXPECT_TRUE(e.bastuTimeOff);
    EXPECT_EQ(sauna.door->tag(), "innerdoorLocked");
    EXPECT_FALSE(sauna.carve->carving);
    EXPECT_FALSE(e.bastuKilled);
    // A frozen enemy's countdowns stand still.
    e.freeze = true;
    room.frame();
    // Read after a frame with freeze already set, so the comparison spans frozen steps alone and
    // can be exact.
    const float held = e.bastuTimer;
    room.run(1.0);
    EXPECT_EQ(e.bastuTimer, held);
    e.freeze = false;
    // 20.1 s of the heater's 25 s are used up and the frozen second does not count, which leaves
    // these 4.9 s.
    room.run(4.9);
    EXPECT_TRUE(e.bastuKilled);
    EXPECT_FALSE(e.vexaInBastu);
    EXPECT_TRUE(e.ragdollSpawn) << "the knock-out has started";
}

TEST(Sauna, WithTheHeaterOffTheBarredDoorLocksAndIsReleasedThirtySecondsLater) {
    Room room;
    Sauna sauna(room);
    EnemyAIVexa& e = room.vexa();
    e.bastuswitchOn = false;
    // If this countdown ran with the heater off, 5 s would be gone well before the door locks at
    // 20 s and the enemy would be killed. The exact comparison below shows it is never touched.
    e.bastuTimer = 5; // only the heater counts this one down
    room.run(20.1);
    EXPECT_TRUE(e.bastuTimeOff);
    EXPECT_TRUE(e.StartbastuSafeTimer);
    EXPECT_EQ(sauna.door->tag(), "innerdoorLocked");
    EXPECT_FALSE(e.bastuKilled);
    EXPECT_EQ(e.bastuTimer, 5.0f);
    auto* anim = sauna.door->getComponent<engine::Animation>();
    // The release countdown starts when the door locks, at about 20 s, and lasts 30 s. This run
    // ends at 49.9 s, just before it is over, and the next one at 50.2 s. The opening clip lasts 1
    // s, so it is still playing then.
    room.run(29.8);
    EXPECT_FALSE(anim->isPlaying("InnerdoorOpen"));
    room.run(0.3);
    EXPECT_FALSE(e.StartbastuSafeTimer);
    EXPECT_TRUE(anim->isPlaying("InnerdoorOpen")) << "the door opens for her";
}

TEST(Sauna, AnUnbarredDoorHoldsTheDoorCountdownAndOutsideTheSaunaNothingCounts) {
    Room room;
    Sauna sauna(room);
    EnemyAIVexa& e = room.vexa();
    e.bastuBomNere = false;
    // A started countdown goes back to its full 20 s in a single frame while the door is unbarred,
    // so the bar has to stay in place for the whole time.
    e.bastuDoorTimer = 3;
    room.frame();
    EXPECT_EQ(e.bastuDoorTimer, 20.0f);
    // Everything else now favours both countdowns: the bar is down, the heater is on and half a
    // second is left. One second would be enough to kill her, so being outside is what holds them.
    e.vexaInBastu = false;
    e.bastuBomNere = true;
    e.bastuswitchOn = true;
    e.bastuTimer = 0.5f;
    room.run(1.0);
    EXPECT_EQ(e.bastuDoorTimer, 20.0f);
    EXPECT_FALSE(e.bastuKilled);
}

// ---- pepper blindness ---------------------------------------------------------------------------

// The house keeps the enemy's sight camera on an object of its own; here too.
struct Blindness {
    explicit Blindness(Room& room) {
        auto& sightObject = room.w().createObject("VexaSight");
        sightObject.addComponent<engine::Camera>().setEnabled(false);
        sight = &sightObject.addComponent<game::EnemyEye>();
        sight->myTransform = engine::Handle<engine::Transform>(room.object("VexaEye").handle());
        sight->target = engine::Handle<engine::Transform>(room.object("Player").handle());
        sight->vexa = room.object("VexaParent").handle();

        sensor = &room.w().createObject("VexaCloseTrigger");
        // The sensor starts inactive because the enemy switches it on when she is blinded and off
        // again afterwards; the tests read activeSelf for both changes.
        sensor->setActive(false);
        sensor->transform().setParent(&room.object("VexaParent").transform(), false);
        sensor->setLayer(2);
        auto& volume = sensor->addComponent<engine::SphereCollider>();
        volume.isTrigger = true;
        // The radius sets how near the player must come to end the blindness; the test that walks
        // into her stands the player 1.2 m away, inside these 1.6 m.
        volume.radius = 1.6f;
        auto& close = sensor->addComponent<game::VexaCloseSensor>();
        close.vexa = room.object("VexaParent").handle();
        // The sensor needs the sight object as well as the enemy, since the eye is not on her own
        // body here.
        close.vexaEye = sightObject.handle();
        room.vexa().vexaCloseTrigger = sensor->handle();
        body = room.object("VexaParent").getComponent<engine::Collider>();
        lock = room.w().findByPath("VexaParent/VexaLock");
        // One frame lets the new components start before a test sprays her.
        room.frame();
    }
    game::EnemyEye* sight = nullptr;
    GameObject* sensor = nullptr;
    // Body and lock change in opposite directions: while she is blind the body collider is off and
    // the lock object is active, and when sight returns both are reversed.
    engine::Collider* body = nullptr;
    GameObject* lock = nullptr;
};

TEST(Pepper, TheEnemyIsBlindForThirtySecondsAndReactsAtTheStartAndTheEnd) {
    Room room;
    Blindness blind(room);
    EnemyAIVexa& e = room.vexa();
    room.run(1.0);
    // Both flags are raised first so that the spray has something to clear; otherwise the checks
    // below would pass without it.
    e.seePlayer = true;
    e.vexaIsFollow = true;
    e.pepperSprayHit();
    room.frame();
    EXPECT_TRUE(e.hitByPepper);
    EXPECT_FALSE(e.able()) << "the reaction is playing";
    EXPECT_TRUE(enemyAnimation(room).isPlaying("pepperHit"));
    EXPECT_FLOAT_EQ(room.agent().speed, 0.0f);
    EXPECT_FALSE(e.seePlayer);
    EXPECT_FALSE(e.vexaIsFollow);
    EXPECT_TRUE(blind.lock->activeSelf());
    EXPECT_TRUE(blind.sensor->activeSelf());
    EXPECT_FALSE(blind.body->enabled());
    EXPECT_FALSE(blind.sight->enabled()) << "the sight apart from the body is the one blinded";

    // The reaction ends and she walks her patrol blind.
    room.run(2.6);
    EXPECT_FALSE(e.hitByPepperStart);
    EXPECT_TRUE(e.able());
    EXPECT_TRUE(e.hitByPepper);
    room.run(1.0);
    EXPECT_GT(glm::length(room.agent().velocity()), 0.5f);
    EXPECT_FALSE(blind.sight->enabled());

    const double ends = room.runUntil([&] { return !e.hitByPepper; }, 30.0);
    ASSERT_GT(ends, 0);
    // Both sides include the second that ran before the spray. After the spray came one fixed
    // step, 2.6 s and 1 s, so the wait should be about 26.4 s less that step, which makes 30 s of
    // blindness in all.
    EXPECT_NEAR(ends + 1 + 2.6 + 1 + engine::Time::kFixedDeltaTime, 30.0 + 1, 0.05);
    EXPECT_TRUE(blind.body->enabled());
    EXPECT_TRUE(blind.sight->enabled());
    EXPECT_FALSE(blind.sensor->activeSelf());
    EXPECT_FALSE(blind.lock->activeSelf());
    // Running out puts the timer back to its full 30 s, ready for the next spray.
    EXPECT_FLOAT_EQ(e.blindTimer, 30.0f);
    EXPECT_TRUE(enemyAnimation(room).isPlaying("pepperHit")) << "the second reaction";
    EXPECT_TRUE(e.vexaPepperReact);
}

TEST(Pepper, ThePlayerWalkingIntoTheBlindEnemyEndsTheBlindnessAtOnce) {
    Room room;
    Blindness blind(room);
    EnemyAIVexa& e = room.vexa();
    e.pepperSprayHit();
    // Three seconds take her past the first reaction, so the contact meets an enemy who is walking
    // blind.
    room.run(3.0);
    ASSERT_TRUE(e.hitByPepper);
    const float left = e.blindTimer;
    const Vec3 at = room.object("VexaParent").transform().position();
    room.object("Player").transform().setPosition(at + Vec3(1.2f, 0, 0));
    // The trigger is reported by the physics, so the move needs a few steps to take effect.
    room.run(0.1);
    EXPECT_FALSE(e.hitByPepper);
    EXPECT_TRUE(blind.body->enabled());
    EXPECT_TRUE(blind.sight->enabled());
    EXPECT_FALSE(blind.sensor->activeSelf());
    // About 27 s remain at this point. A value near that, and not 30, tells an ending by contact
    // from one by time.
    EXPECT_NEAR(e.blindTimer, left, 0.1f) << "the timer keeps its value";
    EXPECT_TRUE(e.vexaPepperReact);
}

TEST(Pepper, ACatchUnderWayKeepsTheEnemySeeingAndHoldsTheTimer) {
    Room room;
    Blindness blind(room);
    EnemyAIVexa& e = room.vexa();
    e.pepperSprayHit();
    room.run(0.5);
    e.playerGetCaught = true;
    room.frame();
    EXPECT_TRUE(e.hitByPepper);
    // Half a second of blindness had already been counted, so exactly 30 means the catch has put
    // the timer back to full. The pepper flag stays set, yet her body and sight work as if she had
    // not been sprayed.
    EXPECT_FLOAT_EQ(e.blindTimer, 30.0f);
    EXPECT_FALSE(blind.lock->activeSelf());
    EXPECT_TRUE(blind.body->enabled());
    EXPECT_TRUE(blind.sight->enabled());
}

// ---- red eyes and the teddy music ---------------------------------------------------------------

TEST(Teddy, CarryingItTurnsTheEyesRedUntilSevenSecondsAfterItIsPutDown) {
    for (int difficulty : {0, 4}) {
        SCOPED_TRACE(difficulty);
        Room room(difficulty);
        EnemyAIVexa& e = room.vexa();
        auto* eyes = e.vexaEyeColor->getComponent<engine::MeshRenderer>();
        auto* music = room.object("VexaTeddyMusic").getComponent<game::fadeUpDownTeddyMusic>();
        // The colour is taken after the room's first frame, so it is the one the started scene
        // shows and not a value written down here.
        const engine::Color calm = eyes->color;
        e.playerHaveTeddy = true;
        room.run(2.0);
        if (difficulty == 4) {
            EXPECT_EQ(eyes->color, calm) << "practice has no anger";
            EXPECT_FALSE(music->startFade);
            continue;
        }
        // The red channel is lower during the anger than after it, 0.226 against 0.588, so the
        // green channel is checked too.
        EXPECT_NEAR(eyes->color.r, 0.2264151f, 1e-6f);
        EXPECT_EQ(eyes->color.g, 0.0f);
        EXPECT_TRUE(music->startFade);
        e.playerHaveTeddy = false;
        // The wait is bracketed: the angry colour is still there 6.9 s after the teddy is put down
        // and gone at 7.1 s. The music's fade flag drops with it.
        room.run(6.9);
        EXPECT_NEAR(eyes->color.r, 0.2264151f, 1e-6f);
        room.run(0.2);
        EXPECT_NEAR(eyes->color.r, 0.5882353f, 1e-6f);
        EXPECT_FALSE(e.vexaEyeColorTimerOn);
        EXPECT_FALSE(music->startFade);
    }
}

// ---- the prison-cell volume ---------------------------------------------------------------------

// A volume across the enemy's way from its start to Nav7, as the one in front of the cell.
GameObject& volumeAhead(Room& room) {
    // Centred at (11, 1.5, 11.5) with size (6, 3, 1), the box covers x from 8 to 14, y from 0 to 3
    // and z from 11 to 12. It is a trigger, so she walks through it and is not stopped.
    auto& volume = room.w().createObject("PrisonVolume");
    volume.setLayer(2);
    volume.transform().setPosition({11, 1.5f, 11.5f});
    auto& box = volume.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {6, 3, 1};
    return volume;
}

TEST(PrisonCell, TheEnemysFirstArrivalQuietsTheCellAndLaterOnesEndItsHold) {
    Room room;
    auto& lures = room.w().createObject("PrisonLures");
    auto& lamp = room.w().createObject("Kameralampa");
    auto& volume = volumeAhead(room);
    auto& cell = volume.addComponent<game::vexaClosePrisondoor>();
    cell.vexa = room.object("VexaParent").handle();
    cell.noiceObjects = lures.handle();
    cell.camSound = lamp.handle();
    EnemyAIVexa& e = room.vexa();
    // Raised so that the arrival has a heard noise to clear.
    e.vexaHearObject = true;
    e.number = 13; // Nav7, beyond the volume
    e.newNav();
    const double in = room.runUntil([&] { return cell.firstTime; }, 10.0);
    ASSERT_GT(in, 0);
    // Her second collider entering must not count as a later arrival, because a later arrival
    // would set this flag back to false, as the direct call below does.
    EXPECT_TRUE(e.prisondoorClosed) << "one arrival, however many of her colliders enter";
    EXPECT_FALSE(e.vexaHearObject);
    EXPECT_TRUE(e.startTimerSearch);
    EXPECT_FALSE(lures.activeSelf());

    // A later entry while she does not see the player ends the hold.
    auto* body = room.object("VexaBody").getComponent<engine::Collider>();
    // Calling the handler directly gives exactly one entry, without walking her out and in again.
    cell.onTriggerEnter(*body);
    EXPECT_FALSE(e.prisondoorClosed);
    // Seeing the player, her entries change nothing.
    e.prisondoorClosed = true;
    e.seePlayer = true;
    cell.onTriggerEnter(*body);
    EXPECT_TRUE(e.prisondoorClosed);
    // This has to be cleared before the last check. With seePlayer still set, her entry would
    // change nothing anyway and the check would say nothing about the player's escape.
    e.seePlayer = false;

    // The player on the way out ends the cell's part for good.
    e.playerInPrison = true;
    e.playerHiding = true;
    cell.onTriggerEnter(*room.object("Player").getComponent<engine::Collider>());
    EXPECT_FALSE(e.playerInPrison);
    EXPECT_FALSE(e.playerHiding);
    EXPECT_TRUE(cell.playerEscaped);
    // The same call ended the hold earlier. Now the flag stays true because playerEscaped is set.
    cell.onTriggerEnter(*body);
    EXPECT_TRUE(e.prisondoorClosed);
}

// ---- the attic planks ---------------------------------------------------------------------------

TEST(AtticPlanks, TheEnemyKnocksDownThePlanksStillThereOnce) {
    Room room;
    auto plank = [&](const std::string& name, float y) -> GameObject& {
        auto& p = room.w().createObject(name);
        p.setTag("plankavind");
        p.transform().setPosition({30, y, 30});
        p.addComponent<engine::BoxCollider>().size = {0.05f, 0.18f, 1.5f};
        // Kinematic bodies ignore gravity, so the planks hang in place until the volume releases
        // them.
        p.addComponent<engine::Rigidbody>().setKinematic(true);
        return p;
    };
    GameObject& first = plank("PlankaVind", 1);
    GameObject& second = plank("PlankaVind2", 1.7f);
    GameObject& third = plank("PlankaVind3", 2.4f);
    auto& volume = volumeAhead(room);
    volume.addComponent<engine::AudioSource>();
    auto& stop = volume.addComponent<game::stopVexa>();
    stop.planka1 = first.handle();
    stop.planka2 = second.handle();
    stop.planka3 = third.handle();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(2205, 0);
    stop.taBortPlanka = {"planksDown", clip};
    // The player took the second plank off already.
    room.w().destroy(second);
    room.frame();
    // The volume destroys itself, after which the reference from volumeAhead must not be used. The
    // handle can still be tested and turns false.
    const engine::Handle<GameObject> trigger = volume.handle();

    room.vexa().number = 13;
    room.vexa().newNav();
    const double in = room.runUntil([&] { return !trigger; }, 10.0);
    ASSERT_GT(in, 0) << "the volume removes itself";
    EXPECT_FALSE(first.getComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(third.getComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(first.tag(), "plankawalk");
    EXPECT_EQ(third.tag(), "plankawalk");
    auto& audio = room.w().service<engine::AudioService>();
    // Two planks fall but the sound is played a single time, so it belongs to the event and not to
    // each plank.
    EXPECT_EQ(audio.backendAs<engine::NullAudioBackend>()->count(engine::AudioEvent::Kind::Play,
                                                                 "planksDown"),
              1u);
    // Clearing the kinematic flag does not by itself show movement, so a second of physics has to
    // bring the first plank down from its height of 1.
    room.run(1.0);
    EXPECT_LT(first.transform().position().y, 0.9f) << "a plank let go falls";
}

} // namespace
