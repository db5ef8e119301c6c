#include "game/shell/InGameMenu.h"

#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/common/SceneRefs.h"
#include "game/common/SettingsKeys.h"

namespace game {

void FetchAds::toMainMenu() {
    engine::World& w = world();
    w.time().timeScale = 1;
    setActiveIfAny(blackScreen, true);
    setActiveIfAny(optionMenu, false);
    setActiveIfAny(vexa, false);
    w.loadScene(kMenuScene);
    w.service<engine::Settings>().setInt(keys::PlayOnline, 1);
}

void FetchAds::readyToMainMenu() {
    world().time().timeScale = 1;
    world().loadScene(kMenuScene);
}

void FetchAds::registerType(engine::World& world) {
    world.types()
        .add<FetchAds>("FetchAds")
        .field("blackScreen", &FetchAds::blackScreen)
        .field("optionMenu", &FetchAds::optionMenu)
        .field("vexa", &FetchAds::vexa)
        .method("toMainMenu", &FetchAds::toMainMenu)
        .method("readyToMainMenu", &FetchAds::readyToMainMenu);
}

} // namespace game
