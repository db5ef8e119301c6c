// The exit door: which extra locks each difficulty and option put on the door in the first frame,
// where the code paper and the battery lie, which obstacles each setting needs at the try, and
// the try itself on the shipped "Scene" (the refusal, and the way out to "EndScene").
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/daycycle/CheckExitDoor.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/InventoryController.h"
#include "game/player/PickUp.h"
#include "tests/game/common/WakeUp.h"

namespace {

using engine::GameObject;
using game::CheckExitDoor;

// Warnings and errors, one text.
std::string problems(const engine::LogCapture& log) {
    std::string out;
    for (const auto& line : log.lines()) {
        // Relies on LogLevel rising with severity. A run without warnings or errors gives the
        // empty string the tests compare with.
        if (line.level >= engine::LogLevel::Warning) {
            out += line.text + "\n";
        }
    }
    return out;
}

// A world with no scene loaded and settings held by a MemorySettings service. It is also exposed
// as engine::Settings, the type under which the fixtures below look it up.
std::unique_ptr<engine::World> bareWorld() {
    auto w = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    w->log().setStderrEnabled(false);
    auto& s = w->addService<engine::MemorySettings>();
    w->exposeServiceAs<engine::Settings>(s);
    return w;
}

// The door's component with every object its placement touches, in an empty world.
struct Door {
    // Must stay the first member: the log capture and the objects below are built from it in this
    // order and destroyed before it.
    std::unique_ptr<engine::World> world = bareWorld();
    engine::LogCapture log{world->log()};
    GameObject& controller = world->createObject("GameController");
    CheckExitDoor& door = controller.addComponent<CheckExitDoor>();
    GameObject& vexa = world->createObject("Vexa");
    GameObject& skin = world->createObject("Skin", &vexa);
    GameObject& bone = world->createObject("Bone", &vexa);
    std::array<GameObject*, 5> papers{}, batteries{};

    // Stores the settings and connects every field before any frame has run, because the door
    // makes its choice in the first frame. A test therefore constructs a Door, calls frame() and
    // then looks at what was switched on.
    Door(int diff, int option, int layout) {
        auto& s = world->service<engine::Settings>();
        s.setInt("DiffData", diff);
        s.setInt("twoLocksOnOff", option);
        s.setInt("randomNR", layout);
        door.extraLock = hidden("ExtraLock");
        door.extraLockHard = hidden("ExtraLockHard");
        door.extraLockExtreme = hidden("ExtraLockExtreme");
        // The field pointers let one loop fill the five numbered fields: index 0 is
        // padlockCodePL1, index 4 is padlockCodePL5. The batteries below follow the same order, so
        // placeShown can report either as a number from 1 to 5.
        CheckExitDoor::Object* paperFields[] = {&door.padlockCodePL1, &door.padlockCodePL2,
                                                &door.padlockCodePL3, &door.padlockCodePL4,
                                                &door.padlockCodePL5};
        CheckExitDoor::Object* batteryFields[] = {&door.battery1, &door.battery2, &door.battery3,
                                                  &door.battery4, &door.battery5};
        for (std::size_t i = 0; i < 5; ++i) {
            *paperFields[i] = hidden("Paper" + std::to_string(i + 1));
            papers[i] = paperFields[i]->get();
            *batteryFields[i] = hidden("Battery" + std::to_string(i + 1));
            batteries[i] = batteryFields[i]->get();
        }
        vexa.addComponent<engine::BoxCollider>();
        skin.addComponent<engine::MeshRenderer>();
        door.Vexa = vexa.handle();
        door.VexaSkin = skin.handle();
        door.VexaBone = bone.handle();
    }
    // Everything made here starts switched off, so an object found on later was switched on by the
    // door.
    engine::Handle<GameObject> hidden(const std::string& name) {
        GameObject& o = world->createObject(name);
        o.setActive(false);
        return o.handle();
    }
    void frame() { world->frame(0.02); }
    bool shown(std::string_view lock) {
        // A name other than the first two selects extraLockExtreme, so pass exactly one of the
        // three field names.
        const CheckExitDoor::Object& o = lock == "ExtraLock"       ? door.extraLock
                                         : lock == "ExtraLockHard" ? door.extraLockHard
                                                                   : door.extraLockExtreme;
        return o->activeSelf();
    }
    // The place shown among five, 0 for none, -1 for more than one.
    static int placeShown(const std::array<GameObject*, 5>& places) {
        int found = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (places[i]->activeSelf()) {
                // The first hit stores its number and a further one turns it into -1. With places
                // 2 and 4 on, found goes 0, 2, -1; a third hit keeps -1 because that is non-zero
                // too.
                found = found ? -1 : static_cast<int>(i) + 1;
            }
        }
        return found;
    }
};

// One row for each difficulty from 0 to 4 with the option off and on, plus a number on either side
// of that range, which gets no lock even with the option on. Within the range the option puts on
// all three locks; without it the difficulty decides.
TEST(ExitDoor, ExtraLocksByDifficultyAndOption) {
    struct Case {
        int diff, option;
        // The first three stand for ExtraLock, ExtraLockHard and ExtraLockExtreme in that order.
        // The last is true only for difficulty 4, whatever the option.
        bool code, battery, lever, enemyHidden;
    };
    const Case cases[] = {
        {0, 0, true, false, false, false},  {0, 1, true, true, true, false},
        {1, 0, false, false, false, false}, {1, 1, true, true, true, false},
        {2, 0, true, true, false, false},   {2, 1, true, true, true, false},
        {3, 0, true, true, true, false},    {3, 1, true, true, true, false},
        {4, 0, true, false, false, true},   {4, 1, true, true, true, true},
        {5, 1, false, false, false, false}, {-1, 1, false, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("DiffData " + std::to_string(k.diff) + ", option " + std::to_string(k.option));
        Door d(k.diff, k.option, 2);
        d.frame();
        // A second frame must change nothing: easy with the option off still puts on no lock, and
        // a paper laid out twice in different places would make placeShown return -1.
        d.frame();
        EXPECT_EQ(d.shown("ExtraLock"), k.code);
        EXPECT_EQ(d.door.extraLockPlaced, k.code);
        EXPECT_EQ(d.shown("ExtraLockHard"), k.battery);
        EXPECT_EQ(d.shown("ExtraLockExtreme"), k.lever);
        // Layout 2 lies at place 3. Papers appear only along with the code lock and batteries only
        // along with the battery lock; otherwise no place is on.
        EXPECT_EQ(Door::placeShown(d.papers), k.code ? 3 : 0);
        EXPECT_EQ(Door::placeShown(d.batteries), k.battery ? 3 : 0);
        EXPECT_EQ(d.vexa.getComponent<engine::BoxCollider>()->enabled(), !k.enemyHidden);
        EXPECT_EQ(d.skin.getComponent<engine::MeshRenderer>()->enabled(), !k.enemyHidden);
        EXPECT_EQ(d.bone.activeSelf(), !k.enemyHidden);
        EXPECT_EQ(problems(d.log), "");
    }
}

// Normal, hard, extreme and practice choose in the first frame; easy with the option off keeps
// looking, so switching the option on later puts all three locks on at once.
TEST(ExitDoor, OnlyEasyWaitsForTheOption) {
    for (int diff : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(diff);
        Door d(diff, 0, 1);
        d.frame();
        // True only for extreme, the one difficulty here that gets the lever lock in its first
        // frame with the option off.
        const bool lever = d.shown("ExtraLockExtreme");
        d.world->service<engine::Settings>().setInt("twoLocksOnOff", 1);
        d.frame();
        // For hard this is false || false: the code and battery locks from the first frame stay
        // and no lever joins them. For easy the first frame put on nothing and the second puts on
        // all three.
        EXPECT_EQ(d.shown("ExtraLockExtreme"), diff == 1 || lever);
        EXPECT_EQ(d.shown("ExtraLockHard"), diff != 0 && diff != 4);
        EXPECT_TRUE(d.shown("ExtraLock"));
    }
}

TEST(ExitDoor, PaperAndBatteryLieAtThePlaceAfterTheLayoutNumber) {
    // The place is the layout number plus one, with 5 going round to 1. Numbers outside 1 to 5
    // show no place at all.
    const std::array<std::pair<int, int>, 8> cases{
        {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}, {0, 0}, {6, 0}, {-3, 0}}};
    for (const auto& [layout, place] : cases) {
        SCOPED_TRACE(layout);
        // Extreme puts on both the code and the battery lock in the first frame, so one door
        // checks papers and batteries together.
        Door d(3, 0, layout);
        d.frame();
        EXPECT_EQ(Door::placeShown(d.papers), place);
        EXPECT_EQ(Door::placeShown(d.batteries), place);
        // The locks go on whatever the layout number says.
        EXPECT_TRUE(d.shown("ExtraLock") && d.shown("ExtraLockHard"));
    }
}

TEST(ExitDoor, WhatTheDoorNeedsAtTheTry) {
    // The state of the door at the try. `base` stands for all five base obstacles at once and
    // `placed` for extraLockPlaced; the last three say which extra locks have been dealt with.
    struct Locks {
        bool base, placed, code, battery, lever;
    };
    struct Case {
        int diff, option;
        Locks locks;
        bool opens;
    };
    const Locks baseOnly{true, false, false, false, false};
    const Locks baseAndCode{true, true, true, false, false};
    // Differs from baseOnly only in `placed`: the padlock was put on and is still there. That one
    // flag turns a normal door from opening to refusing.
    const Locks codeLeft{true, true, false, false, false};
    const Locks noLever{true, true, true, true, false};
    const Locks all{true, true, true, true, true};
    const Locks allButBase{false, true, true, true, true};
    const Case cases[] = {
        // Normal, easy and practice: the base, and the code padlock when it was put on.
        {0, 0, baseOnly, true},
        {0, 0, codeLeft, false},
        {0, 0, baseAndCode, true},
        {1, 0, baseOnly, true},
        {4, 0, codeLeft, false},
        {4, 0, baseAndCode, true},
        {0, 0, allButBase, false},
        // With the option at the try, everything, whatever was put on.
        {0, 1, baseAndCode, false},
        {1, 1, noLever, false},
        {4, 1, all, true},
        // Hard needs the battery lock too, not the lever.
        {2, 0, baseAndCode, false},
        {2, 0, noLever, true},
        {2, 1, noLever, false},
        {2, 1, all, true},
        // Extreme needs everything, option or not.
        {3, 0, noLever, false},
        {3, 0, all, true},
        // Outside 0 to 4 the door never opens.
        {5, 0, all, false},
        {-1, 1, all, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("DiffData " + std::to_string(k.diff) + ", option " + std::to_string(k.option));
        // This component belongs to no object or world, so opens() has to answer from its own
        // flags and its two arguments alone. Reading the stored settings inside it would break
        // this test.
        CheckExitDoor door;
        door.lampa1ok = door.lampa2ok = door.planka1Bort = door.planka2Bort = door.hangLockBort =
            k.locks.base;
        door.extraLockPlaced = k.locks.placed;
        door.DpadlockBort = k.locks.code;
        door.batteryLockOk = k.locks.battery;
        door.extremeLockOk = k.locks.lever;
        EXPECT_EQ(door.opens(k.diff, k.option), k.opens);
    }
    // Each base obstacle counts on its own.
    for (int missing = 0; missing < 5; ++missing) {
        CheckExitDoor door;
        bool* base[] = {&door.lampa1ok, &door.lampa2ok, &door.planka1Bort, &door.planka2Bort,
                        &door.hangLockBort};
        for (int i = 0; i < 5; ++i) {
            *base[i] = i != missing;
        }
        // Easy with the option off and no padlock placed opens on the base alone, as the table
        // shows, so the one obstacle left out is the sole reason for the refusal.
        EXPECT_FALSE(door.opens(1, 0)) << missing;
    }
}

// The try of the door on the shipped house.
struct ShippedDoor : ::testing::Test {
    std::unique_ptr<engine::World> world = bareWorld();
    // Empty until load() has run, and declared after the world so that it goes first.
    std::unique_ptr<engine::LogCapture> log;

    // Call this first in each test. The settings must be stored before the load, since the door
    // picks its locks in the first frame. The log capture starts after the load, so problems()
    // covers the wake-up and the test itself but not the loading.
    void load(int diff, int option) {
        auto& s = world->service<engine::Settings>();
        s.setInt("DiffData", diff);
        s.setInt("twoLocksOnOff", option);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << errors.front();
        log = std::make_unique<engine::LogCapture>(world->log());
        ASSERT_TRUE(game_test::wakeUp(*world, 0.02));
    }
    // The path must exist in the loaded scene, as the result is dereferenced without a check.
    GameObject& at(const char* path) { return *world->findByPath(path); }
    CheckExitDoor& door() { return *at("GameController").getComponent<CheckExitDoor>(); }
    game::PickUp& ray() {
        return *at("Player/Head/CameraPivot/Main Camera/PickUpRay").getComponent<game::PickUp>();
    }
    // The door supplies the sequence and the pick-up ray runs it. The tests check the outcome
    // straight after this call without a frame between, so they count on the first steps running
    // inside startSequence.
    void tryTheDoor() { ray().startSequence(door().openExitdoor()); }
    // Sets the flags directly instead of playing through the obstacles. The code padlock's flag is
    // left alone, so a difficulty that put the padlock on still refuses.
    void baseDone() {
        CheckExitDoor& d = door();
        d.lampa1ok = d.lampa2ok = d.planka1Bort = d.planka2Bort = d.hangLockBort = true;
    }
    void runFor(double seconds) {
        const double end = world->time().time + seconds;
        // The 1e-9 keeps rounding in the summed 0.02 steps from adding a frame. The loop also ends
        // as soon as the house is left, so the next scene is not run any further.
        while (world->time().time < end - 1e-9 && world->sceneName() == "Scene") {
            world->frame(0.02);
        }
    }
};

TEST_F(ShippedDoor, TooEarlyShowsTheHintAndStartsThePickUpTimerOnly) {
    load(0, 0);
    baseDone(); // the code padlock is still on
    // Any value but 0 will do here: it makes the reset to 0 by the refusal visible.
    ray().textTimer = 1.5f;
    tryTheDoor();
    EXPECT_TRUE(at("PlayerControls/ItemHints/CantopenDoorYetText").activeSelf());
    EXPECT_TRUE(ray().textTimerOnOff);
    EXPECT_EQ(ray().textTimer, 0.0f);
    // A refusal must leave the game playable: the player is not taken, the enemy stays on and the
    // move pad stays on the screen.
    EXPECT_FALSE(ray().playerTaken);
    EXPECT_TRUE(at("VexaParent").getComponent<game::EnemyAIVexa>()->enabled());
    EXPECT_TRUE(at("PlayerControls/MovePad").activeSelf());
    // The pick-up ray's own timer hides it 2 seconds on.
    runFor(2.1);
    EXPECT_FALSE(at("PlayerControls/ItemHints/CantopenDoorYetText").activeSelf());
    EXPECT_EQ(world->sceneName(), "Scene");
    EXPECT_EQ(problems(*log), "");
}

// Normal with the option off at the start: only the code padlock went on. Switched on before the
// try, the door now asks for the battery and lever locks that were never put on.
TEST_F(ShippedDoor, TheOptionSwitchedOnLaterLocksANormalGameForGood) {
    load(0, 0);
    baseDone();
    // With the base and the padlock done, a normal door would open while the option is off. Only
    // the switch on the next line causes the refusal.
    door().DpadlockBort = true;
    world->service<engine::Settings>().setInt("twoLocksOnOff", 1);
    tryTheDoor();
    EXPECT_TRUE(at("PlayerControls/ItemHints/CantopenDoorYetText").activeSelf());
    EXPECT_FALSE(at("Hall/ExitDoorLocks/ExtraLockHard").activeSelf());
    EXPECT_FALSE(ray().playerTaken);
}

TEST_F(ShippedDoor, OutsideTheDifficultiesTheTryGivesNoFeedback) {
    // 7 is outside 0 to 4, so the door does not open, yet neither the hint nor its timer starts as
    // they do in an ordinary refusal.
    load(7, 0);
    tryTheDoor();
    EXPECT_FALSE(at("PlayerControls/ItemHints/CantopenDoorYetText").activeSelf());
    EXPECT_FALSE(ray().textTimerOnOff);
}

TEST_F(ShippedDoor, TheWayOutStopsEverythingGoesBlackAndLoadsTheEnding) {
    // Easy with the option off has no extra locks, so the base alone is enough to leave.
    load(1, 0);
    baseDone();
    tryTheDoor();
    // These references, like the black screen's below, point into the house and are used only
    // before the ending loads.
    auto& enemy = *at("VexaParent").getComponent<game::EnemyAIVexa>();
    auto& body = *at("Player").getComponent<game::FPSControllerNEW>();
    // No frame has run since the try, so the enemy, the player's speeds and the controls must all
    // be off at once, not after the screen has darkened.
    EXPECT_FALSE(enemy.enabled());
    EXPECT_EQ(body.forwardSpeed, 0.0f);
    EXPECT_EQ(body.backwardSpeed, 0.0f);
    EXPECT_EQ(body.sidestepSpeed, 0.0f);
    EXPECT_TRUE(door().playerStop);
    EXPECT_FALSE(door().playerStopscript->enabled());
    for (const char* hidden : {"PlayerControls/LookArea", "PlayerControls/MovePad",
                               "PlayerControls/CrawlButtonParent/CrouchButton",
                               "PlayerControls/TrapButton", "PlayerControls/TrapBar"}) {
        EXPECT_FALSE(at(hidden).activeSelf()) << hidden;
    }
    EXPECT_TRUE(ray().playerTaken);
    auto& black = *at("PlayerControls/ExitBlackScreen").getComponent<engine::Image>();
    // Six frames are enough for the screen to be fully black, long before the scene changes.
    runFor(0.12);
    EXPECT_NEAR(black.alpha(), 1.0f, 1e-4f);
    // Together with the first wait this makes 4.92 s, still in the house. The next 0.3 s reach
    // 5.22 s, so the change has to fall between the two.
    runFor(4.8);
    EXPECT_EQ(world->sceneName(), "Scene");
    runFor(0.3);
    EXPECT_EQ(world->sceneName(), "EndScene");
    EXPECT_EQ(problems(*log), "");
}

} // namespace

namespace {

// Lays the three parts on the table in several orders by calling the trigger handler directly,
// without physics or frames. Each order ends with a different part, so each part is once the one
// that completes the gun.
TEST(ShotgunTable, TheThirdPartInAnyOrderAssemblesTheGun) {
    const std::array<std::array<int, 3>, 3> orders{{{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}};
    for (const auto& order : orders) {
        auto world = bareWorld();
        engine::LogCapture log(world->log());
        GameObject& controller = world->createObject("GameController");
        auto& inventory = controller.addComponent<game::InventoryController>();
        GameObject& table = world->createObject("Table");
        table.addComponent<engine::AudioSource>();
        auto& parts = table.addComponent<game::DeliverShotgunParts>();
        parts.gameController = controller.handle();
        // The table parts, the gun and the ammunition start off and the drop button starts on, so
        // each state checked at the end is one the table had to bring about.
        const auto make = [&](const char* name, bool active) {
            GameObject& o = world->createObject(name);
            o.setActive(active);
            return o.handle();
        };
        parts.shotgunPart1Table = make("T1", false);
        parts.shotgunPart2Table = make("T2", false);
        parts.shotgunPart3Table = make("T3", false);
        parts.shotgunPart1Hand = make("H1", true);
        parts.shotgunPart2Hand = make("H2", true);
        parts.shotgunPart3Hand = make("H3", true);
        parts.dropObjectButton = make("Drop", true);
        parts.Shotgun = make("Shotgun", false);
        parts.moreAmmo = make("Ammo", false);
        GameObject& player = world->createObject("Player");
        player.setTag("Player");
        // Both visitors carry the same type of collider, so its type cannot be what tells the
        // player from the box.
        auto& capsule = player.addComponent<engine::BoxCollider>();
        GameObject& other = world->createObject("Box");
        auto& box = other.addComponent<engine::BoxCollider>();
        // Entry i here and entry i of `tables` belong to the same part, and the numbers in `order`
        // index both.
        bool game::InventoryController::*carried[] = {&game::InventoryController::havegunDel1,
                                                      &game::InventoryController::havegunDel2,
                                                      &game::InventoryController::havegunDel3};
        CheckExitDoor::Object* tables[] = {&parts.shotgunPart1Table, &parts.shotgunPart2Table,
                                           &parts.shotgunPart3Table};
        for (std::size_t n = 0; n < 3; ++n) {
            const int i = order[n];
            // One part is carried at a time: the flag set in the turn before was cleared when that
            // part was laid down.
            inventory.*carried[i] = true;
            parts.onTriggerStay(box); // only the player lays parts down
            EXPECT_TRUE(inventory.*carried[i]);
            parts.onTriggerStay(capsule);
            EXPECT_FALSE(inventory.*carried[i]);
            EXPECT_EQ(parts.Shotgun->activeSelf(), n == 2);
            // The first two parts appear on the table, but the last does not, because the
            // assembled gun appears in its stead. In the order 2, 0, 1, T3 and then T1 come on,
            // and the third turn leaves T2 off and switches the gun on.
            EXPECT_EQ((*tables[i])->activeSelf(), n < 2);
        }
        // All three parts count as delivered whatever the order. The ammunition comes with the
        // gun, and the drop button goes because nothing is left to carry.
        EXPECT_TRUE(parts.shotgunPart1 && parts.shotgunPart2 && parts.shotgunPart3);
        EXPECT_TRUE(parts.moreAmmo->activeSelf());
        EXPECT_FALSE(parts.dropObjectButton->activeSelf());
        EXPECT_EQ(problems(log), "");
    }
}

} // namespace
