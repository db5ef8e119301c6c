/*
 * Marks its object as kept on waking, without waiting for start or looking for earlier copies.
 */
#include "game/shell/SaveSensitivityData.h"

#include "engine/core/World.h"

namespace game {

void SaveSensitivityData::awake() {
    world().keepAcrossLoads(gameObject());
}

void SaveSensitivityData::registerType(engine::World& world) {
    world.types().add<SaveSensitivityData>("SaveSensitivityData");
}

} // namespace game
