// The locks that open in one go and the painting: the steel door's lock plate (once by an arrow,
// again by every shot until it is gone a second later), the secret door and the tunnel lock
// (the player only, once), and the painting pieces (the first carried one a step, never twice).
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/daycycle/startNewDay.h"
#include "game/house/LockPuzzles.h"
#include "game/house/soundEffects.h"
#include "game/player/InventoryController.h"
#include "tests/game/house/PuzzleRig.h"

using namespace engine;
using namespace game;

namespace {

// Shared base for the lock and painting tests. The puzzles are driven by calling their trigger
// methods directly, and time moves on only when a test runs frames.
struct Locks : house_test::PuzzleRig {
    // Autoplay is off, so isPlaying turns true only once a puzzle starts the clip. Each clip lasts
    // half a second and plays once, so a test has to ask soon after the trigger.
    Animation& animated(GameObject& o, std::initializer_list<const char*> clips) {
        auto& a = o.addComponent<Animation>();
        a.playAutomatically = false;
        for (const char* clip : clips) {
            a.addClip(std::make_shared<AnimationClip>(0.5, WrapMode::Once), clip);
        }
        return a;
    }
};

// The plate with its door and two lock parts. The door's state is read from its tag, which starts
// as locked.
struct LockPlate : Locks {
    SkjutplattaDoor* plate = nullptr;
    GameObject* steel = nullptr;
    Animation* del1 = nullptr;
    Animation* del2 = nullptr;

    void SetUp() override {
        Locks::SetUp();
        steel = &object("SteelDoor");
        steel->setTag("steeldoorLocked");
        auto& bolt = object("SteelDoorBolt");
        // The clip names do not follow the field numbers: the part wired to lockDel1 carries
        // skjutPlatta, and the one wired to lockDel2 carries skjutPlattaDel1.
        del1 = &animated(bolt, {"skjutPlatta"});
        auto& hasp = object("SteelDoorCatch");
        del2 = &animated(hasp, {"skjutPlattaDel1"});
        auto& p = object("Skjutplatta");
        p.addComponent<AudioSource>().playOnAwake = false;
        plate = &p.addComponent<SkjutplattaDoor>();
        plate->steelDoor = steel->handle();
        plate->lockDel1 = bolt.handle();
        plate->lockDel2 = hasp.handle();
        plate->unlockLjud = w().service<AudioService>().clip("trapRelease");
        w().frame(kFrame);
    }
    // Counts by clip name over the whole test and never resets, so a repeated unlock shows as a
    // higher number.
    size_t unlocks() const { return audio->count(AudioEvent::Kind::Play, "trapRelease"); }
};

TEST_F(LockPlate, AnArrowOpensItOnceAndThePlateIsGoneASecondLater) {
    Collider& dart = body("Arrow", "arrow");
    Collider& stone = body("Stone", "Untagged");
    // The untagged body goes first, while the door is still locked; after the arrow the tag could
    // no longer show that the stone was ignored.
    plate->onTriggerEnter(stone);
    EXPECT_EQ(steel->tag(), "steeldoorLocked");
    plate->onTriggerEnter(dart);
    EXPECT_EQ(steel->tag(), "innerdoorClosed") << "an ordinary closed inner door from now on";
    EXPECT_TRUE(del1->isPlaying("skjutPlatta"));
    EXPECT_TRUE(del2->isPlaying("skjutPlattaDel1"));
    EXPECT_EQ(unlocks(), 1u);
    plate->onTriggerEnter(dart);
    EXPECT_EQ(unlocks(), 1u) << "the arrow's unlock is latched";
    // The two runs bracket the one-second removal: the plate is still there at 0.9 s and gone by
    // 1.1 s.
    run(0.9);
    EXPECT_NE(w().find("Skjutplatta"), nullptr);
    run(0.2);
    EXPECT_EQ(w().find("Skjutplatta"), nullptr);
}

TEST_F(LockPlate, EveryShotBeforeThePlateIsGoneRepeatsTheUnlock) {
    // A shot reaches the plate through this flag, not through the trigger. The next frame consumes
    // it, and unlike the arrow's unlock it can be raised again.
    plate->doorUnlocked = true;
    w().frame(kFrame);
    EXPECT_FALSE(plate->doorUnlocked) << "the shot's flag is consumed";
    EXPECT_EQ(steel->tag(), "innerdoorClosed");
    run(0.5);
    plate->doorUnlocked = true;
    w().frame(kFrame);
    EXPECT_EQ(unlocks(), 2u);
    // About 1.1 s after the first unlock but only 0.6 s after the second, so the plate would still
    // be found here if the second shot restarted the countdown.
    run(0.6);
    EXPECT_EQ(w().find("Skjutplatta"), nullptr) << "gone a second after the first unlock";
}

TEST_F(Locks, TheSecretDoorSwingsOpenForThePlayerOnly) {
    auto& door = object("SecretDoor");
    auto& anim = animated(door, {"SecretDoorOpen"});
    // Created inactive, because the door's sound is an object that the trigger switches on.
    auto& sound = object("SecretDoorSound", false);
    auto& volume = object("SecretDoorTrigger");
    auto& trigger = volume.addComponent<openSecretDoorTrigger>();
    trigger.door = door.handle();
    trigger.doorljud = sound.handle();
    // The volume is its own doorTrigger, so removing that object is what keeps it from firing
    // again.
    trigger.doorTrigger = volume.handle();
    w().frame(kFrame);
    trigger.onTriggerEnter(body("Vexa", "vexa"));
    EXPECT_FALSE(anim.isPlaying("SecretDoorOpen"));
    trigger.onTriggerEnter(body("Player", "Player"));
    EXPECT_TRUE(anim.isPlaying("SecretDoorOpen"));
    EXPECT_TRUE(sound.activeSelf());
    w().frame(kFrame);
    EXPECT_EQ(w().find("SecretDoorTrigger"), nullptr) << "it fires once";
}

TEST_F(Locks, TheTunnelLockTipsOverForThePlayerOnceAndIsGoneTwentySecondsLater) {
    auto& lock = object("TunnelLock");
    // Needed for the check below that collisions between the lock and the player are ignored.
    lock.addComponent<BoxCollider>();
    auto& anim = animated(lock, {"TunnelLock"});
    lock.addComponent<AudioSource>().playOnAwake = false;
    auto& tunnel = lock.addComponent<moveTunnellock>();
    tunnel.ObjectLjud = w().service<AudioService>().clip("plankOff");
    w().frame(kFrame);

    tunnel.onTriggerEnter(body("Vexa", "vexa"));
    EXPECT_FALSE(tunnel.LockMoved);
    // Longer than the twenty-second delay, so a countdown wrongly started by this body would
    // already have removed the lock.
    run(25);
    EXPECT_NE(w().find("TunnelLock"), nullptr) << "another body does not set the removal going";

    Collider& player = body("Player", "Player");
    tunnel.onTriggerEnter(player);
    EXPECT_TRUE(tunnel.LockMoved);
    EXPECT_TRUE(anim.isPlaying("TunnelLock"));
    EXPECT_TRUE(
        w().service<PhysicsWorld>().isCollisionIgnored(*lock.getComponent<Collider>(), player));
    // The second entry comes halfway through the countdown. It must neither replay the sound nor
    // restart the delay: the lock is present at 19.9 s and gone at 20.1 s, not at 30 s.
    run(10);
    tunnel.onTriggerEnter(player);
    EXPECT_EQ(audio->count(AudioEvent::Kind::Play, "plankOff"), 1u);
    run(9.9);
    EXPECT_NE(w().find("TunnelLock"), nullptr);
    run(0.2);
    EXPECT_EQ(w().find("TunnelLock"), nullptr);
}

// Placing a piece moves state from the inventory's carried flag to the day flag, and swaps the
// piece in the hand for the one in the frame.
struct Painting : Locks {
    InventoryController* inventory = nullptr;
    startNewDay* days = nullptr;
    tavelbitTrigger* frame = nullptr;
    Collider* player = nullptr;
    NullAudioBackend* sounds = nullptr;

    void SetUp() override {
        Locks::SetUp();
        auto& gc = object("GameController");
        inventory = &gc.addComponent<InventoryController>();
        inventory->setEnabled(false); // only the holder of the carried flags
        days = &gc.addComponent<startNewDay>();
        days->setEnabled(false); // only the holder of the day flags
        auto& fx = object("SoundEffects");
        fx.addComponent<AudioSource>().playOnAwake = false;
        // The placing sound uses the pickUp clip, which is why placed() counts that name.
        fx.addComponent<soundEffects>().placeTavelbit = w().service<AudioService>().clip("pickUp");
        auto& volume = object("TavelbitTrigger");
        frame = &volume.addComponent<tavelbitTrigger>();
        frame->gameController = gc.handle();
        frame->soundHolder = fx.handle();
        const std::string digits = "1234";
        // Index i serves piece i + 1: for i = 2 the objects Tavelbit3Ram and tb3 go into tb3Ram
        // and tb3Hand. The field arrays must therefore stay in number order. The frame pieces
        // start hidden and the hand pieces shown.
        for (int i = 0; i < 4; ++i) {
            const std::string n(1, digits[i]);
            *std::array{&frame->tb1Ram, &frame->tb2Ram, &frame->tb3Ram, &frame->tb4Ram}[i] =
                object("Tavelbit" + n + "Ram", false).handle();
            *std::array{&frame->tb1Hand, &frame->tb2Hand, &frame->tb3Hand, &frame->tb4Hand}[i] =
                object("tb" + n).handle();
        }
        // This and the ring start active, so the test can see that placing a piece hides them.
        frame->dropObjectButton = object("DropObjectButton").handle();
        frame->mittenRing = object("MittenRing").handle();
        player = &body("Player", "Player");
        w().frame(kFrame);
    }
    size_t placed() const { return audio->count(AudioEvent::Kind::Play, "pickUp"); }
};

TEST_F(Painting, PieceThreeCarriedIntoTheVolumeGoesIntoItsPlaceOnly) {
    frame->onTriggerStay(body("Vexa", "vexa"));
    inventory->havetb3 = true;
    frame->onTriggerStay(body("Vexa", "vexa"));
    EXPECT_TRUE(inventory->havetb3) << "only the player places a piece";
    frame->onTriggerStay(*player);
    EXPECT_FALSE(inventory->havetb3);
    EXPECT_TRUE(days->tavelbit3);
    EXPECT_FALSE(days->tavelbit1 || days->tavelbit2 || days->tavelbit4);
    EXPECT_TRUE(frame->tb3Ram->activeSelf());
    EXPECT_FALSE(frame->tb1Ram->activeSelf());
    EXPECT_FALSE(frame->tb3Hand->activeSelf());
    EXPECT_TRUE(frame->tb1Hand->activeSelf());
    EXPECT_FALSE(frame->dropObjectButton->activeSelf());
    EXPECT_FALSE(frame->mittenRing->activeSelf());
    EXPECT_EQ(placed(), 1u);
    // The first placing cleared the carried flag, so this step finds nothing to place and stays
    // silent.
    frame->onTriggerStay(*player);
    EXPECT_EQ(placed(), 1u) << "piece 3 cannot be placed twice";
}

TEST_F(Painting, OnePieceAStepInTheTableOrderAndAllFourMakeTheExtraDay) {
    // Piece 4 is flagged before piece 2, yet 2 is placed first: the order follows the piece
    // numbers, not the order of pick-up.
    inventory->havetb4 = true;
    inventory->havetb2 = true;
    frame->onTriggerStay(*player);
    EXPECT_TRUE(days->tavelbit2);
    EXPECT_FALSE(days->tavelbit4) << "the other waits for a later step";
    frame->onTriggerStay(*player);
    EXPECT_TRUE(days->tavelbit4);
    // Pieces 1 and 3 are carried in separately, a step each, so the four sounds match four
    // placings.
    inventory->havetb1 = true;
    frame->onTriggerStay(*player);
    inventory->havetb3 = true;
    frame->onTriggerStay(*player);
    EXPECT_TRUE(days->allPiecesInPlace());
    EXPECT_EQ(placed(), 4u);
}

} // namespace
