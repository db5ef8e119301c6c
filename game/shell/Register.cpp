#include "game/Register.h"
#include "engine/core/World.h"
#include "game/shell/HintTexts.h"
#include "game/shell/saveSensitivityData.h"

namespace game {

void registerShellTypes(engine::World& world) {
    saveSensitivityData::registerType(world);
    VexaGoneText::registerType(world);
    remoteTextScript::registerType(world);
}

} // namespace game
