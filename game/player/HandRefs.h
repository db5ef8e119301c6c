/*
 * Gives components a common set of scene handles and one routine that registers them all. A
 * component inherits HandRefs, which makes the handles its own members, and its type builder goes
 * to addHandRefs, where a macro turns each member into a handRef call under the member's C++ name.
 * Nothing here reads a handle or shows or hides an object; that is left to the deriving
 * components. The struct and the macro list are kept in step by hand, so a new member needs a line
 * in both.
 */
#pragma once
// The scene objects that the look ray and the inventory both hold, under the same field names:
// the buttons and the ring, the hand models, the item templates, the tool buttons, the name texts
// and the hint texts. The scene points each pair at the same object, because one component shows
// what the other hides.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

// This is plain data and not a Component itself. Each deriving class holds its own full set of
// handles, so two components agree on an object only because the scene data points both at it;
// assigning a handle in one does not change the other.
struct HandRefs {
    using Object = engine::Handle<engine::GameObject>;
    using Template = engine::Handle<engine::Transform>; // the root of a template object

    // The carried components are named only in this note: the registration below gives the field a
    // name and a member but no expects<>.
    Object gameController; // carries InventoryController, checkTheCar and CheckExitDoor
    Object Vexa;           // carries EnemyAIVexa
    Object pickUpButton, mittenRing, dropObjectButton;
    Object dropPoint;
    // Tool buttons and rays, shown while their tool is held.
    Object arrowButton, shootArrowRay, sprayButton, useRemoteButton, shootButton, shootRay;

    // Hand models, in the order of the item table.
    Object avbitare, hammare, vas, vas2, safeKey, exitKey, hanglockKey, padlockCode, armborst,
        weaponKey, screwdriver, planka, battery, tb1, tb2, tb3, tb4, playhouseKey, melon, teddy,
        kugg1, kugg2, message, brunnsvev, oldShotgun, gunDel1, gunDel2, gunDel3, carKey, topplock,
        carbattery, gascan, wrench, sparkplug, meat, specialkey, book, pepperspray, remote,
        birdSeed, freezeTrap;

    // Templates dropped copies are made from.
    Template newAvbitare, newHammare, newvas, newvas2, newsafeKey, newexitKey, newhanglockKey,
        newpadlockCode, newarmborst, newArrow, newweaponKey, newscrewdriver, newplanka, newbattery,
        newtb1, newtb2, newtb3, newtb4, newplayhouseKey, newmelon, newteddy, newkugg1, newkugg2,
        newmessage, newbrunnsvev, newoldShotgun, newgunDel1, newgunDel2, newgunDel3, newcarKey,
        newtopplock, newcarbattery, newgascan, newwrench, newsparkplug, newmeat, newspecialkey,
        newbook, newpepperspray, newremote, newbirdSeed, newfreezeTrap;

    // Name texts (34), shown while an item is looked at.
    Object AvbitarTongText, hammerText, safeKeyText, HusnyckelText, hangLockKeyText,
        padlockCodeText, CrossbowText, TranquilizerDartText, weaponKeyText, screwdriverText,
        plankText, batteryText, tavelbitText, playhouseKeyText, melonText, teddyText, cogwheelText,
        winchhandleText, ShotgunText, AmmoText, PartOfShotgunText, carKeyText, EnginePartText,
        CarBatteryText, GasolineCanText, WrenchText, SparkPlugText, MeatText, specialKeyText,
        bookText, peppersprayText, RemoteControlText, BirdSeedText, freezeTrapText;

    // Hint texts (32).
    Object NeedShotgunText, NeedCrossbowText, ShotgunLoadedText, somethingInsideMelonText,
        MaybeUsePlanksText, NeedhangLockKeyText, NeedpadlockCodeText, NeedhammerText,
        NeedsafeKeyText, NeedAvbitarTongText, NeedHusnyckelText, NeedweaponKeyText,
        NeedscrewdriverText, NeedbatteryText, NeedplayhouseKeyText, NeedWinchhandleText,
        NeedFindSwitchText, NeedCarBatteryText, NeedSparkPlugText, NeedEnginePartText,
        NeedWrenchText, NeedGasolineText, NeedSpecialKeyText, NeedRemoteControlText,
        cutThingsHereText, missinTavelbitarText, emptyPlateText, emptyBowlText,
        SomethingMissingHereText, MaybePutSomethingHereText, CantopenDoorYetText, NeedcarKeyText;
};

// Registers the shared fields on a component that derives from HandRefs.
template <class T> void addHandRefs(engine::TypeBuilder<T>& b);

namespace detail {
// F is deduced from the member pointer, so this one helper serves both the Object and the Template
// handles. T must derive from HandRefs, and not virtually, or the cast inside does not compile.
template <class T, class F>
void handRef(engine::TypeBuilder<T>& b, const char* name, F HandRefs::*member) {
    // A pointer to an inherited member keeps the base in its type: even &T::gameController would
    // be an Object HandRefs::*. The cast turns it into a pointer to a member of T, the type this
    // builder is for.
    b.field(name, static_cast<F T::*>(member));
}
} // namespace detail

// The builder is taken by non-const reference, so the caller has to pass a named builder or
// another lvalue; a temporary does not bind to it.
template <class T> void addHandRefs(engine::TypeBuilder<T>& b) {
    using detail::handRef;
// The # operator makes the registered name from the identifier itself, so the two cannot drift
// apart: VEXA_HAND_REF(vas2) becomes handRef(b, "vas2", &HandRefs::vas2). Renaming a member
// therefore also changes the name it is registered under.
#define VEXA_HAND_REF(name) handRef(b, #name, &HandRefs::name)
    // The compiler checks this list in one direction only. A name that is not a member fails to
    // build, but a member without a line here builds and simply stays unregistered.
    VEXA_HAND_REF(gameController);
    VEXA_HAND_REF(Vexa);
    VEXA_HAND_REF(pickUpButton);
    VEXA_HAND_REF(mittenRing);
    VEXA_HAND_REF(dropObjectButton);
    VEXA_HAND_REF(dropPoint);
    VEXA_HAND_REF(arrowButton);
    VEXA_HAND_REF(shootArrowRay);
    VEXA_HAND_REF(sprayButton);
    VEXA_HAND_REF(useRemoteButton);
    VEXA_HAND_REF(shootButton);
    VEXA_HAND_REF(shootRay);
    // The hand models start here, 41 of them, in the order the struct declares them. Keeping that
    // order makes the two lists easy to compare by eye.
    VEXA_HAND_REF(avbitare);
    VEXA_HAND_REF(hammare);
    VEXA_HAND_REF(vas);
    VEXA_HAND_REF(vas2);
    VEXA_HAND_REF(safeKey);
    VEXA_HAND_REF(exitKey);
    VEXA_HAND_REF(hanglockKey);
    VEXA_HAND_REF(padlockCode);
    VEXA_HAND_REF(armborst);
    VEXA_HAND_REF(weaponKey);
    VEXA_HAND_REF(screwdriver);
    VEXA_HAND_REF(planka);
    VEXA_HAND_REF(battery);
    VEXA_HAND_REF(tb1);
    VEXA_HAND_REF(tb2);
    VEXA_HAND_REF(tb3);
    VEXA_HAND_REF(tb4);
    VEXA_HAND_REF(playhouseKey);
    VEXA_HAND_REF(melon);
    VEXA_HAND_REF(teddy);
    VEXA_HAND_REF(kugg1);
    VEXA_HAND_REF(kugg2);
    VEXA_HAND_REF(message);
    VEXA_HAND_REF(brunnsvev);
    VEXA_HAND_REF(oldShotgun);
    VEXA_HAND_REF(gunDel1);
    VEXA_HAND_REF(gunDel2);
    VEXA_HAND_REF(gunDel3);
    VEXA_HAND_REF(carKey);
    VEXA_HAND_REF(topplock);
    VEXA_HAND_REF(carbattery);
    VEXA_HAND_REF(gascan);
    VEXA_HAND_REF(wrench);
    VEXA_HAND_REF(sparkplug);
    VEXA_HAND_REF(meat);
    VEXA_HAND_REF(specialkey);
    VEXA_HAND_REF(book);
    VEXA_HAND_REF(pepperspray);
    VEXA_HAND_REF(remote);
    VEXA_HAND_REF(birdSeed);
    VEXA_HAND_REF(freezeTrap);
    // From here to newfreezeTrap the members are Transform handles, so F becomes Template with no
    // change to the macro. Letter case follows no single rule: avbitare goes with newAvbitare but
    // vas with newvas, so a template's name cannot be built by just putting "new" in front.
    VEXA_HAND_REF(newAvbitare);
    VEXA_HAND_REF(newHammare);
    VEXA_HAND_REF(newvas);
    VEXA_HAND_REF(newvas2);
    VEXA_HAND_REF(newsafeKey);
    VEXA_HAND_REF(newexitKey);
    VEXA_HAND_REF(newhanglockKey);
    VEXA_HAND_REF(newpadlockCode);
    VEXA_HAND_REF(newarmborst);
    // This template has no hand model of its own name, so the two lists part here: weaponKey is
    // the 10th model, while newweaponKey is the 11th template. Pair them by name, not by position.
    VEXA_HAND_REF(newArrow);
    VEXA_HAND_REF(newweaponKey);
    VEXA_HAND_REF(newscrewdriver);
    VEXA_HAND_REF(newplanka);
    VEXA_HAND_REF(newbattery);
    VEXA_HAND_REF(newtb1);
    VEXA_HAND_REF(newtb2);
    VEXA_HAND_REF(newtb3);
    VEXA_HAND_REF(newtb4);
    VEXA_HAND_REF(newplayhouseKey);
    VEXA_HAND_REF(newmelon);
    VEXA_HAND_REF(newteddy);
    VEXA_HAND_REF(newkugg1);
    VEXA_HAND_REF(newkugg2);
    VEXA_HAND_REF(newmessage);
    VEXA_HAND_REF(newbrunnsvev);
    VEXA_HAND_REF(newoldShotgun);
    VEXA_HAND_REF(newgunDel1);
    VEXA_HAND_REF(newgunDel2);
    VEXA_HAND_REF(newgunDel3);
    VEXA_HAND_REF(newcarKey);
    VEXA_HAND_REF(newtopplock);
    VEXA_HAND_REF(newcarbattery);
    VEXA_HAND_REF(newgascan);
    VEXA_HAND_REF(newwrench);
    VEXA_HAND_REF(newsparkplug);
    VEXA_HAND_REF(newmeat);
    VEXA_HAND_REF(newspecialkey);
    VEXA_HAND_REF(newbook);
    VEXA_HAND_REF(newpepperspray);
    VEXA_HAND_REF(newremote);
    VEXA_HAND_REF(newbirdSeed);
    VEXA_HAND_REF(newfreezeTrap);
    // Object handles again. There are 34 name texts against 41 models, so a model's place in its
    // list does not lead to its text.
    VEXA_HAND_REF(AvbitarTongText);
    VEXA_HAND_REF(hammerText);
    VEXA_HAND_REF(safeKeyText);
    VEXA_HAND_REF(HusnyckelText);
    VEXA_HAND_REF(hangLockKeyText);
    VEXA_HAND_REF(padlockCodeText);
    VEXA_HAND_REF(CrossbowText);
    VEXA_HAND_REF(TranquilizerDartText);
    VEXA_HAND_REF(weaponKeyText);
    VEXA_HAND_REF(screwdriverText);
    VEXA_HAND_REF(plankText);
    VEXA_HAND_REF(batteryText);
    VEXA_HAND_REF(tavelbitText);
    VEXA_HAND_REF(playhouseKeyText);
    VEXA_HAND_REF(melonText);
    VEXA_HAND_REF(teddyText);
    VEXA_HAND_REF(cogwheelText);
    VEXA_HAND_REF(winchhandleText);
    VEXA_HAND_REF(ShotgunText);
    VEXA_HAND_REF(AmmoText);
    VEXA_HAND_REF(PartOfShotgunText);
    VEXA_HAND_REF(carKeyText);
    VEXA_HAND_REF(EnginePartText);
    VEXA_HAND_REF(CarBatteryText);
    VEXA_HAND_REF(GasolineCanText);
    VEXA_HAND_REF(WrenchText);
    VEXA_HAND_REF(SparkPlugText);
    VEXA_HAND_REF(MeatText);
    VEXA_HAND_REF(specialKeyText);
    VEXA_HAND_REF(bookText);
    VEXA_HAND_REF(peppersprayText);
    VEXA_HAND_REF(RemoteControlText);
    VEXA_HAND_REF(BirdSeedText);
    VEXA_HAND_REF(freezeTrapText);
    VEXA_HAND_REF(NeedShotgunText);
    VEXA_HAND_REF(NeedCrossbowText);
    VEXA_HAND_REF(ShotgunLoadedText);
    VEXA_HAND_REF(somethingInsideMelonText);
    VEXA_HAND_REF(MaybeUsePlanksText);
    VEXA_HAND_REF(NeedhangLockKeyText);
    VEXA_HAND_REF(NeedpadlockCodeText);
    VEXA_HAND_REF(NeedhammerText);
    VEXA_HAND_REF(NeedsafeKeyText);
    VEXA_HAND_REF(NeedAvbitarTongText);
    VEXA_HAND_REF(NeedHusnyckelText);
    VEXA_HAND_REF(NeedweaponKeyText);
    VEXA_HAND_REF(NeedscrewdriverText);
    VEXA_HAND_REF(NeedbatteryText);
    VEXA_HAND_REF(NeedplayhouseKeyText);
    VEXA_HAND_REF(NeedWinchhandleText);
    VEXA_HAND_REF(NeedFindSwitchText);
    VEXA_HAND_REF(NeedCarBatteryText);
    VEXA_HAND_REF(NeedSparkPlugText);
    VEXA_HAND_REF(NeedEnginePartText);
    VEXA_HAND_REF(NeedWrenchText);
    VEXA_HAND_REF(NeedGasolineText);
    VEXA_HAND_REF(NeedSpecialKeyText);
    VEXA_HAND_REF(NeedRemoteControlText);
    VEXA_HAND_REF(cutThingsHereText);
    // The spelling is part of the registered name, so respelling the member would register a
    // different field.
    VEXA_HAND_REF(missinTavelbitarText);
    VEXA_HAND_REF(emptyPlateText);
    VEXA_HAND_REF(emptyBowlText);
    VEXA_HAND_REF(SomethingMissingHereText);
    VEXA_HAND_REF(MaybePutSomethingHereText);
    VEXA_HAND_REF(CantopenDoorYetText);
    // The list ends level with the struct: 12 general objects and tool parts, 41 models, 42
    // templates, 34 name texts and 32 hints make 161 lines for 161 members.
    VEXA_HAND_REF(NeedcarKeyText);
#undef VEXA_HAND_REF
}

} // namespace game
