#pragma once
// The main menu's buttons: panel switches, the start of the game, links, the native plug-in's
// two buttons, the consent panel, the online panel and the bear trap to tap. Buttons named
// `btn1` get their click handler when the component starts; the others are bound to their
// buttons in the scene data.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Button;
class World;
} // namespace engine

namespace game {

using ButtonRef = engine::Handle<engine::Button>;
using ObjectRef = engine::Handle<engine::GameObject>;

// Play on the base screen: to the play panel ("MenuKey" 2).
class ClickPlayButton : public engine::Component {
public:
    ObjectRef allButtons, ljudHolder, OptionButtons, Menubackground, optionbackground;
    void TaskOnClick();
    static void registerType(engine::World& world);
};

// Continue on the play panel: to the last panel ("MenuKey" 3).
class ClickContinueButton2 : public engine::Component {
public:
    ObjectRef LoadingScreen, allButtons, optionBackground, ljudHolder;
    void OpenLastMenu();
    static void registerType(engine::World& world);
};

// The start button of the last panel: loads "Scene" after this frame.
class ClickContinueButton : public engine::Component {
public:
    ObjectRef LoadingScreen, ljudHolder, button;
    ButtonRef btn1;
    void start() override;
    void TaskOnClick();
    static void registerType(engine::World& world);
};

// The native plug-in's "the maker's other games" page.
class ClickMoregamesButton : public engine::Component {
public:
    ObjectRef ljudHolder;
    ButtonRef btn1;
    void start() override;
    void TaskOnClick();
    static void registerType(engine::World& world);
};

// The native plug-in's exit dialog.
class clickQuitButton : public engine::Component {
public:
    ObjectRef ljudHolder;
    ButtonRef btn1;
    void start() override;
    void TaskOnClick();
    static void registerType(engine::World& world);
};

// A bear trap on a menu screen: the first tap snaps it shut, later taps do nothing.
class clickBeartrapMenu : public engine::Component {
public:
    ObjectRef beartrapOpen, beartrapClose, SoundHolder;
    bool beartrapOK = false;
    ButtonRef btn1;
    void start() override;
    void TaskOnClick();
    static void registerType(engine::World& world);
};

// Opens the consent panel over the menu's buttons.
class clickPrivacyOption : public engine::Component {
public:
    ObjectRef GDPRmenu, menuButtons;
    ButtonRef btn1;
    void start() override;
    void TaskOnClick();
    static void registerType(engine::World& world);
};

// The consent panel's answer. Both answers close the panel and note that it was answered
// ("GDPRoption" 1); the answer itself is kept ("GDPRdeclined") and goes to the ad layer, which
// asks for non-personalised ads once the player declined.
class CheckingGDPR : public engine::Component {
public:
    ObjectRef GDPRmenu, menuButtons;
    void AcceptGdprButton();
    void RejectGdprButton();
    static void registerType(engine::World& world);
};
class CheckingGDPRoption : public engine::Component {
public:
    ObjectRef GDPRmenu, menuButtons;
    void AcceptGdprButton();
    void RejectGdprButton();
    static void registerType(engine::World& world);
};

// The maker's apps page (the same address in both).
class clickMoreInfo : public engine::Component {
public:
    ButtonRef btn1;
    std::string address; // configuration
    void start() override;
    void TaskOnClick();
    static void registerType(engine::World& world);
};
class clickMoreInfo2 : public engine::Component {
public:
    ButtonRef btn1;
    std::string address; // configuration
    void start() override;
    void TaskOnClick();
    static void registerType(engine::World& world);
};

// The store page of this game, half a second after the tap.
class MoreGames : public engine::Component {
public:
    static constexpr double kDelay = 0.5;
    std::string storeDetailsAddress; // configuration: the store's details address ...
    std::string packageId;           // ... followed by this game's package identifier
    engine::Sequence OpenWithDelay();
    static void registerType(engine::World& world);
};

// The privacy-policy page, 0.6 s after the tap.
class Policy : public engine::Component {
public:
    static constexpr double kDelay = 0.6;
    std::string address; // configuration
    engine::Sequence OpenWithDelay();
    static void registerType(engine::World& world);
};

// The online panel: its close button comes into view 4 s after the panel shows.
class PlayOnlineController : public engine::Component {
public:
    static constexpr double kCloseButtonDelay = 4;
    engine::Handle<engine::Animator> CloseButtonAnimator;
    void onEnable() override;
    void LowerCloseButton();
    static void registerType(engine::World& world);
};

// Buttons that only read the touches, and components that do nothing: placed by the scene data.
class ClickBackButton : public engine::Component {};
class ClickCloseButton : public engine::Component {};
class pressHelpButton : public engine::Component {};
class pressBackButtonHelpmenu : public engine::Component {};
class StartTheApp : public engine::Component {};
class MyAppStart : public engine::Component {};
class DestroyInMainScene : public engine::Component {};
class PressBackButton : public engine::Component {};

void registerMenuButtonTypes(engine::World& world);

} // namespace game
