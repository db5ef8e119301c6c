/*
 * Drops the held item, lays the plank and clears texts from the screen. CheckInventory() is driven
 * by a table: each row from dropOrder() holds pointers to members for the carried flag, the object
 * in the hand and the template to copy, and its extra value selects the clean-up peculiar to that
 * item. Dropping and PlanktextTimer() switch on one shared text timer, which update() advances
 * until the texts are hidden. The item flags are mirrored in places on the enemy and the car
 * check, and those copies have to change along with them.
 */
#include "game/player/InventoryController.h"

#include "engine/core/World.h"
#include "game/common/HintTimer.h"
#include "game/common/Require.h"
#include "game/daycycle/checkTheCar.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/player/ItemTable.h"
#include "game/player/sprayPepper.h"

namespace game {

namespace {

// Creates a new object from the template at the position and rotation of the given point; the
// template stays as it is. Both handles are used without a test, so they must be set.
void dropCopy(engine::World& world, const HandRefs::Template& tmpl,
              const engine::Handle<engine::GameObject>& at) {
    const engine::Transform& point = at->transform();
    world.instantiate(tmpl->gameObject(), point.position(), point.rotation());
}

} // namespace

// With nothing carried, the loop finds no row, and the call just hides the drop button and starts
// the text timer.
void InventoryController::CheckInventory() {
    dropObjectButton->setActive(false);
    // The first row whose flag is set wins and ends the search. Should two flags ever be set, one
    // call drops the earlier row's item and the other stays carried until the next call.
    for (const ItemRow* row : dropOrder()) {
        if (!(this->*row->carried)) {
            continue;
        }
        (this->*row->hand)->setActive(false);
        this->*row->carried = false;
        // The freeze trap differs from a plain item only in where it lands, which is settled here,
        // so it has no case in the switch below.
        const bool trap = row->extra == ItemExtra::FreezeTrap;
        dropCopy(world(), this->*row->tmpl, trap ? dropPointFreezeTrap : dropPoint);
        switch (row->extra) {
        case ItemExtra::Crossbow:
            arrowButton->setActive(false);
            shootArrowRay->setActive(false);
            // A loaded crossbow gives two objects: the bow dropped above and a separate dart at
            // the same point. Both dart flags are cleared with it, or the dart would lie on the
            // ground and still count as loaded.
            if (armborstArrowOK) {
                dropCopy(world(), newArrow, dropPoint);
                haveArrow = false;
                armborstArrowOK = false;
            }
            break;
        case ItemExtra::Plank:
            placeObject = false;
            placeObjectButton->setActive(false);
            break;
        case ItemExtra::Teddy:
            // The enemy keeps its own note of the teddy, and clearing haveteddy does not reach it.
            // The car key below is mirrored on checkTheCar in the same way.
            require<EnemyAIVexa>(*this, "Vexa", Vexa).playerHaveTeddy = false;
            break;
        case ItemExtra::Shotgun:
            shootButton->setActive(false);
            shootRay->setActive(false);
            break;
        case ItemExtra::CarKey:
            require<checkTheCar>(*this, "gameController", gameController).playerHaveCarKey = false;
            break;
        case ItemExtra::PepperSpray: {
            // Hiding the button ends the spray's own sequence, which would have put the effect
            // and its sound away: the drop puts them away itself.
            auto& spray = require<sprayPepper>(*this, "sprayButton", sprayButton);
            spray.spray->setActive(false);
            spray.soundHolder->setActive(false);
            spray.sprayTime = false;
            sprayButton->setActive(false);
            break;
        }
        case ItemExtra::Remote:
            useRemoteButton->setActive(false);
            break;
        // Items without a button, ray or mirrored flag need nothing beyond the common steps above.
        default:
            break;
        }
        // This one leaves the for loop; the breaks inside the switch only leave the switch.
        break;
    }
    textTimerOnOff = true;
}

// Each handle in the list is used without a test, so all of them must be assigned. A new hint has
// to be added here, or the timer will not take it off the screen.
void InventoryController::NoText() {
    for (const Object* text :
         {&NeedhangLockKeyText,      &NeedhammerText,        &NeedsafeKeyText,
          &NeedAvbitarTongText,      &NeedHusnyckelText,     &NeedpadlockCodeText,
          &NeedCrossbowText,         &CantopenDoorYetText,   &NeedweaponKeyText,
          &NeedscrewdriverText,      &NeedbatteryText,       &missinTavelbitarText,
          &NeedplayhouseKeyText,     &cutThingsHereText,     &SomethingMissingHereText,
          &somethingInsideMelonText, &NeedWinchhandleText,   &NeedFindSwitchText,
          &NeedShotgunText,          &ShotgunLoadedText,     &NeedcarKeyText,
          &NeedCarBatteryText,       &NeedGasolineText,      &NeedEnginePartText,
          &NeedWrenchText,           &NeedSparkPlugText,     &emptyPlateText,
          &NeedSpecialKeyText,       &NeedRemoteControlText, &MaybePutSomethingHereText,
          &MaybeUsePlanksText}) {
        (*text)->setActive(false);
    }
}

// Since the timer calls this too, a pick-up button that happens to be showing when the time runs
// out is hidden along with the texts.
void InventoryController::NoObjectText() {
    pickUpButton->setActive(false);
    mittenRing->setActive(false);
    for (const Object* text :
         {&AvbitarTongText,   &hammerText,       &safeKeyText,     &HusnyckelText,
          &hangLockKeyText,   &padlockCodeText,  &CrossbowText,    &TranquilizerDartText,
          &weaponKeyText,     &screwdriverText,  &plankText,       &batteryText,
          &tavelbitText,      &playhouseKeyText, &melonText,       &teddyText,
          &cogwheelText,      &winchhandleText,  &ShotgunText,     &AmmoText,
          &PartOfShotgunText, &carKeyText,       &EnginePartText,  &CarBatteryText,
          &GasolineCanText,   &WrenchText,       &SparkPlugText,   &MeatText,
          &specialKeyText,    &bookText,         &peppersprayText, &RemoteControlText,
          &BirdSeedText,      &freezeTrapText,   &emptyBowlText}) {
        (*text)->setActive(false);
    }
}

void InventoryController::placePlankaHole() {
    // This is the only condition checked; the caller need not test anything. It is cleared
    // straight away, so a second call does nothing.
    if (!plankaHighlighted) {
        return;
    }
    plankaHighlighted = false;
    highlightedPlanka->setActive(false);
    highlightedPlankaTrigger->setActive(false);
    plankaHole->setActive(true);
    planka->setActive(false);
    placeObject = false;
    // The plank is used up here without CheckInventory(), so no copy is dropped. Clearing the flag
    // also keeps a later drop from finding the plank and producing a second one.
    haveplanka = false;
    placeObjectButton->setActive(false);
    dropObjectButton->setActive(false);
    mittenRing->setActive(false);
}

// The text shown here is in NoText()'s list, which is how the timer comes to remove it. The timer
// is shared with drops, so one expiry clears the texts of both.
void InventoryController::PlanktextTimer() {
    textTimerOnOff = true;
    MaybeUsePlanksText->setActive(true);
}

void InventoryController::update() {
    // The switch and the elapsed time belong to this component, and dt makes the wait depend on
    // time rather than on the number of frames.
    if (tickHintTimer(textTimerOnOff, textTimer, world().time().dt(), kTextSeconds)) {
        // The texts are cleared through the controller found on gameController, so that handle
        // must lead to an object with an InventoryController, even if it is this very one.
        auto& inventory = require<InventoryController>(*this, "gameController", gameController);
        inventory.NoText();
        inventory.NoObjectText();
    }
}

void InventoryController::registerType(engine::World& world) {
    using I = InventoryController;
    auto b = world.types().add<I>("InventoryController");
    // The references inherited from HandRefs are added by a shared helper, on the same builder
    // that then takes this class's own fields.
    addHandRefs(b);
    // The strings are the names under which the type table knows the members. Renaming a C++
    // member does not change them, and data or calls that use a name depend on it staying the
    // same.
    b.field("haveAvbitare", &I::haveAvbitare)
        .field("haveHammare", &I::haveHammare)
        .field("havevas", &I::havevas)
        .field("havevas2", &I::havevas2)
        .field("havesafeKey", &I::havesafeKey)
        .field("haveexitKey", &I::haveexitKey)
        .field("havehanglockKey", &I::havehanglockKey)
        .field("havepadlockCode", &I::havepadlockCode)
        .field("havearmborst", &I::havearmborst)
        .field("haveweaponKey", &I::haveweaponKey)
        .field("havescrewdriver", &I::havescrewdriver)
        .field("haveplanka", &I::haveplanka)
        .field("havebattery", &I::havebattery)
        .field("havetb1", &I::havetb1)
        .field("havetb2", &I::havetb2)
        .field("havetb3", &I::havetb3)
        .field("havetb4", &I::havetb4)
        .field("haveplayhouseKey", &I::haveplayhouseKey)
        .field("havemelon", &I::havemelon)
        .field("haveteddy", &I::haveteddy)
        .field("havekugg1", &I::havekugg1)
        .field("havekugg2", &I::havekugg2)
        .field("havemessage", &I::havemessage)
        .field("havebrunnsvev", &I::havebrunnsvev)
        .field("haveoldShotgun", &I::haveoldShotgun)
        .field("havegunDel1", &I::havegunDel1)
        .field("havegunDel2", &I::havegunDel2)
        .field("havegunDel3", &I::havegunDel3)
        .field("havecarKey", &I::havecarKey)
        .field("havetopplock", &I::havetopplock)
        .field("havecarbattery", &I::havecarbattery)
        .field("havegascan", &I::havegascan)
        .field("havewrench", &I::havewrench)
        .field("havesparkplug", &I::havesparkplug)
        .field("havemeat", &I::havemeat)
        .field("havespecialkey", &I::havespecialkey)
        .field("havebook", &I::havebook)
        .field("havepepperspray", &I::havepepperspray)
        .field("haveremote", &I::haveremote)
        .field("havebirdSeed", &I::havebirdSeed)
        .field("havefreezeTrap", &I::havefreezeTrap)
        .field("haveArrow", &I::haveArrow)
        .field("armborstArrowOK", &I::armborstArrowOK)
        .field("dropPointFreezeTrap", &I::dropPointFreezeTrap)
        .field("placeObject", &I::placeObject)
        .field("placeObjectButton", &I::placeObjectButton)
        .field("plankaHighlighted", &I::plankaHighlighted)
        .field("highlightedPlanka", &I::highlightedPlanka)
        .field("highlightedPlankaTrigger", &I::highlightedPlankaTrigger)
        .field("plankaHole", &I::plankaHole)
        .field("textTimerOnOff", &I::textTimerOnOff)
        .field("textTimer", &I::textTimer)
        .method("CheckInventory", &I::CheckInventory)
        .method("NoText", &I::NoText)
        .method("NoObjectText", &I::NoObjectText)
        .method("placePlankaHole", &I::placePlankaHole)
        .method("PlanktextTimer", &I::PlanktextTimer);
}

} // namespace game
