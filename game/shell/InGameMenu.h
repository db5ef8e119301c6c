#pragma once
// The option menu of the game scene and the way out of it.
//
// The on-screen option button (or the back key) pauses the game (time scale 0) and opens the
// menu, hiding the controls; closing it resumes the game, gives the controls back and stores the
// look sensitivity. Every return to "Menu" (the menu's menu button, the end of a game-over cut
// scene, the end of the car escape) goes through `FetchAds.toMainMenu`, which sets the time scale
// back to 1, covers the screen and loads the menu after the frame.
#include "engine/core/Component.h"

namespace engine {
class Button;
class World;
} // namespace engine

namespace game {

class OptionMenuSniffer;

// The three menu components name the same controls in the scene data.
class OptionMenuSniffer : public engine::Component {
public:
    engine::Handle<engine::GameObject> gameController; // carries PlayerFreeze
    engine::Handle<engine::GameObject> optionMenu;
    engine::Handle<engine::GameObject> optionButton;
    engine::Handle<engine::GameObject> joystick;
    engine::Handle<engine::GameObject> crouchButton;
    engine::Handle<engine::GameObject> bedButtons;
    engine::Handle<engine::GameObject> soundHolder; // carries backgroundSound, for the click
    engine::Handle<engine::GameObject> carControls;
    engine::Handle<engine::GameObject> diffButtons;
    engine::Handle<engine::GameObject> savedValue; // carries the kept saveSensitivityData
    engine::Handle<engine::Button> btn1;
    bool OpenDone = false;

    void start() override;
    void update() override; // the back key opens and closes the menu
    void OpenOptionMenu();
    void CloseOptionMenu();

    static void registerType(engine::World& world);
};

// The option button.
class clickOptionButtonIG : public engine::Component {
public:
    engine::Handle<engine::GameObject> optionMenu;
    engine::Handle<engine::GameObject> optionButton;
    engine::Handle<engine::GameObject> joystick;
    engine::Handle<engine::GameObject> crouchButton;
    engine::Handle<engine::GameObject> bedButtons;
    engine::Handle<engine::GameObject> soundHolder; // carries backgroundSound, for the click
    engine::Handle<engine::GameObject> carControls;
    engine::Handle<engine::GameObject> diffButtons;
    engine::Handle<OptionMenuSniffer> sniffer;
    engine::Handle<engine::Button> btn1;

    void start() override;
    void TaskOnClick();

    static void registerType(engine::World& world);
};

// The menu's close button.
class closeOptionMenuIG : public engine::Component {
public:
    engine::Handle<engine::GameObject> gameController;
    engine::Handle<engine::GameObject> optionMenu;
    engine::Handle<engine::GameObject> optionButton;
    engine::Handle<engine::GameObject> joystick;
    engine::Handle<engine::GameObject> crouchButton;
    engine::Handle<engine::GameObject> bedButtons;
    engine::Handle<engine::GameObject> soundHolder; // carries backgroundSound, for the click
    engine::Handle<engine::GameObject> carControls;
    engine::Handle<engine::GameObject> diffButtons;
    engine::Handle<engine::GameObject> savedValue;
    engine::Handle<OptionMenuSniffer> sniffer;
    engine::Handle<engine::Button> btn1;

    void start() override;
    void TaskOnClick();

    static void registerType(engine::World& world);
};

// The menu's button that leaves the game for the main menu.
class backToMenu : public engine::Component {
public:
    engine::Handle<engine::GameObject> savedValue;
    engine::Handle<engine::GameObject> soundHolder;
    engine::Handle<engine::GameObject> gameController; // carries FetchAds

    void start() override;
    void TaskOnClick();

    static void registerType(engine::World& world);

private:
    engine::Handle<engine::GameObject> ads_; // "AdsManager"
};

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

void registerInGameMenuTypes(engine::World& world);

} // namespace game
