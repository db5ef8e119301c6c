/*
 * Plays the endings and returns to the menu. startEndScene picks one of two sequences from the
 * stored teddyInPlace; they set up the scene, time its steps and share fadeOutToMenu, while update
 * does the gradual work they switch on through the fog and orlithFade flags. The car escape is a
 * separate, shorter ending that leaves through FetchAds. It and the teddy ending set teddyInPlace
 * back to 0, so that the value doesn't choose the next ending.
 */
#include "game/daycycle/EndScene.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/enemies/EnemySounds.h"
#include "game/shell/InGameMenu.h"

namespace game {

namespace {

int setting(const engine::Component& c, std::string_view key) {
    return c.world().service<engine::Settings>().getInt(key);
}

} // namespace

// The endings wait in real seconds: an ending reached with the game paused still plays through
// and leaves at normal speed.

bool startEndScene::practice() const {
    // Read anew at each call, so the sequences ask again after every wait instead of keeping the
    // answer from their start.
    return setting(*this, keys::DiffData) == kPractice;
}

void startEndScene::start() {
    // Just the value 1 leads to the teddy ending; 0 or any other number plays the first one.
    startSequence(setting(*this, keys::teddyInPlace) == 1 ? startTheEnd2() : startTheEnd1());
}

// The closing fade starts after 7 + 2 + 1 = 10 seconds, or 16 in practice, which waits 6 more.
// fadeOutToMenu adds another 7, so the menu follows after 17 or 23 seconds.
engine::Sequence startEndScene::startTheEnd1() {
    if (practice()) {
        vexa1->setActive(false);
        vexa3Home->setActive(true);
        theEndText2->setActive(true);
    } else {
        vexa1->setActive(true);
        theEndText1->setActive(true);
        TextBackground->setActive(true);
    }
    cam1->setActive(true);
    vexa2->setActive(false);
    cam2->setActive(false);
    require<engine::Image>(*this, "blackScreen", blackScreen).crossFadeAlpha(0, kBlackFade);
    co_await engine::waitRealSeconds(7);
    if (!practice()) {
        // Only sets the flag; update then pulls the fog in frame by frame while this sequence goes
        // on waiting.
        fog = true;
    }
    co_await engine::waitRealSeconds(2);
    if (!practice()) {
        require<engine::Animation>(*this, "vexa1Anim", vexa1Anim).play("VexaMoveCamera");
        require<engine::Animation>(*this, "vexaAnim", vexaAnim).play("idle_d3");
    }
    co_await engine::waitRealSeconds(1);
    if (!practice()) {
        soundEffects->setActive(true);
    } else {
        // Practice has no fog, animations or sounds in this ending, so its text simply stands for
        // 6 seconds longer.
        co_await engine::waitRealSeconds(6);
    }
    co_await fadeOutToMenu();
}

// Keeps the same total times as the first ending: 7 + 3 = 10 seconds to the closing fade, 16 in
// practice.
engine::Sequence startEndScene::startTheEnd2() {
    vexa2->setActive(true);
    if (practice()) {
        VexaGoneTeddy->setActive(true);
        vexa2Gone->setActive(false);
        teddy->setActive(false);
        vexa3Home->setActive(true);
        theEndText2->setActive(true);
    } else {
        theEndText1->setActive(true);
        TextBackground->setActive(true);
        VexaGoneTeddy->setActive(false);
        teddy->setActive(true);
    }
    cam2->setActive(true);
    vexa1->setActive(false);
    cam1->setActive(false);
    require<engine::Image>(*this, "blackScreen", blackScreen).crossFadeAlpha(0, kBlackFade);
    co_await engine::waitRealSeconds(7);
    // The figure fades in practice too; the fog below is left out there.
    orlithFade = true;
    if (!practice()) {
        fog = true;
    }
    co_await engine::waitRealSeconds(3);
    // Cleared before the last waits, so the reset is already made when the menu loads. The first
    // ending needs none, as it runs when the value isn't 1.
    world().service<engine::Settings>().setInt(keys::teddyInPlace, 0);
    if (practice()) {
        co_await engine::waitRealSeconds(6);
    }
    co_await fadeOutToMenu();
}

engine::Sequence startEndScene::fadeOutToMenu() {
    require<engine::Image>(*this, "blackScreen", blackScreen).crossFadeAlpha(1, kBlackFade);
    // The wait also covers the fade itself, so the menu loads onto a screen that is already black.
    co_await engine::waitRealSeconds(7);
    // Nothing writes "ADSon", so it reads 0 and the menu always follows; any other value would
    // leave the screen black.
    if (const int ads = setting(*this, keys::ADSon); ads == 0 || ads == 1) {
        readyToMainMenu();
    }
}

void startEndScene::readyToMainMenu() {
    // The endings can run while the game is paused, so the time scale has to be put back or the
    // menu would start with it.
    world().time().timeScale = 1;
    world().loadScene("Menu");
}

void startEndScene::update() {
    const float dt = world().time().dt();
    if (fog) {
        auto& render = engine::RenderSettings::current(world());
        render.fogEndDistance -= dt * kFogFall;
        // The distance falls steadily, taking its starting value divided by kFogFall in seconds.
        // The last step usually overshoots, so it is set to exactly 0 and the flag is cleared to
        // stop the work.
        if (render.fogEndDistance <= 0) {
            fog = false;
            render.fogEndDistance = 0;
        }
    }
    if (orlithFade) {
        // The figure is drawn in parts; every part fades with the body, and the alpha goes on
        // below 0 as long as the scene lasts.
        auto& body = require<engine::MeshRenderer>(*this, "orlithTexture", orlithTexture);
        body.color.a -= dt * kOrlithFade * fadeSpeed;
        for (engine::MeshRenderer* part :
             orlithTexture->getComponentsInChildren<engine::MeshRenderer>(true)) {
            // Copies the body's alpha instead of subtracting from the part's own, so parts that
            // began with different values still fade in step.
            part->color.a = body.color.a;
        }
    }
}

void startEndScene::registerType(engine::World& world) {
    using S = startEndScene;
    // The fog and orlithFade flags are registered as well, so a scene can begin with either
    // already on.
    world.types()
        .add<S>("startEndScene")
        .field("blackScreen", &S::blackScreen)
        .field("fog", &S::fog)
        .field("vexa1", &S::vexa1)
        .field("vexa1Anim", &S::vexa1Anim)
        .expects<engine::Animation>()
        .field("vexa2", &S::vexa2)
        .field("vexa2Gone", &S::vexa2Gone)
        .field("vexa3Home", &S::vexa3Home)
        .field("VexaGoneTeddy", &S::VexaGoneTeddy)
        .field("teddy", &S::teddy)
        .field("cam1", &S::cam1)
        .field("cam2", &S::cam2)
        .field("vexaAnim", &S::vexaAnim)
        .expects<engine::Animation>()
        .field("soundEffects", &S::soundEffects)
        .field("orlithTexture", &S::orlithTexture)
        .expects<engine::MeshRenderer>()
        .field("fadeSpeed", &S::fadeSpeed)
        .field("orlithFade", &S::orlithFade)
        .field("theEndText1", &S::theEndText1)
        .field("theEndText2", &S::theEndText2)
        .field("TextBackground", &S::TextBackground)
        .method("startTheEnd1", &S::startTheEnd1)
        .method("startTheEnd2", &S::startTheEnd2)
        .method("readyToMainMenu", &S::readyToMainMenu);
}

// ---- the car escape

void theEndCarEscape::start() {
    startSequence(CarEscapeEndRoutine());
}

// Runs on waitSeconds, not on real seconds like the endings above. The text appears after time
// seconds and the way to the menu opens after time + time2; both are registered fields that a
// scene can set.
engine::Sequence theEndCarEscape::CarEscapeEndRoutine() {
    // Set before the first wait, so the hunt music is told at the very start of the ending.
    require<fadeUpDownVexaHunt>(*this, "VexaHuntMusicHolder", VexaHuntMusicHolder).vexaDead = true;
    co_await engine::waitSeconds(time);
    theEndText->setActive(true);
    co_await engine::waitSeconds(time2);
    require<FetchAds>(*this, "GameController", GameController).toMainMenu();
    // The menu loads at the end of the frame, so this still reaches the store.
    world().service<engine::Settings>().setInt(keys::teddyInPlace, 0);
}

void theEndCarEscape::registerType(engine::World& world) {
    using T = theEndCarEscape;
    world.types()
        .add<T>("theEndCarEscape")
        .field("GameController", &T::GameController)
        .expects<FetchAds>()
        .field("theEndText", &T::theEndText)
        .field("time", &T::time)
        .field("time2", &T::time2)
        .field("VexaHuntMusicHolder", &T::VexaHuntMusicHolder)
        .expects<fadeUpDownVexaHunt>()
        .method("CarEscapeEndRoutine", &T::CarEscapeEndRoutine);
}

// ---- the end music

void playEndMusic::play() {
    // Needs an AudioSource beside this component; the sound to play is whatever that source holds.
    requireBeside<engine::AudioSource>(*this).play();
}

void playEndMusic::registerType(engine::World& world) {
    // Registering play by name lets scene events call it; nothing in this component starts the
    // music by itself.
    world.types().add<playEndMusic>("playEndMusic").method("play", &playEndMusic::play);
}

} // namespace game
