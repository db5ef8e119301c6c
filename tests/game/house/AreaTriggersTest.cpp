// The house's trigger volumes: the sauna, the storey markers, the floor that gives way, the bats
// and the splash with its re-arming volume.
#include <gtest/gtest.h>

#include "HouseRoom.h"
#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/AreaTriggers.h"
#include "game/house/Puzzles.h"
#include "game/house/soundEffects.h"
#include "game/player/StateHolders.h"

using namespace engine;
using namespace game;

namespace {

using house_test::Targets;
// The step handed to HouseRoom and to the frames run by hand below; twenty of them make one
// second.
constexpr double kFrame = 0.05;

// Three colliders stand for the player, the enemy and a loose object. The tests pass them straight
// to the trigger handlers, so no body has to be moved into a volume.
struct Area : house_test::HouseRoom {
    Collider* player = nullptr;
    Collider* enemyBody = nullptr;
    Collider* item = nullptr;

    Area() : HouseRoom(kFrame) {}

    // An override replaces the base SetUp, so it has to be called here, and it goes first so that
    // the bodies are added to a room already set up.
    void SetUp() override {
        HouseRoom::SetUp();
        player = &body("Player", "Player");
        enemyBody = &body("VexaBody", "vexa");
        item = &body("Hammer", "hammer");
    }
    // Builds an object with a trigger box and the script under test. It returns the script; the
    // object is reached through gameObject().
    template <class T> T& volume(const std::string& name) {
        auto& o = w().createObject(name);
        o.addComponent<BoxCollider>().isTrigger = true;
        return o.addComponent<T>();
    }
};

} // namespace

TEST_F(Area, TheSaunaCountsTheEnemyInsideWhileTheBarIsDownAndResetsHerTimers) {
    auto& sauna = volume<BastuTrigger>("BastuTrigger");
    sauna.vexa = w().find("VexaParent")->handle();
    sauna.onTriggerEnter(*player);
    EXPECT_TRUE(vexa->playerHiding);
    sauna.onTriggerExit(*player);
    EXPECT_FALSE(vexa->playerHiding);

    struct Case {
        bool barDown;
        bool stillInside;
    };
    // With the bar up, leaving clears vexaInBastu; with the bar down, the enemy still counts as
    // inside after the exit.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.barDown ? "bar down" : "bar up");
        vexa->bastuBomNere = c.barDown;
        // Both timers start at 3, a value the trigger does not leave behind, so the 15 and 20 read
        // later show a real reset. They are read only after both the entry and the exit, so the
        // test does not say which of the two sets them.
        vexa->bastuTimer = vexa->bastuDoorTimer = 3;
        sauna.onTriggerEnter(*enemyBody);
        EXPECT_TRUE(vexa->vexaInBastu);
        sauna.onTriggerExit(*enemyBody);
        EXPECT_EQ(vexa->vexaInBastu, c.stillInside);
        EXPECT_EQ(vexa->bastuTimer, 15);
        EXPECT_EQ(vexa->bastuDoorTimer, 20);
        // The bar-down case ends with the flag still true. It is cleared by hand so that the check
        // with the loose object below starts from false.
        vexa->vexaInBastu = false;
    }
    sauna.onTriggerEnter(*item);
    EXPECT_FALSE(vexa->vexaInBastu);
}

TEST_F(Area, TheSteamSwitchesAnswerThePlayerOnly) {
    auto& steam = w().createObject("BastuSteam");
    auto& on = volume<TriggerBastuOn>("On");
    auto& off = volume<TriggerBastuOff>("Off");
    on.bastuSteam = off.bastuSteam = steam.handle();
    // The steam starts active and the enemy tries the off switch first, so a switch that answered
    // her would show at once.
    off.onTriggerEnter(*enemyBody);
    EXPECT_TRUE(steam.activeSelf());
    off.onTriggerEnter(*player);
    EXPECT_FALSE(steam.activeSelf());
    on.onTriggerEnter(*player);
    EXPECT_TRUE(steam.activeSelf());
}

// Standing in two markers at once, the one entered last wins.
TEST_F(Area, TheStoreyMarkerEnteredLastWins) {
    auto& gc = w().createObject("GameController");
    auto& map = gc.addComponent<checkMapFloor>();
    auto& first = volume<floor1Trigger>("Storey1");
    auto& second = volume<floor2Trigger>("Storey2");
    auto& third = volume<floor3Trigger>("Storey3");
    // The three markers share one checkMapFloor through this object, which is how one marker can
    // clear what another has set.
    first.gameController = second.gameController = third.gameController = gc.handle();
    struct Step {
        FloorMarker* marker;
        bool f1, f2, f3;
    };
    // The steps go 1, 3, 2, 1 without a single exit call, so an entry has to clear the other two
    // flags itself.
    const Step steps[] = {{&first, true, false, false},
                          {&third, false, false, true},
                          {&second, false, true, false},
                          {&first, true, false, false}};
    for (const Step& s : steps) {
        s.marker->onTriggerEnter(*player);
        EXPECT_EQ(map.playerFloor1, s.f1);
        EXPECT_EQ(map.playerFloor2, s.f2);
        EXPECT_EQ(map.playerFloor3, s.f3);
    }
    // The last step left the player on storey 1, and the enemy entering the second marker must not
    // change that.
    second.onTriggerEnter(*enemyBody);
    EXPECT_TRUE(map.playerFloor1);
}

TEST_F(Area, TheFloorGivesWayOnceWithItsSound) {
    auto& fx = w().createObject("SoundEffects");
    fx.addComponent<AudioSource>();
    // The clip is fetched under the name by which plays() counts it below.
    fx.addComponent<soundEffects>().fallFloor = w().service<AudioService>().clip("fallingObject");
    auto& fall = volume<triggerFallFloor>("FallFloorTrigger");
    std::vector<Rigidbody*> bits;
    for (auto* bit : {&fall.bit1, &fall.bit2, &fall.bit3, &fall.bit4}) {
        auto& b = w().createObject("bit");
        b.addComponent<BoxCollider>();
        bits.push_back(&b.addComponent<Rigidbody>());
        // A kinematic body is not moved by gravity, so the pieces stay up until the trigger clears
        // this flag.
        bits.back()->isKinematic = true;
        *bit = b.handle();
    }
    fall.soundHolder = fx.handle();
    auto& plankSpot = w().createObject("PlacePlankTrigger").addComponent<placePlanka>();
    fall.placePlankTrigger = plankSpot.gameObject().handle();
    w().frame(kFrame);
    // The loose object goes in first; had it released the floor, the first piece would already
    // have lost its kinematic flag.
    fall.onTriggerEnter(*item);
    EXPECT_TRUE(bits[0]->isKinematic);
    fall.onTriggerEnter(*player);
    for (Rigidbody* b : bits) {
        EXPECT_FALSE(b->isKinematic);
    }
    EXPECT_EQ(plays("fallingObject"), 1u);
    // The same entry also tells the plank spot that there is now a hole to cover.
    EXPECT_TRUE(plankSpot.holeOpen);
    // By the end of the next frame the trigger object is gone, so it cannot fire a second time.
    w().frame(kFrame);
    EXPECT_EQ(w().find("FallFloorTrigger"), nullptr);
}

TEST_F(Area, TheBatsAreReleasedOnce) {
    auto& bats = w().createObject("Bats");
    bats.setActive(false);
    auto& trigger = volume<resetFloorTrigger>("BatsTrigger");
    trigger.bats = bats.handle();
    // The holder is pointed at the trigger's own object, which is the one expected to be gone a
    // frame after the release.
    trigger.triggerHolder = trigger.gameObject().handle();
    // The enemy enters before the player, while the bats are still inactive, so a release by her
    // would be noticed.
    trigger.onTriggerEnter(*enemyBody);
    EXPECT_FALSE(bats.activeSelf());
    trigger.onTriggerEnter(*player);
    EXPECT_TRUE(bats.activeSelf());
    w().frame(kFrame);
    EXPECT_EQ(w().find("BatsTrigger"), nullptr);
}

// One splash a second; spent until the player passes the re-arming volume.
TEST_F(Area, OneSplashASecondAndAgainOnlyAfterTheRearmingVolume) {
    auto& splash = volume<plaskLjudTrigger>("PondSplash");
    splash.gameObject().addComponent<AudioSource>();
    splash.plaskljud = w().service<AudioService>().clip("splash");
    auto& rearm = volume<activatePlaskTrigger>("PondSplashRearm");
    rearm.plaskTrigger = splash.gameObject().handle();
    w().frame(kFrame);

    splash.onTriggerEnter(*player);
    run(0.5);
    // Half a second after the first splash this entry must stay silent, so the count remains 1.
    splash.onTriggerEnter(*player);
    EXPECT_EQ(plays("splash"), 1u);
    // Together with the 0.5 s above this makes 1.1 s since the first splash, just past the one
    // second after which the volume switches itself off.
    run(0.6);
    EXPECT_FALSE(splash.gameObject().activeSelf());
    // The played flag is already cleared while the object is inactive; the next entry after
    // re-arming therefore sounds at once.
    EXPECT_FALSE(splash.ljudSpelats);
    // Only the player re-arms the splash; the loose object leaves it off.
    rearm.onTriggerEnter(*item);
    EXPECT_FALSE(splash.gameObject().activeSelf());
    rearm.onTriggerEnter(*player);
    EXPECT_TRUE(splash.gameObject().activeSelf());
    splash.onTriggerEnter(*player);
    EXPECT_EQ(plays("splash"), 2u);
}
