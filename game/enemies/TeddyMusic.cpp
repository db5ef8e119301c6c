/*
 * Picks one of three volume fades each frame from two flags: the slow day-end fade while
 * playerCaught is set, else the swell while startFade is set, else the ordinary fade down. The
 * fade helpers act on the audio source beside this component; the code here only chooses the rate
 * and keeps the flags.
 */
#include "game/enemies/TeddyMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/enemies/EnemySounds.h"

namespace game {

void fadeUpDownTeddyMusic::update() {
    engine::AudioSource& source = ownAudioSource(*this);
    const float dt = world().time().dt();
    if (playerCaught) {
        musicOn = false;
        startMusic = false;
        // playerCaught stays set until the helper reports true, so the branches below can't take
        // over midway.
        if (fadeMusicOutAndStop(source, startFade, kDayEndFadeOut, dt)) {
            playerCaught = false;
        }
    } else if (startFade) {
        fadeMusicIn(source, musicOn, startMusic, kFadeIn, kFullVolume, dt);
    } else {
        musicOn = false;
        startMusic = false;
        fadeMusicDown(source, kFadeOut, dt);
    }
}

void fadeUpDownTeddyMusic::registerType(engine::World& world) {
    world.types()
        .add<fadeUpDownTeddyMusic>("fadeUpDownTeddyMusic")
        .field("playerCaught", &fadeUpDownTeddyMusic::playerCaught)
        .field("startFade", &fadeUpDownTeddyMusic::startFade)
        .field("musicOn", &fadeUpDownTeddyMusic::musicOn)
        .field("startMusic", &fadeUpDownTeddyMusic::startMusic)
        .field("stopMusic", &fadeUpDownTeddyMusic::stopMusic)
        .field("volume", &fadeUpDownTeddyMusic::volume);
}

} // namespace game
