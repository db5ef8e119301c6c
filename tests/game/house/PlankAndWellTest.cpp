// The plank over the hole (the hint once a game, only after the fall with the plank still lying
// in the house; a dropped plank hides the ghost plank at the next step but leaves the button,
// which then does nothing) and the well's crank button and rope stop.
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Button.h"
#include "game/house/Puzzles.h"
#include "game/player/InventoryController.h"
#include "game/player/playerVevar.h"
#include "tests/game/house/PuzzleRig.h"

using namespace engine;
using namespace game;

namespace {

// Drives the plank's trigger volume and the well's crank by calling their handlers directly, then
// reads the flags and active states back. The plank tests work through one inventory: stepping
// into the volume with the plank in hand highlights it there, and placing it works while that
// highlight stands. The well tests share a winch and a sound component, whose flags both the crank
// button and the rope stop clear. Inventory and winch are disabled, so they serve as flag holders
// that the test and the handlers write to.
struct Rig : house_test::PuzzleRig {};

// The raw pointers are for the test's own checks; the components reach the same objects through
// handles. SetUp gives the volume no collider, so enter, stay and exit come from the tests' direct
// calls.
struct Plank : Rig {
    InventoryController* inventory = nullptr;
    placePlanka* spot = nullptr;
    Collider* player = nullptr;
    GameObject* ghost = nullptr;
    GameObject* button = nullptr;
    GameObject* hint = nullptr;
    GameObject* laid = nullptr;

    void SetUp() override {
        Rig::SetUp();
        auto& gc = object("GameController");
        inventory = &gc.addComponent<InventoryController>();
        inventory->setEnabled(false); // only the holder of the flags and the place step
        ghost = &object("HighlightPlanka", false);
        button = &object("PlaceObjectButton", false);
        hint = &object("MaybeUsePlanksText", false);
        laid = &object("PlankaHole", false);
        inventory->MaybeUsePlanksText = hint->handle();
        inventory->highlightedPlanka = ghost->handle();
        inventory->plankaHole = laid->handle();
        auto& volume = object("PlacePlankTrigger");
        inventory->highlightedPlankaTrigger = volume.handle();
        // object() runs once per pass, so the four handles point at four separate objects that
        // merely share the name "ref".
        for (auto* ref : {&inventory->planka, &inventory->placeObjectButton,
                          &inventory->dropObjectButton, &inventory->mittenRing}) {
            *ref = object("ref").handle();
        }
        spot = &volume.addComponent<placePlanka>();
        spot->gameController = gc.handle();
        spot->highlightPlanka = ghost->handle();
        spot->PlaceButton = button->handle();
        player = &body("Player", "Player");
        // One frame passes after all handles are set, so each test starts from a world that has
        // already stepped with the full wiring.
        w().frame(kFrame);
    }
    // The tag is what counts here, not the name: with an object tagged "plankawalk" in the world
    // the hint can show, without one it stays hidden.
    void plankLiesInTheHouse() { object("newplanka").setTag("plankawalk"); }
};

// Rules out each wrong cause in turn before the right one: the player with the floor intact,
// another body with the hole open, then staying instead of entering.
TEST_F(Plank, TheHintShowsAtTheFirstEntryAfterTheFallWithThePlankStillLyingAround) {
    plankLiesInTheHouse();
    spot->onTriggerEnter(*player);
    EXPECT_FALSE(hint->activeSelf()) << "the floor is still there";
    spot->onTriggerExit(*player);

    spot->holeOpen = true;
    spot->onTriggerEnter(body("Vexa", "vexa"));
    EXPECT_FALSE(hint->activeSelf());
    spot->onTriggerStay(*player);
    EXPECT_FALSE(hint->activeSelf()) << "staying never shows the hint";
    spot->onTriggerEnter(*player);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(spot->startText);
    // Hidden by hand, so that a second showing would be visible as a change back to active.
    hint->setActive(false);
    spot->onTriggerExit(*player);
    spot->onTriggerEnter(*player);
    EXPECT_FALSE(hint->activeSelf()) << "once a game";
}

// Same entry as in the hint test, but no object carries the plank's tag. startText must stay false
// too, so the one showing is not used up.
TEST_F(Plank, NoHintOnceThePlankIsPickedUp) {
    spot->holeOpen = true;
    spot->onTriggerEnter(*player);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(spot->startText);
}

TEST_F(Plank, ADroppedPlankHidesTheGhostAtTheNextStepButTheButtonStaysAndDoesNothing) {
    inventory->haveplanka = true;
    spot->onTriggerEnter(*player);
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_TRUE(inventory->plankaHighlighted);
    EXPECT_TRUE(button->activeSelf());

    inventory->haveplanka = false; // dropped
    spot->onTriggerStay(*player);
    EXPECT_FALSE(ghost->activeSelf());
    EXPECT_FALSE(inventory->plankaHighlighted);
    EXPECT_TRUE(button->activeSelf()) << "the button goes only when the player leaves";
    // Called on the inventory directly, because the button object of this fixture carries no
    // Button component to click.
    inventory->placePlankaHole();
    EXPECT_FALSE(laid->activeSelf()) << "pressing it now lays nothing";

    spot->onTriggerExit(*player);
    EXPECT_FALSE(button->activeSelf());
}

// Covers the whole path from click to laid plank: the widget's click reaches placePlankaHole,
// which acts on the inventory that the trigger has just highlighted.
TEST_F(Plank, TheButtonLaysThePlankWhileTheGhostShows) {
    auto& b = object("PlaceObjectButtonWidget");
    auto& widget = b.addComponent<Button>();
    auto& place = b.addComponent<placePlankaHole>();
    // Takes the trigger's own handle, so the button and the trigger work on the same inventory.
    place.gameController = spot->gameController;
    place.btn1 = b.component<Button>();
    w().frame(kFrame);
    inventory->haveplanka = true;
    spot->onTriggerEnter(*player);
    widget.click();
    EXPECT_TRUE(laid->activeSelf());
    EXPECT_FALSE(ghost->activeSelf());
    EXPECT_FALSE(inventory->haveplanka);
}

// The object has two box colliders: the solid one, whose collisions are switched per body, and the
// trigger volume that notices who comes near.
TEST_F(Rig, TheGhostPlankLetsThePlayerThroughAndHoldsAnythingElse) {
    auto& o = object("HighlightPlanka");
    auto& solid = o.addComponent<BoxCollider>();
    auto& volume = o.addComponent<BoxCollider>();
    volume.isTrigger = true;
    auto& spot = o.addComponent<plankaHitSpot>();
    Collider& player = body("Player", "Player");
    Collider& item = body("Item", "hammare");
    auto& physics = w().service<PhysicsWorld>();
    // The item starts out ignored, so the final false proves that the handler restored the
    // collision and did not just leave a default alone.
    physics.ignoreCollision(solid, item, true);
    spot.onTriggerEnter(player);
    spot.onTriggerEnter(item);
    EXPECT_TRUE(physics.isCollisionIgnored(solid, player));
    EXPECT_FALSE(physics.isCollisionIgnored(solid, item));
}

// The crank button's object carries both the Button and the component that listens to it, which
// finds the winch and the sound through handles.
struct Well : Rig {
    playerVevar* winch = nullptr;
    vevarBrunnLjud* sound = nullptr;
    Button* crankButton = nullptr;
    vevaBrunnsVev* crank = nullptr;

    void SetUp() override {
        Rig::SetUp();
        auto& s = object("WellCrankSound");
        s.addComponent<AudioSource>().playOnAwake = false;
        sound = &s.addComponent<vevarBrunnLjud>();
        auto& h = object("WellWinch");
        winch = &h.addComponent<playerVevar>();
        winch->setEnabled(false); // only the holder of the flags
        auto& b = object("WellCrankButton");
        crankButton = &b.addComponent<Button>();
        crank = &b.addComponent<vevaBrunnsVev>();
        crank->brunnsVevScriptHolder = h.handle();
        crank->brunnsLjud = s.handle();
        w().frame(kFrame);
    }
};

TEST_F(Well, HoldingTheButtonTurnsTheCrankAndLettingGoSilencesIt) {
    crankButton->pointerDown();
    EXPECT_TRUE(crank->isDown);
    EXPECT_TRUE(winch->playerHoldButton);
    // Set by hand, since the disabled winch does not turn; the false at the end must then come
    // from letting go.
    sound->PlayerVevar = true; // the winch turns
    crankButton->pointerUp();
    EXPECT_FALSE(crank->isDown);
    EXPECT_FALSE(winch->playerHoldButton);
    EXPECT_FALSE(sound->PlayerVevar);
}

TEST_F(Well, TheRopesEndAtTheTopEndsTheCrankingForGood) {
    auto& crankObject = object("WellCrank");
    crankObject.setTag("brunnsvev");
    auto& stop = object("StopRopeTrigger").addComponent<stopRopeTrigger>();
    stop.vevaHolder = winch->gameObject().handle();
    stop.vev = crankObject.handle();
    stop.vevButton = crankButton->gameObject().handle();
    stop.brunnsLjud = sound->gameObject().handle();
    // Holding and sounding are both switched on first, so that the checks below see the rope stop
    // clear them.
    winch->playerHoldButton = true;
    sound->PlayerVevar = true;
    // The player goes in first as the counterexample: the stop reacts to the tag "stoprope", not
    // to whatever enters.
    stop.onTriggerEnter(body("Player", "Player"));
    EXPECT_FALSE(winch->noMoreVev) << "only the rope's end stops it";
    stop.onTriggerEnter(body("RopeEnd", "stoprope"));
    EXPECT_TRUE(winch->noMoreVev);
    EXPECT_FALSE(winch->playerHoldButton);
    EXPECT_EQ(crankObject.tag(), GameObject::kUntagged);
    EXPECT_FALSE(crankButton->gameObject().activeSelf());
    EXPECT_FALSE(sound->PlayerVevar);
}

} // namespace
