// The hands: the look ray, picking up, swapping, dropping and using items, on the player rig with
// the shared hand models, templates and texts of the game (data/RigItems.json).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PlayerRig.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/HintTimer.h"
#include "game/daycycle/CheckExitDoor.h"
#include "game/daycycle/checkTheCar.h"
#include "game/daycycle/startNewDay.h"
#include "game/enemies/CrowControl.h"
#include "game/house/openDoors.h"
#include "game/player/HandButtons.h"
#include "game/player/InventoryController.h"
#include "game/player/ItemTable.h"
#include "game/player/PickUp.h"
#include "game/player/sprayPepper.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using game::InventoryController;
using game::PickUp;

// Puts things straight in front of the camera of the player rig, presses the button and looks at
// the flags, hand models and buttons that result. Things are placed at the same spot by default,
// so one has to be removed before the next is placed, or the look ray may meet the old one first.
class Items : public ::testing::Test {
public:
    Items() {
        // The car's state lives on the game controller in the game; the rig has none of its own.
        r.at("GameController").addComponent<game::checkTheCar>();
        // One frame runs with the added component before a test body begins.
        r.frame();
    }

    PickUp& ray() { return r.get<PickUp>("PickUpRay"); }
    InventoryController& inv() { return r.get<InventoryController>("GameController"); }
    game::CheckExitDoor& door() { return r.get<game::CheckExitDoor>("GameController"); }
    game::checkTheCar& car() { return r.get<game::checkTheCar>("GameController"); }
    bool shown(const std::string& path) { return r.at(path).activeSelf(); }
    bool hint(const std::string& name) { return shown("Canvas/ItemHints/" + name); }

    // A thing tagged `tag`, `distance` along the look, on `layer`.
    GameObject& place(const std::string& tag, float distance = 2, int layer = 0) {
        // The eye is read at each call, so the thing lies on the look of that moment. The distance
        // goes to the centre of the box; its near face is 0.2 closer, so a thing at 4.9 is met at
        // about 4.7.
        const engine::Transform& eye = r.at("Player/Head/CameraPivot/Main Camera").transform();
        GameObject& o = r.w().createObject("Thing " + tag);
        o.setTag(tag);
        o.setLayer(layer);
        o.transform().setPosition(eye.position() + eye.forward() * distance);
        // The look ray finds things by their colliders, so without one the thing would be
        // invisible to it.
        o.addComponent<engine::BoxCollider>().size = {0.4f, 0.4f, 0.4f};
        return o;
    }
    // Looks at a thing of `tag` and presses once; the thing is gone afterwards if it was taken.
    void use(const std::string& tag) {
        // A handle: a taken thing is freed at the end of the press's frame.
        const engine::Handle<GameObject> o = place(tag).handle();
        press();
        // A target, or an item that was refused, is still there and would stand in front of the
        // next thing placed at the same distance.
        if (GameObject* left = o.get()) {
            r.w().destroy(*left);
        }
        r.frame();
    }
    // Whether a placed thing was taken: destroyed, or already freed at the end of its frame.
    static bool taken(const engine::Handle<GameObject>& h) {
        // The handle gives null once the object is freed, which is why callers keep a handle and
        // not a reference to a thing they expect to be taken.
        const GameObject* o = h.get();
        return !o || o->isDestroyed();
    }
    // The button only notes the press; the frame after it lets the look ray act. A thing must
    // therefore be placed before this is called.
    void press() {
        r.get<game::SeeObjects>("Canvas/PickUpButton").PickUpButton();
        r.frame();
    }
    // How many copies of a template stand in the world.
    int copies(const std::string& templateName) {
        // Goes through the colliders and compares the names of their objects, so the result is the
        // number of copies as long as each carries one collider on its named object.
        int n = 0;
        for (engine::Collider* c : r.w().findObjectsOfType<engine::Collider>()) {
            n += c->gameObject().name() == templateName + "(Clone)";
        }
        return n;
    }
    Vec3 copyAt(const std::string& templateName) {
        // Requires that a copy exists, because the result of the search is used unchecked. The
        // swap test makes sure of it with copies() first.
        return r.w().find(templateName + "(Clone)")->transform().position();
    }
    // Counts the inventory flags named by the item table, which shows that a swap leaves neither
    // two items nor none in the hand.
    int carried() {
        int n = 0;
        for (const game::ItemRow& row : game::itemRows()) {
            // Rows without a flag have a null member pointer and are skipped before it is used. A
            // flag that is set adds one.
            n += row.carried && inv().*row.carried;
        }
        return n;
    }

    // Made anew for each test, so nothing carried or dropped reaches the next one. Within a test
    // that loops over cases the state does stay, and the loop has to clear it.
    rig::Rig r;
};

// ---- the look ray and the press ----------------------------------------------------------------

TEST_F(Items, TheRayReachesFiveUnitsAndLeavesLayerEightOut) {
    struct Case {
        const char* what;
        float distance;
        int layer;
        bool seen;
    };
    // The two distances lie on either side of the reach of 5. The last case is well within reach,
    // so only its layer can keep it from being seen.
    for (const Case& c : {Case{"close", 2, 0, true}, Case{"at the edge", 4.9f, 0, true},
                          Case{"too far", 5.2f, 0, false}, Case{"on layer 8", 2, 8, false}}) {
        GameObject& o = place("hammer", c.distance, c.layer);
        r.frame();
        // The button and the item's name must agree: both appear for a thing that is seen and
        // neither for one that is not.
        EXPECT_EQ(shown("Canvas/PickUpButton"), c.seen) << c.what;
        EXPECT_EQ(shown("Canvas/ItemNames/hammerText"), c.seen) << c.what;
        r.w().destroy(o);
        // Gives the ray time to notice that the thing is gone. A button still showing from the
        // case at the edge would make the next one fail.
        r.frames(2);
    }
    // 256 is bit 8, so its complement has each layer's bit set except that of layer 8.
    EXPECT_EQ(ray().layerMask, ~256);
}

TEST_F(Items, ARayThroughLayerEightFindsTheItemBehind) {
    // Stands between the eye and the hammer. If the ray stopped at layer 8 and only then dropped
    // the hit, the hammer behind would not be found.
    place("Untagged", 1.5f, 8);
    place("hammer", 3);
    r.frame();
    EXPECT_TRUE(shown("Canvas/PickUpButton"));
}

TEST_F(Items, APressWithNothingInViewWaitsForTheNextItemLookedAt) {
    press();
    r.frames(10);
    // The press stays pending over the eleven frames since it was made; time alone does not clear
    // it.
    EXPECT_TRUE(ray().pickUp);
    // A taken player sees nothing, so the hammer is neither shown nor picked up, and the pending
    // press is kept as well.
    ray().playerTaken = true;
    place("hammer");
    r.frames(3);
    EXPECT_TRUE(ray().pickUp) << "the taken player's ray is off";
    EXPECT_FALSE(shown("Canvas/PickUpButton"));
    ray().playerTaken = false;
    r.frame();
    // The first frame with the ray back on both takes the item and uses up the press, without the
    // button being pressed again.
    EXPECT_FALSE(ray().pickUp);
    EXPECT_TRUE(inv().haveHammare);
    EXPECT_TRUE(shown("Player/Head/CameraPivot/Main Camera/Hands/hammare"));
    EXPECT_TRUE(shown("Canvas/DropObjectButton"));
    EXPECT_FALSE(shown("Canvas/MittenRing"));
}

TEST_F(Items, AnItemLookedAtWithoutAPressShowsItsNameAndStays) {
    GameObject& o = place("vas");
    r.frames(3);
    EXPECT_TRUE(shown("Canvas/PickUpButton"));
    EXPECT_TRUE(shown("Canvas/MittenRing"));
    // Reading the object through a plain reference works here only because it must not have been
    // taken.
    EXPECT_FALSE(o.isDestroyed());
    EXPECT_FALSE(inv().havevas);
}

// ---- the timers
// ----------------------------------------------------------------------------------

// Half-second steps: the limit is passed at 2.5, not reached at 2.0.
TEST(HintTimer, FiresInTheFirstStepPastTheLimit) {
    // With a limit of 2 the timer reads 0.5, 1.0, 1.5 and 2.0 without firing, then passes the
    // limit at 2.5, where it is stopped and set back to zero. With a limit of 3 the same happens
    // at 3.5. Halves are exact in floating point, so the sums can be compared for equality.
    for (float limit : {2.0f, 3.0f}) {
        bool running = true;
        float timer = 0;
        float fired = 0;
        // Ends at the first firing or after five seconds. If the timer never fires, the recorded
        // time stays zero and the comparison fails.
        for (float t = 0.5f; t <= 5 && fired == 0; t += 0.5f) {
            if (game::tickHintTimer(running, timer, 0.5f, limit)) {
                fired = t;
            }
        }
        EXPECT_EQ(fired, limit + 0.5f) << limit;
        EXPECT_FALSE(running);
        EXPECT_EQ(timer, 0);
    }
}

// The engine's longest frame is a third of a second, so the rigs step in quarters.
constexpr double kFrame = 0.25;

TEST_F(Items, TheHintTimerFiresInTheFirstFramePastTwoSeconds) {
    place("lockmotor");
    r.frame();
    // Set directly instead of through press(), whose frame has the rig's own length and would
    // upset the count of quarter seconds.
    ray().pickUp = true;
    r.frame(kFrame); // the frame that shows the hint counts its own time
    ASSERT_TRUE(hint("NeedFindSwitchText"));
    // With the frame before, eight quarters make exactly 2.0 seconds, which still counts as within
    // the limit.
    r.frames(7, kFrame);
    EXPECT_TRUE(hint("NeedFindSwitchText")) << "2.0 is not past the limit";
    r.frame(kFrame);
    EXPECT_FALSE(hint("NeedFindSwitchText"));
    EXPECT_FALSE(ray().textTimerOnOff);
    EXPECT_EQ(ray().textTimer, 0);
}

TEST_F(Items, EveryDropRunsTheThreeSecondTimerWithoutRestartingIt) {
    auto& drop = r.get<game::dropObjects>("Canvas/DropObjectButton");
    // Shown by hand, since the test needs only some hint for the drop's timer to put away.
    r.at("Canvas/ItemHints/NeedhammerText").setActive(true);
    // Nothing is held here, and the timer starts all the same.
    drop.DropHeldItem();
    r.frames(8, kFrame);
    drop.DropHeldItem(); // at 2.0: the count goes on
    // Eight and four quarters make 3.0 seconds since the first drop.
    r.frames(4, kFrame);
    EXPECT_TRUE(hint("NeedhammerText")) << "3.0 is not past the limit";
    r.frame(kFrame);
    // Passed at 3.25 seconds counted from the first drop. Had the second drop restarted the count,
    // it would stand at 1.25 and the hint would still show.
    EXPECT_FALSE(hint("NeedhammerText"));
    EXPECT_FALSE(inv().textTimerOnOff);
}

// ---- the swap
// ------------------------------------------------------------------------------------

struct SwapCase {
    const char* what;
    // May take several things in a row, as the loaded crossbow does, but must end with one item in
    // the hand.
    std::function<void(Items&)> hold;  // what is taken into the hand first
    std::vector<std::string> dropped;  // the templates copied by the swap
    // May be null when the copies and the place they land say enough.
    std::function<void(Items&)> check; // after the swap
    // Set for the item that is dropped at a point on the player instead of the one below the
    // camera.
    bool atTrapPoint = false;
};

TEST_F(Items, EachSpecialRowOfTheSwap) {
    const std::string point = "Player/Head/CameraPivot/Main Camera/DropPoint";
    const std::vector<SwapCase> cases{
        {"plain",
         [](Items& t) { t.use("hammer"); },
         {"newHammare"},
         [](Items& t) {
             EXPECT_FALSE(t.shown("Player/Head/CameraPivot/Main Camera/Hands/hammare"));
         }},
        {"loaded crossbow",
         [](Items& t) {
             // The crossbow must come first, because the dart is accepted only while one is held.
             t.use("armborst");
             t.use("arrow");
             EXPECT_TRUE(t.inv().armborstArrowOK);
         },
         {"newarmborst", "newArrow"},
         [](Items& t) {
             // The dart leaves together with the crossbow: both flags, its button and the shooting
             // ray go, and a copy of each lies on the ground.
             EXPECT_FALSE(t.inv().haveArrow);
             EXPECT_FALSE(t.inv().armborstArrowOK);
             EXPECT_FALSE(t.shown("Canvas/ArrowButton"));
             EXPECT_FALSE(t.shown("Player/Head/CameraPivot/Main Camera/ShootArrowRay"));
         }},
        {"freeze trap", [](Items& t) { t.use("freezetrap"); }, {"newfreezeTrap"}, nullptr, true},
        {"teddy",
         [](Items& t) {
             t.use("teddy");
             // The enemy keeps a flag of its own for the teddy, so the swap has to clear it there
             // as well as in the inventory.
             EXPECT_TRUE(t.r.enemy().playerHaveTeddy);
         },
         {"newteddy"},
         [](Items& t) { EXPECT_FALSE(t.r.enemy().playerHaveTeddy); }},
        {"car key",
         [](Items& t) {
             t.use("carkey");
             // The car keeps a copy of this state too, and the swap must take it back.
             EXPECT_TRUE(t.car().playerHaveCarKey);
         },
         {"newcarKey"},
         [](Items& t) { EXPECT_FALSE(t.car().playerHaveCarKey); }},
        {"loaded shotgun",
         [](Items& t) {
             t.use("shotgun");
             t.use("ammo");
         },
         {"newoldShotgun"},
         [](Items& t) {
             EXPECT_TRUE(t.ray().oldShotgunLoaded) << "the load stays with the player";
             // The button follows what is in the hand, while the load is remembered apart from it.
             // That is why the one is gone and the other still set.
             EXPECT_FALSE(t.shown("Canvas/ShootButton"));
         }},
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.what);
        Items& t = *this;
        c.hold(t);
        // Each row must enter the swap with exactly one item. For the loaded crossbow this also
        // means that the dart does not count as an item of its own.
        ASSERT_EQ(carried(), 1);
        // Takes a second item while the first is held, which is what triggers the swap. None of
        // the rows holds this one beforehand.
        use("avbitare");
        EXPECT_EQ(carried(), 1);
        EXPECT_TRUE(inv().haveAvbitare);
        for (const std::string& tmpl : c.dropped) {
            // Stops here when there is no single copy, because the lines below use the result of
            // the search directly.
            ASSERT_EQ(copies(tmpl), 1) << tmpl;
            const std::string at = c.atTrapPoint ? "Player/DropPointFreezeTrap" : point;
            const Vec3 want = r.at(at).transform().position();
            // Frames have run since the swap, so the copy may have moved a little from the drop
            // point.
            EXPECT_LT(glm::length(copyAt(tmpl) - want), 0.3f) << tmpl;
            // Removed so that the next row starts with no copies and nothing lies in the way of
            // the look.
            r.w().destroy(*r.w().find(tmpl + "(Clone)"));
        }
        if (c.check) {
            c.check(t);
        }
        // Empties the hand for the next row through the ordinary drop, whose copy is then removed
        // too.
        r.get<game::dropObjects>("Canvas/DropObjectButton").DropHeldItem();
        r.w().destroy(*r.w().find("newAvbitare(Clone)"));
        r.frame();
        EXPECT_EQ(carried(), 0);
    }
}

TEST_F(Items, AShotgunPickedUpAgainComesBackLoadedOrEmpty) {
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "empty");
        // The load is kept on the look ray's component and not on the weapon, so setting it there
        // decides how a newly placed shotgun comes into the hand.
        ray().oldShotgunLoaded = loaded;
        use("shotgun");
        EXPECT_EQ(shown("Canvas/ShootButton"), loaded);
        EXPECT_EQ(shown("Player/Head/CameraPivot/Main Camera/Hands/Ammo"), loaded);
        // Puts the shotgun away between the passes, so the second one is again a pick-up with
        // empty hands and not a swap.
        r.get<game::dropObjects>("Canvas/DropObjectButton").DropHeldItem();
        r.frame();
    }
}

// ---- the dart and the shell
// ----------------------------------------------------------------------

TEST_F(Items, TheDartLoadsOnlyAHeldCrossbowAndALoadedOneKeepsOneDart) {
    GameObject& dart = place("arrow");
    press();
    EXPECT_FALSE(dart.isDestroyed()) << "no crossbow: the dart stays";
    EXPECT_FALSE(ray().pickUp) << "the press is taken all the same";
    EXPECT_TRUE(hint("NeedCrossbowText"));
    // Cleared away so that the ray meets the crossbow, which is placed at the same spot.
    r.w().destroy(dart);
    r.frame();

    use("armborst");
    // The empty and the loaded crossbow are separate hand models; loading changes from this one to
    // the other.
    EXPECT_TRUE(shown("Player/Head/CameraPivot/Main Camera/Hands/ArmborstOladdad"));
    use("arrow");
    EXPECT_TRUE(inv().haveArrow);
    EXPECT_TRUE(shown("Canvas/ArrowButton"));
    EXPECT_TRUE(shown("Player/Head/CameraPivot/Main Camera/Hands/Armborstladdad"));
    // Loading uses the dart up without leaving a copy, unlike the second dart below.
    EXPECT_EQ(copies("newArrow"), 0);

    const engine::Handle<GameObject> second = place("arrow").handle();
    press();
    EXPECT_TRUE(taken(second));
    EXPECT_EQ(copies("newArrow"), 1) << "the second dart moves to the drop point";
    // The crossbow is still held and loaded, so the extra dart has changed neither.
    EXPECT_TRUE(inv().armborstArrowOK);
    EXPECT_TRUE(inv().havearmborst);
}

TEST_F(Items, TheShellLoadsOnlyAHeldEmptyShotgun) {
    GameObject& shell = place("ammo");
    press();
    EXPECT_FALSE(shell.isDestroyed());
    EXPECT_TRUE(hint("NeedShotgunText"));
    // A refused shell must not set the load, or the next shotgun picked up would come loaded.
    EXPECT_FALSE(ray().oldShotgunLoaded);
    r.w().destroy(shell);
    r.frame();

    use("shotgun");
    use("ammo");
    EXPECT_TRUE(ray().oldShotgunLoaded);
    EXPECT_TRUE(shown("Canvas/ShootButton"));
    GameObject& more = place("ammo");
    press();
    EXPECT_FALSE(more.isDestroyed()) << "a loaded shotgun leaves the shell";
    // Refused for another reason than without a shotgun, and so with another hint.
    EXPECT_TRUE(hint("ShotgunLoadedText"));
}

// ---- the pepper spray
// ----------------------------------------------------------------------------

TEST_F(Items, DroppingThePepperSprayMidSprayPutsTheEffectAndItsSoundAway) {
    use("pepperspray");
    auto& spray = r.get<game::sprayPepper>("Canvas/SprayButton");
    EXPECT_TRUE(shown("Canvas/SprayButton"));
    // Brings about a running spray by hand: the effect, its sound and the flag are set as the drop
    // would find them in the middle of one.
    spray.spray->setActive(true);
    spray.soundHolder->setActive(true);
    spray.sprayTime = true;
    r.get<game::dropObjects>("Canvas/DropObjectButton").DropHeldItem();
    EXPECT_FALSE(shown("Canvas/SprayButton"));
    EXPECT_FALSE(spray.spray->activeSelf());
    EXPECT_FALSE(spray.soundHolder->activeSelf());
    // The flag must go with the effect; otherwise the spray would still count as running without
    // its item.
    EXPECT_FALSE(spray.sprayTime);
}

// ---- the use targets
// -----------------------------------------------------------------------------

// Without the item a target shows its hint and changes nothing else.
TEST_F(Items, EachTargetWithoutItsItemShowsItsHint) {
    // The tag decides which target is looked at, and the text is the hint expected for it. Several
    // tags share one text.
    struct Case {
        const char* tag;
        const char* text;
    };
    for (const Case& c : {Case{"bluekabel", "NeedAvbitarTongText"},
                          Case{"planka", "NeedhammerText"},
                          Case{"exitdoor", "NeedHusnyckelText"},
                          Case{"hanglock", "NeedhangLockKeyText"},
                          Case{"hanglockgarage", "NeedhangLockKeyText"},
                          Case{"dpadlock", "NeedpadlockCodeText"},
                          Case{"phpadlock", "NeedplayhouseKeyText"},
                          Case{"safedoor", "NeedsafeKeyText"},
                          Case{"vapenskopdoor", "NeedweaponKeyText"},
                          Case{"screw1", "NeedscrewdriverText"},
                          Case{"screwout3", "NeedscrewdriverText"},
                          Case{"camera", "NeedhammerText"},
                          Case{"giljocutarea", "cutThingsHereText"},
                          Case{"stortkugg", "SomethingMissingHereText"},
                          Case{"brunn", "NeedWinchhandleText"},
                          Case{"topplocksskruv", "NeedWrenchText"},
                          Case{"topplockPlace", "NeedEnginePartText"},
                          Case{"carbatteryPlace", "NeedCarBatteryText"},
                          Case{"sparkplugPlace", "NeedSparkPlugText"},
                          Case{"fueltankPlace", "NeedGasolineText"},
                          Case{"platevind", "emptyPlateText"},
                          Case{"vind2lock", "NeedSpecialKeyText"},
                          Case{"bookplace", "MaybePutSomethingHereText"},
                          Case{"lockmotor", "NeedFindSwitchText"},
                          Case{"remoteLock", "NeedRemoteControlText"},
                          Case{"birdseedplate", "emptyBowlText"}}) {
        SCOPED_TRACE(c.tag);
        GameObject& o = place(c.tag);
        press();
        EXPECT_TRUE(hint(c.text));
        // A refused press is used up too. The one exception is the remote control's lock with the
        // remote carried, which has its own test.
        EXPECT_FALSE(ray().pickUp);
        // The unchanged tag keeps the target usable for when the player comes back with the item.
        EXPECT_EQ(o.tag(), c.tag);
        EXPECT_FALSE(o.isDestroyed());
        r.w().destroy(o);
        r.frames(2);
        // Clears the hints between rows. The two padlocks share a text, so one left over from the
        // first would let the second pass without showing its own.
        inv().NoText();
        inv().NoObjectText();
    }
    // Looked at once after the rows, which is enough because progress made by a single one of them
    // would still be set.
    EXPECT_FALSE(door().lampa1ok || door().planka1Bort || door().hangLockBort);
    EXPECT_EQ(car().topplocksskruvar, 0);
}

TEST_F(Items, WithTheRemoteCarriedAPressAtItsLockStaysPendingForTheNextItem) {
    use("remotecontrol");
    GameObject& lock = place("remoteLock");
    press();
    // Without the remote the same target uses the press up and shows a hint; with it the press is
    // left pending.
    EXPECT_TRUE(ray().pickUp);
    r.w().destroy(lock);
    r.frame();
    use("hammer");
    EXPECT_TRUE(inv().haveHammare) << "the pending press took the hammer at once";
}

// Gives a thing a body that is held still, so a target's action can be seen to let it go. Returns
// the same object, which allows wrapping a call to place().
GameObject& withBody(GameObject& o, bool hinge = false) {
    o.addComponent<engine::Rigidbody>().setKinematic(true);
    if (hinge) {
        o.addComponent<engine::HingeJoint>();
    }
    return o;
}

TEST_F(Items, TheExitDoorsLocks) {
    GameObject& lamp = r.w().createObject("Lamp1");
    // The action shows its success by turning the lamp green, and the colour is read from this
    // component.
    lamp.addComponent<engine::MeshRenderer>();
    ray().LampaDoor1 = lamp.handle();
    GameObject& cut = r.w().createObject("CutCable");
    // Hidden at the start, so that finding it shown proves the action replaced the cable.
    cut.setActive(false);
    ray().avklipptKabel = cut.handle();
    use("avbitare");
    const engine::Handle<GameObject> cable = place("bluekabel").handle();
    press();
    EXPECT_TRUE(door().lampa1ok);
    EXPECT_EQ(lamp.getComponent<engine::MeshRenderer>()->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(taken(cable));
    EXPECT_TRUE(cut.activeSelf());
    // The counter goes up once for each finished lock: 1 after the cable, 2 after both planks
    // together and 3 after the padlock.
    EXPECT_EQ(door().counter, 1);

    // The plank takes two presses; the second works on a plank without a hinge of its own too.
    use("hammer");
    GameObject& plank = withBody(place("planka"), true);
    press();
    EXPECT_TRUE(door().planka1Bort);
    EXPECT_FALSE(door().planka2Bort);
    EXPECT_FALSE(plank.getComponent<engine::Rigidbody>()->isKinematic);
    // The first plank falls but keeps its tag; only the second press clears the tag of its plank.
    EXPECT_EQ(plank.tag(), "planka");
    // Takes the loosened plank out of the look before the next is placed at the same spot.
    r.w().destroy(plank);
    r.frame();
    GameObject& second = withBody(place("planka"));
    press();
    EXPECT_TRUE(door().planka2Bort);
    EXPECT_EQ(second.tag(), "Untagged");
    EXPECT_EQ(door().counter, 2);
    r.w().destroy(second);
    r.frame();

    // One padlock key opens both padlocks and stays in the hand.
    GameObject& bar = withBody(r.w().createObject("Bom"));
    // The padlock holds the bar, so opening it must release the body of this second object.
    ray().Bom = bar.handle();
    use("hanglockkey");
    GameObject& lock = withBody(place("hanglock"));
    press();
    EXPECT_TRUE(door().hangLockBort);
    EXPECT_FALSE(bar.getComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_EQ(door().counter, 3);
    r.w().destroy(lock);
    r.frame();
    // The garage padlock records its state on the door ray's component, which the look ray reaches
    // through this handle.
    ray().doorRayHolder = r.at("DoorRay").handle();
    GameObject& garage = withBody(place("hanglockgarage"));
    press();
    EXPECT_TRUE(r.get<game::openDoors>("DoorRay").garageportLock);
    EXPECT_EQ(garage.tag(), "Untagged");
    EXPECT_TRUE(inv().havehanglockKey);
    r.w().destroy(garage);
    r.frame();

    // The key tries the door on every press and the door keeps its tag.
    use("exitkey");
    GameObject& exit = place("exitdoor");
    // Pressed twice to show that the first try neither spends the key nor closes the target to
    // another.
    press();
    press();
    EXPECT_EQ(exit.tag(), "exitdoor");
    EXPECT_TRUE(inv().haveexitKey);
}

TEST_F(Items, SixScrewsAndThePartsOfTheCar) {
    use("wrench");
    for (int i = 0; i < 6; ++i) {
        const engine::Handle<GameObject> screw = place("topplocksskruv").handle();
        press();
        // Each screw is destroyed as it is undone, so the wrench has to meet a fresh one each
        // time.
        EXPECT_TRUE(taken(screw));
        r.frame();
    }
    EXPECT_EQ(car().topplocksskruvar, 6);

    GameObject& head = r.w().createObject("HeadInPlace");
    head.setActive(false);
    ray().topplockInPlace = head.handle();
    // Taken while the wrench is still in the hand, so this is a swap.
    use("topplock");
    const engine::Handle<GameObject> slot = place("topplockPlace").handle();
    press();
    EXPECT_TRUE(car().topplockOK);
    EXPECT_TRUE(head.activeSelf());
    EXPECT_TRUE(taken(slot));
    EXPECT_FALSE(inv().havetopplock) << "the part is spent";
    // The hand is empty after the part is fitted, so there is nothing left to drop.
    EXPECT_FALSE(shown("Canvas/DropObjectButton"));
}

// ---- the targets of the house
// --------------------------------------------------------------------

TEST_F(Items, TheCogwheelsGoInEitherOrderAndTheHatchOpensOnTheSecond) {
    for (const char* first : {"kugg1", "kugg2"}) {
        SCOPED_TRACE(first);
        // Both flags outlast the first pass on the same ray, and a wheel already counted would
        // spoil the other order.
        ray().kugg1OK = ray().kugg2OK = false;
        for (const char* name : {"Cog1", "Cog2", "Hatch"}) {
            GameObject& o = r.w().createObject(name);
            o.setActive(false);
            // The hatch is visible from the start and needs an Animation for its opening clip,
            // while the wheels stay hidden until they are fitted.
            if (std::string(name) == "Hatch") {
                o.setActive(true);
                o.addComponent<engine::Animation>();
            }
        }
        ray().kugg1inPlace = r.at("Cog1").handle();
        ray().kugg2inPlace = r.at("Cog2").handle();
        ray().playHouseLucka = r.at("Hatch").handle();
        const std::string second = std::string(first) == "kugg1" ? "kugg2" : "kugg1";
        use(first);
        GameObject& slot = place("stortkugg");
        press();
        EXPECT_EQ(slot.tag(), "stortkugg") << "one cog in: the slot still waits";
        EXPECT_FALSE(inv().havekugg1 || inv().havekugg2) << "the cog is spent";
        // The hand is empty now, so the slot answers as it does without a wheel, even though one
        // is already in.
        press();
        EXPECT_TRUE(hint("SomethingMissingHereText"));
        r.w().destroy(slot);
        r.frame();
        use(second.c_str());
        GameObject& again = place("stortkugg");
        press();
        EXPECT_TRUE(ray().kugg1OK && ray().kugg2OK);
        EXPECT_EQ(again.tag(), "Untagged");
        // Both wheels must be shown in either order, so each goes to its own object and not to the
        // first free one.
        EXPECT_TRUE(r.at("Cog1").activeSelf() && r.at("Cog2").activeSelf());
        for (const char* name : {"Cog1", "Cog2", "Hatch"}) {
            // The next pass makes objects with the same names and finds them by name, so the old
            // ones have to go first.
            r.w().destroy(r.at(name));
        }
        r.w().destroy(again);
        r.frame();
    }
}

TEST_F(Items, AKnockedLoosePlankBecomesAPlankToPickUp) {
    use("hammer");
    GameObject& plank = withBody(place("plankavind"));
    press();
    EXPECT_FALSE(plank.getComponent<engine::Rigidbody>()->isKinematic);
    // Under the new tag the loose plank is an item and no longer a target for the hammer.
    EXPECT_EQ(plank.tag(), "plankawalk");
    EXPECT_TRUE(inv().haveHammare);
}

TEST_F(Items, TheSeedFillsTheBowlOnceAndStaysInTheHand) {
    GameObject& crow = r.w().createObject("Crow");
    auto& crowControl = crow.addComponent<game::CrowControl>();
    // Only the request is looked at here: the crow, without its figures, does not fly.
    crow.setActive(false);
    ray().crow = crow.handle();
    use("birdseed");
    GameObject& bowl = place("birdseedplate");
    press();
    // The action sets the request on the crow's component directly, which works while the crow is
    // inactive.
    EXPECT_TRUE(crowControl.CrowStartEat);
    // Without its tag the bowl is no target any more, which is what limits the filling to once.
    EXPECT_EQ(bowl.tag(), "Untagged");
    EXPECT_TRUE(inv().havebirdSeed);
    EXPECT_TRUE(shown("Player/Head/CameraPivot/Main Camera/Hands/birdSeed"));
}

TEST_F(Items, TheCageDoorTakesThePressAndHidesOnlyTheRing) {
    // Shown by hand, so that the check at the end can tell whether the press leaves it alone.
    r.at("Canvas/PickUpButton").setActive(true);
    place("prisondoorlocked");
    press();
    EXPECT_FALSE(ray().pickUp);
    EXPECT_FALSE(shown("Canvas/MittenRing"));
    EXPECT_TRUE(shown("Canvas/PickUpButton"));
}

// ---- the book place
// ------------------------------------------------------------------------------

TEST_F(Items, TheBookPlaceMovesOnlyAnAbleEnemyHome) {
    // Each row puts the enemy in one state and says whether the book may send it home.
    struct Case {
        const char* what;
        std::function<void(game::EnemyAIVexa&)> knock;
        bool moved;
    };
    GameObject& home = r.w().createObject("Home");
    // About 18 units from where each pass puts the enemy, so a move home cannot be mistaken for a
    // step of its own.
    home.transform().setPosition({7, 0, 7});
    ray().VexaStartPos = engine::Handle<engine::Transform>(home.handle());
    GameObject& wall = r.w().createObject("Wall");
    wall.addComponent<engine::Animation>();
    ray().secretWall = wall.handle();
    // This local name hides the fixture's shown() for the rest of the test, so the state is read
    // from the object itself.
    GameObject& shown = r.w().createObject("BookInPlace");
    ray().bookInPlace = shown.handle();
    for (const Case& c :
         {Case{"able", [](game::EnemyAIVexa&) {}, true},
          Case{"dart", [](game::EnemyAIVexa& e) { e.hitByArrow = true; }, false},
          Case{"pepper", [](game::EnemyAIVexa& e) { e.hitByPepper = true; }, false},
          Case{"frozen", [](game::EnemyAIVexa& e) { e.freeze = true; }, false},
          Case{"sauna", [](game::EnemyAIVexa& e) { e.bastuKilled = true; }, false}}) {
        SCOPED_TRACE(c.what);
        GameObject& vexa = r.at("Vexa");
        vexa.transform().setPosition({0, 0, -10});
        game::EnemyAIVexa& enemy = r.enemy();
        // Clears the four states first, so that a row tests only the one it sets and not one left
        // by the row before.
        enemy.hitByArrow = enemy.hitByPepper = enemy.freeze = enemy.bastuKilled = false;
        c.knock(enemy);
        auto& days = *r.at("GameController").getComponent<game::startNewDay>();
        // Set back for each pass, so the check below proves that this very press has set it.
        days.orlithMomAppeard = false;
        use("book");
        GameObject& slot = place("bookplace");
        r.frame();
        // Set by hand, because press() would run a whole frame and the enemy with it.
        ray().pickUp = true;
        ray().update(); // one pass, so that a moved enemy can be put away before it runs
        vexa.setActive(false);
        EXPECT_EQ(glm::length(vexa.transform().position() - Vec3(7, 0, 7)) < 1e-4f, c.moved);
        // From here on the rows expect the same results: a disabled enemy holds back only its own
        // move, not the book, the slot or the day cycle.
        EXPECT_EQ(slot.tag(), "Untagged");
        EXPECT_FALSE(inv().havebook);
        EXPECT_TRUE(shown.activeSelf());
        // The day cycle is told the second figure may appear.
        EXPECT_TRUE(days.orlithMomAppeard);
        r.w().destroy(slot);
        r.frame();
    }
}

} // namespace
