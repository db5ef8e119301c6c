#include "game/shell/saveSensitivityData.h"

#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/common/SettingsKeys.h"

namespace game {

void saveSensitivityData::start() {
    world().keepAcrossLoads(gameObject());
    const int stored = world().service<engine::Settings>().getInt(keys::slideData);
    sliderValue = stored == 0 ? kDefaultSensitivity : static_cast<float>(stored);
}

void saveSensitivityData::registerType(engine::World& world) {
    world.types()
        .add<saveSensitivityData>("saveSensitivityData")
        .field("sliderValue", &saveSensitivityData::sliderValue);
}

} // namespace game
