// The door and container scripts on one rig door: the clips are played by hand, as the use ray,
// the enemy and the day reset play them, and the tag, the carving, the collider and the sounds
// are read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Shapes.h"
#include "engine/settings/Settings.h"
#include "game/house/DoorScripts.h"

namespace {

// A short silent clip. The name stored in the reference is what plays() and playTimes() look for
// in the audio log, so it has to match the names in the tests.
engine::AssetRef<engine::AudioClip> sound(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(2205, 0);
    return {name, clip};
}

// One door object with every part a door script may use: clips, an audio source, a solid
// collider, a trigger volume, its own obstacle, and a stop object carrying the old doors'
// carving companion.
struct Rig {
    // The order matters here: the difficulty is stored and the door's other parts exist before the
    // script is added, and the first frame runs only once the script's fields are filled.
    explicit Rig(const std::string& script, int difficulty = 0) {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        auto& settings = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(settings);
        settings.setInt("DiffData", difficulty);

        door = &world->createObject("Door");
        anim = &door->addComponent<engine::Animation>();
        // Without this, the animation could start a clip by itself, while the tests need to choose
        // the moment a clip starts.
        anim->playAutomatically = false;
        door->addComponent<engine::AudioSource>();
        // solid keeps the first of two box colliders. The second is the trigger volume, and the
        // collider checks below do not look at it.
        solid = &door->addComponent<engine::BoxCollider>();
        door->addComponent<engine::BoxCollider>().isTrigger = true;
        obstacle = &door->addComponent<engine::NavMeshObstacle>();
        stop = &world->createObject("DoorStop");
        stopObstacle = &stop->addComponent<engine::NavMeshObstacle>();
        carver = &stop->addComponent<game::enableDisableCarve>();

        // The script is looked up by its name, which lets one table of strings drive the same test
        // for many door types.
        const engine::TypeInfo* type = world->types().find(script);
        if (!type) {
            // An unknown name ends the test here, before the null type could be dereferenced
            // below.
            throw std::runtime_error("no type " + script);
        }
        component = &door->addComponent(*type);
        // The script's base class decides which fields are filled. A script of none of these three
        // kinds keeps its defaults.
        if (auto* m = dynamic_cast<game::MovingDoor*>(component)) {
            m->Innerdoor = obstacle->handleAs<engine::NavMeshObstacle>();
            m->doorOpen = sound("open");
            m->doorClose = sound("close");
            m->doorLockedLjud = sound("locked");
            m->doorUnLockedLjud = sound("unlocked");
        } else if (auto* c = dynamic_cast<game::ContainerDoor*>(component)) {
            c->Innerdoor = obstacle->handleAs<engine::NavMeshObstacle>();
            // Both sound pairs get the same two names, so a test need not know which pair a given
            // container plays.
            c->doorLjud = sound("open");
            c->doorLjud2 = sound("close");
            c->LodaUt = sound("open");
            c->LodaIn = sound("close");
        } else if (auto* o = dynamic_cast<game::OldDoor*>(component)) {
            // An old door is given the stop object instead of an obstacle, since its carving
            // companion sits there.
            o->doorStop = stop->handle();
        }
        frame(); // everything starts
    }

    // The clip has a length but no curves, so playing it moves nothing; the scripts only get to
    // see that it runs.
    void addClip(const std::string& name, double length = 1) {
        anim->addClip(std::make_shared<engine::AnimationClip>(length, engine::WrapMode::Once),
                      name);
    }
    // A clip that is missing is added with the default length of one second; one added earlier
    // keeps its own length. A clip that a script plays by itself does not pass through here and
    // has to be added by hand.
    void play(const std::string& clip) {
        if (!anim->findState(clip)) {
            addClip(clip);
        }
        anim->play(clip);
    }
    void frame() { world->frame(engine::Time::kFixedDeltaTime); }
    double now() const { return world->time().time; }
    // Stops at the first frame at or after t, and runs none if t has passed. The small tolerance
    // keeps rounding in the summed frame times from costing an extra frame.
    void runTo(double t) {
        while (now() < t - 1e-9) {
            frame();
        }
    }
    const std::string& tag() const { return door->tag(); }
    // Counts from the creation of the world, not from the last call, so a test that wants only the
    // new plays has to subtract an earlier count.
    size_t plays(const std::string& clip) const {
        return world->service<engine::AudioService>().backendAs<engine::NullAudioBackend>()->count(
            engine::AudioEvent::Kind::Play, clip);
    }
    std::vector<double> playTimes(const std::string& clip) const {
        std::vector<double> times;
        for (const auto& e :
             world->service<engine::AudioService>().backendAs<engine::NullAudioBackend>()->eventsOf(
                 engine::AudioEvent::Kind::Play, clip)) {
            times.push_back(e.time);
        }
        return times;
    }

    // The world owns everything the raw pointers below refer to. They are valid only while it
    // lives and until their object or component is destroyed.
    std::unique_ptr<engine::World> world;
    engine::GameObject* door = nullptr;
    engine::GameObject* stop = nullptr;
    engine::Animation* anim = nullptr;
    engine::Collider* solid = nullptr;
    engine::NavMeshObstacle* obstacle = nullptr;
    engine::NavMeshObstacle* stopObstacle = nullptr;
    game::enableDisableCarve* carver = nullptr;
    engine::Component* component = nullptr;
};

struct Row {
    const char* script;
    const char *openClip, *closeClip;
    const char *openTag, *closedTag;
    // Seconds from the start of a clip until the resting tag appears, the same for opening and
    // closing.
    double delay;
    bool carves;           // its obstacle carves while open or moving
    bool colliderOff;      // its collider is off while it moves
    const char* openSound; // empty: silent
    const char* closeSound;
};

// Read the first row like this: InnerdoorOpen_d2 plays "open" and leaves the door untagged, and
// one second after its start the tag is innerdoorOpen. Rows with "open" in both sound columns use
// one sound for both directions. The OpenCloseDoorVind row rests locked rather than closed, so its
// opening is heard as "unlocked".
const Row kRows[] = {
    {"OpenCloseDoors", "InnerdoorOpen_d2", "InnerdoorClose_d2", "innerdoorOpen", "innerdoorClosed",
     1, true, false, "open", "close"},
    {"OpenCloseDoorVind", "InnerdoorOpen_d3", "InnerdoorClose_d3", "innerdoorOpen",
     "innerdoorLocked", 1, true, false, "unlocked", "close"},
    {"OpenCloseSmallDoors", "SmallDoorOpen_d1", "SmallDoorClose_d1", "smalldoorOpen",
     "smalldoorClosed", 1, true, false, "open", "close"},
    {"openCloseBaklucka", "bakluckaOpen", "bakluckaClose", "bakluckaOpen", "bakluckaClosed", 1,
     false, false, "open", "close"},
    {"OpenCloseGarde1", "Garde1Open_d1", "Garde1Close_d1", "garde1Open", "garde1Closed", 0.5, true,
     true, "open", "close"},
    {"OpenCloseKitchenDoor1", "KitchenDoor1Open", "KitchenDoor1Close", "kitchenDoor1Open",
     "kitchenDoor1Closed", 0.5, true, true, "open", "open"},
    {"OpenCloseKitchenDoor2", "KitchenDoor2Open", "KitchenDoor2Close", "kitchenDoor2Open",
     "kitchenDoor2Closed", 0.5, false, true, "open", "open"},
    {"OpenCloseKyl", "KylOpen", "KylClose", "kylOpen", "kylClosed", 0.5, true, true, "open",
     "open"},
    {"OpenCloseLoda1", "Loda1Open", "Loda1Close", "loda1Open", "loda1Closed", 0.5, false, false,
     "open", "close"},
    {"OpenCloseLoda2", "Loda2Open", "Loda2Close", "loda2Open", "loda2Closed", 0.5, false, false,
     "open", "close"},
    {"openCloseVitrindoorR", "VitrindoorHallOpen", "VitrindoorHallClose", "vitrindoorRopen",
     "vitrindoorRclosed", 1, true, true, "open", "open"},
    {"openCloseVitrindoorL", "VitrindoorHallLOpen", "VitrindoorHallLClose", "vitrindoorLopen",
     "vitrindoorLclosed", 1, true, true, "open", "open"},
    {"openCloseVitrindoorVRL", "VitrindoorVRLOpen", "VitrindoorVRLClose", "vitrindoorVRLopen",
     "vitrindoorVRLclosed", 1, true, true, "open", "open"},
    {"openCloseVitrindoorVRR", "VitrindoorVRROpen", "VitrindoorVRRClose", "vitrindoorVRRopen",
     "vitrindoorVRRclosed", 1, true, true, "open", "open"},
    {"OpenCloseOldDoor", "InnerdoorOpen", "InnerdoorClose", "doorOpen", "doorClosed", 2, true, true,
     "", ""},
    {"OpenCloseLeftOldDoor", "InnerdoorLeftOpen", "InnerdoorLeftClose", "doorLeftOpen",
     "doorLeftClosed", 2, true, true, "", ""},
};

// The old doors carve through their companion on the stop object, every other door through its
// own obstacle.
bool carving(const Rig& rig, const Row& row) {
    // The text "OldDoor" occurs in just two script names of the table, OpenCloseOldDoor and
    // OpenCloseLeftOldDoor. A new row whose name contains it would be read from the stop object
    // too.
    return std::string(row.script).find("OldDoor") != std::string::npos ? rig.stopObstacle->carving
                                                                        : rig.obstacle->carving;
}

TEST(DoorScripts, EachMovesThroughUntaggedToItsRestingTagsAndCarvesWhileOpen) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.script);
        Rig rig(row.script);
        rig.addClip(row.openClip);
        rig.addClip(row.closeClip);
        rig.door->setTag(row.closedTag);

        // Closing a closed door changes nothing (the day reset does that to every door).
        rig.play(row.closeClip);
        rig.frame();
        rig.frame();
        EXPECT_EQ(rig.tag(), row.closedTag);
        EXPECT_EQ(rig.plays(row.closeSound), 0u);
        EXPECT_FALSE(carving(rig, row));
        // Stopping and running one frame gives the script a frame without a clip, so the opening
        // that follows is a fresh start.
        rig.anim->stop();
        rig.frame();

        // The time is taken before the clip starts, so the delay is measured from the start and
        // not from the first frame after it.
        const double opened = rig.now();
        rig.play(row.openClip);
        rig.frame();
        EXPECT_EQ(rig.tag(), "Untagged") << "the frame the clip starts";
        // In the rows with colliderOff the solid collider is off as soon as the door moves; in the
        // others it stays on throughout.
        EXPECT_EQ(rig.solid->enabled(), !row.colliderOff);
        rig.frame(); // the old doors' companion follows in its own update
        EXPECT_EQ(carving(rig, row), row.carves);
        const size_t openSounds = rig.plays(row.openSound);
        EXPECT_EQ(openSounds, *row.openSound ? 1u : 0u);
        // The two checks close in on the delay from both sides: for 0.5 s the door is still
        // untagged at 0.47 and has its resting tag at 0.53.
        rig.runTo(opened + row.delay - 0.03);
        EXPECT_EQ(rig.tag(), "Untagged");
        rig.runTo(opened + row.delay + 0.03);
        EXPECT_EQ(rig.tag(), row.openTag);
        EXPECT_TRUE(rig.solid->enabled());

        // Opening an open door changes nothing either.
        rig.anim->stop();
        // The clip really starts again here, so the unchanged tag and sound count show that the
        // script looks at the door's state and not just at the clip.
        rig.play(row.openClip);
        rig.frame();
        EXPECT_EQ(rig.tag(), row.openTag);
        EXPECT_EQ(rig.plays(row.openSound), openSounds);
        rig.anim->stop();

        const double closed = rig.now();
        rig.play(row.closeClip);
        rig.frame();
        EXPECT_EQ(rig.tag(), "Untagged");
        EXPECT_EQ(rig.solid->enabled(), !row.colliderOff);
        const bool oldDoor = std::string(row.script).find("OldDoor") != std::string::npos;
        rig.frame();
        // An old door stops carving as its closing starts; the others once they rest closed.
        EXPECT_EQ(carving(rig, row), row.carves && !oldDoor);
        // Where both directions share a sound, the opening's play is taken off first: a kitchen
        // door counts 2 - 1 = 1. With separate sounds nothing is taken off, 1 - 0 = 1. Making one
        // side a std::string compares the text rather than the pointers.
        EXPECT_EQ(rig.plays(row.closeSound) -
                      (row.closeSound == std::string(row.openSound) ? openSounds : 0),
                  *row.closeSound ? 1u : 0u);
        rig.runTo(closed + row.delay - 0.03);
        EXPECT_EQ(rig.tag(), "Untagged");
        rig.runTo(closed + row.delay + 0.03);
        EXPECT_EQ(rig.tag(), row.closedTag);
        EXPECT_FALSE(carving(rig, row));
        EXPECT_TRUE(rig.solid->enabled());
    }
}

TEST(DoorScripts, TheSelfLockingDoorIsOpenFromOneToFourSecondsAndLockedFromFive) {
    Rig rig("OpenCloseDoorVind");
    rig.addClip("InnerdoorOpen_d3");
    // The test never plays this clip; the script does so itself when the door falls shut, so it
    // has to be there beforehand.
    rig.addClip("InnerdoorClose_d3");
    rig.door->setTag("innerdoorLocked");
    const double t0 = rig.now();
    rig.play("InnerdoorOpen_d3");
    rig.frame();
    EXPECT_EQ(rig.plays("unlocked"), 1u) << "opened while locked";
    // The unlocking sound replaces the ordinary opening sound; the two are not played together.
    EXPECT_EQ(rig.plays("open"), 0u);
    // The times lie just inside the open span: the tag comes after one second, and the door starts
    // to close at four.
    for (double t : {1.03, 2.0, 3.0, 3.97}) {
        rig.runTo(t0 + t);
        EXPECT_EQ(rig.tag(), "innerdoorOpen") << t;
        EXPECT_TRUE(rig.obstacle->carving) << t;
    }
    rig.runTo(t0 + 4.03);
    EXPECT_EQ(rig.tag(), "Untagged") << "closing by itself";
    EXPECT_EQ(rig.plays("close"), 1u);
    // Closing starts at 4 s and takes the usual second, so the lock is back at 5 s.
    rig.runTo(t0 + 5.03);
    EXPECT_EQ(rig.tag(), "innerdoorLocked");
    EXPECT_FALSE(rig.obstacle->carving);
    // Another four seconds show that the door stays locked and does not start a new round.
    rig.runTo(t0 + 9);
    EXPECT_EQ(rig.tag(), "innerdoorLocked");
}

// The back door closes itself with a clip it does not watch: it stays "innerdoorOpen" and keeps
// carving. Nothing in the house plays its clips, so this only shows if the scene ever does.
TEST(DoorScripts, TheBackDoorClosingItselfIsNotNoticedByItsOwnScript) {
    Rig rig("OpenCloseBackdoor");
    rig.addClip("BackDoorOpen");
    // The script starts this clip by name on its own, so it must be on the animation before the
    // door opens.
    rig.addClip("InnerdoorClose");
    rig.door->setTag("innerdoorLocked");
    const double t0 = rig.now();
    rig.play("BackDoorOpen");
    rig.frame();
    EXPECT_EQ(rig.tag(), "Untagged");
    rig.runTo(t0 + 4.1);
    EXPECT_TRUE(rig.anim->isPlaying("InnerdoorClose"));
    // The one-second closing clip is long over by now, so the tag and the carving are not merely
    // late.
    rig.runTo(t0 + 8);
    EXPECT_EQ(rig.tag(), "innerdoorOpen");
    EXPECT_TRUE(rig.obstacle->carving);
    EXPECT_EQ(rig.plays("close"), 0u);
}

TEST(DoorScripts, TheLockedSoundPlaysOnceWhileTheClipIsPlayedEveryFrameAndAgainAfterItsLatch) {
    struct Case {
        const char* script;
        const char* lockedClip;
        double latch;
    };
    for (const Case& c : {Case{"OpenCloseDoors", "InnerdoorLocked", 1.0},
                          Case{"OpenCloseDoorVind", "InnerdoorLocked_d2", 1.3},
                          Case{"OpenCloseBackdoor", "BackDoorLocked", 1.3},
                          Case{"OpenCloseSmallDoors", "SmallDoorLocked", 1.0}}) {
        SCOPED_TRACE(c.script);
        Rig rig(c.script);
        // The clip is much shorter than the latch, so it restarts several times within one latch.
        // A sound tied to the start of the clip would be heard too often.
        rig.addClip(c.lockedClip, 0.4);
        rig.door->setTag("innerdoorLocked");
        const double t0 = rig.now();
        // Long enough for three sounds and no fourth: a latch of 1.3 s gives 2.7 s of rattling,
        // with sounds near 0, 1.3 and 2.6.
        while (rig.now() < t0 + 2 * c.latch + 0.1) {
            rig.play(c.lockedClip); // restarts once the short clip has ended
            rig.frame();
        }
        const auto times = rig.playTimes("locked");
        ASSERT_EQ(times.size(), 3u);
        // The slack is there because a sound can only fall on a frame, not exactly on the latch
        // time.
        EXPECT_NEAR(times[1] - times[0], c.latch, 0.021);
        EXPECT_NEAR(times[2] - times[1], c.latch, 0.021);
        EXPECT_EQ(rig.tag(), "innerdoorLocked") << "a rattle never unlocks";
    }
}

TEST(DoorScripts, OnlyTheInnerDoorsPlayTheUnlockSoundWhenOpenedWhileLocked) {
    for (const auto& [script, clip, unlocks] :
         {std::tuple{"OpenCloseDoors", "InnerdoorOpen_d2", true},
          std::tuple{"OpenCloseSmallDoors", "SmallDoorOpen_d1", false},
          std::tuple{"openCloseBaklucka", "bakluckaOpen", false}}) {
        SCOPED_TRACE(script);
        Rig rig(script);
        // All three doors get the same locked tag, so a difference in sound comes from the script
        // alone.
        rig.door->setTag("innerdoorLocked");
        rig.play(clip);
        rig.frame();
        EXPECT_EQ(rig.plays("unlocked"), unlocks ? 1u : 0u);
        // One sound is heard in either case: a door that does not play "unlocked" plays its
        // ordinary opening sound.
        EXPECT_EQ(rig.plays("open"), unlocks ? 0u : 1u);
    }
}

// The player walks at the leaf of a standard inner door: through it while it moves, against it
// once they enter its volume while it rests. The leaf stays where it is (its clips carry no
// motion here), so only the shielding decides.
TEST(DoorScripts, ThePlayerPassesAMovingDoorAndMeetsItAgainAtRest) {
    Rig rig("OpenCloseDoors");
    for (const auto& c : rig.door->components()) {
        if (auto* box = dynamic_cast<engine::BoxCollider*>(c.get())) {
            // The leaf is 0.1 deep and reaches 0.05 to either side of the door's centre, the
            // volume 0.7. With a capsule radius of 0.4 the player is stopped at about 0.45 from
            // the centre and is clear of the volume beyond 1.1.
            box->size = box->isTrigger ? engine::Vec3{1.4f, 3, 1.4f} : engine::Vec3{1.4f, 3, 0.1f};
        }
    }
    auto& player = rig.world->createObject("Player");
    player.setTag("Player");
    player.transform().setPosition({0, 0, -1.5f});
    auto& capsule = player.addComponent<engine::CharacterController>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    // Each step is followed by a frame, so the door script runs between the moves. The result is
    // the player's z after the last step.
    auto walk = [&](float step, int frames = 50) {
        for (int i = 0; i < frames; ++i) {
            capsule.move({0, 0, step});
            rig.frame();
        }
        return player.transform().position().z;
    };

    // Unhindered, 50 steps of 0.05 would lead from -1.5 to 1.0; the leaf holds the player near
    // -0.45.
    EXPECT_LT(walk(0.05f), -0.4f) << "a closed door at rest stops the player";
    // One metre back, to about -1.45, puts the player outside the volume again before the door
    // opens.
    walk(-0.05f, 20);
    rig.play("InnerdoorOpen_d2");
    rig.frame();
    ASSERT_TRUE(dynamic_cast<game::MovingDoor*>(rig.component)->DoorMoving);
    // Three metres from about -1.45 end near 1.55, which is past the leaf and past the 1.1 where
    // the volume lets go of the capsule.
    EXPECT_GT(walk(0.05f, 60), 1.2f) << "through the moving leaf and out of its volume";
    rig.runTo(rig.now() + 1.5);
    ASSERT_EQ(rig.tag(), "innerdoorOpen");
    // Without a solid leaf these 2.5 metres would end well on the other side; staying above 0.4
    // means the player was stopped at the leaf's far face.
    EXPECT_GT(walk(-0.05f), 0.4f) << "back into its volume at rest: the leaf is solid again";
}

// A door at rest and shut does not carve, whatever its lock: its obstacle stands in the agents'
// way, so the enemy stops at the steel door and the locked small door, which she never opens, as
// she stops at any door until she opens it.
TEST(DoorScripts, AShutDoorDoesNotCarveAndHoldsTheAgentsBack) {
    struct Case {
        const char* script;
        const char* tag;
    };
    const Case cases[] = {
        {"OpenCloseDoors", "steeldoorLocked"},      {"OpenCloseDoors", "innerdoorLocked"},
        {"OpenCloseDoors", "innerdoorClosed"},      {"OpenCloseSmallDoors", "smalldoorLocked"},
        {"OpenCloseSmallDoors", "smalldoorClosed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.tag);
        Rig rig(c.script);
        rig.door->setTag(c.tag);
        // A few frames give the script time to start and to act on the tag set after its first
        // frame.
        for (int i = 0; i < 3; ++i) {
            rig.frame();
        }
        EXPECT_FALSE(rig.obstacle->carving);
        // Not carving is not the same as being out of the way: the obstacle must still block,
        // which a disabled one would not show.
        EXPECT_TRUE(rig.obstacle->blocks());
    }
}

TEST(DoorScripts, PracticeFreesTheObstaclesOfTheInnerAndSmallDoorsOnly) {
    for (const auto& [script, freed] :
         {std::pair{"OpenCloseDoors", true}, std::pair{"OpenCloseDoorVind", true},
          std::pair{"OpenCloseSmallDoors", true}, std::pair{"OpenCloseBackdoor", false},
          std::pair{"openCloseBaklucka", false}, std::pair{"OpenCloseKyl", false}}) {
        SCOPED_TRACE(script);
        // The difficulty goes in through the constructor, because the scripts run their first
        // frame there. The temporary rig lives until the end of the whole expression, so its
        // obstacle can still be read.
        EXPECT_EQ(Rig(script, 4).obstacle->enabled(), !freed);
        EXPECT_TRUE(Rig(script, 0).obstacle->enabled());
    }
}

TEST(DoorScripts, ABarredOldDoorMovesButKeepsItsBarredTag) {
    Rig rig("OpenCloseOldDoor");
    auto& old = static_cast<game::OldDoor&>(*rig.component);
    old.DoorBlocked = true;
    // One frame is enough for the script to turn DoorBlocked into the barred tag.
    rig.frame();
    EXPECT_EQ(rig.tag(), "doorLockedNoKey");
    rig.play("InnerdoorOpen");
    rig.frame();
    rig.frame();
    EXPECT_EQ(rig.tag(), "doorLockedNoKey") << "forced back every frame";
    // Past the old doors' two-second delay, where an unbarred door would have taken its open tag.
    rig.runTo(rig.now() + 2.1);
    rig.anim->stop();
    const double closed = rig.now();
    rig.play("InnerdoorClose");
    rig.frame();
    EXPECT_FALSE(rig.solid->enabled());
    // The collider is back about a second after the closing began, before the two seconds at which
    // an unbarred door takes its closed tag.
    rig.runTo(closed + 1.03);
    EXPECT_TRUE(rig.solid->enabled());
    // Well past that delay, the resting tag has still not replaced the barred one.
    rig.runTo(closed + 3);
    EXPECT_EQ(rig.tag(), "doorLockedNoKey");
}

TEST(DoorScripts, ABreakableDoorBreaksOnceAndIsGoneTenSecondsLater) {
    Rig rig("OpenCloseDoorV");
    auto& breakable = static_cast<game::OpenCloseDoorV&>(*rig.component);
    breakable.doorStop = rig.stop->handle();
    // The rig fills in only the common door sounds, so the smashing sound is given here.
    breakable.doorDeadLjud = sound("smash");
    rig.addClip("InnerDoorVSmash");
    EXPECT_EQ(breakable.doorHealth, 100);
    // No clip is started by the test; the script has to notice the spent health in its own update.
    breakable.doorHealth = 0;
    const double t0 = rig.now();
    rig.frame();
    // The second frame runs with the health still at zero, so a door that broke again each frame
    // would have played its sound twice.
    rig.frame();
    EXPECT_TRUE(breakable.doorDead);
    EXPECT_EQ(rig.plays("smash"), 1u);
    EXPECT_FALSE(rig.stop->activeSelf());
    EXPECT_FALSE(rig.solid->enabled());
    // The object is destroyed below, which would leave rig.door dangling. A handle can still be
    // asked afterwards and then yields null.
    auto door = rig.door->handle();
    // Checks at 9.9 and 10.1 seconds enclose the moment of removal.
    rig.runTo(t0 + 9.9);
    EXPECT_TRUE(door.get());
    rig.runTo(t0 + 10.1);
    EXPECT_FALSE(door.get());
}

} // namespace

// A script keeps its animation once found; an animation destroyed and added again is the one the
// script asks next (no reference left to the one that is gone).
TEST(DoorScripts, ADoorFollowsANewAnimationAfterItsOldOneIsDestroyed) {
    for (const char* script : {"OpenCloseDoors", "OpenCloseKyl", "OpenCloseOldDoor"}) {
        SCOPED_TRACE(script);
        Rig rig(script);
        // From here until the new animation is assigned, rig.anim must not be used.
        rig.world->destroy(*rig.anim);
        // The script runs a frame while its object has no animation at all, and has to get through
        // it.
        rig.frame();
        rig.anim = &rig.door->addComponent<engine::Animation>();
        rig.anim->playAutomatically = false;
        // The result is dereferenced without a check, so each script named in the loop must have a
        // row in kRows.
        const Row& row = *std::find_if(std::begin(kRows), std::end(kRows), [&](const Row& r) {
            return std::string(r.script) == script;
        });
        rig.door->setTag(row.closedTag);
        // The new animation has no clips yet, so play() adds this one first.
        rig.play(row.openClip);
        rig.frame();
        EXPECT_EQ(rig.tag(), "Untagged") << "it saw the open clip start on the new animation";
    }
}
