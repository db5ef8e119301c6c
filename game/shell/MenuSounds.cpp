/*
 * Puts time and sound back to normal when a menu starts, plays the menu's clips, and runs a
 * slow-motion camera change. The components share no fields; what they have in common is the
 * world's time scale and the AudioService's master volume and pause state, so the last one to
 * write wins. The audio service is looked up as optional, and without it the sound part is
 * skipped.
 */
#include "game/shell/MenuSounds.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/common/Require.h"
#include "game/shell/ShellRefs.h"

namespace game {

namespace {

// With `timeToo` false the time scale keeps its value and the sound alone is restored.
void soundAndTimeOn(engine::World& w, bool timeToo) {
    if (timeToo) {
        w.time().timeScale = 1;
    }
    if (auto* audio = w.findService<engine::AudioService>()) {
        audio->setMasterVolume(1);
        audio->setPaused(false);
    }
}

} // namespace

void ButtonClicks::clickButton() {
    engine::playClipAtPoint(world(), buttonclick, transform().position());
}

void ButtonClicks::beartrap() {
    engine::playClipAtPoint(world(), bearTrap, transform().position());
}

void ButtonClicks::registerType(engine::World& world) {
    world.types()
        .add<ButtonClicks>("ButtonClicks")
        .field("buttonclick", &ButtonClicks::buttonclick)
        .field("bearTrap", &ButtonClicks::bearTrap)
        .method("clickButton", &ButtonClicks::clickButton)
        .method("beartrap", &ButtonClicks::beartrap);
}

void soundEffectsMenu::start() {
    soundAndTimeOn(world(), true);
}

void soundEffectsMenu::buttonClick() {
    // Needs an AudioSource on the same object, unlike ButtonClicks, which plays at a position.
    requireBeside<engine::AudioSource>(*this).playOneShot(knappLjud);
}

void soundEffectsMenu::registerType(engine::World& world) {
    world.types()
        .add<soundEffectsMenu>("soundEffectsMenu")
        .field("knappLjud", &soundEffectsMenu::knappLjud)
        .method("buttonClick", &soundEffectsMenu::buttonClick);
}

void BackToMenu::start() {
    world().time().timeScale = 1;
    // Restores the volume but leaves the pause state as it is; soundEffectsMenu's start resets
    // both.
    if (auto* audio = world().findService<engine::AudioService>()) {
        audio->setMasterVolume(1);
    }
}

void BackToMenu::registerType(engine::World& world) {
    world.types().add<BackToMenu>("BackToMenu");
}

void StopAllSound::stopSounds() {
    if (auto* audio = world().findService<engine::AudioService>()) {
        // Pausing leaves the master volume alone, so startSounds has no level to restore.
        audio->setPaused(true);
    }
}

void StopAllSound::startSounds() {
    if (auto* audio = world().findService<engine::AudioService>()) {
        audio->setPaused(false);
    }
}

void StopAllSound::registerType(engine::World& world) {
    world.types()
        .add<StopAllSound>("StopAllSound")
        .method("stopSounds", &StopAllSound::stopSounds)
        .method("startSounds", &StopAllSound::startSounds);
}

void StartTrailer::start() {
    startSequence(run());
}

engine::Sequence StartTrailer::run() {
    world().time().timeScale = kSlowScale;
    // The wait counts scaled time, so changing kSlowScale also changes how long the shot lasts: 5
    // / 0.13 is about 38.5 real seconds, 5 / 0.5 would be 10.
    co_await engine::waitSeconds(kSlowSeconds);
    world().time().timeScale = 1;
    // The second camera goes on before the first goes off, so the switch has no moment with both
    // hidden.
    shell::setShown(*this, "Cam2", Cam2, true);
    shell::setShown(*this, "Cam1", Cam1, false);
}

void StartTrailer::registerType(engine::World& world) {
    world.types()
        .add<StartTrailer>("StartTrailer")
        .field("Cam1", &StartTrailer::Cam1)
        .expects<engine::Camera>()
        .field("Cam2", &StartTrailer::Cam2)
        .expects<engine::Camera>();
}

} // namespace game
