/*
 * Carries out what the main menu's buttons do: swap panels, start the game scene, hand requests to
 * the platform and record the consent answer. A click arrives in one of two ways: components with
 * a `btn1` add their own listener in `start`, and the others are reached through the method names
 * given in `registerType`. Most handlers then show or hide objects with `shell::setShown` and play
 * a click through `shell::clickSound`. What has to outlast the scene, such as the panel number and
 * the consent, goes into the settings store.
 */
#include "game/shell/MenuButtons.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "game/common/SettingsKeys.h"
#include "game/shell/Advertising.h"
#include "game/shell/MenuSounds.h"
#include "game/shell/Platform.h"
#include "game/shell/ShellRefs.h"

namespace game {

namespace shell {

void clickSound(const engine::Component& owner, std::string_view field,
                const engine::Handle<engine::GameObject>& ljudHolder) {
    // The object behind `ljudHolder` must carry `ButtonClicks`; `field` is the name of the
    // caller's member and goes to `require` together with the handle.
    require<ButtonClicks>(owner, field, ljudHolder).clickButton();
}

} // namespace shell

namespace {

// The values that `ClickPlayButton` and `ClickContinueButton2` store under `MenuKey`.
constexpr int kPlayPanel = 2;
constexpr int kLastPanel = 3;

// Adds `handler` to the button `btn1` names.
template <class T> void listen(T& c, void (T::*handler)()) {
    // Meant to run once per component, from `start`: a second call would add a second listener and
    // each click would run the handler twice. The lambda keeps a handle and looks the component up
    // at click time, so a button that outlives it calls nothing.
    engine::Button& b = require<engine::Button>(c, "btn1", c.btn1);
    const engine::Handle<T> self = c.template handleAs<T>();
    b.addListener([self, handler] {
        if (T* me = self.get()) {
            (me->*handler)();
        }
    });
}

engine::Settings& settings(const engine::Component& c) {
    return c.world().service<engine::Settings>();
}

} // namespace

void ClickPlayButton::TaskOnClick() {
    // Stores which panel was opened, then swaps the two groups: the option background and its
    // buttons appear, the main menu's background and buttons go.
    settings(*this).setInt(keys::MenuKey, kPlayPanel);
    shell::setShown(*this, "optionbackground", optionbackground, true);
    shell::setShown(*this, "OptionButtons", OptionButtons, true);
    shell::setShown(*this, "Menubackground", Menubackground, false);
    shell::setShown(*this, "allButtons", allButtons, false);
    shell::clickSound(*this, "ljudHolder", ljudHolder);
}

void ClickContinueButton2::OpenLastMenu() {
    // Only records the panel and puts the loading screen up; unlike
    // `ClickContinueButton::TaskOnClick` it does not ask for a scene itself.
    settings(*this).setInt(keys::MenuKey, kLastPanel);
    shell::setShown(*this, "LoadingScreen", LoadingScreen, true);
    shell::setShown(*this, "allButtons", allButtons, false);
    shell::setShown(*this, "optionBackground", optionBackground, false);
    shell::clickSound(*this, "ljudHolder", ljudHolder);
}

void ClickContinueButton::start() {
    listen(*this, &ClickContinueButton::TaskOnClick);
}

void ClickContinueButton::TaskOnClick() {
    // The scene changes after the frame, not inside this call, so the steps below still work on
    // the menu's objects and the loading screen covers the change.
    world().loadScene("Scene");
    shell::setShown(*this, "LoadingScreen", LoadingScreen, true);
    shell::clickSound(*this, "ljudHolder", ljudHolder);
    shell::setShown(*this, "button", button, false);
}

void ClickMoregamesButton::start() {
    listen(*this, &ClickMoregamesButton::TaskOnClick);
}

void ClickMoregamesButton::TaskOnClick() {
    world().service<Platform>().callNative("onShowMore");
    shell::clickSound(*this, "ljudHolder", ljudHolder);
}

void clickQuitButton::start() {
    listen(*this, &clickQuitButton::TaskOnClick);
}

void clickQuitButton::TaskOnClick() {
    // Quitting is left to the platform side: this sends the message and returns, so the click
    // sound is still asked for afterwards.
    world().service<Platform>().callNative("onExit");
    shell::clickSound(*this, "ljudHolder", ljudHolder);
}

void clickBeartrapMenu::start() {
    listen(*this, &clickBeartrapMenu::TaskOnClick);
}

void clickBeartrapMenu::TaskOnClick() {
    // The trap springs once. `beartrapOK` is set by the first click and this class never clears
    // it, so later clicks neither repeat the sound nor swap the pictures. It is a registered
    // field, so data that sets it to true gives a trap that is already sprung.
    if (beartrapOK) {
        return;
    }
    beartrapOK = true;
    shell::setShown(*this, "beartrapClose", beartrapClose, true);
    require<ButtonClicks>(*this, "SoundHolder", SoundHolder).beartrap();
    shell::setShown(*this, "beartrapOpen", beartrapOpen, false);
}

void clickPrivacyOption::start() {
    listen(*this, &clickPrivacyOption::TaskOnClick);
}

void clickPrivacyOption::TaskOnClick() {
    // Opens the consent panel in place of the menu buttons; `answerConsent` makes the opposite
    // swap once either answer is given.
    shell::setShown(*this, "GDPRmenu", GDPRmenu, true);
    shell::setShown(*this, "menuButtons", menuButtons, false);
}

namespace {

template <class T> void answerConsent(T& c, bool accepted) {
    shell::setShown(c, "GDPRmenu", c.GDPRmenu, false);
    shell::setShown(c, "menuButtons", c.menuButtons, true);
    // `GDPRoption` says that an answer was given, `GDPRdeclined` which one it was. Accepting
    // stores 1 and 0, rejecting stores 1 and 1. Note that the second key is the reverse of
    // `accepted`.
    settings(c).setInt(keys::GDPRoption, 1);
    settings(c).setInt(keys::GDPRdeclined, accepted ? 0 : 1);
    engine::World& w = c.world();
    // The stored keys do not reach the advertising service by themselves here, so it is told
    // directly and the answer counts from now on.
    w.service<Advertising>().setPersonalised(accepted);
}

} // namespace

void CheckingGDPR::AcceptGdprButton() {
    answerConsent(*this, true);
}

void CheckingGDPR::RejectGdprButton() {
    answerConsent(*this, false);
}

void CheckingGDPRoption::AcceptGdprButton() {
    answerConsent(*this, true);
}

void CheckingGDPRoption::RejectGdprButton() {
    answerConsent(*this, false);
}

void clickMoreInfo::start() {
    listen(*this, &clickMoreInfo::TaskOnClick);
}

void clickMoreInfo::TaskOnClick() {
    // `address` is a registered field, so each object can open a different page with the same
    // code.
    world().service<Platform>().openUrl(address);
}

void clickMoreInfo2::start() {
    listen(*this, &clickMoreInfo2::TaskOnClick);
}

void clickMoreInfo2::TaskOnClick() {
    world().service<Platform>().openUrl(address);
}

engine::Sequence MoreGames::OpenWithDelay() {
    co_await engine::waitSeconds(kDelay);
    // The two parts are joined with nothing in between, so `storeDetailsAddress` has to end
    // exactly where the package id begins.
    world().service<Platform>().openUrl(storeDetailsAddress + packageId);
}

engine::Sequence Policy::OpenWithDelay() {
    co_await engine::waitSeconds(kDelay);
    world().service<Platform>().openUrl(address);
}

void PlayOnlineController::onEnable() {
    // Runs each time the component is enabled, so every showing starts its own delay. The method
    // is found by its name: this string must stay the same as the one given in `registerType`, and
    // the compiler will not notice if they drift apart.
    invoke("LowerCloseButton", kCloseButtonDelay);
}

void PlayOnlineController::LowerCloseButton() {
    // "getdown" has to match the parameter's name in the animator. It is only ever set to true
    // here; nothing in this class raises the button again.
    require<engine::Animator>(*this, "CloseButtonAnimator", CloseButtonAnimator)
        .setBool("getdown", true);
}

namespace {

// One body for two unrelated classes, which only need to have the same member names. `name` is
// passed separately because a template cannot get the registered name from `T`.
template <class T> void registerConsent(engine::World& world, const char* name) {
    world.types()
        .add<T>(name)
        .field("GDPRmenu", &T::GDPRmenu)
        .field("menuButtons", &T::menuButtons)
        .method("AcceptGdprButton", &T::AcceptGdprButton)
        .method("RejectGdprButton", &T::RejectGdprButton);
}

template <class T> void registerMoreInfo(engine::World& world, const char* name) {
    world.types()
        .add<T>(name)
        .field("btn1", &T::btn1)
        .field("address", &T::address)
        .method("TaskOnClick", &T::TaskOnClick);
}

} // namespace

void ClickPlayButton::registerType(engine::World& world) {
    using T = ClickPlayButton;
    // With no `btn1` to listen to, this type depends on the registered "TaskOnClick" for its
    // clicks. `expects<ButtonClicks>` states for `ljudHolder` what `clickSound` later requires of
    // it.
    world.types()
        .add<T>("ClickPlayButton")
        .field("allButtons", &T::allButtons)
        .field("ljudHolder", &T::ljudHolder)
        .expects<ButtonClicks>()
        .field("OptionButtons", &T::OptionButtons)
        .field("Menubackground", &T::Menubackground)
        .field("optionbackground", &T::optionbackground)
        .method("TaskOnClick", &T::TaskOnClick);
}

void ClickContinueButton2::registerType(engine::World& world) {
    using T = ClickContinueButton2;
    world.types()
        .add<T>("ClickContinueButton2")
        .field("LoadingScreen", &T::LoadingScreen)
        .field("allButtons", &T::allButtons)
        .field("optionBackground", &T::optionBackground)
        .field("ljudHolder", &T::ljudHolder)
        .expects<ButtonClicks>()
        .method("OpenLastMenu", &T::OpenLastMenu);
}

void ClickContinueButton::registerType(engine::World& world) {
    using T = ClickContinueButton;
    world.types()
        .add<T>("ClickContinueButton")
        .field("LoadingScreen", &T::LoadingScreen)
        .field("ljudHolder", &T::ljudHolder)
        .expects<ButtonClicks>()
        .field("button", &T::button)
        .field("btn1", &T::btn1)
        .method("TaskOnClick", &T::TaskOnClick);
}

void ClickMoregamesButton::registerType(engine::World& world) {
    using T = ClickMoregamesButton;
    world.types()
        .add<T>("ClickMoregamesButton")
        .field("ljudHolder", &T::ljudHolder)
        .expects<ButtonClicks>()
        .field("btn1", &T::btn1)
        .method("TaskOnClick", &T::TaskOnClick);
}

void clickQuitButton::registerType(engine::World& world) {
    using T = clickQuitButton;
    world.types()
        .add<T>("clickQuitButton")
        .field("ljudHolder", &T::ljudHolder)
        .expects<ButtonClicks>()
        .field("btn1", &T::btn1)
        .method("TaskOnClick", &T::TaskOnClick);
}

void clickBeartrapMenu::registerType(engine::World& world) {
    using T = clickBeartrapMenu;
    // This type spells its sound field `SoundHolder`, not `ljudHolder` as the other buttons do;
    // the registered names follow the members, so data has to use the right one for each type.
    world.types()
        .add<T>("clickBeartrapMenu")
        .field("beartrapOpen", &T::beartrapOpen)
        .field("beartrapClose", &T::beartrapClose)
        .field("SoundHolder", &T::SoundHolder)
        .expects<ButtonClicks>()
        .field("beartrapOK", &T::beartrapOK)
        .field("btn1", &T::btn1)
        .method("TaskOnClick", &T::TaskOnClick);
}

void clickPrivacyOption::registerType(engine::World& world) {
    using T = clickPrivacyOption;
    world.types()
        .add<T>("clickPrivacyOption")
        .field("GDPRmenu", &T::GDPRmenu)
        .field("menuButtons", &T::menuButtons)
        .field("btn1", &T::btn1)
        .method("TaskOnClick", &T::TaskOnClick);
}

void CheckingGDPR::registerType(engine::World& world) {
    registerConsent<CheckingGDPR>(world, "CheckingGDPR");
}

void CheckingGDPRoption::registerType(engine::World& world) {
    registerConsent<CheckingGDPRoption>(world, "CheckingGDPRoption");
}

void clickMoreInfo::registerType(engine::World& world) {
    registerMoreInfo<clickMoreInfo>(world, "clickMoreInfo");
}

void clickMoreInfo2::registerType(engine::World& world) {
    registerMoreInfo<clickMoreInfo2>(world, "clickMoreInfo2");
}

void MoreGames::registerType(engine::World& world) {
    // `OpenWithDelay` is registered although it returns a sequence and not `void`; the wait is
    // part of the method, so a caller adds no delay of its own.
    world.types()
        .add<MoreGames>("MoreGames")
        .field("storeDetailsAddress", &MoreGames::storeDetailsAddress)
        .field("packageId", &MoreGames::packageId)
        .method("OpenWithDelay", &MoreGames::OpenWithDelay);
}

void Policy::registerType(engine::World& world) {
    world.types()
        .add<Policy>("Policy")
        .field("address", &Policy::address)
        .method("OpenWithDelay", &Policy::OpenWithDelay);
}

void PlayOnlineController::registerType(engine::World& world) {
    world.types()
        .add<PlayOnlineController>("PlayOnlineController")
        .field("CloseButtonAnimator", &PlayOnlineController::CloseButtonAnimator)
        .method("LowerCloseButton", &PlayOnlineController::LowerCloseButton);
}

void registerMenuButtonTypes(engine::World& world) {
    ClickPlayButton::registerType(world);
    ClickContinueButton2::registerType(world);
    ClickContinueButton::registerType(world);
    ClickMoregamesButton::registerType(world);
    clickQuitButton::registerType(world);
    clickBeartrapMenu::registerType(world);
    clickPrivacyOption::registerType(world);
    CheckingGDPR::registerType(world);
    CheckingGDPRoption::registerType(world);
    clickMoreInfo::registerType(world);
    clickMoreInfo2::registerType(world);
    MoreGames::registerType(world);
    Policy::registerType(world);
    PlayOnlineController::registerType(world);
    // From here on the types are added by name alone: no field or method is registered with them,
    // so a member added to one of them stays out of the type table until it is registered too.
    world.types().add<ClickBackButton>("ClickBackButton");
    world.types().add<ClickCloseButton>("ClickCloseButton");
    world.types().add<pressHelpButton>("pressHelpButton");
    world.types().add<pressBackButtonHelpmenu>("pressBackButtonHelpmenu");
    world.types().add<StartTheApp>("StartTheApp");
    world.types().add<MyAppStart>("MyAppStart");
    world.types().add<DestroyInMainScene>("DestroyInMainScene");
    world.types().add<PressBackButton>("PressBackButton");
}

} // namespace game
