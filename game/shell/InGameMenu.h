#pragma once
// The way out of the game scene: every return to "Menu" (the option menu's menu button, the end of
// a game-over cut scene, the end of the car escape) goes through `FetchAds.toMainMenu`, which
// sets the time scale back to 1, covers the screen and loads the menu after the frame.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class FetchAds : public engine::Component {
public:
    static constexpr const char* kMenuScene = "Menu";

    engine::Handle<engine::GameObject> blackScreen;
    engine::Handle<engine::GameObject> optionMenu;
    engine::Handle<engine::GameObject> vexa;

    void toMainMenu();
    void readyToMainMenu();

    static void registerType(engine::World& world);
};

} // namespace game
