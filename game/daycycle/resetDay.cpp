/*
 * Closes the house's doors, drawers and cupboards by playing one close clip on each. One table
 * pairs every field with its name and clip; resetDays walks it to play the clips and registerType
 * walks it to bind the fields, so the two cannot drift apart.
 */
#include "game/daycycle/resetDay.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "game/common/DoorClips.h"
#include "game/common/Require.h"

namespace game {

const std::array<resetDay::Row, 33>& resetDay::table() {
    using R = resetDay;
    using namespace doorclips;
    // Built on the first call and shared after that. The array size must equal the number of rows:
    // one row too many does not compile, but one too few leaves an empty row whose null member
    // pointer resetDays would then follow.
    static const std::array<Row, 33> rows{{
        {"door1", &R::door1, kInnerClose},
        {"door2", &R::door2, kInnerClose},
        {"door3", &R::door3, kInnerClose},
        {"door4", &R::door4, kInnerClose},
        {"door5", &R::door5, kSmallClose},
        {"door6", &R::door6, kSmallClose},
        {"door7", &R::door7, kWardrobeClose},
        {"door8", &R::door8, kWardrobeClose},
        {"door9", &R::door9, kWardrobeClose},
        {"door10", &R::door10, kSmallClose},
        {"loda1", &R::loda1, kDrawer1Close},
        {"loda2", &R::loda2, kDrawer1Close},
        {"loda3", &R::loda3, kDrawer2Close},
        {"loda4", &R::loda4, kDrawer2Close},
        {"loda5", &R::loda5, kDrawer2Close},
        {"loda6", &R::loda6, kDrawer2Close},
        {"loda7", &R::loda7, kDrawer2Close},
        {"loda8", &R::loda8, kDrawer2Close},
        {"loda9", &R::loda9, kDrawer2Close},
        {"loda10", &R::loda10, kDrawer2Close},
        {"loda11", &R::loda11, kDrawer1Close},
        {"loda12", &R::loda12, kDrawer1Close},
        {"kylDoor", &R::kylDoor, kFridgeClose},
        {"kitchenDoor1", &R::kitchenDoor1, kKitchen1Close},
        {"kitchenDoor2", &R::kitchenDoor2, kKitchen1Close},
        {"kitchenDoor3", &R::kitchenDoor3, kKitchen1Close},
        {"kitchenDoor4", &R::kitchenDoor4, kKitchen1Close},
        {"kitchenDoor5", &R::kitchenDoor5, kKitchen2Close},
        {"kitchenDoor6", &R::kitchenDoor6, kKitchen2Close},
        {"vitrinDoor1", &R::vitrinDoor1, kCabinetVRLClose},
        {"vitrinDoor2", &R::vitrinDoor2, kCabinetVRRClose},
        {"vitrinDoor3", &R::vitrinDoor3, kCabinetLClose},
        {"vitrinDoor4", &R::vitrinDoor4, kCabinetRClose},
    }};
    return rows;
}

void resetDay::resetDays() {
    // The clip plays whether or not the door stands open, since no state is checked here.
    for (const Row& row : table()) {
        // A field the scene leaves empty has nothing to close; one set must carry its clip player.
        const Object& target = this->*row.object;
        if (auto* anim = requireIfSet<engine::Animation>(*this, row.field, target)) {
            anim->play(row.clip);
        }
    }
}

void resetDay::registerType(engine::World& world) {
    auto t = world.types().add<resetDay>("resetDay");
    for (const Row& row : table()) {
        // The row's name becomes the field's registered name, so changing it in the table also
        // changes the name the field is bound under.
        t.field(std::string(row.field), row.object).expects<engine::Animation>();
    }
    t.method("resetDays", &resetDay::resetDays);
}

} // namespace game
