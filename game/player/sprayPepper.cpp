#include "game/player/sprayPepper.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace game {

void sprayPepper::registerType(engine::World& world) {
    world.types()
        .add<sprayPepper>("sprayPepper")
        .field("spray", &sprayPepper::spray)
        .field("soundHolder", &sprayPepper::soundHolder)
        .field("btn1", &sprayPepper::btn1)
        .field("sprayTime", &sprayPepper::sprayTime)
        .field("checkSpray", &sprayPepper::checkSpray);
}

} // namespace game
