// The hands in the shipped "Scene": every reference and clip of the look ray, the inventory and
// their companions points at something; the hands follow the look; and the use targets of the
// house, looked at from where the look ray meets them first, do what their row says with the
// house's own objects.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/settings/Settings.h"
#include "game/enemies/CrowControl.h"
#include "game/player/HandButtons.h"
#include "game/player/InventoryController.h"
#include "game/player/PickUp.h"
#include "game/player/UseCompanions.h"
#include "game/player/playerVevar.h"
#include "tests/game/common/WakeUp.h"

namespace {

// Ends each entry with a line break, so a failure message prints one per line. An empty list gives
// an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) {
        s += l + "\n";
    }
    return s;
}

// Adds "path: Type.field" for each reference or clip field left empty on a T of the scene, and
// returns how many T there are.
template <class T>
int collectUnset(engine::World& world, const char* type, std::vector<std::string>& unset) {
    // The field list comes from the world's type registry, keyed by the C++ type. A reference
    // field added to T and registered there is therefore checked here without a change to this
    // test.
    const engine::TypeInfo* info = world.types().find(std::type_index(typeid(T)));
    int count = 0;
    // Inactive objects too: the buttons and the hand models start hidden.
    const std::vector<engine::GameObject*> roots = world.roots();
    // Walks the object tree with a stack of its own instead of recursion. The last object pushed
    // is visited first, so the order of the reported paths is not the order of the scene; the
    // count does not depend on it.
    std::vector<const engine::GameObject*> open(roots.begin(), roots.end());
    while (!open.empty()) {
        const engine::GameObject& o = *open.back();
        open.pop_back();
        for (const engine::Transform* child : o.transform().children()) {
            open.push_back(&child->gameObject());
        }
        for (const T* c : o.getComponents<T>()) {
            ++count;
            for (const engine::FieldInfo& f : info->fields) {
                // A field counts as unset when its JSON form is null.
                if (f.toJson(*c).is_null()) {
                    unset.push_back(o.path() + ": " + type + "." + f.name);
                }
            }
        }
    }
    return count;
}

// The expected counts matter as much as the empty list at the end: a type that is not in the scene
// at all would report nothing unset and pass unnoticed.
TEST(ItemsScene, EveryReferenceOfTheHandsIsSet) {
    auto world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    world->log().setStderrEnabled(false);
    // The settings go in before the scene is loaded, so that objects asking for the
    // engine::Settings interface while they come up already find this service.
    auto& settings = world->addService<engine::MemorySettings>();
    world->exposeServiceAs<engine::Settings>(settings);
    std::vector<std::string> errors;
    // Stops the test when the scene does not load, since the counts below would then say nothing
    // about its references.
    ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << joined(errors);
    std::vector<std::string> unset;
    EXPECT_EQ(collectUnset<game::PickUp>(*world, "PickUp", unset), 1);
    EXPECT_EQ(collectUnset<game::InventoryController>(*world, "InventoryController", unset), 1);
    EXPECT_EQ(collectUnset<game::SeeObjects>(*world, "SeeObjects", unset), 1);
    EXPECT_EQ(collectUnset<game::dropObjects>(*world, "dropObjects", unset), 1);
    // The number of these is left open, unlike the other types; only finding none fails.
    EXPECT_GT(collectUnset<game::handObjectMoves>(*world, "handObjectMoves", unset), 0);
    EXPECT_EQ(collectUnset<game::sprintScript>(*world, "sprintScript", unset), 2);
    EXPECT_EQ(collectUnset<game::haveObjects>(*world, "haveObjects", unset), 1);
    // The list has collected across the calls above, so one run names the empty fields of the
    // seven types together.
    EXPECT_TRUE(unset.empty()) << unset.size() << " unset:\n" << joined(unset);
}

// Owns a world with the shipped scene in it and offers path lookups, an eye that can be put
// anywhere and one use of a target. The usual order in a test is useOn, perhaps more frames, then
// the checks, with errors() last.
class ItemsInScene : public ::testing::Test {
public:
    // Runs before each test, and again by hand for each row of the table test, after that test has
    // replaced the world. Whatever belongs to one world, such as the eye and the log capture, must
    // therefore be made here and not in a member initialiser.
    void SetUp() override {
        world->log().setStderrEnabled(false);
        auto& settings = world->addService<engine::MemorySettings>();
        world->exposeServiceAs<engine::Settings>(settings);
        std::vector<std::string> errors;
        ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << joined(errors);
        ASSERT_TRUE(game_test::wakeUp(*world, 0.02));
        // The look comes from an eye of the test's own, put where each case needs it.
        eye = world->createObject("TestEye").handle();
        // The look ray starts from the test's eye instead of the camera, so a target can be looked
        // at without walking the player there.
        ray().SeeRay = eye;
        // Capturing starts after the load and the wake-up, so errors() reports what is logged from
        // here on, the first frame included.
        log = std::make_unique<engine::LogCapture>(world->log());
        frames(1);
    }

    game::PickUp& ray() {
        return *at("Player/Head/CameraPivot/Main Camera/PickUpRay").getComponent<game::PickUp>();
    }
    game::InventoryController& inv() {
        return *at("GameController").getComponent<game::InventoryController>();
    }
    // Throws with the path instead of returning null, so a renamed object fails the test with a
    // message that names it.
    engine::GameObject& at(const std::string& path) {
        engine::GameObject* o = world->findByPath(path);
        if (!o) {
            throw std::runtime_error("no " + path);
        }
        return *o;
    }
    bool shown(const std::string& path) { return at(path).activeSelf(); }
    // Covers both ends of a destroyed object: still found but marked as destroyed, or already
    // freed and no longer found. It looks the path up directly because at() would throw in the
    // second case.
    bool gone(const std::string& path) {
        const engine::GameObject* o = world->findByPath(path);
        return !o || o->isDestroyed();
    }
    // False also when the object has no Animation, while an object that is not there throws. An
    // expected false thus proves only that the clip is not running.
    bool playing(const std::string& path, const char* clip) {
        const auto* animation = at(path).getComponent<engine::Animation>();
        return animation && animation->isPlaying(clip);
    }
    // The object's body was let go (a missing body counts as not).
    bool falls(const std::string& path) {
        const auto* body = at(path).getComponent<engine::Rigidbody>();
        return body && !body->isKinematic;
    }
    void frames(int n) {
        // Steps of a sixtieth of a second: 60 calls make one second of game time.
        for (int i = 0; i < n; ++i) {
            world->frame(1.0 / 60);
        }
    }
    // Puts the eye 0.7 units from `target` on the first side from which the look ray meets it
    // before anything else.
    void lookAt(engine::GameObject& target) {
        const engine::Vec3 centre = target.transform().position();
        // Each entry pairs a look direction with an up vector. Looking straight down or up needs
        // another up than the y axis, because an up parallel to the look gives no defined
        // rotation.
        const std::array<std::pair<engine::Vec3, engine::Vec3>, 6> sides{{{{0, 0, -1}, {0, 1, 0}},
                                                                          {{0, 0, 1}, {0, 1, 0}},
                                                                          {{-1, 0, 0}, {0, 1, 0}},
                                                                          {{1, 0, 0}, {0, 1, 0}},
                                                                          {{0, -1, 0}, {0, 0, 1}},
                                                                          {{0, 1, 0}, {0, 0, 1}}}};
        auto& physics = world->service<engine::PhysicsWorld>();
        for (const auto& [look, up] : sides) {
            // The eye stands back against the look: with the centre at z = 5 and a look of (0, 0,
            // -1) it goes to z = 5.7 and faces the target.
            const engine::Vec3 from = centre - look * 0.7f;
            // Uses the reach and the layer mask of the look ray itself, so this probe sees and
            // ignores the same things. The cast keeps the bits of the signed mask.
            const auto hit = physics.raycast(from, look, game::PickUp::kReach,
                                             static_cast<uint32_t>(ray().layerMask));
            // The first thing met must be the target object itself. A wall in front, or a collider
            // on another object, makes this side unusable and the next one is tried.
            if (hit && hit->object == &target) {
                eye->transform().setPosition(from);
                eye->transform().setRotation(engine::lookRotation(look, up));
                return;
            }
        }
        // FAIL returns from a void function only, which is why lookAt gives nothing back. The eye
        // stays where it was.
        FAIL() << "the look ray meets " << target.path() << " from no side";
    }
    // Holds the item of `carried` (hand model `hand`), looks at `target` and presses once.
    void useOn(const std::string& target, bool game::InventoryController::*carried = nullptr,
               const char* hand = nullptr) {
        // The item is put in the hand by setting its state directly, so a fault in picking up
        // cannot disturb a test of using. The flag, the hand model and the drop button are set
        // together, as the checks later look at each of them being cleared. Without an item the
        // press is made with the hands as they are.
        if (carried) {
            inv().*carried = true;
            at(std::string("Player/Hands/") + hand).setActive(true);
            at("PlayerControls/DropButtonHolder/DropObjectButton").setActive(true);
        }
        lookAt(at(target));
        // Presses through the button's own method, as the player does. The press is only noted
        // there; the look ray acts on it during the next frame, so the eye must be in place first.
        at("PlayerControls/PickUpButton").getComponent<game::SeeObjects>()->PickUpButton();
        frames(1);
    }
    // Keeps only lines of level Error. Warnings and notes of the scene do not fail a test.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& line : log->lines()) {
            if (line.level == engine::LogLevel::Error) {
                out.push_back(line.text);
            }
        }
        return out;
    }

    // The first SetUp needs a world already, so it is made together with the fixture.
    std::unique_ptr<engine::World> world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
    engine::Handle<engine::GameObject> eye;
    // Declared after the world and so destroyed before it, because the capture is attached to that
    // world's log.
    std::unique_ptr<engine::LogCapture> log;
};

// Each target of the house with its item held: the press does the row's action on the house's own
// objects, the item is spent where the row says, and nothing in the scene is missing for it.
TEST_F(ItemsInScene, EachTargetOfTheHouseActsWithItsItem) {
    using I = game::InventoryController;
    // One row: the target to look at, the inventory flag and hand model of the item, and the
    // checks to run after the press. Flag and model are both null when nothing is held.
    struct Case {
        const char* name;
        const char* target;
        bool I::*carried;
        const char* hand;
        std::function<void(ItemsInScene&)> check;
        // Runs on the fresh scene before the press. The default does nothing, so rows that need no
        // preparation leave it out.
        std::function<void(ItemsInScene&)> before = [](ItemsInScene&) {};
    };
    const std::vector<Case> cases = {
        {"the camera, with the hammer", "PrisonRoom/kamera", &I::haveHammare, "hammare",
         [](ItemsInScene& t) {
             EXPECT_FALSE(t.shown("PrisonRoom/kamera"));
             EXPECT_TRUE(t.shown("PrisonRoom/kameraBroken"));
             // With the player outside the cage the trigger goes off and the bars use their single
             // collider. The later row that sets playerInPrison expects the reverse of these
             // three.
             EXPECT_FALSE(t.shown("PrisonRoom/PrisonCage/CameraSeeTrigger"));
             EXPECT_TRUE(
                 t.at("PrisonRoom/PrisonCage/Galler").getComponent<engine::Collider>()->enabled());
             EXPECT_FALSE(t.shown("PrisonRoom/PrisonCage/GallerColliders"));
             // A hidden object is still found by its path, so its tag can be read after the camera
             // is replaced.
             EXPECT_EQ(t.at("PrisonRoom/kamera").tag(), "Untagged");
             EXPECT_TRUE(t.inv().haveHammare) << "the hammer stays in the hand";
         }},
        {"the well, with the winch handle", "Well/BrunnsvevSocket", &I::havebrunnsvev, "brunnsvev",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.shown("PlayerZones/WellCrank/BrunnsvevInPlace"));
             EXPECT_TRUE(
                 t.at("PlayerZones/WellWinch").getComponent<game::playerVevar>()->vevInPlace);
             // The socket object stays in the scene; with its collider off the look ray no longer
             // meets it.
             EXPECT_FALSE(t.at("Well/BrunnsvevSocket").getComponent<engine::Collider>()->enabled());
             EXPECT_FALSE(t.inv().havebrunnsvev);
             EXPECT_FALSE(t.shown("Player/Hands/brunnsvev"));
             EXPECT_FALSE(t.shown("PlayerControls/MittenRing")) << "hands emptied";
         }},
        {"the guillotine, with the melon", "AtticNorth/Guillotine/GiljoCutArea", &I::havemelon,
         "melon",
         [](ItemsInScene& t) {
             EXPECT_FALSE(t.shown("AtticNorth/Guillotine/GiljoCutArea"));
             EXPECT_TRUE(t.shown("AtticNorth/Guillotine/MelonInPlace"));
             EXPECT_FALSE(t.inv().havemelon);
             EXPECT_FALSE(t.shown("Player/Hands/melon"));
             // useOn has shown this button, so finding it hidden means that spending the melon
             // emptied the hand.
             EXPECT_FALSE(t.shown("PlayerControls/DropButtonHolder/DropObjectButton"));
         }},
        {"the boiler's screw plate, with the screwdriver", "BoilerRoom/ScrewPlate/Screw2",
         &I::havescrewdriver, "screwdriver",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.playing("BoilerRoom/ScrewPlate/Screw2", "Screw2Open"));
             EXPECT_EQ(t.at("BoilerRoom/ScrewPlate/Screw2").tag(), "Untagged");
             // Only the screw looked at is undone. Its neighbour keeps its tag and can still be
             // used.
             EXPECT_EQ(t.at("BoilerRoom/ScrewPlate/Screw1").tag(), "screw1");
             EXPECT_TRUE(t.inv().havescrewdriver);
         }},
        {"the outhouse's screw plate, with the screwdriver", "Outhouse/OutdoorScrewPlate/ScrewOut3",
         &I::havescrewdriver, "screwdriver",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.playing("Outhouse/OutdoorScrewPlate/ScrewOut3", "ELscrew"));
             EXPECT_EQ(t.at("Outhouse/OutdoorScrewPlate/ScrewOut3").tag(), "Untagged");
         }},
        {"the attic lock, with the special key", "AtticHall/Vind2Lock", &I::havespecialkey,
         "specialkey",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.playing("AtticHall/Vind2Lock", "vind2LockOpen"));
             // One press starts two clips on two objects, the lock's and the door's.
             EXPECT_TRUE(t.playing("AtticHall/Vind2DoorHinge/Vind2Door", "vind2DoorOpen"));
             EXPECT_TRUE(t.shown("AtticHall/SpecialkeyInPlace"));
             EXPECT_FALSE(t.inv().havespecialkey);
             EXPECT_EQ(t.at("AtticHall/Vind2Lock").tag(), "Untagged");
         }},
        {"the spider's plate, with the meat", "AtticWest/SpiderNestArea/platevind", &I::havemeat,
         "meat",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.shown("AtticWest/SpiderNestArea/MeatOnPlate"));
             EXPECT_FALSE(t.shown("AtticWest/SpiderNestArea/SpiderTrigger"));
             // The plate is destroyed and not just hidden, so it is asked for with gone(); shown()
             // would throw once the object is freed.
             EXPECT_TRUE(t.gone("AtticWest/SpiderNestArea/platevind"));
             EXPECT_FALSE(t.inv().havemeat);
         }},
        {"the fan's cable, with the cutter", "AtticWest/Fan/KabelVind", &I::haveAvbitare,
         "avbitare",
         [](ItemsInScene& t) {
             // The clip must have stopped within the single frame that useOn runs.
             EXPECT_FALSE(t.playing("AtticWest/Fan/fan", "FanSpinn"));
             EXPECT_FALSE(t.shown("AtticWest/Fan/fanCollider"));
             EXPECT_TRUE(t.gone("AtticWest/Fan/KabelVind"));
             EXPECT_TRUE(t.shown("AtticWest/Fan/avklipptKabelVind"));
         }},
        {"an attic plank, with the hammer", "AtticWest/AtticPlanks/PlankaVind2", &I::haveHammare,
         "hammare",
         [](ItemsInScene& t) {
             auto& plank = t.at("AtticWest/AtticPlanks/PlankaVind2");
             EXPECT_TRUE(t.falls("AtticWest/AtticPlanks/PlankaVind2"));
             // The plank is not used up: it comes loose and takes a new tag, under which the look
             // ray treats it as another kind of thing.
             EXPECT_EQ(plank.tag(), "plankawalk");
         }},
        {"the playhouse padlock, with its key", "Playhouse/PlayhousePadlock", &I::haveplayhouseKey,
         "playhouseKey",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.falls("Playhouse/PlayhousePadlock"));
             EXPECT_EQ(t.at("Playhouse/PlayhouseDoorHinge/PlayhouseDoor").tag(), "innerdoorClosed");
         }},
        {"the safe, with its key", "Study/SafeDoorHinge/SafeDoor", &I::havesafeKey, "safeKey",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.playing("Study/SafeDoorHinge/SafeDoor", "safeDoorOpen"));
         }},
        {"the weapon cabinet, with its key", "Vault/VapenskopDoorHinge/VapenskopDoor",
         &I::haveweaponKey, "weaponKey",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.playing("Vault/VapenskopDoorHinge/VapenskopDoor", "VapenDoorOpen"));
         }},
        {"the book's place, with the book", "Study/BookPlace", &I::havebook, "book",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.playing("Study/SecretWall", "fakeWallMove"));
             EXPECT_TRUE(t.shown("Study/BookInPlace"));
             EXPECT_FALSE(t.inv().havebook);
             // The enemy is sent to its start point by the same press. Half a unit is allowed
             // because the frame of the press may already have moved it on.
             EXPECT_NEAR(glm::distance(t.at("VexaParent").transform().position(),
                                       t.at("VexaStartPos").transform().position()),
                         0, 0.5f);
         }},
        {"the crow's bowl, with the seed", "CrowCage/BirdseedPlate", &I::havebirdSeed, "birdSeed",
         [](ItemsInScene& t) {
             EXPECT_EQ(t.at("CrowCage/BirdseedPlate").tag(), "Untagged");
             // The seed is not spent, unlike the meat on the spider's plate.
             EXPECT_TRUE(t.inv().havebirdSeed);
             EXPECT_TRUE(t.at("CrowCage/Crow").getComponent<game::CrowControl>()->CrowStartEat);
         }},
        {"the painting frame, its pieces missing", "UpperHall/Tavla/Board", nullptr, nullptr,
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.shown("PlayerControls/ItemHints/missinTavelbitarText"));
             // The press is used up although nothing could be done with it, so it does not carry
             // over to the next thing looked at.
             EXPECT_FALSE(t.ray().pickUp);
         }},
        {"the sliding door's motor lock", "CellarCorridor/LockMotor", nullptr, nullptr,
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.shown("PlayerControls/ItemHints/NeedFindSwitchText"));
         }},
        {"the camera broken from inside the cage", "PrisonRoom/kamera", &I::haveHammare, "hammare",
         [](ItemsInScene& t) {
             EXPECT_FALSE(t.shown("PrisonRoom/kamera"));
             EXPECT_TRUE(t.shown("PrisonRoom/kameraBroken"));
             // From inside the cage the trigger stays on, and the bars change from their single
             // collider to the separate ones.
             EXPECT_TRUE(t.shown("PrisonRoom/PrisonCage/CameraSeeTrigger"));
             EXPECT_FALSE(
                 t.at("PrisonRoom/PrisonCage/Galler").getComponent<engine::Collider>()->enabled());
             EXPECT_TRUE(t.shown("PrisonRoom/PrisonCage/GallerColliders"));
         },
         [](ItemsInScene& t) { t.ray().playerInPrison = true; }},
        {"the spider's plate while the spider is away", "AtticWest/SpiderNestArea/platevind",
         &I::havemeat, "meat",
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.shown("AtticWest/SpiderNestArea/MeatOnPlate"));
             // With the spider inactive the plate still takes the meat, and the error check after
             // the row makes sure that its absence logs nothing.
             EXPECT_FALSE(t.inv().havemeat);
         },
         [](ItemsInScene& t) { t.at("AtticWest/SpiderNestArea/Spider").setActive(false); }},
        {"the painting frame while a hint runs: its hint keeps the running time",
         "UpperHall/Tavla/Board", nullptr, nullptr,
         [](ItemsInScene& t) {
             EXPECT_TRUE(t.shown("PlayerControls/ItemHints/missinTavelbitarText"));
             // The row starts the timer at 1.5 and one frame adds about 0.017. A hint that
             // restarted the count would leave it near zero instead.
             EXPECT_GT(t.ray().textTimer, 1.5f);
         },
         [](ItemsInScene& t) {
             t.ray().textTimerOnOff = true;
             t.ray().textTimer = 1.5f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture has to go before its world does, because it is attached to that world's log.
        log.reset();
        // Each row gets a scene of its own. A use hides, retags or destroys its target, and the
        // camera, the spider's plate and the painting frame each appear in more than one row.
        world = vexa::makeWorld({VEXA_ASSETS, 1, true, nullptr});
        SetUp();
        c.before(*this);
        useOn(c.target, c.carried, c.hand);
        c.check(*this);
        // A reference left empty in the scene may show only as a logged error, so each row also
        // requires a log without any.
        EXPECT_TRUE(errors().empty()) << joined(errors());
    }
}

// The cogwheels go into the playhouse lock one after the other; the second opens the hatch.
TEST_F(ItemsInScene, BothCogwheelsOpenThePlayhouseHatch) {
    useOn("Playhouse/Stortkugg", &game::InventoryController::havekugg2, "kugg2");
    EXPECT_TRUE(shown("Playhouse/Kugg2InPlace"));
    // One wheel alone must not start the hatch. The slot has to keep its collider and its tag as
    // well, since the next use looks at the same object.
    EXPECT_FALSE(playing("Playhouse/PlayHouseLucka", "openToyLock"));
    useOn("Playhouse/Stortkugg", &game::InventoryController::havekugg1, "kugg1");
    EXPECT_TRUE(shown("Playhouse/Kugg1InPlace"));
    EXPECT_TRUE(playing("Playhouse/PlayHouseLucka", "openToyLock"));
    EXPECT_EQ(at("Playhouse/Stortkugg").tag(), "Untagged");
    EXPECT_TRUE(errors().empty()) << joined(errors());
}

// A pulled cage bolt twists, drops a second later with its sparkle gone, and is gone five seconds
// after that. The bolts take a pull once the cage is shut, which tags them.
TEST_F(ItemsInScene, APulledCageBoltDropsAndIsGone) {
    at("PrisonRoom/PrisonCage/Sprint1").setTag("sprint1");
    // Switched on by hand, so that finding it hidden later shows the drop has put it away.
    at("PrisonRoom/PrisonCage/Sparkle1").setActive(true);
    useOn("PrisonRoom/PrisonCage/Sprint1");
    EXPECT_TRUE(playing("PrisonRoom/PrisonCage/Sprint1", "sprintAnim"));
    EXPECT_EQ(at("PrisonRoom/PrisonCage/Sprint1").tag(), "Untagged");
    // Together with the frame inside useOn this makes 67 frames, about 1.12 seconds: past the one
    // second of the drop and well before the removal.
    frames(66);
    EXPECT_TRUE(falls("PrisonRoom/PrisonCage/Sprint1"));
    EXPECT_FALSE(shown("PrisonRoom/PrisonCage/Sparkle1"));
    EXPECT_FALSE(gone("PrisonRoom/PrisonCage/Sprint1"));
    // Another 5 seconds bring the total to 367 frames, about 6.12 seconds, just past the 1 + 5
    // seconds after which the bolt is gone.
    frames(300);
    EXPECT_TRUE(gone("PrisonRoom/PrisonCage/Sprint1"));
    EXPECT_TRUE(errors().empty()) << joined(errors());
}

// The hands stay on the hand point and turn after the look with a lag.
TEST_F(ItemsInScene, TheHandsFollowTheLookAndTurnAfterIt) {
    engine::Transform& hands = at("Player/Hands").transform();
    engine::Transform& point = at("Player/Head/CameraPivot/Main Camera/HandPoint").transform();
    EXPECT_LT(glm::distance(hands.position(), point.position()), 1e-3f);
    // Turns the camera's pivot by 40 degrees in one step, so the hand point jumps at once and the
    // lag of the hands can be measured.
    at("Player/Head/CameraPivot").transform().rotate({-40, 0, 0});
    frames(1);
    EXPECT_LT(glm::distance(hands.position(), point.position()), 1e-3f);
    // The inverse of one rotation times the other is the turn still left between them, and its
    // angle is the lag. After one frame more than 20 of the 40 degrees must remain, which rules
    // out hands fixed to the camera.
    const float behind =
        glm::degrees(glm::angle(glm::inverse(hands.rotation()) * point.rotation()));
    EXPECT_GT(behind, 20);
    // Two seconds are enough for the hands to come within one degree, so the lag dies away and
    // does not settle at an offset.
    frames(120);
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(hands.rotation()) * point.rotation())), 1);
}

} // namespace
