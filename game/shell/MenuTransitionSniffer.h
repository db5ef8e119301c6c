#pragma once
// The main menu's screens. The screen shown is the setting "MenuKey": 1 the base screen, 2 the
// play panel (difficulty and options), 3 the last panel before the game. The back key steps
// 3 → 2 → 1 and then opens the quit question, which quits only at its second yes (the first
// shows an interstitial).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class MenuTransitionSniffer : public engine::Component {
public:
    engine::Handle<engine::GameObject> MenuBg;
    engine::Handle<engine::GameObject> BaseMenuelements;
    engine::Handle<engine::GameObject> OptionMenuBg;
    engine::Handle<engine::GameObject> MenuElements;
    engine::Handle<engine::GameObject> PlayOnlineMenu;
    engine::Handle<engine::GameObject> ContinueMenu;
    engine::Handle<engine::GameObject> QuitMenu;
    // The maker's games page (configuration).
    std::string gamesPage;

    void awake() override;
    void start() override;
    void update() override;

    void BackToMenu();
    void BackToBaseMenu();
    void DisplayQuitMenu();
    void NoQuitMenu();
    void CloseOnlineMenu();
    void YesQuitMenu();
    void GoOnline();

    static void registerType(engine::World& world);

private:
    engine::Handle<engine::GameObject> ads_; // "AdsManager"
};

// The second quit controller: the same question over `MainmenuButtons`, an interstitial
// requested when it opens and none shown at the first yes.
class QuitApp : public engine::Component {
public:
    engine::Handle<engine::GameObject> QuitMenu;
    engine::Handle<engine::GameObject> MainmenuButtons;
    engine::Handle<engine::GameObject> menuButtons; // not used

    void start() override;

    void DisplayQuitMenu();
    void NoQuitMenu();
    void YesQuitMenu();

    static void registerType(engine::World& world);

private:
    engine::Handle<engine::GameObject> ads_;
};

} // namespace game
