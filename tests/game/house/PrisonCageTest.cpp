// The cage door: shut by its close clip, it tags its bolts a second later; both bolts out drop it
// 2 s later and remove it 15 s after that; the enemy opens it once, and only while hunting. The
// camera trap fires once, with its lures at 0, 15, 30 and 45 s; the lamp blinks and beeps each
// second until it is silenced.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/PrisonCage.h"
#include "game/player/PickUp.h"
#include "tests/game/common/AwakeHouse.h"

using namespace engine;
using namespace game;

namespace {

// Plays the cage door, the camera trap and the lamp through their timed sequences and checks the
// state just before and just after each deadline. Door, trap and enemy work through shared flags:
// the trap and the door both write playerInPrison on the enemy component, and the trap and the
// falling door both silence the lamp. The first two fixtures build the pieces by hand in 0.05 s
// frames, with CameraTrap adding its parts to what Cage has set up. The last one loads the real
// house in 0.02 s steps, because there the physics of door, grating and player matter.
constexpr double kFrame = 0.05;

// The door is wired to plain objects that the tests inspect. Nothing moves it until a test plays a
// clip or sets a flag, so each test picks its own zero on the clock.
struct Cage : ::testing::Test {
    std::unique_ptr<World> world;
    World& w() { return *world; }
    EnemyAIVexa* vexa = nullptr;
    prisonDoorOpenClose* door = nullptr;
    Animation* anim = nullptr;
    Rigidbody* body = nullptr;
    GameObject* doorObject = nullptr;
    camLampBlink* lamp = nullptr;

    // Places the object away from the door, which SetUp leaves where createObject puts it, and
    // returns a handle because the door's fields take handles.
    Handle<GameObject> object(const std::string& name, bool active = true) {
        auto& o = w().createObject(name);
        o.transform().setPosition({50, 50, 50});
        o.setActive(active);
        return Handle<GameObject>(o.handle());
    }

    void SetUp() override {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        world = vexa::makeWorld(options);
        w().log().setStderrEnabled(false);
        auto& v = w().createObject("VexaParent");
        vexa = &v.addComponent<EnemyAIVexa>();
        vexa->setEnabled(false); // only the holder of the flags the door reads and writes
        auto& d = w().createObject("prisonDoor");
        doorObject = &d;
        d.addComponent<BoxCollider>();
        body = &d.addComponent<Rigidbody>();
        // Kinematic holds the door in its frame; the tests recognise the fall by this flag turning
        // false.
        body->isKinematic = true;
        d.addComponent<AudioSource>().playOnAwake = false;
        anim = &d.addComponent<Animation>();
        anim->playAutomatically = false;
        for (const char* clip : {"prisondoorOpen", "prisondoorClose"}) {
            // The clips have a length of one second and no content set here. The door goes by
            // which clip plays, so names and duration are enough.
            anim->addClip(std::make_shared<AnimationClip>(1.0, WrapMode::Once), clip);
        }
        door = &d.addComponent<prisonDoorOpenClose>();
        door->sprint1 = object("Sprint1");
        door->sprint2 = object("Sprint2");
        door->sparcle1 = object("Sparkle1", false);
        door->sparcle2 = object("Sparkle2", false);
        auto galler = object("Galler");
        // The grating's collider starts off while its extra colliders are on. Releasing the door
        // swaps the two, and the tests look for that swap.
        galler->addComponent<BoxCollider>().setEnabled(false);
        door->galler = galler;
        door->gallerColliders = object("GallerColliders");
        door->doorTrigger = object("PrisonDoorTrigger", false);
        door->camSeeTrigger = object("CameraSeeTrigger");
        door->camSound = object("Kameralampa");
        lamp = &door->camSound->addComponent<camLampBlink>();
        door->vexa = Handle<GameObject>(v.handle());
        w().frame(kFrame);
    }
    // Adding 0.5 rounds to the nearest frame. 0.15 / 0.05 can come out just under 3 in floating
    // point, and a bare cast would then run two frames instead of three.
    void run(double seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            w().frame(kFrame);
        }
    }
    // The one frame lets the door notice the clip. DoorOpen is false after it, but the bolts still
    // need their second, which is why callers run 1.1 s more before using them.
    void shut() {
        anim->play("prisondoorClose");
        w().frame(kFrame);
    }
};

// With the frame inside shut(), the checks fall at 0.95 s (bolts untagged) and 1.15 s (bolts
// tagged), one on each side of the one-second mark. Opening is measured the same way: the door
// loses its tag at once, the bolts keep theirs at 0.95 s and have lost it at 1.15 s.
TEST_F(Cage, ShutTheBoltsArePullableFromOneSecondUntilOneSecondAfterOpening) {
    EXPECT_TRUE(door->DoorOpen);
    shut();
    EXPECT_FALSE(door->DoorOpen);
    EXPECT_TRUE(door->DoorMoving);
    run(0.9);
    EXPECT_EQ(door->sprint1->tag(), GameObject::kUntagged);
    run(0.2);
    EXPECT_EQ(doorObject->tag(), "prisondoorlocked");
    EXPECT_EQ(door->sprint1->tag(), "sprint1");
    EXPECT_EQ(door->sprint2->tag(), "sprint2");
    EXPECT_TRUE(door->doorTrigger->activeSelf());
    EXPECT_FALSE(door->sparcle1->activeSelf());
    run(30);
    EXPECT_TRUE(door->sparcle1->activeSelf()) << "still caged after 30 s: the bolts sparkle";
    EXPECT_TRUE(door->sparcle2->activeSelf());

    anim->play("prisondoorOpen");
    w().frame(kFrame);
    EXPECT_TRUE(door->DoorOpen);
    EXPECT_EQ(doorObject->tag(), GameObject::kUntagged);
    run(0.9);
    EXPECT_EQ(door->sprint1->tag(), "sprint1");
    run(0.2);
    EXPECT_EQ(door->sprint1->tag(), GameObject::kUntagged);
    EXPECT_EQ(door->sprint2->tag(), GameObject::kUntagged);
    EXPECT_FALSE(door->sparcle1->activeSelf());
}

TEST_F(Cage, BothBoltsOutDropTheDoorTwoSecondsLaterAndRemoveItFifteenAfter) {
    shut();
    run(1.1);
    // Set by hand, so that the falling door has something to clear.
    vexa->playerInPrison = true;
    door->sprint1Bort = true;
    // Three seconds outlast the two-second drop delay, so a drop wrongly started by a single bolt
    // would show here.
    run(3);
    EXPECT_TRUE(body->isKinematic) << "one bolt out does nothing visible";
    EXPECT_FALSE(door->doorFree);

    door->sprint2Bort = true;
    // This frame counts towards the delay: the door is still held at 1.95 s and loose at 2.10 s.
    // The grating swap and the camera trigger's switch-off do not wait for the fall.
    w().frame(kFrame);
    EXPECT_TRUE(door->doorFree);
    EXPECT_TRUE(door->galler->getComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(door->gallerColliders->activeSelf());
    EXPECT_FALSE(door->camSeeTrigger->activeSelf());
    run(1.9);
    EXPECT_TRUE(body->isKinematic);
    run(0.15);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(vexa->playerInPrison);
    EXPECT_FALSE(door->doorTrigger->activeSelf());
    EXPECT_EQ(doorObject->tag(), GameObject::kUntagged);
    EXPECT_TRUE(lamp->soundOff) << "the falling door silences the camera's lamp";
    // Takes the clock to 16.9 s after the second bolt, and the next run to 17.2 s, around the
    // removal at 2 + 15 = 17 s.
    run(14.8);
    // Looked up by name because the door goes away; door, body and doorObject must not be used
    // once it has been removed.
    EXPECT_NE(w().find("prisonDoor"), nullptr);
    run(0.3);
    EXPECT_EQ(w().find("prisonDoor"), nullptr);
}

TEST_F(Cage, TheEnemyOpensTheDoorOnceAndOnlyWhileHunting) {
    shut();
    run(1.1);
    auto& enemyBody = w().createObject("VexaBody");
    enemyBody.setTag("vexa");
    auto& c = enemyBody.addComponent<BoxCollider>();
    vexa->playerInPrison = true;

    door->onTriggerEnter(c);
    run(0.5);
    EXPECT_FALSE(door->doorOpenAgain) << "an enemy that neither sees, follows nor heard walks by";
    EXPECT_FALSE(door->DoorOpen);

    // Hearing alone is enough to count as hunting; the flags for seeing and following are left as
    // they were.
    vexa->vexaHearObject = true;
    door->onTriggerEnter(c);
    w().frame(kFrame);
    EXPECT_TRUE(door->doorOpenAgain);
    EXPECT_TRUE(door->DoorOpen);
    EXPECT_FALSE(vexa->playerInPrison);
    EXPECT_FALSE(door->camSeeTrigger->activeSelf());

    // Lets the one-second opening clip finish before the close clip is played.
    run(2);
    shut();
    run(1.1);
    door->onTriggerEnter(c);
    run(0.5);
    EXPECT_FALSE(door->DoorOpen) << "the enemy opens the cage once a game";
}

// Adds the camera trap, the lures and the player to the caged set. The trap sits on the very
// object that the door knows as camSeeTrigger.
struct CameraTrap : Cage {
    cameraSeeTrigger* trap = nullptr;
    PickUp* look = nullptr;
    std::array<GameObject*, 4> lures{};
    Collider* player = nullptr;

    void SetUp() override {
        // Must come first: the lamp, the door and its handles used below are created there.
        Cage::SetUp();
        auto& ray = w().createObject("PickUpRay");
        look = &ray.addComponent<PickUp>();
        look->setEnabled(false); // only the holder of the caged flag
        // The plain Cage tests do without a renderer and a sound source on the lamp; its blinking
        // and beeping need both.
        lamp->gameObject().addComponent<MeshRenderer>();
        lamp->gameObject().addComponent<AudioSource>().playOnAwake = false;
        // The clip's name is what beeps() counts, so the two must match.
        lamp->pipljud = w().service<AudioService>().clip("uiClick");
        trap = &door->camSeeTrigger->addComponent<cameraSeeTrigger>();
        for (int i = 0; i < 4; ++i) {
            lures[i] = object("PrisonLure" + std::to_string(i + 1), false).get();
        }
        trap->noiceObject1 = lures[0]->handle();
        trap->noiceObject2 = lures[1]->handle();
        trap->noiceObject3 = lures[2]->handle();
        trap->noiceObject4 = lures[3]->handle();
        // The same handle as the door's, so trap and door write to one set of enemy flags.
        trap->Vexa = door->vexa;
        // Despite the field's name this is the object holding the PickUp component, not the one
        // tagged "Player" that walks into the trap.
        trap->player = ray.handle();
        trap->doorTrigger = door->doorTrigger;
        trap->planka1 = object("PlankaVind");
        trap->planka2 = object("PlankaVind2");
        trap->planka3 = object("PlankaOther");
        trap->cameraAlarm = door->camSound;
        trap->prisonDoor = doorObject->handle();
        auto& p = w().createObject("Player");
        p.setTag("Player");
        player = &p.addComponent<BoxCollider>();
        w().frame(kFrame);
    }
    int luresOn() const {
        int n = 0;
        for (const GameObject* l : lures) {
            n += l->activeSelf() ? 1 : 0;
        }
        return n;
    }
    // Counts the play events recorded so far and does not reset them, so the tests compare running
    // totals.
    size_t beeps() {
        return w().service<AudioService>().backendAs<NullAudioBackend>()->count(
            AudioEvent::Kind::Play, "uiClick");
    }
};

TEST_F(CameraTrap, ThePlayerIsShutInOnceWithTheLuresFifteenSecondsApart) {
    trap->onTriggerEnter(*player);
    // The zero point for all lure times, read after the entry and before any further frame.
    const double fired = w().time().time;
    EXPECT_TRUE(trap->camSee);
    EXPECT_TRUE(vexa->playerInPrison);
    EXPECT_TRUE(vexa->playerHiding);
    EXPECT_TRUE(look->playerInPrison);
    EXPECT_TRUE(door->doorTrigger->activeSelf());
    EXPECT_TRUE(anim->isPlaying("prisondoorClose"));
    EXPECT_FALSE(trap->planka1->activeSelf());
    EXPECT_FALSE(trap->planka2->activeSelf());
    EXPECT_TRUE(trap->planka3->activeSelf()) << "no object named PlankaVind3: left alone";
    EXPECT_EQ(luresOn(), 1);
    struct Step {
        double at;
        int lures;
    };
    // Each lure is checked 0.1 s before and 0.1 s after it is due, which is two frames either way.
    for (const Step& s : {Step{14.9, 1}, Step{15.1, 2}, Step{29.9, 2}, Step{30.1, 3}, Step{44.9, 3},
                          Step{45.1, 4}}) {
        // Runs what is left from the current time to the target, so rounding in one step does not
        // add up over the 45 s. From 14.9 to 15.1 s that is 0.2 / 0.05 = 4 frames.
        run(fired + s.at - w().time().time);
        EXPECT_EQ(luresOn(), s.lures) << "at " << s.at << " s";
        // The lamp falls silent together with the fourth lure, not earlier.
        EXPECT_EQ(lamp->soundOff, s.lures == 4) << "at " << s.at << " s";
    }

    // A second entry: no new lures, no second closing.
    lures[1]->setActive(false);
    // With the animation stopped, a playing close clip could only come from the second entry.
    anim->stop();
    trap->onTriggerEnter(*player);
    // Longer than the 15 s before the second lure, so a restarted sequence would have switched it
    // back on.
    run(20);
    EXPECT_FALSE(lures[1]->activeSelf()) << "a second entry does nothing";
    EXPECT_FALSE(anim->isPlaying("prisondoorClose"));
}

// The player goes in first, which sets playerInPrison and lights the first lure; the enemy's entry
// must clear the one and leave the count at 1.
TEST_F(CameraTrap, TheEnemyWalkingInTakesThePlayerOutOfPrison) {
    trap->onTriggerEnter(*player);
    auto& enemyBody = w().createObject("VexaBody");
    enemyBody.setTag("vexa");
    trap->onTriggerEnter(enemyBody.addComponent<BoxCollider>());
    w().frame(kFrame);
    EXPECT_FALSE(vexa->playerInPrison);
    EXPECT_EQ(luresOn(), 1) << "her entry fires nothing";
}

TEST_F(CameraTrap, TheLampBlinksGreyAndRedWithABeepEachSecondUntilSilenced) {
    auto& renderer = *lamp->gameObject().getComponent<MeshRenderer>();
    // The names are how the test tells from the renderer which of the two textures is showing.
    lamp->red.name = "lampRed";
    lamp->grey.name = "lampGrey";
    trap->onTriggerEnter(*player);
    w().frame(kFrame);
    EXPECT_EQ(renderer.texture.name, "lampGrey");
    run(0.5);
    EXPECT_EQ(renderer.texture.name, "lampRed");
    EXPECT_EQ(beeps(), 1u);
    // A cycle restarts on the frame after it ends: a second and a frame apart.
    run(2.3);
    EXPECT_EQ(beeps(), 3u);
    lamp->soundOff = true;
    run(2);
    EXPECT_EQ(beeps(), 3u);
    EXPECT_EQ(renderer.texture.name, "lampGrey") << "dark for good";
}

// The shipped cage in the awake house, the enemy about as she is after the wake-up. The grating
// is one wall per side with the inside free, so a player shut in stays where they stand when it
// comes on, and leaves only through the gap of the fallen door.
struct CageInHouse : ::testing::Test {
    static constexpr double kStep = 0.02;
    // The middle of the cage, standing on its floor.
    static constexpr Vec3 kInside{2.75f, -2.25f, 13};

    std::unique_ptr<World> world;
    prisonDoorOpenClose* door = nullptr;

    // Replaces the world on each call, so pointers from an earlier load are no longer valid. The
    // door is left in a member because ASSERT macros need a function that returns void.
    void load() {
        world = game_test::awakeHouse(4, {{"DiffData", 0}}, kStep);
        door = at("PrisonRoom/PrisonCage/PrisonDoorHinge/prisonDoor")
                   .getComponent<prisonDoorOpenClose>();
        ASSERT_NE(door, nullptr);
    }
    // Throws with the path in its message, so a renamed object fails the test by name instead of
    // through a null pointer.
    GameObject& at(const std::string& path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no " + path);
        }
        return *o;
    }
    GameObject& player() { return at("Player"); }
    void run(double seconds) {
        const int frames = static_cast<int>(seconds / kStep + 0.5);
        for (int i = 0; i < frames; ++i) {
            world->frame(kStep);
        }
    }
    // Walks into the middle of the cage; the camera shuts the door behind and the bolts take a
    // pull a second later.
    void shutIn() {
        player().transform().setPosition(kInside);
        // The player was moved through the transform, past the physics; this brings the colliders
        // to the new place before the next step.
        world->service<PhysicsWorld>().syncTransforms();
        run(1.5);
        ASSERT_TRUE(
            at("PrisonRoom/PrisonCage/CameraSeeTrigger").getComponent<cameraSeeTrigger>()->camSee);
        ASSERT_EQ(door->sprint1->tag(), "sprint1");
    }
    // Sets flags only. The door reacts in later frames, so callers must run the world afterwards.
    void pullBothBolts() {
        door->sprint1Bort = true;
        door->sprint2Bort = true;
    }
    // Walks forward for `seconds`, turned to `yaw` (0 north, 90 east).
    void walk(float yaw, double seconds) {
        player().transform().setRotation(eulerToQuat({0, yaw, 0}));
        auto& input = world->service<Input>();
        input.setAxis("Vertical", "test", 1);
        run(seconds);
        // The axis keeps its value until it is set again; without this the player would walk on
        // through every later run.
        input.setAxis("Vertical", "test", 0);
        run(0.2);
    }
    Vec3 where() { return player().transform().position(); }
};

TEST_F(CageInHouse, ACagedPlayerStaysWhereTheyStandWhenTheGratingComesOn) {
    struct Way {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing and get the
        // fixture as an argument.
        void (*comeOn)(CageInHouse&);
    };
    const Way ways[] = {
        {"both bolts pulled: the door falls",
         [](CageInHouse& t) {
             t.pullBothBolts();
             t.run(2.5);
             ASSERT_FALSE(t.door->gameObject().getComponent<Rigidbody>()->isKinematic);
         }},
        // What the broken camera and the end of a day switch, without the door.
        {"the grating's collider on, its extra colliders off",
         [](CageInHouse& t) {
             t.at("PrisonRoom/PrisonCage/Galler").getComponent<Collider>()->setEnabled(true);
             t.at("PrisonRoom/PrisonCage/GallerColliders").setActive(false);
             t.run(2.5);
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Each way needs a fresh house, because the trap fires once and the first way leaves the
        // door fallen.
        load();
        shutIn();
        const Vec3 before = where();
        way.comeOn(*this);
        const Vec3 after = where();
        // Only x and z are compared, as being pushed aside is what matters; 0.02 leaves room for
        // small settling.
        EXPECT_NEAR(after.x, before.x, 0.02);
        EXPECT_NEAR(after.z, before.z, 0.02);
        EXPECT_TRUE(at("PrisonRoom/PrisonCage/Galler").getComponent<Collider>()->enabled());
        EXPECT_FALSE(at("PrisonRoom/PrisonCage/GallerColliders").activeSelf());
    }
}

TEST_F(CageInHouse, TheLooseDoorTipsOutAndTheGratingHoldsTillThePlayerTakesTheDoorway) {
    load();
    shutIn();
    pullBothBolts();
    run(2.5);
    // Let go, the door tips out of its frame and lies on the floor before the doorway.
    run(3);
    // The cage's middle is at x 2.75, so beyond 5 the door lies outside to the east, and below
    // -3.5 it has come down to the floor.
    const Vec3 fallen = door->transform().position();
    EXPECT_GT(fallen.x, 5.0f);
    EXPECT_LT(fallen.y, -3.5f);
    // West into the grating's own wall, north into a side wall: inside all the while.
    walk(-90, 1.5);
    EXPECT_GT(where().x, 1.3f) << "the west grating holds";
    walk(0, 1.5);
    EXPECT_LT(where().z, 15.2f) << "the north grating holds";
    // Back to the middle of the doorway's row and out east where the door hung.
    player().transform().setPosition(kInside);
    world->service<PhysicsWorld>().syncTransforms();
    // Ends about 10.6 s after the bolts were pulled (2.5 + 3 + three walks of 1.7), well before
    // the door's removal at 17 s. The player therefore gets out with the door still lying there.
    walk(90, 1.5);
    EXPECT_GT(where().x, 5.0f) << "out through the doorway";
}

} // namespace
