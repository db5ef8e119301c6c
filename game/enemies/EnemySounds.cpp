/*
 * Plays the enemy's one-shot sounds and moves the hunt music's volume a little each frame. The
 * music runs on flags: the fader's update picks one case per frame and hands it to a shared fade
 * step, which changes the volume and writes some of the flags back, so a fade goes on over many
 * frames without a timer of its own. Sounds picked from a list share one random chooser, and an
 * empty list means silence.
 */
#include "game/enemies/EnemySounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/common/Require.h"

namespace game {

engine::AudioSource& ownAudioSource(const engine::Component& c) {
    return requireBeside<engine::AudioSource>(c);
}

void fadeMusicIn(engine::AudioSource& source, bool& musicOn, bool& startMusic, float rate,
                 float full, float dt) {
    // Once `musicOn` is set the volume is left alone, so it holds at `full`. At the hunt's 0.2 per
    // second up to 0.7, a fade from silence takes about 3.5 s.
    if (!musicOn) {
        source.setVolume(source.volume + rate * dt);
        if (source.volume >= full) {
            source.setVolume(full);
            musicOn = true;
        }
    }
    // play() is called once per fade; the fader must clear `startMusic` before a later fade can
    // start the source again.
    if (!startMusic) {
        startMusic = true;
        source.play();
    }
}

bool fadeMusicOutAndStop(engine::AudioSource& source, bool& startFade, float rate, float dt) {
    source.setVolume(source.volume - rate * dt);
    if (source.volume > 0.0f) {
        return false;
    }
    startFade = false;
    source.setVolume(0.0f);
    source.stop();
    return true;
}

void fadeMusicDown(engine::AudioSource& source, float rate, float dt) {
    source.setVolume(source.volume - rate * dt);
    if (source.volume <= 0.0f && source.isPlaying()) {
        source.setVolume(0.0f);
        source.stop();
    }
}

namespace {

// The pointer leads into `clips`, so it is good only while that vector stays unchanged. Null
// stands for an empty list. Both ends of the draw count, hence size - 1: three clips give 0 to 2.
const SoundClip* pick(engine::World& w, const std::vector<SoundClip>& clips) {
    if (clips.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(clips.size()) - 1;
    return &clips[static_cast<size_t>(w.random().intInclusive(0, last))];
}

} // namespace

void VexaSounds::startVexaSound() {
    engine::AudioSource& source = ownAudioSource(*this);
    if (const SoundClip* c = pick(world(), Glaugh)) {
        source.clip = *c;
        source.playOneShot(*c);
    }
}

void VexaSounds::vexaSkrattar() {
    engine::playClipAtPoint(world(), skratt, transform().position());
}

void VexaSounds::registerType(engine::World& world) {
    world.types()
        .add<VexaSounds>("VexaSounds")
        .field("Glaugh", &VexaSounds::Glaugh)
        .field("skratt", &VexaSounds::skratt)
        .method("startVexaSound", &VexaSounds::startVexaSound)
        .method("vexaSkrattar", &VexaSounds::vexaSkrattar);
}

void VexaFootstep::step() {
    engine::AudioSource& source = ownAudioSource(*this);
    // The ground is read at the moment of the footfall. An empty list for that ground makes the
    // step silent; the other list is not used instead.
    if (const SoundClip* c = pick(world(), walkGrus ? footstepGrusVexa : footstepVexa)) {
        source.playOneShot(*c);
    }
}

void VexaFootstep::registerType(engine::World& world) {
    world.types()
        .add<VexaFootstep>("VexaFootstep")
        .field("footstepVexa", &VexaFootstep::footstepVexa)
        .field("footstepGrusVexa", &VexaFootstep::footstepGrusVexa)
        .field("walkGrus", &VexaFootstep::walkGrus)
        .method("step", &VexaFootstep::step);
}

void EndVexaSound::start() {
    // The method is named by a string, which has to match the name given in registerType.
    invoke("EndSoundPlay", 1.0);
}

void EndVexaSound::EndSoundPlay() {
    ownAudioSource(*this).playOneShot(EndSoundClip);
}

void EndVexaSound::registerType(engine::World& world) {
    world.types()
        .add<EndVexaSound>("EndVexaSound")
        .field("EndSoundClip", &EndVexaSound::EndSoundClip)
        .method("EndSoundPlay", &EndVexaSound::EndSoundPlay);
}

void fadeUpDownVexaHunt::update() {
    engine::AudioSource& source = ownAudioSource(*this);
    const float dt = world().time().dt();
    // From 0.7 a strike fades out in about 0.7 s, the slow fade in 14 s. The flags are cleared
    // only at silence, so the catch keeps its precedence for the whole fade. If `vexaDead` is set
    // too, its case follows afterwards.
    if (playerCaught) {
        musicOn = false;
        startMusic = false;
        if (vexaSmackPlayer) {
            if (fadeMusicOutAndStop(source, startFade, kStrikeFadeOut, dt)) {
                playerCaught = false;
                vexaSmackPlayer = false;
            }
        } else if (fadeMusicOutAndStop(source, startFade, kSlowFadeOut, dt)) {
            playerCaught = false;
        }
    } else if (vexaDead) {
        musicOn = false;
        startMusic = false;
        if (fadeMusicOutAndStop(source, startFade, kSlowFadeOut, dt)) {
            vexaDead = false;
        }
    } else if (startFade) {
        fadeMusicIn(source, musicOn, startMusic, kFadeIn, kFullVolume, dt);
    } else {
        // Clearing both flags lets a hunt that resumes halfway climb again from the current
        // volume. Left alone, the fade from 0.7 lasts 7 s.
        musicOn = false;
        startMusic = false;
        fadeMusicDown(source, kFadeOut, dt);
    }
}

void fadeUpDownVexaHunt::registerType(engine::World& world) {
    world.types()
        .add<fadeUpDownVexaHunt>("fadeUpDownVexaHunt")
        .field("startFade", &fadeUpDownVexaHunt::startFade)
        .field("musicOn", &fadeUpDownVexaHunt::musicOn)
        .field("startMusic", &fadeUpDownVexaHunt::startMusic)
        .field("vexaDead", &fadeUpDownVexaHunt::vexaDead)
        .field("playerCaught", &fadeUpDownVexaHunt::playerCaught)
        .field("vexaSmackPlayer", &fadeUpDownVexaHunt::vexaSmackPlayer)
        .field("stopMusic", &fadeUpDownVexaHunt::stopMusic)
        .field("volume", &fadeUpDownVexaHunt::volume);
}

} // namespace game
