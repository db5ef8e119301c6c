/*
 * Drives the house's components in a bare world that the tests step by hand: the furniture reset,
 * the one-shot sounds, the ambience fader, the noise targets and the bear traps. The fixtures
 * build on one another, and each SetUp calls its base's first because it needs the world, or the
 * target template, made there. A test sets public fields or starts a sequence, advances time with
 * run, then reads the result from object names, component flags or the plays and stops counted by
 * the null audio backend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/common/NoiseTarget.h"
#include "game/common/destroyTempNav.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"
#include "game/house/BearTrap.h"
#include "game/house/backgroundSound.h"
#include "game/house/furnitureControlls.h"
#include "game/house/soundEffects.h"

using namespace engine;
using game::furnitureControlls;

namespace {

constexpr double kStep = Time::kFixedDeltaTime;

// Hosts sequences started by the test, as the enemy hosts the reset it starts.
class Host : public Component {};

// Each test gets its own fixture and so its own world; no object, sound count or setting carries
// over from one test to the next.
struct HouseWorld : ::testing::Test {
    std::unique_ptr<World> world;
    void SetUp() override {
        vexa::RuntimeOptions options;
        options.assets = vexa::defaultAssetRoot();
        world = vexa::makeWorld(options);
        world->log().setStderrEnabled(false);
        // The store is registered under its own type and then exposed as Settings, so code that
        // asks for the interface reaches this same in-memory object.
        auto& s = world->addService<MemorySettings>();
        world->exposeServiceAs<Settings>(s);
    }
    World& w() { return *world; }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame. A quotient that comes out as 23.9999 gives
        // 24 frames; plain truncation would give 23 and shift the checks that sit close to a
        // deadline.
        const auto frames = static_cast<long>(seconds / kStep + 0.5);
        for (long i = 0; i < frames; ++i) {
            world->frame(kStep);
        }
    }
    // Counts root objects only, by exact name, so "LampaSR2" does not count "LampaSR2(Clone)".
    // Objects already marked destroyed may still be among the roots and are left out.
    size_t named(const std::string& name) const {
        size_t n = 0;
        for (GameObject* r : world->roots()) {
            n += !r->isDestroyed() && r->name() == name;
        }
        return n;
    }
    NullAudioBackend& audio() {
        return *world->service<AudioService>().backendAs<NullAudioBackend>();
    }
};

// ---- the furniture reset ------------------------------------------------------------------------

struct FurnitureReset : HouseWorld {
    furnitureControlls* table = nullptr;
    Component* host = nullptr; // the reset runs on another component, as the enemy starts it
    void SetUp() override {
        HouseWorld::SetUp();
        auto& controller = w().createObject("GameController");
        table = &controller.addComponent<furnitureControlls>();
        float x = 0;
        // Fills every row of the table: item.templ and item.home are member pointers, so each
        // assignment writes the field that row names. The homes stand one metre apart in x, which
        // tells the rows apart, and at height 1 with a 45 degree turn, which tells a replaced item
        // from a fallen one.
        for (const furnitureControlls::Item& item : furnitureControlls::items()) {
            auto& templ = w().createObject(std::string(item.objectName));
            w().makeTemplate(templ);
            auto& home = w().createObject(std::string(item.objectName) + "Home");
            home.transform().setPosition({x, 1, 0});
            home.transform().setEulerAngles({0, 45, 0});
            table->*item.templ = templ.handle();
            table->*item.home = Handle<Transform>(home.handle());
            x += 1;
        }
        host = &w().createObject("Enemy").addComponent<Host>();
        w().frame(kStep);
    }
    GameObject& fallen(const std::string& objectName) {
        // The "(Clone)" suffix is what makes the reset take an object for a fallen one. It lies at
        // height 0, away from every home point.
        auto& o = w().createObject(objectName + "(Clone)");
        o.transform().setPosition({-5, 0, -5});
        return o;
    }
    // The sequence runs up to its first wait inside this call, so tests can check the first
    // replacement before any frame has passed.
    void startRun() { host->startSequence(table->cleanUp()); }
};

TEST_F(FurnitureReset, NothingFallenEndsAtOnceAndTouchesNothing) {
    // The object count is compared with no frame in between, so anything the run created on the
    // way would show up.
    const size_t before = w().objectCount();
    startRun();
    EXPECT_EQ(w().scheduler().runningCount(*host), 0u);
    EXPECT_EQ(w().objectCount(), before);
}

TEST_F(FurnitureReset, AFallenItemIsReplacedAtItsHomeAndRenamedHalfASecondLater) {
    GameObject& lamp = fallen("LampaSR2");
    startRun();
    // The fallen lamp and its copy share this name. The lookup must give the copy, as the lamp is
    // already marked destroyed although no frame has run yet.
    GameObject* copy = w().find("LampaSR2(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &lamp);
    EXPECT_TRUE(lamp.isDestroyed());
    const Transform& home = table->LampaSR2Pos->gameObject().transform();
    EXPECT_LT(glm::distance(copy->transform().position(), home.position()), 1e-5f);
    // Compares the rotations component by component as one four-part vector. The home's 45 degree
    // turn matters here: a copy left unrotated would differ and fail.
    EXPECT_LT(glm::length(glm::vec4(copy->transform().rotation().x - home.rotation().x,
                                    copy->transform().rotation().y - home.rotation().y,
                                    copy->transform().rotation().z - home.rotation().z,
                                    copy->transform().rotation().w - home.rotation().w)),
              1e-5f);
    // The two runs bracket the half second: at 0.48 s the copy still has its suffix, at 0.52 s it
    // has lost it.
    run(0.48);
    EXPECT_EQ(copy->name(), "LampaSR2(Clone)");
    run(0.04);
    EXPECT_EQ(copy->name(), "LampaSR2");
    EXPECT_EQ(named("LampaSR2(Clone)"), 0u);
}

TEST_F(FurnitureReset, RowsWhoseNamesDifferFromTheirFieldsUseTheSceneNames) {
    // Pairs the name an object has in the scene with the table field that holds its template, for
    // rows where the two are easy to mix up.
    struct Case {
        const char* objectName;
        Handle<GameObject> furnitureControlls::*templ;
    };
    const Case cases[] = {{"LitetBordVR", &furnitureControlls::bordVR},
                          {"RumBVTavla", &furnitureControlls::TavlaRumBV},
                          {"RumBVLampa", &furnitureControlls::LampaRumBV},
                          {"ManikinDoll", &furnitureControlls::Manikin},
                          {"MetalCanOuthouse", &furnitureControlls::BurkOH},
                          {"OldHouseTavla", &furnitureControlls::TavlaOH},
                          {"LjusstakeHall2", &furnitureControlls::LjusstakeHall2}};
    for (const Case& c : cases) {
        fallen(c.objectName);
        startRun();
        run(0.52);
        GameObject* back = w().find(c.objectName);
        ASSERT_NE(back, nullptr) << c.objectName;
        // SetUp named each template after its row's object name, so this holds only if the row for
        // that name writes to this very field.
        EXPECT_EQ((table->*c.templ)->name(), c.objectName);
        EXPECT_EQ(named(std::string(c.objectName) + "(Clone)"), 0u) << c.objectName;
    }
    // Row 7's home point is the one named for the second candlestick.
    fallen("LjusstakeHall2");
    startRun();
    EXPECT_LT(glm::distance(w().find("LjusstakeHall2(Clone)")->transform().position(),
                            table->LjusstakeHallPos2->position()),
              1e-5f);
}

// The items fall in an order other than the table's, so the order of replacement can only come
// from the table. Each item takes its half second before the next one is touched.
TEST_F(FurnitureReset, ThreeFallenItemsAreReplacedInTableOrderHalfASecondApart) {
    fallen("Tallrik3");
    fallen("LitetBordVR");
    fallen("Galge");
    startRun();
    // Row 1 first.
    EXPECT_EQ(named("LitetBordVR(Clone)"), 1u);
    // Height tells whether an item has been dealt with: 0 where it fell, 1 at its home. Galge must
    // still be lying there while the first row waits for its rename.
    EXPECT_FALSE(w().find("Galge(Clone)")->transform().position().y > 0.5f);
    // The extra 0.02 s puts this check and the two after it just past each deadline: 0.52, 1.02
    // and 1.52 s.
    run(0.52);
    EXPECT_NE(w().find("LitetBordVR"), nullptr);
    EXPECT_GT(w().find("Galge(Clone)")->transform().position().y, 0.5f); // row 14 replaced
    run(0.5);
    EXPECT_NE(w().find("Galge"), nullptr);
    EXPECT_GT(w().find("Tallrik3(Clone)")->transform().position().y, 0.5f);
    EXPECT_EQ(w().scheduler().runningCount(*host), 1u);
    run(0.5);
    EXPECT_NE(w().find("Tallrik3"), nullptr);
    EXPECT_EQ(w().scheduler().runningCount(*host), 0u); // 1.5 s in all
}

// Two ways to be passed over: a listed name without the suffix is in place, and a suffixed name
// that is not in the table is none of the reset's business.
TEST_F(FurnitureReset, AnItemStandingInPlaceAndUnlistedFallenObjectsAreLeftAlone) {
    auto& standing = w().createObject("LampaSR2");
    auto& stranger = w().createObject("Vas(Clone)");
    startRun();
    run(1);
    EXPECT_FALSE(standing.isDestroyed());
    EXPECT_FALSE(stranger.isDestroyed());
    EXPECT_EQ(named("LampaSR2"), 1u);
}

// The first run's copy still carries the suffix at 0.24 s, so the second run takes it for a fallen
// item and replaces it. The first run then wakes at 0.5 s with its copy gone and has to end
// quietly; the second renames its own copy at about 0.74 s.
TEST_F(FurnitureReset, OverlappingRunsLeaveOneItemAndNoError) {
    LogCapture log(w().log());
    fallen("LampaSR2");
    startRun();
    run(0.24);
    startRun(); // replaces the first run's copy before it is renamed
    run(1.0);
    EXPECT_EQ(named("LampaSR2"), 1u);
    EXPECT_EQ(named("LampaSR2(Clone)"), 0u);
    EXPECT_EQ(w().scheduler().runningCount(*host), 0u);
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
}

TEST_F(FurnitureReset, AFallenItemWithoutATemplateEndsTheRunWithOneErrorLine) {
    LogCapture log(w().log());
    // Empties the handle that SetUp filled, so the reset meets a fallen Galge with nothing to
    // copy.
    table->Galge = {};
    fallen("Galge");
    fallen("TavlaOH");
    startRun();
    run(0.6);
    size_t errors = 0;
    for (const auto& line : log.lines()) {
        errors += line.level == LogLevel::Error;
    }
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(w().scheduler().runningCount(*host), 0u);
}

// ---- the one-shot table -------------------------------------------------------------------------

TEST_F(HouseWorld, EveryOneShotPlaysItsClipOnceAtTheTablesPosition) {
    auto& holder = w().createObject("SoundEffects");
    holder.transform().setPosition({4, 2, 6});
    auto& table = holder.addComponent<game::soundEffects>();
    using T = game::soundEffects;
    // Ties a method to the clip field it should play. Each row borrows a different sound, so the
    // play count of a sound shows which field the method really read.
    struct Case {
        void (T::*method)();
        T::Clip T::*clip;
        const char* sound;
    };
    const Case cases[] = {
        {&T::playerCaught, &T::PCaught, "caughtScream"},
        {&T::openExitDoor, &T::exitDoorOpen, "doorOpen"},
        {&T::playerGetHit, &T::playerHit, "hit"},
        {&T::hukarSig, &T::hukaSig, "creak"},
        {&T::standUp, &T::stand, "drawerClose"},
        {&T::underBed, &T::bedNer, "drawerOpen"},
        {&T::fromBed, &T::bedUpp, "doorClose"},
        {&T::manakinLook, &T::manakin, "windFall"},
        {&T::CrossbowShoot, &T::crossbowShoot, "crossbowShot"},
        {&T::CrossbowLoad, &T::crossbowLoad, "pickUp"},
        {&T::CoffinIn, &T::inCoffin, "doorLocked"},
        {&T::CoffinUt, &T::OutCoffin, "clockRing"},
        {&T::playerLandSound, &T::landSound, "drop"},
        {&T::playerLandBRSound, &T::landBRSound, "splash"},
        {&T::playerFallFloor, &T::fallFloor, "fallingObject"},
        {&T::tavelbitPlace, &T::placeTavelbit, "glassBreak"},
        {&T::GunShoot, &T::gunShot, "shotgunShot"},
        {&T::CarIn, &T::inCar, "footstepGravel1"},
        {&T::CarOut, &T::outCar, "footstepGravel2"},
        {&T::loadShotgun, &T::shotgunLoad, "footstepGravel3"},
        {&T::emptyShotgun, &T::shotgunEmpty, "footstepWood1"},
        {&T::loadedPickup, &T::pickUpLoaded, "footstepWood2"},
        {&T::clickRemote, &T::remoteSound, "uiClick"},
    };
    auto& audio = w().service<AudioService>();
    // All the fields are filled before the first method is called, and a sound that can't be
    // loaded stops the test here instead of showing up later as a missing play.
    for (const Case& c : cases) {
        table.*c.clip = audio.clip(c.sound);
        ASSERT_TRUE(table.*c.clip) << c.sound;
    }
    for (const Case& c : cases) {
        (table.*c.method)();
        (table.*c.method)(); // a second call overlaps, nothing is cut off
        w().frame(kStep);
        // The local audio service hides the fixture's method of the same name, hence the explicit
        // this. The count of 2 is the two calls above.
        EXPECT_EQ(this->audio().count(AudioEvent::Kind::Play, c.sound), 2u) << c.sound;
        EXPECT_EQ(this->audio().count(AudioEvent::Kind::Stop, c.sound), 0u) << c.sound;
        // It doesn't matter which of the shots the lookup returns: each is expected at the
        // holder's position and at full volume.
        GameObject* shot = w().find("One shot audio");
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->transform().position(), Vec3(4, 2, 6));
        EXPECT_EQ(shot->getComponent<AudioSource>()->volume, 1.0f);
    }
}

// One call has to start both clips. They are given different sounds so that each is counted by
// itself.
TEST_F(HouseWorld, TheNightmareCatchLayersBothScreams) {
    auto& table = w().createObject("SoundEffects").addComponent<game::soundEffects>();
    auto& audio = w().service<AudioService>();
    table.PCaught = audio.clip("caughtScream");
    table.PCaughtNightmare = audio.clip("heartbeat");
    table.playerCaughtNightmare();
    w().frame(kStep);
    EXPECT_EQ(this->audio().count(AudioEvent::Kind::Play, "caughtScream"), 1u);
    EXPECT_EQ(this->audio().count(AudioEvent::Kind::Play, "heartbeat"), 1u);
}

// ---- the ambience fader -------------------------------------------------------------------------

TEST_F(HouseWorld, AmbienceFades) {
    // The starting volume and flags, how long the fader runs, and the volume and flags expected
    // afterwards. A fade that has finished clears its own flag.
    struct Case {
        const char* name;
        float start;
        bool up, down;
        double seconds;
        float volume;
        bool upAfter, downAfter;
    };
    // Going from 0 to 0.1 in a third of a second is 0.3 per second. After 0.30 s that gives 0.09
    // with the fade still on; 0.36 s is past the end, so the volume rests at 0.1 and the flag is
    // off.
    const Case cases[] = {
        {"up from silence takes a third of a second", 0.0f, true, false, 0.30, 0.09f, true, false},
        {"up reaches the full level", 0.0f, true, false, 0.36, 0.1f, false, false},
        {"up from above the level drops to it at once", 0.5f, true, false, kStep, 0.1f, false,
         false},
        {"down to silence", 0.1f, false, true, 0.36, 0.0f, false, false},
        {"both at once: only up goes on", 0.0f, true, true, 0.5, 0.1f, false, false},
        {"neither: nothing changes", 0.07f, false, false, 0.5, 0.07f, false, false},
    };
    for (const Case& c : cases) {
        auto& o = w().createObject(c.name);
        auto& source = o.addComponent<AudioSource>();
        source.playOnAwake = false;
        source.setVolume(c.start);
        // The fader is handed no source; it works on the one that sits on the same object.
        auto& fader = o.addComponent<game::backgroundSound>();
        fader.fadeUp = c.up;
        fader.fadeDown = c.down;
        run(c.seconds);
        // The margin is wider than the gap between 0.09 and 0.1, so it is the flags below that
        // tell an unfinished fade from a finished one.
        EXPECT_NEAR(source.volume, c.volume, 0.011f) << c.name;
        EXPECT_EQ(fader.fadeUp, c.upAfter) << c.name;
        EXPECT_EQ(fader.fadeDown, c.downAfter) << c.name;
        w().destroy(o);
    }
}

TEST_F(HouseWorld, TheButtonClickPlaysOverTheAmbience) {
    auto& o = w().createObject("Ambience");
    auto& source = o.addComponent<AudioSource>();
    source.clip = w().service<AudioService>().clip("ambienceHouse");
    source.loop = true;
    auto& fader = o.addComponent<game::backgroundSound>();
    fader.knappLjud = w().service<AudioService>().clip("uiClick");
    // This frame gets the ambience going before the click. Only then do the checks below show that
    // the click left a running loop alone.
    w().frame(kStep);
    fader.buttonClick();
    w().frame(kStep);
    EXPECT_EQ(audio().count(AudioEvent::Kind::Play, "uiClick"), 1u);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(audio().count(AudioEvent::Kind::Stop, "ambienceHouse"), 0u);
}

// ---- the noise-target convention, as the enemy's noise makers use it ---------------------------

struct NoiseConvention : HouseWorld {
    // The object that noise targets are copied from. Subclasses hand it on to their own noise
    // makers, so it must exist before their set-up goes on.
    GameObject* templ = nullptr;
    void SetUp() override {
        HouseWorld::SetUp();
        templ = &w().createObject("TempNavObjects");
        templ->addComponent<game::destroyTempNav>();
        w().makeTemplate(*templ);
        w().frame(kStep);
    }
};

TEST_F(NoiseConvention, NoTargetCurrentTargetOnlyAnOldOne) {
    enum class Before { None, Current, OnlyOld };
    struct Count {
        size_t current, old;
    };
    // The target that stands before the noise, the form of the call, and the counts expected at
    // three moments. A current target is renamed to old when a new one is placed. If there is only
    // an old one, Clear removes it and places nothing, giving 0 and 0, while Replace puts a new
    // target in its stead, giving 1 and 0.
    struct Case {
        const char* name;
        Before before;
        bool timed;
        game::OldOnlyRule rule;
        Count at0, atHalf, atFive;
    };
    using R = game::OldOnlyRule;
    const Case cases[] = {
        {"no target, plain", Before::None, false, R::Clear, {1, 0}, {1, 0}, {0, 0}},
        {"no target, timed", Before::None, true, R::Replace, {1, 0}, {1, 0}, {0, 0}},
        // The displaced target was placed just before the noise; it lives out its 5 s.
        {"current, plain", Before::Current, false, R::Clear, {1, 1}, {1, 1}, {0, 0}},
        {"current, timed", Before::Current, true, R::Replace, {1, 1}, {1, 0}, {0, 0}},
        {"only an old one, clear", Before::OnlyOld, false, R::Clear, {0, 0}, {0, 0}, {0, 0}},
        {"only an old one, replace", Before::OnlyOld, true, R::Replace, {1, 0}, {1, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.before != Before::None) {
            // A fresh copy keeps the name that instantiate gives it, and that name already counts
            // as the current target. Only the case with an old one needs a rename.
            auto& first = w().instantiate(*templ, {0, 0, 0}, Quat(1, 0, 0, 0));
            if (c.before == Before::OnlyOld) {
                first.setName(game::kOldNoiseTarget);
            }
        }
        auto& maker = w().createObject("Maker");
        maker.transform().setPosition({2, 0, 3});
        auto& host = maker.addComponent<Host>();
        // The timed form is a sequence and needs a component to run on; the plain form does its
        // work within the call. By the half-second check the timed form has also removed the
        // target it displaced.
        if (c.timed) {
            host.startSequence(game::placeNoiseTargetTimed(w(), templ->handle(), {2, 0, 3},
                                                           Quat(1, 0, 0, 0), c.rule));
        } else {
            game::placeNoiseTarget(w(), *templ, {2, 0, 3}, Quat(1, 0, 0, 0), c.rule);
        }
        auto check = [&](Count expected, const char* when) {
            EXPECT_EQ(named(game::kNoiseTarget), expected.current) << when;
            EXPECT_EQ(named(game::kOldNoiseTarget), expected.old) << when;
        };
        check(c.at0, "at 0 s");
        run(0.52);
        check(c.atHalf, "at 0.5 s");
        // Together with the 0.52 s above this makes 5.02 s, just past a target's life of five
        // seconds.
        run(4.5);
        check(c.atFive, "at 5 s");
        if (GameObject* t = w().find(game::kNoiseTarget)) {
            EXPECT_LT(glm::distance(t->transform().position(), Vec3(2, 0, 3)), 1e-5f);
        }
        w().destroy(maker);
        run(0.1);
    }
}

// ---- bear traps ---------------------------------------------------------------------------------

struct BearTraps : NoiseConvention {
    game::EnemyAIVexa* enemy = nullptr;
    GameObject* trapTemplate = nullptr;
    void SetUp() override {
        NoiseConvention::SetUp();
        // The enemy is only a holder of hearing flags here: it never starts.
        auto& vexa = w().createObject("VexaParent");
        enemy = &vexa.addComponent<game::EnemyAIVexa>();
        enemy->setEnabled(false);
        trapTemplate = &w().createObject("BearTrap");
        trapTemplate->setTag("beartrap");
        auto& trap = trapTemplate->addComponent<game::BearTrap>();
        // The trap copies this template when it snaps, so its noise shows up under the same name
        // that the noise-target tests count.
        trap.spawnObject = Handle<Transform>(templ->handle());
        w().makeTemplate(*trapTemplate);
    }
    // The frame lets the new trap start, so its timer and its link to the enemy are set on return.
    // The reference is good only while the trap lives; tests that outlast it look the trap up by
    // name instead.
    game::BearTrap& lay() {
        auto& copy = w().instantiate(*trapTemplate, {5, 0, 5}, Quat(1, 0, 0, 0));
        w().frame(kStep);
        return *copy.getComponent<game::BearTrap>();
    }
};

TEST_F(BearTraps, AnUntouchedTrapLivesTwoMinutes) {
    game::BearTrap& trap = lay();
    EXPECT_TRUE(trap.timerStart);
    // The test never sets this link: the trap has found the enemy's object by itself in its first
    // frame.
    EXPECT_EQ(trap.Vexa.get(), &enemy->gameObject());
    // The checks bracket the two minutes: still there after 119.5 s, gone after 120.5 s.
    run(119.5);
    EXPECT_NE(w().find("BearTrap(Clone)"), nullptr);
    run(1.0);
    EXPECT_EQ(w().find("BearTrap(Clone)"), nullptr);
}

TEST_F(BearTraps, AShotTrapSnapsOnceMakesANoiseAndLivesTenSecondsMore) {
    game::BearTrap& trap = lay();
    // The search fields start out set, so finding them cleared afterwards proves that the noise
    // did it and that they weren't merely at their defaults.
    enemy->VexaSearching = true;
    enemy->startTimerSearch = true;
    enemy->timerSearch = 3;
    enemy->resetSafeTimer = true;
    trap.beartrapShot = true;
    w().frame(kStep);
    EXPECT_TRUE(trap.beartrapOn);
    EXPECT_FALSE(trap.beartrapShot);
    EXPECT_TRUE(enemy->vexaHearObject);
    EXPECT_FALSE(enemy->VexaSearching);
    EXPECT_FALSE(enemy->startTimerSearch);
    EXPECT_EQ(enemy->timerSearch, 0.0f);
    EXPECT_TRUE(enemy->resetSafeTimer); // this noise leaves the give-up timer alone
    EXPECT_EQ(named(game::kNoiseTarget), 1u);
    // A second shot changes nothing: the trap has sprung.
    trap.beartrapShot = true;
    run(5.1);
    EXPECT_EQ(named(game::kNoiseTarget), 0u);
    // By now about 9.8 s have passed since the snap, and the next run takes it to 10.2 s. The ten
    // seconds thus replace what was left of the two minutes.
    run(4.7);
    EXPECT_NE(w().find("BearTrap(Clone)"), nullptr);
    run(0.4);
    EXPECT_EQ(w().find("BearTrap(Clone)"), nullptr);
}

TEST_F(BearTraps, AHeldTrapNeverRunsOut) {
    game::BearTrap& trap = lay();
    // A caught player holds the countdown. The 130 s are longer than the 120 s an untouched trap
    // lasts, so without the hold it would be gone.
    trap.playerStuck = true;
    run(130);
    EXPECT_NE(w().find("BearTrap(Clone)"), nullptr);
}

} // namespace
