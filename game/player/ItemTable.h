#pragma once
// The item kinds as data: one row per tag the look ray picks up, in the order it tests them, and
// the order in which the inventory lets go of the held item. The look ray and the inventory walk
// these rows; a row with steps of its own names them in `extra`.
#include <span>
#include <string_view>

#include "game/player/HandRefs.h"
#include "game/player/InventoryController.h"

namespace game {

// The pick-up clip a row plays.
enum class PickUpSound { Object, Key, Crossbow, Teddy, Gascan };

// The kinds with steps beyond the common pick-up and drop.
enum class ItemExtra {
    None,
    Crossbow,    // picked up unloaded; drops its dart with it
    Dart,        // loads the held crossbow, is not held itself
    Plank,       // the drop takes the place button away
    Teddy,       // the enemy hunts while it is carried
    Melon,       // a hint at the first pick-up
    Shotgun,     // keeps its load over a drop
    Shell,       // loads the held shotgun, is not held itself
    CarKey,      // the car knows the key is carried
    PepperSpray, // the spray button while held
    Remote,      // the remote's button while held
    FreezeTrap,  // set down at its own drop point
};

struct ItemRow {
    std::string_view tag;
    bool InventoryController::*carried; // null for the loads
    HandRefs::Object HandRefs::*hand;   // null for the loads
    HandRefs::Template HandRefs::*tmpl;
    HandRefs::Object HandRefs::*nameText; // null: the item shows no name
    PickUpSound sound;
    ItemExtra extra;
};

// The 43 pick-up rows, in the look ray's order.
std::span<const ItemRow> itemRows();
// The 41 held kinds, in the order the drop tests their flags.
std::span<const ItemRow* const> dropOrder();
// The row of `tag` (whole string, exact case), or null.
const ItemRow* findItemRow(std::string_view tag);

} // namespace game
