#pragma once
// The end of a day, on the game controller. The death sequences start `EndDay` on their own
// component; a second start while one runs ends at once, so only the first death of a day counts.
//
// For now the routine only marks the day as ending (`enDayStart`): the fade, the resets of the
// player, the enemy and the house, and the next day come with the day cycle itself.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class endDay : public engine::Component {
public:
    bool enDayStart = false; // an end of day is running

    engine::Sequence EndDay();

    static void registerType(engine::World& world);
};

} // namespace game
