/*
 * Opens and closes the option menu from either the back key or the on-screen buttons, and leads
 * back to the menu scene. Both ways in share `openMenu` and `closeMenu`, which work on any
 * component with the right members, and both keep `OptionMenuSniffer::OpenDone` in step, since the
 * back key relies on it. Leaving goes from `backToMenu`, which stores what must be kept, to
 * `FetchAds`, which undoes the pause and asks for the scene.
 */
#include "game/shell/InGameMenu.h"

#include <string_view>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/common/SettingsKeys.h"
#include "game/house/backgroundSound.h"
#include "game/player/PlayerFreeze.h"
#include "game/shell/AdsManager.h"
#include "game/shell/ShellRefs.h"
#include "game/shell/saveSensitivityData.h"

namespace game {

namespace {

template <class T> void listen(T& c, void (T::*handler)()) {
    // The listener holds a handle, not `this`, so a click that comes after the component is gone
    // does nothing. Each call adds another listener, so call it once per component, from `start`.
    engine::Button& b = require<engine::Button>(c, "btn1", c.btn1);
    const engine::Handle<T> self = c.template handleAs<T>();
    b.addListener([self, handler] {
        if (T* me = self.get()) {
            (me->*handler)();
        }
    });
}

template <class T> void click(const T& c) {
    require<backgroundSound>(c, "soundHolder", c.soundHolder).buttonClick();
}

// The look sensitivity reaches the store with its fraction dropped (237.9 is stored as 237).
void storeSensitivity(const engine::Component& c, const engine::Handle<engine::GameObject>& saved) {
    const float value = require<saveSensitivityData>(c, "savedValue", saved).sliderValue;
    c.world().service<engine::Settings>().setInt(keys::slideData, static_cast<int>(value));
}

// Pauses the game and swaps the controls for the menu.
template <class T> void openMenu(T& c) {
    // Needs only the controls, `optionMenu` and `soundHolder`, so it also fits
    // `clickOptionButtonIG`, which has no `gameController` or `savedValue`. `closeMenu` needs both
    // of those.
    c.world().time().timeScale = 0;
    shell::setShown(c, "optionMenu", c.optionMenu, true);
    shell::setShown(c, "optionButton", c.optionButton, false);
    shell::setShown(c, "joystick", c.joystick, false);
    shell::setShown(c, "crouchButton", c.crouchButton, false);
    shell::setShown(c, "bedButtons", c.bedButtons, false);
    shell::setShown(c, "carControls", c.carControls, false);
    shell::setShown(c, "diffButtons", c.diffButtons, false);
    click(c);
}

// Resumes the game. The hiding-place and car groups come back whatever they were before; the
// crouch button stays hidden while the player is frozen, whose end gives it back.
template <class T> void closeMenu(T& c) {
    c.world().time().timeScale = 1;
    shell::setShown(c, "optionMenu", c.optionMenu, false);
    shell::setShown(c, "optionButton", c.optionButton, true);
    shell::setShown(c, "joystick", c.joystick, true);
    // `closeMenu` only ever shows the crouch button and never hides it: `openMenu` has hidden it
    // already, so skipping this line is enough to keep it away from a frozen player.
    if (!require<PlayerFreeze>(c, "gameController", c.gameController).playerStuckTimer) {
        shell::setShown(c, "crouchButton", c.crouchButton, true);
    }
    shell::setShown(c, "bedButtons", c.bedButtons, true);
    shell::setShown(c, "carControls", c.carControls, true);
    shell::setShown(c, "diffButtons", c.diffButtons, true);
    storeSensitivity(c, c.savedValue);
    click(c);
}

bool shown(const engine::Component& c, std::string_view field,
           const engine::Handle<engine::GameObject>& o) {
    return shell::object(c, field, o).activeSelf();
}

template <class T> void registerControls(engine::TypeBuilder<T>& b) {
    // Covers the eight members the three menu components have in common; what differs
    // (`gameController`, `savedValue`, `sniffer`, `btn1`) is left to each `registerType`.
    // `expects` belongs to the field named just before it, here `soundHolder`.
    b.field("optionMenu", &T::optionMenu)
        .field("optionButton", &T::optionButton)
        .field("joystick", &T::joystick)
        .field("crouchButton", &T::crouchButton)
        .field("bedButtons", &T::bedButtons)
        .field("soundHolder", &T::soundHolder)
        .template expects<backgroundSound>()
        .field("carControls", &T::carControls)
        .field("diffButtons", &T::diffButtons);
}

} // namespace

// ---- the menu

void OptionMenuSniffer::start() {
    // `OpenDone` is a registered field, so data may have given it a value; the scene begins with
    // the menu counted as closed whatever that was.
    OpenDone = false;
}

void OptionMenuSniffer::update() {
    if (!world().service<engine::Input>().backPressed()) {
        return;
    }
    // The flag and what is really on screen must agree before the key acts. Opening also needs the
    // option button to be visible, so while something else has hidden that button the back key
    // does nothing. The `else` keeps one press from opening the menu and closing it again at once.
    if (!shown(*this, "optionMenu", optionMenu) && !OpenDone &&
        shown(*this, "optionButton", optionButton)) {
        OpenOptionMenu();
    } else if (shown(*this, "optionMenu", optionMenu) && OpenDone) {
        CloseOptionMenu();
    }
}

void OptionMenuSniffer::OpenOptionMenu() {
    // Set here and not in `openMenu`, because the flag lives on this component while the on-screen
    // buttons have to reach it through `sniffer`.
    OpenDone = true;
    openMenu(*this);
}

void OptionMenuSniffer::CloseOptionMenu() {
    OpenDone = false;
    closeMenu(*this);
}

void OptionMenuSniffer::registerType(engine::World& world) {
    using T = OptionMenuSniffer;
    auto b = world.types().add<T>("OptionMenuSniffer");
    b.field("gameController", &T::gameController).expects<PlayerFreeze>();
    registerControls(b);
    b.field("savedValue", &T::savedValue)
        .expects<saveSensitivityData>()
        .field("btn1", &T::btn1)
        .field("OpenDone", &T::OpenDone)
        .method("OpenOptionMenu", &T::OpenOptionMenu)
        .method("CloseOptionMenu", &T::CloseOptionMenu);
}

void clickOptionButtonIG::start() {
    listen(*this, &clickOptionButtonIG::TaskOnClick);
}

void clickOptionButtonIG::TaskOnClick() {
    // Tells the back key that the menu is open. Without it the menu would be visible with
    // `OpenDone` false, which matches neither branch of `OptionMenuSniffer::update`, and the key
    // could not close it.
    require(*this, "sniffer", sniffer).OpenDone = true;
    openMenu(*this);
}

void clickOptionButtonIG::registerType(engine::World& world) {
    using T = clickOptionButtonIG;
    auto b = world.types().add<T>("clickOptionButtonIG");
    registerControls(b);
    b.field("sniffer", &T::sniffer).field("btn1", &T::btn1).method("TaskOnClick", &T::TaskOnClick);
}

void closeOptionMenuIG::start() {
    listen(*this, &closeOptionMenuIG::TaskOnClick);
}

void closeOptionMenuIG::TaskOnClick() {
    // The reverse of the option button: were the flag left true with the menu hidden, the back key
    // could not open the menu again.
    require(*this, "sniffer", sniffer).OpenDone = false;
    closeMenu(*this);
}

void closeOptionMenuIG::registerType(engine::World& world) {
    using T = closeOptionMenuIG;
    auto b = world.types().add<T>("closeOptionMenuIG");
    b.field("gameController", &T::gameController).expects<PlayerFreeze>();
    registerControls(b);
    b.field("savedValue", &T::savedValue)
        .expects<saveSensitivityData>()
        .field("sniffer", &T::sniffer)
        .field("btn1", &T::btn1)
        .method("TaskOnClick", &T::TaskOnClick);
}

// ---- leaving the game

void backToMenu::start() {
    // Looked up once, by name. With no such object the handle stays empty and `TaskOnClick` leaves
    // the ad out.
    engine::GameObject* ads = world().find("AdsManager");
    ads_ = ads ? ads->handle() : engine::Handle<engine::GameObject>();
}

void backToMenu::TaskOnClick() {
    engine::World& w = world();
    engine::Settings& settings = w.service<engine::Settings>();
    // Only a practice game asks for an interstitial on the way out; the other difficulties go
    // straight on to the steps below.
    if (settings.getInt(keys::DiffData) == static_cast<int>(Difficulty::Practice)) {
        w.log().info("Back to Meun in Practice mode");
        if (engine::GameObject* a = ads_.get()) {
            require<AdsManager>(*this, "ads", a).ShowInterstitial();
        }
    }
    w.log().info("wanna menu");
    // This way out does not pass through `closeMenu`, so the sensitivity has to be stored here or
    // a change made in the open menu would be lost.
    storeSensitivity(*this, savedValue);
    require<backgroundSound>(*this, "soundHolder", soundHolder).buttonClick();
    // The scene is loaded after the frame, so the settings below are still written by this call.
    require<FetchAds>(*this, "gameController", gameController).toMainMenu();
    // A game left here forgets the placed teddy: the second ending needs it placed again.
    settings.setInt(keys::teddyInPlace, 0);
    settings.setInt(keys::PlayOnline, 1);
}

void backToMenu::registerType(engine::World& world) {
    using T = backToMenu;
    // There is no `btn1` and `start` adds no listener: the click reaches `TaskOnClick` through the
    // method name registered here.
    world.types()
        .add<T>("backToMenu")
        .field("savedValue", &T::savedValue)
        .expects<saveSensitivityData>()
        .field("soundHolder", &T::soundHolder)
        .expects<backgroundSound>()
        .field("gameController", &T::gameController)
        .expects<FetchAds>()
        .method("TaskOnClick", &T::TaskOnClick);
}

// ---- the way back

void FetchAds::toMainMenu() {
    engine::World& w = world();
    // The option menu may have left the time scale at 0, and `closeMenu` is not called on this
    // path.
    w.time().timeScale = 1;
    setActiveIfAny(blackScreen, true);
    setActiveIfAny(optionMenu, false);
    setActiveIfAny(vexa, false);
    w.loadScene(kMenuScene);
    w.service<engine::Settings>().setInt(keys::PlayOnline, 1);
}

void FetchAds::readyToMainMenu() {
    // The bare way back: it neither covers the screen, hides anything nor touches `PlayOnline`,
    // unlike `toMainMenu`.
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

void registerInGameMenuTypes(engine::World& world) {
    OptionMenuSniffer::registerType(world);
    clickOptionButtonIG::registerType(world);
    closeOptionMenuIG::registerType(world);
    backToMenu::registerType(world);
    FetchAds::registerType(world);
}

} // namespace game
