// The traps: how long a bear trap lives, what snaps it, the crawl-hole snap, the freeze trap on the
// enemy, the explosion's one second and one body, the guillotine and the barrier plank. The catch
// and the freeing, which need the player's body and controls, run in the real house
// (TrapSceneTest.cpp).
#include <gtest/gtest.h>

#include "HouseRoom.h"
#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/common/NoiseTarget.h"
#include "game/common/destroyTempNav.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/BearTrap.h"
#include "game/house/Traps.h"

using namespace engine;
using namespace game;

namespace {

using house_test::Targets;
// Simulated seconds per frame. The waits below stop about 0.2 s short of a limit and then step
// past it, which is four frames on each side, so a timer that ends a frame early or late does not
// upset a test.
constexpr double kFrame = 0.05;

// Builds traps by hand from their components in the bare room. The tests call the trigger handlers
// directly with a tagged body, so nothing has to fall or collide: what a handler does itself shows
// at once, while timers and polled flags such as beartrapShot need frames.
struct Trap : house_test::HouseRoom {
    Trap() : HouseRoom(kFrame) {}

    // The object carries the name that alive() looks up and the tag an unsprung trap has. The
    // closing frame lets the new components run once before a test touches them, so one frame of
    // the trap's life is already spent when the caller gets it.
    BearTrap& bearTrap() {
        auto& o = w().createObject("BearTrap(Clone)");
        o.setTag("beartrap");
        o.addComponent<Rigidbody>();
        o.addComponent<BoxCollider>().isTrigger = true;
        o.addComponent<AudioSource>();
        o.addComponent<Animation>();
        auto& t = o.addComponent<BearTrap>();
        t.spawnObject = Handle<Transform>(templ->handle());
        t.ObjectLjud = clip("bearTrapSnap");
        t.BeartrapOnFloor = clip("drop");
        w().frame(kFrame);
        return t;
    }
    // Looks up by name, so a second object of the same name would also count as alive.
    bool alive(const char* name) { return w().find(name) != nullptr; }
};

} // namespace

// How long a trap lives: untouched, holding the player, sprung by an item, shot.
TEST_F(Trap, ABearTrapLivesByWhatSprangIt) {
    // One row for each way a trap is sprung. The lambdas capture nothing, which is what lets them
    // convert to plain function pointers; that is why the fixture is handed in as an argument.
    struct Case {
        const char* what;
        void (*spring)(Trap&, BearTrap&);
        double stillThere; // seconds after springing
        double goneBy;     // 0: never
    };
    // The pairs bracket lives of 120, 20 and 10 seconds. The holding row waits 400 seconds, more
    // than three times an untouched life, to show that a trap with the player in it does not run
    // out.
    const Case cases[] = {
        {"untouched", [](Trap&, BearTrap&) {}, 119.8, 120.2},
        {"holding the player", [](Trap&, BearTrap& t) { t.playerStuck = true; }, 400, 0},
        {"an item fell on it",
         [](Trap& f, BearTrap& t) { t.onTriggerEnter(f.body("Hammer", "hammer")); }, 19.8, 20.2},
        {"shot", [](Trap&, BearTrap& t) { t.beartrapShot = true; }, 9.8, 10.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once for the test; it runs again for each row
        // because alive() goes by name. The trap that holds the player never goes, and left in the
        // room it would be found in the rows after it.
        SetUp();
        BearTrap& trap = bearTrap();
        c.spring(*this, trap);
        run(c.stillThere);
        EXPECT_TRUE(alive("BearTrap(Clone)"));
        if (c.goneBy > 0) {
            // Both times count from the springing, so only the difference is run: 119.8 and then
            // 0.4 more reach 120.2.
            run(c.goneBy - c.stillThere);
            EXPECT_FALSE(alive("BearTrap(Clone)"));
        }
    }
}

TEST_F(Trap, AnItemSnapsTheTrapWithASoundAndANoiseButNotEveryTag) {
    BearTrap& trap = bearTrap();
    trap.onTriggerEnter(body("Teddy", "teddy")); // not one of the items that snap it
    EXPECT_FALSE(trap.beartrapOn);
    EXPECT_EQ(plays("bearTrapSnap"), 0u);

    // Both fields start away from the values a reset would give them, so that the check can tell a
    // timer that was written from a flag that was left alone.
    vexa->timerSearch = 4;
    vexa->resetSafeTimer = true;
    trap.onTriggerEnter(body("FreezeTrap", "freezetrap"));
    EXPECT_TRUE(trap.beartrapOn);
    // Exact equality holds because no frame has run since the snap; the timer has not begun to
    // count down.
    EXPECT_EQ(trap.timer, BearTrap::kLifeAfterItem);
    EXPECT_TRUE(trap.getComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(plays("bearTrapSnap"), 1u);
    EXPECT_TRUE(vexa->vexaHearObject);
    EXPECT_EQ(vexa->timerSearch, 0);
    EXPECT_TRUE(vexa->resetSafeTimer); // the trap writes the search timer only
    EXPECT_EQ(targets(), (Targets{1, 0}));

    // Sprung already: a shot leaves its life as it is.
    trap.beartrapShot = true;
    run(kFrame);
    // A shot on an unsprung trap leaves it about ten seconds. Here the timer has lost only the one
    // frame of 0.05 s, so the later shot neither shortened the life nor, by the next check,
    // sounded again.
    EXPECT_NEAR(trap.timer, BearTrap::kLifeAfterItem - kFrame, 1e-4);
    EXPECT_EQ(plays("bearTrapSnap"), 1u);
}

TEST_F(Trap, LandingOnTheFloorSoundsArmedOrNot) {
    BearTrap& trap = bearTrap();
    trap.onTriggerEnter(body("Golv", "golv"));
    // The flag is set by hand instead of springing the trap, so the second landing differs from
    // the first in that flag alone.
    trap.beartrapOn = true;
    trap.onTriggerEnter(body("Golv2", "golv"));
    EXPECT_EQ(plays("drop"), 2u);
}

// With only an old target, a snap removes it and leaves none.
TEST_F(Trap, ASnapWithOnlyAnOldTargetLeavesNone) {
    placeTarget(kOldNoiseTarget);
    BearTrap& trap = bearTrap();
    // A shot is a flag the trap reads in its own update, not a trigger call, so it takes the next
    // frame to spring.
    trap.beartrapShot = true;
    run(kFrame);
    EXPECT_EQ(targets(), (Targets{0, 0}));
    // The enemy is told of the noise even though no target is left for it.
    EXPECT_TRUE(vexa->vexaHearObject);
}

// In a crawl hole the trap snaps twice in quick succession and does not hold the player.
TEST_F(Trap, InACrawlHoleTheTrapSnapsTwiceAndTheHoleKeepsThePlayerFree) {
    BearTrap& trap = bearTrap();
    // Must be set before the player steps in: it is what turns the catch into the double snap.
    vexa->playerInHole = true;
    trap.onTriggerEnter(body("Player", "Player"));
    EXPECT_EQ(plays("bearTrapSnap"), 1u);
    // The first snap leaves the trap unsprung. That is why the next frame snaps it again, and only
    // this second snap sets beartrapOn.
    EXPECT_FALSE(trap.beartrapOn);
    run(kFrame);
    EXPECT_EQ(plays("bearTrapSnap"), 2u);
    EXPECT_TRUE(trap.beartrapOn);
    EXPECT_FALSE(trap.playerStuck);
    // A real catch changes the tag to BearTrapActivated; here it stays as it was, in line with
    // playerStuck being false.
    EXPECT_EQ(trap.gameObject().tag(), "beartrap");
    EXPECT_EQ(targets(), (Targets{1, 0}));
    // Counted from the second snap, 9.8 and then 10.2 seconds bracket the same ten-second life
    // that a shot trap has.
    run(9.8);
    EXPECT_TRUE(alive("BearTrap(Clone)"));
    run(0.4);
    EXPECT_FALSE(alive("BearTrap(Clone)"));
}

TEST_F(Trap, TheLivingTrapMovesTwoSecondsAfterItIsLaidAndStopsWhenItSprings) {
    BearTrap& trap = bearTrap();
    // Added after the trap's first frame, so its two-second wait begins here; 1.9 and then 2.1
    // seconds fall on either side of it.
    trap.gameObject().addComponent<organicBeartrap>();
    auto& anim = *trap.getComponent<Animation>();
    anim.addClip(std::make_shared<AnimationClip>(0.8, WrapMode::Loop), "BeartrapLive");
    run(1.9);
    EXPECT_FALSE(anim.isPlaying("BeartrapLive"));
    run(0.2);
    EXPECT_TRUE(anim.isPlaying("BeartrapLive"));
    trap.beartrapShot = true;
    // The looping clip has been running for only a fraction of its 0.8 s, so it cannot have
    // stopped by reaching its end. Two frames give the trap one to take the shot and the living
    // part one to follow, whichever updates first.
    run(kFrame * 2);
    EXPECT_FALSE(anim.isPlaying("BeartrapLive"));
}

// ---- the freeze trap
// ------------------------------------------------------------------------------

namespace {

// Adds a freeze trap, not yet armed, and the steam it lets out. A floor body arms it, and the next
// fitting body sets it off.
struct Freeze : Trap {
    freezeTrap* trap = nullptr;
    ParticleSystem* steam = nullptr;

    void SetUp() override {
        // The room has to exist first: the objects, the template and the clip below all come from
        // it.
        Trap::SetUp();
        auto& s = w().createObject("Steam");
        steam = &s.addComponent<ParticleSystem>();
        // Stopped at the outset, so that emitting steam later can only be the trap's doing.
        steam->stop();
        auto& o = w().createObject("FreezeTrap");
        o.setTag("freezetrap");
        o.addComponent<Rigidbody>();
        o.addComponent<BoxCollider>().isTrigger = true;
        o.addComponent<AudioSource>();
        o.addComponent<MeshRenderer>();
        trap = &o.addComponent<freezeTrap>();
        trap->spawnObject = Handle<Transform>(templ->handle());
        trap->steam = s.handle();
        // The textures have a name and no image behind it. The name is enough, since shown()
        // compares nothing else.
        trap->red = {"freezeTrapRed", nullptr};
        trap->green = {"freezeTrapGreen", nullptr};
        trap->freezeSound = clip("freezeHiss");
        w().frame(kFrame);
    }
    const std::string& shown() { return trap->getComponent<MeshRenderer>()->texture.name; }
};

} // namespace

TEST_F(Freeze, ItArmsOnTheFloorAndFreezesTheEnemyWithoutATarget) {
    EXPECT_EQ(shown(), "freezeTrapRed");
    trap->onTriggerEnter(body("VexaBody", "vexa")); // not armed yet
    EXPECT_FALSE(vexa->freeze);

    // Both floor tags arm the trap: grus here, golv in the tests below.
    trap->onTriggerEnter(body("Golv", "grus"));
    EXPECT_TRUE(trap->trapActivated);
    EXPECT_EQ(shown(), "freezeTrapGreen");
    trap->onTriggerEnter(body("VexaBody2", "vexa"));
    EXPECT_TRUE(vexa->freeze);
    EXPECT_FALSE(trap->trapActivated);
    EXPECT_EQ(shown(), "freezeTrapRed");
    EXPECT_EQ(trap->gameObject().tag(), "Untagged");
    EXPECT_TRUE(steam->emitting);
    EXPECT_EQ(plays("freezeHiss"), 1u);
    // The enemy setting it off leaves neither a target nor a noise heard. The spider, further
    // down, leaves a target but still no hearing.
    EXPECT_EQ(targets(), (Targets{0, 0}));
    EXPECT_FALSE(vexa->vexaHearObject);

    // The trap stays untagged for 3.5 seconds, bracketed here by 3.4 and 3.6; the steam has
    // stopped by the second check.
    run(3.4);
    EXPECT_EQ(trap->gameObject().tag(), "Untagged");
    run(0.2);
    EXPECT_EQ(trap->gameObject().tag(), "freezetrap"); // can be picked up again
    EXPECT_FALSE(steam->emitting);
    EXPECT_FALSE(trap->trapActivated); // armed again only by the floor
}

TEST_F(Freeze, ItDoesNothingWhileTheEnemyIsCatchingThePlayer) {
    trap->onTriggerEnter(body("Golv", "golv"));
    // Set after arming, so the trap is ready and it is the catch alone that holds it back. It is
    // not spent either: it stays armed.
    vexa->playerGetCaught = true;
    trap->onTriggerEnter(body("VexaBody", "vexa"));
    EXPECT_FALSE(vexa->freeze);
    EXPECT_TRUE(trap->trapActivated);
}

TEST_F(Freeze, TheSpiderSetsItOffWithATargetAndNoHearing) {
    trap->onTriggerEnter(body("Golv", "golv"));
    trap->onTriggerEnter(body("Spider", "Spider"));
    EXPECT_FALSE(trap->trapActivated);
    EXPECT_TRUE(trap->getComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(targets(), (Targets{1, 0}));
    EXPECT_FALSE(vexa->vexaHearObject);
    EXPECT_FALSE(vexa->freeze);
}

TEST_F(Trap, AFreezeTrapFallingOntoABearTrapSpringsIt) {
    BearTrap& trap = bearTrap();
    trap.onTriggerEnter(body("FreezeTrap", "freezetrap"));
    EXPECT_TRUE(trap.beartrapOn);
}

// ---- the explosion
// --------------------------------------------------------------------------------

TEST_F(Trap, TheExplosionHitsOnlyTheFirstBodyInItsFirstSecond) {
    auto makeExplosion = [&] {
        auto& e = w().createObject("Explosion");
        e.addComponent<SphereCollider>().isTrigger = true;
        return &e.addComponent<explodeTrigger>();
    };
    explodeTrigger* blast = makeExplosion();
    w().frame(kFrame);
    Collider& other = body("Crate", "Untagged");
    // An untagged body must not use up the blast, or the enemy entering next would go unhit.
    blast->onTriggerEnter(other); // neither counts nor spends it
    EXPECT_FALSE(blast->vexaHit);
    // Both flags are raised beforehand so that the hit can be seen to clear them.
    vexa->playerHaveTeddy = true;
    vexa->spiderIsDead = true;
    blast->onTriggerEnter(body("VexaBody", "vexa"));
    EXPECT_TRUE(vexa->hitByGun);
    EXPECT_FALSE(vexa->playerHaveTeddy);
    EXPECT_FALSE(vexa->spiderIsDead);
    EXPECT_TRUE(blast->vexaHit);

    // A second explosion, entered after its second: inert.
    vexa->hitByGun = false;
    explodeTrigger* late = makeExplosion();
    // No body enters this one. The flag turning true between 0.96 and 1.06 seconds is time alone
    // closing the blast, and the enemy who enters afterwards is not hit.
    run(0.96);
    EXPECT_FALSE(late->vexaHit);
    run(0.1);
    EXPECT_TRUE(late->vexaHit);
    late->onTriggerEnter(body("VexaBody2", "vexa"));
    EXPECT_FALSE(vexa->hitByGun);
}

TEST_F(Trap, AShotCanShowsItsExplosionAndHidesItself) {
    auto& can = w().createObject("GasCan");
    auto& drawn = can.addComponent<MeshRenderer>();
    auto& blast = w().createObject("Explosion");
    blast.addComponent<explodeTrigger>();
    blast.setActive(false);
    auto& e = can.addComponent<explode>();
    e.explosion = blast.handle();
    // The can stands in as its own parent, and its renderer is the one expected to go dark. No
    // frame is needed, as explodeNow acts at once.
    e.parent = can.handle();
    e.explodeNow();
    EXPECT_TRUE(blast.activeSelf());
    EXPECT_FALSE(drawn.enabled());
}

// ---- the guillotine
// -------------------------------------------------------------------------------

namespace {

// The trigger under the blade with the objects it switches: the whole melon shows at first, the
// cut melon and the key are hidden, and a cut swaps them.
struct Guillotine : Trap {
    giljotinTrigger* trigger = nullptr;
    GameObject *lever = nullptr, *melon = nullptr, *cut = nullptr, *key = nullptr;

    void SetUp() override {
        Trap::SetUp();
        lever = &w().createObject("Giljotinspak");
        melon = &w().createObject("MelonInPlace");
        cut = &w().createObject("MelonCut");
        key = &w().createObject("GiljotinKey");
        cut->setActive(false);
        key->setActive(false);
        auto& o = w().createObject("GiljotinTrigger");
        o.addComponent<BoxCollider>().isTrigger = true;
        o.addComponent<AudioSource>();
        trigger = &o.addComponent<giljotinTrigger>();
        trigger->Vexa = w().find("VexaParent")->handle();
        trigger->spawnObject = Handle<Transform>(templ->handle());
        trigger->ObjectLjud = clip("guillotineCut");
        trigger->spak = lever->handle();
        trigger->melon = melon->handle();
        trigger->deladMelon = cut->handle();
        trigger->keyShow = key->handle();
        w().frame(kFrame);
    }
};

} // namespace

TEST_F(Guillotine, TheBladeWithoutAMelonMakesTheNoiseButShowsNoKey) {
    lever->setTag("Untagged"); // the use-ray untagged it
    trigger->onTriggerEnter(body("Blade", "giljotinklinga"));
    EXPECT_TRUE(vexa->vexaHearObject);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_EQ(plays("guillotineCut"), 1u); // no target at all was there: the sound comes with it
    EXPECT_EQ(targets(), (Targets{1, 0}));
    // With no target there beforehand the lever gets its tag back after 1.6 seconds, between the
    // checks at 1.5 and 1.7.
    run(1.5);
    EXPECT_EQ(lever->tag(), "Untagged");
    run(0.2);
    EXPECT_EQ(lever->tag(), "giljotinspak");
}

TEST_F(Guillotine, AMelonIsCutOnceAndTheLeverRestsAfterTheTargetsWait) {
    trigger->meloninPlace = true;
    // A target already in the room changes two things: the sound that comes with a new target is
    // not played, and the lever rests half a second later.
    placeTarget(kNoiseTarget);
    trigger->onTriggerEnter(body("Hand", "Player")); // only the blade counts
    EXPECT_TRUE(melon->activeSelf());
    trigger->onTriggerEnter(body("Blade", "giljotinklinga"));
    EXPECT_FALSE(melon->activeSelf());
    EXPECT_TRUE(cut->activeSelf());
    EXPECT_TRUE(key->activeSelf());
    EXPECT_FALSE(trigger->meloninPlace);
    EXPECT_EQ(plays("guillotineCut"), 1u); // the cut; a target was there, so no second sound
    EXPECT_EQ(lever->tag(), "Untagged");
    run(2.0); // 0.5 s of the target's wait, then 1.6 s
    EXPECT_EQ(lever->tag(), "Untagged");
    // The two waits add up to 2.1 seconds, so 2.0 is still too early and 2.2 is past it.
    run(0.2);
    EXPECT_EQ(lever->tag(), "giljotinspak");
}

// ---- the barrier plank
// ----------------------------------------------------------------------------

TEST_F(Trap, ABarrierPlankFallsOffOnceAndIsGoneTenSecondsLater) {
    auto& plank = w().createObject("Plank");
    plank.setTag("planka");
    // Kinematic holds the plank in place; the breaker clears this, and the plank is then free to
    // fall.
    plank.addComponent<Rigidbody>().isKinematic = true;
    plank.addComponent<BoxCollider>().isTrigger = true;
    plank.addComponent<AudioSource>();
    auto& bar = plank.addComponent<bomDestroyTrigger>();
    bar.vexa = w().find("VexaParent")->handle();
    bar.taBortPlanka = clip("plankOff");
    vexa->bastuBomNere = true;
    w().frame(kFrame);

    bar.onTriggerEnter(body("Player", "Player"));
    EXPECT_TRUE(vexa->bastuBomNere);
    bar.onTriggerEnter(body("Breaker", "bomdestroyer"));
    // The second breaker arrives in the same frame. The single sound counted below shows that the
    // plank comes off only once.
    bar.onTriggerEnter(body("Breaker2", "bomdestroyer"));
    EXPECT_FALSE(vexa->bastuBomNere);
    EXPECT_FALSE(plank.getComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(plank.tag(), "Untagged");
    EXPECT_EQ(plays("plankOff"), 1u);
    // 9.9 and then 10.1 seconds after the hit, on either side of the ten the plank lies there.
    run(9.9);
    EXPECT_TRUE(alive("Plank"));
    run(0.2);
    EXPECT_FALSE(alive("Plank"));
}
