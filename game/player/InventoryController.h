#pragma once
// The inventory, on the game controller: one carried flag per item kind (at most one is set), the
// drop of the held item, the hiding of hint and name texts, the plank laid over the hole and a
// 3-second timer that clears the screen after every drop.
#include "engine/core/Component.h"
#include "game/player/HandRefs.h"

namespace engine {
class World;
}

namespace game {

class InventoryController : public engine::Component, public HandRefs {
public:
    static constexpr float kTextSeconds = 3;

    // Carried flags, in the order of the item table.
    bool haveAvbitare = false, haveHammare = false, havevas = false, havevas2 = false,
         havesafeKey = false, haveexitKey = false, havehanglockKey = false, havepadlockCode = false,
         havearmborst = false, haveweaponKey = false, havescrewdriver = false, haveplanka = false,
         havebattery = false, havetb1 = false, havetb2 = false, havetb3 = false, havetb4 = false,
         haveplayhouseKey = false, havemelon = false, haveteddy = false, havekugg1 = false,
         havekugg2 = false, havemessage = false, havebrunnsvev = false, haveoldShotgun = false,
         havegunDel1 = false, havegunDel2 = false, havegunDel3 = false, havecarKey = false,
         havetopplock = false, havecarbattery = false, havegascan = false, havewrench = false,
         havesparkplug = false, havemeat = false, havespecialkey = false, havebook = false,
         havepepperspray = false, haveremote = false, havebirdSeed = false, havefreezeTrap = false;
    // A dart is in the crossbow, and the crossbow may shoot; set and cleared together.
    bool haveArrow = false;
    bool armborstArrowOK = false;

    Object dropPointFreezeTrap; // where a dropped freeze trap is set down
    bool placeObject = false;   // the plank's place button is offered
    Object placeObjectButton;
    bool plankaHighlighted = false; // at the plank spot holding the plank
    Object highlightedPlanka, highlightedPlankaTrigger, plankaHole;

    bool textTimerOnOff = false;
    float textTimer = 0;

    // Drops the held item at the drop point (the first carried flag in drop order).
    void CheckInventory();
    // Hides the hint texts (all but the empty-bowl hint).
    void NoText();
    // Hides the pick-up button, the ring, the name texts and the empty-bowl hint.
    void NoObjectText();
    // Lays the held plank over the hole, when the player stands at the plank spot.
    void placePlankaHole();
    // Shows the planks hint and starts the 3-second timer.
    void PlanktextTimer();

    void update() override;

    static void registerType(engine::World& world);
};

} // namespace game
