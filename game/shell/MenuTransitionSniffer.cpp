/*
 * Moves the main menu between its screens and asks before quitting. The setting MenuKey says which
 * screen is up; each back press is routed by it to one method, which writes the new value and
 * shows or hides the matching objects. The setting QuitSniff counts the first yes, and both
 * MenuTransitionSniffer and QuitApp read and write it. Ads are optional: the "AdsManager" object
 * is looked up once by name, and calls to it are dropped when it is absent.
 */
#include "game/shell/MenuTransitionSniffer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/shell/AdsManager.h"
#include "game/shell/Platform.h"
#include "game/shell/ShellRefs.h"

namespace game {

namespace {

// These values are stored in MenuKey and are also written by the menu's buttons, so both sides
// must keep the same numbers.
constexpr int kBaseScreen = 1;
constexpr int kPlayPanel = 2;
constexpr int kLastPanel = 3;

// Returns an empty handle when the object is missing, which turns later callAds calls into no-ops
// after this one warning.
engine::Handle<engine::GameObject> findAds(const engine::Component& c) {
    engine::GameObject* ads = c.world().find("AdsManager");
    if (!ads) {
        c.world().log().warning("\"" + c.gameObject().name() +
                                "\": no \"AdsManager\" in the scene; the menu shows no ads");
        return {};
    }
    return ads->handle();
}

// Calls one AdsManager method through a member pointer. An empty handle is skipped quietly, but an
// object that is there must carry an AdsManager, since `require` asks for it.
void callAds(const engine::Component& c, const engine::Handle<engine::GameObject>& ads,
             void (AdsManager::*method)()) {
    if (engine::GameObject* a = ads.get()) {
        (require<AdsManager>(c, "ads", a).*method)();
    }
}

engine::Settings& settings(const engine::Component& c) {
    return c.world().service<engine::Settings>();
}

} // namespace

void MenuTransitionSniffer::awake() {
    // Looked up here because start already uses ads_ to request an interstitial.
    ads_ = findAds(*this);
}

void MenuTransitionSniffer::start() {
    // Both settings are reset so that values left from an earlier visit do not count: an old
    // QuitSniff of 1 would make the first yes quit.
    settings(*this).setInt(keys::MenuKey, kBaseScreen);
    settings(*this).setInt(keys::QuitSniff, 0);
    callAds(*this, ads_, &AdsManager::RequestInterstitial);
}

void MenuTransitionSniffer::update() {
    if (!world().service<engine::Input>().backPressed()) {
        return;
    }
    // One press makes one step: from 3 the first press stores 2 and the second stores 1. Any other
    // stored value ignores the key.
    switch (settings(*this).getInt(keys::MenuKey)) {
    case kLastPanel:
        BackToMenu();
        break;
    case kPlayPanel:
        BackToBaseMenu();
        break;
    case kBaseScreen:
        // On the base screen the online panel is closed first, then an open quit question; with
        // neither open, the key opens the question.
        if (shell::object(*this, "PlayOnlineMenu", PlayOnlineMenu).activeSelf()) {
            CloseOnlineMenu();
        } else if (shell::object(*this, "QuitMenu", QuitMenu).activeSelf()) {
            NoQuitMenu();
        } else {
            DisplayQuitMenu();
        }
        break;
    default:
        break;
    }
}

// Goes from the last panel to the play panel, not to the base screen.
void MenuTransitionSniffer::BackToMenu() {
    settings(*this).setInt(keys::MenuKey, kPlayPanel);
    shell::setShown(*this, "OptionMenuBg", OptionMenuBg, true);
    shell::setShown(*this, "MenuElements", MenuElements, true);
    shell::setShown(*this, "ContinueMenu", ContinueMenu, false);
}

void MenuTransitionSniffer::BackToBaseMenu() {
    settings(*this).setInt(keys::MenuKey, kBaseScreen);
    shell::setShown(*this, "MenuBg", MenuBg, true);
    shell::setShown(*this, "BaseMenuelements", BaseMenuelements, true);
    shell::setShown(*this, "OptionMenuBg", OptionMenuBg, false);
    shell::setShown(*this, "MenuElements", MenuElements, false);
}

// MenuKey stays at 1 while the question is open, which is how the next back press reaches
// NoQuitMenu.
void MenuTransitionSniffer::DisplayQuitMenu() {
    shell::setShown(*this, "QuitMenu", QuitMenu, true);
    shell::setShown(*this, "BaseMenuelements", BaseMenuelements, false);
}

// QuitSniff is not reset here, so a yes given before this no still counts as the first.
void MenuTransitionSniffer::NoQuitMenu() {
    shell::setShown(*this, "BaseMenuelements", BaseMenuelements, true);
    shell::setShown(*this, "QuitMenu", QuitMenu, false);
}

void MenuTransitionSniffer::CloseOnlineMenu() {
    shell::setShown(*this, "PlayOnlineMenu", PlayOnlineMenu, false);
}

void MenuTransitionSniffer::YesQuitMenu() {
    switch (settings(*this).getInt(keys::QuitSniff)) {
    case 1:
        world().log().info("YES => Now i quit");
        world().service<Platform>().quit();
        break;
    case 0:
        // Stored before the ad is shown, so the next yes takes the quit branch whether or not
        // there is an AdsManager.
        settings(*this).setInt(keys::QuitSniff, 1);
        callAds(*this, ads_, &AdsManager::ShowInterstitial);
        break;
    default:
        break;
    }
}

void MenuTransitionSniffer::GoOnline() {
    settings(*this).setInt(keys::OnlineOpened, 1);
    world().service<Platform>().openUrl(gamesPage);
}

void MenuTransitionSniffer::registerType(engine::World& world) {
    using M = MenuTransitionSniffer;
    world.types()
        .add<M>("MenuTransitionSniffer")
        .field("MenuBg", &M::MenuBg)
        .field("BaseMenuelements", &M::BaseMenuelements)
        .field("OptionMenuBg", &M::OptionMenuBg)
        .field("MenuElements", &M::MenuElements)
        .field("PlayOnlineMenu", &M::PlayOnlineMenu)
        .field("ContinueMenu", &M::ContinueMenu)
        .field("QuitMenu", &M::QuitMenu)
        .field("gamesPage", &M::gamesPage)
        .method("BackToMenu", &M::BackToMenu)
        .method("BackToBaseMenu", &M::BackToBaseMenu)
        .method("DisplayQuitMenu", &M::DisplayQuitMenu)
        .method("NoQuitMenu", &M::NoQuitMenu)
        .method("CloseOnlineMenu", &M::CloseOnlineMenu)
        .method("YesQuitMenu", &M::YesQuitMenu)
        .method("GoOnline", &M::GoOnline);
}

void QuitApp::start() {
    // Looked up in start, so it must run before DisplayQuitMenu for the request to reach the ads.
    ads_ = findAds(*this);
    settings(*this).setInt(keys::QuitSniff, 0);
}

void QuitApp::DisplayQuitMenu() {
    shell::setShown(*this, "MainmenuButtons", MainmenuButtons, false);
    shell::setShown(*this, "QuitMenu", QuitMenu, true);
    callAds(*this, ads_, &AdsManager::RequestInterstitial);
}

void QuitApp::NoQuitMenu() {
    shell::setShown(*this, "MainmenuButtons", MainmenuButtons, true);
    shell::setShown(*this, "QuitMenu", QuitMenu, false);
}

void QuitApp::YesQuitMenu() {
    // Uses the same two steps as MenuTransitionSniffer: at 0 the yes is noted, at 1 it quits.
    switch (settings(*this).getInt(keys::QuitSniff)) {
    case 1:
        world().service<Platform>().quit();
        break;
    case 0:
        settings(*this).setInt(keys::QuitSniff, 1);
        break;
    default:
        break;
    }
}

void QuitApp::registerType(engine::World& world) {
    world.types()
        .add<QuitApp>("QuitApp")
        .field("QuitMenu", &QuitApp::QuitMenu)
        .field("MainmenuButtons", &QuitApp::MainmenuButtons)
        .field("menuButtons", &QuitApp::menuButtons)
        .method("DisplayQuitMenu", &QuitApp::DisplayQuitMenu)
        .method("NoQuitMenu", &QuitApp::NoQuitMenu)
        .method("YesQuitMenu", &QuitApp::YesQuitMenu);
}

} // namespace game
