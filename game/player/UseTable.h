#pragma once
// The use targets as data: one row per tag, in the look ray's order after the items. A row names
// the carried flag it needs, its hint when that item is missing, and the steps of its action; the
// look ray walks the rows and applies the rules every target shares.
#include <string_view>

#include "game/player/HandRefs.h"
#include "game/player/InventoryController.h"
#include "game/player/PickUp.h"

namespace game {

struct UseRow {
    using Step = void (PickUp::*)(engine::GameObject& hit);

    enum class Form {
        Latched, // the action runs once per frame of an open use-sound latch
        NoLatch, // the action neither tests nor sets the latch
        Own,     // the row runs its whole branch itself
    };

    std::string_view tag;
    Form form;
    bool InventoryController::*needs;     // null: nothing is needed
    HandRefs::Object HandRefs::*missText; // the hint when the item is missing
    PickUp::Clip PickUp::*missSound;      // played before the hint
    Step missing;                         // a missing response of its own, after the sound
    Step action;
    Step outside;   // steps of the action outside the latch
    bool finishUse; // the branch ends by opening the latch again
};

} // namespace game
