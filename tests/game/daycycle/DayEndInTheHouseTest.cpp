// What the end of a day puts back in the shipped house: the cage a caged player dies in, the
// buttons, the enemy's eye objects, the sauna steam, the ambiences; and what a capture under a bed
// puts back. Run on the real game controller, player and enemy after the day-1 wake-up.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Image.h"
#include "game/daycycle/endDay.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/playerCaughtUnderBed.h"
#include "game/daycycle/resetDay.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/PrisonCage.h"
#include "game/house/openDoors.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/HidingSpots.h"
#include "tests/game/common/AwakeHouse.h"

namespace {

using engine::GameObject;

constexpr double kStep = 0.02;
// A death's own 0.2 s and the end of day's 7 s, with a little to spare.
constexpr double kThroughTheEndOfDay = 7.5;

struct DayEnd : ::testing::Test {
    std::unique_ptr<engine::World> world = game_test::awakeHouse(4, {{"DiffData", 1}}, kStep);

    void SetUp() override {
        // Up in the attic's far corner: she plays no part here but to be reset.
        at("VexaParent").transform().setPosition({20, 9.5, 2});
        frame();
    }
    GameObject& at(const std::string& path) {
        GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no " + path);
        }
        return *o;
    }
    void frame() { world->frame(kStep); }
    void runFor(double seconds) {
        const double until = world->time().time + seconds;
        while (world->time().time < until - 1e-9) {
            frame();
        }
    }
    game::playerCaught& caught() { return *at("Player").getComponent<game::playerCaught>(); }
    game::EnemyAIVexa& enemy() { return *at("VexaParent").getComponent<game::EnemyAIVexa>(); }
    void blownUp() {
        caught().explodingPlayer = true;
        runFor(kThroughTheEndOfDay);
        ASSERT_FALSE(at("GameController").getComponent<game::endDay>()->enDayStart);
    }
};

TEST_F(DayEnd, DyingInTheCageOpensItForTheNextDay) {
    at("Player").transform().setPosition({2.75f, -2.25f, 13});
    world->service<engine::PhysicsWorld>().syncTransforms();
    runFor(1.5);
    GameObject& door = at("PrisonRoom/PrisonCage/PrisonDoorHinge/prisonDoor");
    ASSERT_TRUE(enemy().playerInPrison);
    ASSERT_EQ(door.tag(), "prisondoorlocked");
    ASSERT_TRUE(at("PrisonRoom/PrisonCage/PrisonDoorTrigger").activeSelf());
    ASSERT_FALSE(at("PrisonRoom/PrisonCage/Galler").getComponent<engine::Collider>()->enabled());

    blownUp();
    EXPECT_FALSE(enemy().playerInPrison);
    EXPECT_FALSE(enemy().prisondoorClosed);
    EXPECT_FALSE(at("PrisonRoom/PrisonCage/CameraSeeTrigger").activeSelf()) << "the trap is off";
    EXPECT_FALSE(at("PrisonRoom/PrisonCage/PrisonDoorTrigger").activeSelf());
    EXPECT_TRUE(at("PrisonRoom/PrisonCage/Galler").getComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(at("PrisonRoom/PrisonCage/GallerColliders").activeSelf());
    EXPECT_EQ(door.tag(), "Untagged") << "the locked-door rattle is gone";
}

TEST_F(DayEnd, TheButtonsTheEyesTheSteamAndTheAmbiencesAreThoseOfAFreshDay) {
    // As a day can leave them: the enemy blind, the steam up, spray and remote in the hand, the
    // trap button lit, the centre dot and the joystick showing, the player out in the yard.
    for (const char* on :
         {"VexaParent/VexaLock", "VexaParent/VexaCloseTrigger", "Laundry/Sauna/BastuSteam",
          "PlayerControls/RemoteAndSprayButtonParent/SprayButton",
          "PlayerControls/RemoteAndSprayButtonParent/SprayButton/SpraySound",
          "PlayerControls/RemoteAndSprayButtonParent/UseRemoteButton",
          "PlayerControls/MittPrick"}) {
        at(on).setActive(true);
    }
    engine::Image& trapUI = *at("PlayerControls/TrapButton").getComponent<engine::Image>();
    trapUI.setEnabled(true);
    engine::Image& knob = *at("PlayerControls/MovePad/Knob").getComponent<engine::Image>();
    engine::Image& ring = *at("PlayerControls/MovePad/Ring").getComponent<engine::Image>();
    knob.color.a = 1;
    ring.color.a = 1;
    auto source = [&](const char* path) -> engine::AudioSource& {
        return *at(path).getComponent<engine::AudioSource>();
    };
    auto volume = [&](const char* path) { return static_cast<float>(source(path).volume); };
    source("Ambience/AmbienceFall").setVolume(0.5f);
    source("Ambience/AmbienceYard").setVolume(0.5f);

    blownUp();
    for (const char* off :
         {"VexaParent/VexaLock", "VexaParent/VexaCloseTrigger", "Laundry/Sauna/BastuSteam",
          "PlayerControls/RemoteAndSprayButtonParent/SprayButton",
          "PlayerControls/RemoteAndSprayButtonParent/SprayButton/SpraySound",
          "PlayerControls/RemoteAndSprayButtonParent/UseRemoteButton",
          "PlayerControls/MittPrick"}) {
        EXPECT_FALSE(at(off).activeSelf()) << off;
    }
    EXPECT_FALSE(trapUI.enabled());
    EXPECT_EQ(knob.color.a, 0);
    EXPECT_EQ(ring.color.a, 0);
    const float house = volume("Ambience/AmbienceHouse");
    runFor(3);
    EXPECT_EQ(volume("Ambience/AmbienceFall"), 0);
    EXPECT_EQ(volume("Ambience/AmbienceYard"), 0);
    EXPECT_GT(volume("Ambience/AmbienceHouse"), house) << "the house's own ambience comes back";
}

// The item buttons sit in holders: a hiding place or a capture switches the holders, the held item
// switches its own buttons, so that nobody shows the button of an item the player does not hold.
constexpr const char* kDrop = "PlayerControls/DropButtonHolder/DropObjectButton";
constexpr const char* kSpray = "PlayerControls/RemoteAndSprayButtonParent/SprayButton";
constexpr const char* kRemote = "PlayerControls/RemoteAndSprayButtonParent/UseRemoteButton";
constexpr const char* kCrossbow = "PlayerControls/ShootButtonHolder/ArrowButton";
constexpr const char* kShotgun = "PlayerControls/ShootButtonHolder/ShootButton";
constexpr const char* kHolders[] = {"PlayerControls/DropButtonHolder",
                                    "PlayerControls/ShootButtonHolder",
                                    "PlayerControls/RemoteAndSprayButtonParent"};

TEST_F(DayEnd, HidingTakesTheItemButtonsAwayAndComingOutGivesBackThoseOfTheHeldItemOnly) {
    for (const char* place :
         {"PlayerControls/BedButtons/BedButton1", "PlayerControls/BedButtons/BedButton2",
          "PlayerControls/BedButtons/BedButton3", "PlayerControls/CoffinButton1",
          "PlayerControls/CoffinButton2"}) {
        SCOPED_TRACE(place);
        // The spray in the hand: its button and the drop button show, the others do not.
        at(kDrop).setActive(true);
        at(kSpray).setActive(true);
        at(kRemote).setActive(false);
        at(kCrossbow).setActive(false);
        at(kShotgun).setActive(false);
        GameObject& button = at(place);
        button.setActive(true);
        frame();
        auto& hide = *button.getComponent<game::hideButtonBase>();
        hide.ToggleHide();
        frame();
        EXPECT_FALSE(at(kDrop).activeInHierarchy());
        EXPECT_FALSE(at(kSpray).activeInHierarchy());
        hide.ToggleHide();
        frame();
        EXPECT_TRUE(at(kDrop).activeInHierarchy());
        EXPECT_TRUE(at(kSpray).activeInHierarchy());
        for (const char* notHeld : {kRemote, kCrossbow, kShotgun}) {
            EXPECT_FALSE(at(notHeld).activeInHierarchy()) << notHeld;
        }
        button.setActive(false);
    }
}

TEST_F(DayEnd, ACaptureInAHidingPlaceGivesTheNextDayItsItemButtonsBack) {
    struct Capture {
        const char* place;
        void (*caught)(DayEnd&);
    };
    const Capture captures[] = {
        // Found in the coffin: the enemy's catch ends the day the ordinary way.
        {"PlayerControls/CoffinButton1",
         [](DayEnd& t) {
             auto& day = *t.at("GameController").getComponent<game::endDay>();
             day.startSequence(day.EndDay());
             t.runFor(kThroughTheEndOfDay);
         }},
        // Found under a bed: the under-bed sequence, on the enemy.
        {"PlayerControls/BedButtons/BedButton2",
         [](DayEnd& t) {
             auto& under = *t.at("GameController").getComponent<game::playerCaughtUnderBed>();
             t.enemy().startSequence(under.EndDayUnderBed());
             t.runFor(kThroughTheEndOfDay);
             EXPECT_FALSE(t.at("Bedroom2/Bed2/UnderBed2").activeSelf()) << "the view is put away";
             const engine::Vec3 turned =
                 t.at("Bedroom2/Bed2/UnderBed2/View").transform().localEulerAngles();
             EXPECT_NEAR(turned.y, 90, 0.01) << "the bed's eyes are turned back";
         }},
    };
    for (const Capture& c : captures) {
        SCOPED_TRACE(c.place);
        GameObject& button = at(c.place);
        button.setActive(true);
        frame();
        button.getComponent<game::hideButtonBase>()->ToggleHide();
        frame();
        for (const char* holder : kHolders) {
            ASSERT_FALSE(at(holder).activeSelf()) << holder;
        }
        c.caught(*this);
        for (const char* holder : kHolders) {
            EXPECT_TRUE(at(holder).activeSelf()) << holder;
        }
        EXPECT_FALSE(button.activeSelf()) << "the hiding place's button is put away";
        EXPECT_FALSE(button.getComponent<game::hideButtonBase>()->PlayerHiding);
        runFor(25); // the next day's wake-up
    }
}

// Every door, drawer and cupboard of the reset's table is in the house; opened, the end of the day
// closes each with its clip, and its script gives it back its closed tag.
TEST_F(DayEnd, TheEndOfDayClosesEveryDoorDrawerAndCupboardOfItsTable) {
    auto& reset = *at("GameController").getComponent<game::resetDay>();
    struct Shut {
        GameObject* object;
        engine::Vec3 where;
    };
    std::vector<Shut> shut;
    for (const game::resetDay::Row& row : game::resetDay::table()) {
        GameObject* o = (reset.*row.object).get();
        ASSERT_NE(o, nullptr) << row.field;
        shut.push_back({o, o->transform().position()});
        std::string open(row.clip);
        open.replace(open.find("Close"), 5, "Open");
        o->getComponent<engine::Animation>()->play(open);
    }
    runFor(1.5);
    for (const Shut& s : shut) {
        EXPECT_FALSE(s.object->tag().ends_with("losed")) << s.object->name() << " opened";
        EXPECT_GT(glm::distance(s.object->transform().position(), s.where), 0.2f)
            << s.object->name() << " moved out";
    }
    blownUp();
    runFor(1.5);
    for (const Shut& s : shut) {
        EXPECT_TRUE(s.object->tag().ends_with("losed"))
            << s.object->name() << ": " << s.object->tag();
        EXPECT_LT(glm::distance(s.object->transform().position(), s.where), 0.01f)
            << s.object->name() << " is back in place";
    }
}

// A wardrobe door opens out into the room, not back into the wardrobe's body.
TEST_F(DayEnd, TheWardrobeDoorsSwingOutIntoTheRoom) {
    struct Wardrobe {
        const char* door;
        float roomSide; // +1: the room lies north of the door, -1: south
    };
    const Wardrobe wardrobes[] = {
        {"Bedroom1/Wardrobe/Garde1Hinge/Garde1", 1},
        {"Bedroom2/Garde2/Garde2Hinge/Garde2Door", -1},
        {"Bedroom2/Garde3/Garde3Hinge/Garde3Door", -1},
    };
    for (const Wardrobe& w : wardrobes) {
        SCOPED_TRACE(w.door);
        GameObject& door = at(w.door);
        const engine::Vec3 shut = door.transform().position();
        door.getComponent<engine::Animation>()->play("Garde1Open_d1");
        runFor(0.8);
        const engine::Vec3 open = door.transform().position();
        EXPECT_GT((open.z - shut.z) * w.roomSide, 0.8f);
    }
}

// The new cupboards and drawers answer the use button like the kitchen's first ones, for a player
// standing before one and looking at it.
TEST_F(DayEnd, TheUseButtonOpensTheNewCupboardsAndDrawers) {
    struct Look {
        const char* door;
        engine::Vec3 stand;
        const char* openTag;
    };
    const Look looks[] = {
        {"Kitchen/UpperCupboardDoor2Hinge/UpperCupboardDoor2",
         {19.5f, 1.45f, 14.4f},
         "kitchenDoor1Open"},
        {"Kitchen/LowerCupboardDoor1Hinge/LowerCupboardDoor1",
         {18.5f, 1.45f, 14.4f},
         "kitchenDoor1Open"},
        {"Kitchen/CounterDrawer3Slide/CounterDrawer3", {21, 1.45f, 14.3f}, "loda2Open"},
        {"Study/DeskDrawer1Slide/DeskDrawer1", {4.5f, 1.45f, 2.1f}, "loda2Open"},
        {"Bedroom2/NightstandDrawer1Slide/NightstandDrawer1", {3.3f, 5.15f, 1.7f}, "loda1Open"},
        {"Garage/WorkbenchDrawer0Slide/WorkbenchDrawer0", {30.1f, 1.45f, 6.45f}, "loda1Open"},
        {"Garage/WorkbenchDrawer1Slide/WorkbenchDrawer1", {30.1f, 1.45f, 7.25f}, "loda2Open"},
    };
    auto& use = *at("Player/Head/CameraPivot/Main Camera/DoorRay").getComponent<game::openDoors>();
    auto& look =
        *at("Player/Head/CameraPivot/Main Camera").getComponent<game::CameraFollowExample>();
    for (const Look& l : looks) {
        SCOPED_TRACE(l.door);
        GameObject& player = at("Player");
        player.transform().setPosition(l.stand);
        world->service<engine::PhysicsWorld>().syncTransforms();
        frame();
        // Turned and looking down at the middle of its front.
        const engine::Vec3 eye =
            at("Player/Head/CameraPivot/Main Camera/DoorRay").transform().position();
        const engine::Vec3 to = at(l.door).getComponent<engine::Collider>()->bounds().center - eye;
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        player.transform().setRotation(engine::eulerToQuat({0, yaw, 0}));
        look.rotationx = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
        runFor(0.3);
        EXPECT_TRUE(at("PlayerControls/OpenDoorButton").activeSelf()) << "the use button shows";
        use.openTheDoor = true;
        runFor(1.2);
        EXPECT_EQ(at(l.door).tag(), l.openTag);
    }
}

} // namespace
