#include "game/daycycle/endDay.h"

#include "engine/core/World.h"

namespace game {

engine::Sequence endDay::EndDay() {
    if (enDayStart) {
        co_return;
    }
    enDayStart = true;
}

void endDay::registerType(engine::World& world) {
    world.types()
        .add<endDay>("endDay")
        .field("enDayStart", &endDay::enDayStart)
        .method("EndDay", &endDay::EndDay);
}

} // namespace game
