/*
 * Prepares a world for the shell: it fills in the device services that are still absent, then
 * registers the shell's component types. The services come first, so they are in place before the
 * first registerType runs. An app that brings its own service has to add it before
 * registerShellTypes is called, because the lookup happens only here.
 */
#include "game/Register.h"
#include "engine/core/World.h"
#include "game/shell/AdsFetch.h"
#include "game/shell/AdsManager.h"
#include "game/shell/Advertising.h"
#include "game/shell/ArabicFix.h"
#include "game/shell/Downloads.h"
#include "game/shell/FrameRate.h"
#include "game/shell/HintTexts.h"
#include "game/shell/InGameMenu.h"
#include "game/shell/MenuButtons.h"
#include "game/shell/MenuFades.h"
#include "game/shell/MenuSounds.h"
#include "game/shell/MenuTransitionSniffer.h"
#include "game/shell/OptionWidgets.h"
#include "game/shell/Platform.h"
#include "game/shell/SaveSensitivityData.h"
#include "game/shell/saveSensitivityData.h"
#include "game/shell/splashScreenStart.h"

namespace game {

namespace {

// The stand-ins of what the device offers; the app puts its own in front where it has them.
void installShellServices(engine::World& world) {
    // Platform is a concrete class, so the base itself can fill the gap; its launch opens nothing.
    if (!world.findService<Platform>()) {
        world.addService<Platform>(world.log());
    }
    if (!world.findService<Advertising>()) {
        // Added under its own type and then exposed as the interface, so a lookup of StandInAds
        // and one of Advertising reach the same object.
        world.exposeServiceAs<Advertising>(world.addService<StandInAds>(world));
    }
    if (!world.findService<Downloads>()) {
        world.exposeServiceAs<Downloads>(world.addService<OfflineDownloads>());
    }
    if (!world.findService<AppOpenAdManager>()) {
        world.addService<AppOpenAdManager>(world);
    }
}

} // namespace

void registerShellTypes(engine::World& world) {
    installShellServices(world);
    // Differs from the SaveSensitivityData registered further down only in the case of its first
    // letter. They are separate types and both are needed: this one holds the slider value.
    saveSensitivityData::registerType(world);
    VexaGoneText::registerType(world);
    remoteTextScript::registerType(world);
    splashScreenStart::registerType(world);
    MenuTransitionSniffer::registerType(world);
    QuitApp::registerType(world);
    registerMenuButtonTypes(world);
    ButtonClicks::registerType(world);
    soundEffectsMenu::registerType(world);
    BackToMenu::registerType(world);
    StopAllSound::registerType(world);
    StartTrailer::registerType(world);
    registerOptionWidgetTypes(world);
    SaveSensitivityData::registerType(world);
    ArabicFix::registerType(world);
    registerAdTypes(world);
    AdsManager::registerType(world);
    VideoAdsCalls::registerType(world);
    TextInactivate::registerType(world);
    TextInactive2::registerType(world);
    DestroyText::registerType(world);
    FPS::registerType(world);
    FPSDisplay::registerType(world);
    TestFPS::registerType(world);
    registerInGameMenuTypes(world);
    fadeText::registerType(world);
    fadeText1::registerType(world);
    checkIfEnabled::registerType(world);
}

} // namespace game
