/*
 * Plays and fades the house's sounds: trigger volumes, registered methods and the enemy's hunt ask
 * for a change, and the components carry it out on their audio sources. Requests are mostly just a
 * bool set on another component, whose own update then moves the volume frame by frame until a
 * level is reached. The longest path is the hunt: huntMusicCue copies the enemy's state into
 * FadeHuntMusic on each frame, and FadeHuntMusic raises its own source and tells fadeMusic to
 * sink, then reverses both once it has been full and the hunt is over. Components that handle a
 * source directly expect it on their own object; the others are reached through handles.
 */
#include "game/house/MusicAmbience.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/settings/Settings.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/backgroundSound.h"
#include "game/player/FloorZones.h"

namespace game {

namespace {

constexpr std::string_view kPlayerTag = "Player";

// The tag is read from the collider's own object, so an untagged child collider of the player does
// not count.
bool isPlayer(const engine::Collider& other) {
    return other.gameObject().compareTag(kPlayerTag);
}

// Looked up anew on each call, so no component here holds a reference to its source from one frame
// to the next.
engine::AudioSource& source(const engine::Component& c) {
    return requireBeside<engine::AudioSource>(c);
}

float frameTime(const engine::Component& c) {
    return c.world().time().dt();
}

// The playback step both music faders share: the source follows `playMusic`.
void followPlayMusic(engine::AudioSource& s, bool playMusic, bool& musicOn) {
    // Acts only where the wish (playMusic) and the state (musicOn) differ. A playMusic held true
    // for 100 frames gives one play() on the first of them; without the latch the clip would be
    // started again on each frame.
    if (playMusic && !musicOn) {
        musicOn = true;
        s.play();
    } else if (!playMusic && musicOn) {
        musicOn = false;
        s.stop();
    }
}

// Only sets the two requests; the fading itself is left to the backgroundSound on each object. The
// field names given to require are fixed, so callers have to pass their Sound1 as `down` and their
// Sound2 as `up`.
void crossFade(const engine::Component& c, const MusicRef& down, const MusicRef& up) {
    require<backgroundSound>(c, "Sound1", down).fadeDown = true;
    require<backgroundSound>(c, "Sound2", up).fadeUp = true;
}

} // namespace

// ---- soundEffects2 ------------------------------------------------------------------------------

void soundEffects2::start() {
    source(*this).clip = sword;
}

// The clip goes in before play(), which plays whatever the source holds at that moment. The same
// order holds for the two methods below.
void soundEffects2::swordSwing() {
    engine::AudioSource& s = source(*this);
    s.clip = sword;
    s.play();
}

void soundEffects2::orlithPain() {
    engine::AudioSource& s = source(*this);
    s.clip = pain;
    s.play();
}

void soundEffects2::orlithDie() {
    engine::AudioSource& s = source(*this);
    s.clip = die;
    s.play();
}

void soundEffects2::registerType(engine::World& world) {
    world.types()
        .add<soundEffects2>("soundEffects2")
        .field("sword", &soundEffects2::sword)
        .field("pain", &soundEffects2::pain)
        .field("die", &soundEffects2::die)
        .method("swordSwing", &soundEffects2::swordSwing)
        .method("orlithPain", &soundEffects2::orlithPain)
        .method("orlithDie", &soundEffects2::orlithDie);
}

// ---- fadeBGsounds, fadeBGsoundsBR ---------------------------------------------------------------

void fadeBGsounds::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        crossFade(*this, Sound1, Sound2);
    }
}

void fadeBGsounds::registerType(engine::World& world) {
    world.types()
        .add<fadeBGsounds>("fadeBGsounds")
        .field("Sound1", &fadeBGsounds::Sound1)
        .expects<backgroundSound>()
        .field("Sound2", &fadeBGsounds::Sound2)
        .expects<backgroundSound>();
}

void fadeBGsoundsBR::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    // The cross-fade is asked for before the handle is checked, so it does not depend on
    // landSoundTrigger being set.
    crossFade(*this, Sound1, Sound2);
    if (!landSoundTrigger) {
        missingComponent(*this, "landSoundTrigger", nullptr, "GameObject");
    }
    landSoundTrigger->setActive(true);
}

void fadeBGsoundsBR::registerType(engine::World& world) {
    world.types()
        .add<fadeBGsoundsBR>("fadeBGsoundsBR")
        .field("Sound1", &fadeBGsoundsBR::Sound1)
        .expects<backgroundSound>()
        .field("Sound2", &fadeBGsoundsBR::Sound2)
        .expects<backgroundSound>()
        .field("landSoundTrigger", &fadeBGsoundsBR::landSoundTrigger)
        .expects<playerLandBR>();
}

// ---- PlayMusic ----------------------------------------------------------------------------------

void PlayMusic::start() {
    source(*this).play();
}

// One frame's worth of fade, so the caller has to repeat it on each frame: at 0.2 a second,
// silence to full takes 5 seconds of calls. Nothing here remembers that a fade is under way.
void PlayMusic::fadeUp() {
    engine::AudioSource& s = source(*this);
    s.setVolume(s.volume + kStep * frameTime(*this));
}

void PlayMusic::fadeDown() {
    engine::AudioSource& s = source(*this);
    s.setVolume(s.volume - kStep * frameTime(*this));
}

void PlayMusic::stopAudio() {
    source(*this).stop();
}

void PlayMusic::registerType(engine::World& world) {
    world.types()
        .add<PlayMusic>("PlayMusic")
        .field("screenSound", &PlayMusic::screenSound)
        .field("volume", &PlayMusic::volume)
        .field("fading", &PlayMusic::fading)
        .method("fadeUp", &PlayMusic::fadeUp)
        .method("fadeDown", &PlayMusic::fadeDown)
        .method("stopAudio", &PlayMusic::stopAudio);
}

// ---- fadeMusic ----------------------------------------------------------------------------------

void fadeMusic::update() {
    engine::AudioSource& s = source(*this);
    const float dt = frameTime(*this);
    // Comes before the flags are changed below, which is why those changes reach the source a
    // frame later. On the way down this means that stop() comes when the volume is already 0.
    followPlayMusic(s, playMusic, musicOn);
    // stopFade remembers that a hunt has silenced the music. Set at zero, it ends the fall and
    // holds the silence; after the hunt it lets the rise run, and is cleared at kLevel. From 0.3
    // at 0.2 a second the fall takes 1.5 seconds, and so does the way back. With no hunt and
    // stopFade false, neither branch runs and the volume is left alone.
    if (momHunting) {
        if (stopFade) {
            return;
        }
        s.setVolume(s.volume - kRate * dt);
        // Tested with <= because the source clamps at 0: a step of 0.004 from 0.002 leaves exactly
        // 0, and a plain < would never be met.
        if (s.volume <= 0.0f) {
            stopFade = true;
            s.setVolume(0.0f);
            playMusic = false; // stops in the next frame
        }
    } else if (stopFade) {
        playMusic = true; // starts again, from the beginning, in the next frame
        s.setVolume(s.volume + kRate * dt);
        // The last step may overshoot and is set back: from 0.299, a frame of 0.02 seconds gives
        // 0.303, which becomes 0.3.
        if (s.volume > kLevel) {
            stopFade = false;
            s.setVolume(kLevel);
        }
    }
}

void fadeMusic::registerType(engine::World& world) {
    world.types()
        .add<fadeMusic>("fadeMusic")
        .field("Music", &fadeMusic::Music)
        .field("BookMusic", &fadeMusic::BookMusic)
        .field("volume", &fadeMusic::volume)
        .field("fading", &fadeMusic::fading)
        .field("playMusic", &fadeMusic::playMusic)
        .field("musicOn", &fadeMusic::musicOn)
        .field("momHunting", &fadeMusic::momHunting)
        .field("stopFade", &fadeMusic::stopFade);
}

// ---- FadeHuntMusic ------------------------------------------------------------------------------

void FadeHuntMusic::start() {
    source(*this).clip = huntingMusic;
}

// stopFade has two uses: during the hunt it holds the volume at kLevel, and after the hunt it
// permits the fall. From silence the rise takes 0.5 / 0.3, about 1.7 seconds, slightly longer than
// the background music needs to sink from 0.3 to nothing.
void FadeHuntMusic::update() {
    engine::AudioSource& s = source(*this);
    const float dt = frameTime(*this);
    followPlayMusic(s, playMusic, musicOn);
    if (momHunt) {
        if (stopFade) {
            return;
        }
        // followPlayMusic has already run in this frame, so the source starts in the next one,
        // with the first volume step already made.
        playMusic = true;
        require<fadeMusic>(*this, "musicHolder", musicHolder).momHunting = true;
        s.setVolume(s.volume + kRiseRate * dt);
        if (s.volume > kLevel) {
            stopFade = true;
            s.setVolume(kLevel);
        }
    } else if (stopFade) {
        // Released on the first frame of the fall and not at its end, so the two overlap: the
        // background music can be back at 0.3 after 1.5 seconds, while this one takes 5 seconds
        // from 0.5 to silence.
        require<fadeMusic>(*this, "musicHolder", musicHolder).momHunting = false;
        s.setVolume(s.volume - kFallRate * dt);
        if (s.volume <= 0.0f) {
            stopFade = false;
            s.setVolume(0.0f);
            // Dropped only at silence, so that the stop cuts nothing off that can still be heard.
            playMusic = false;
        }
    }
}

// This and the methods below only choose the clip. Starting and stopping stay with update, through
// playMusic.
void FadeHuntMusic::NotfightOrlith() {
    source(*this).clip = huntingMusic;
}

void FadeHuntMusic::fightOrlith() {
    source(*this).clip = fightOrlithMusic;
}

void FadeHuntMusic::headHuntStarts() {
    source(*this).clip = headHuntMusic;
}

// With the loop off the clip runs through once. followPlayMusic does not start it again at its
// end, since musicOn stays true until playMusic drops.
void FadeHuntMusic::bookMusicStarts() {
    engine::AudioSource& s = source(*this);
    s.clip = bookMusic;
    s.setLoop(false);
}

void FadeHuntMusic::registerType(engine::World& world) {
    world.types()
        .add<FadeHuntMusic>("FadeHuntMusic")
        .field("huntingMusic", &FadeHuntMusic::huntingMusic)
        .field("fightOrlithMusic", &FadeHuntMusic::fightOrlithMusic)
        .field("headHuntMusic", &FadeHuntMusic::headHuntMusic)
        .field("bookMusic", &FadeHuntMusic::bookMusic)
        .field("volume", &FadeHuntMusic::volume)
        .field("fading", &FadeHuntMusic::fading)
        .field("playMusic", &FadeHuntMusic::playMusic)
        .field("musicOn", &FadeHuntMusic::musicOn)
        .field("momHunt", &FadeHuntMusic::momHunt)
        .field("stopFade", &FadeHuntMusic::stopFade)
        .field("musicHolder", &FadeHuntMusic::musicHolder)
        .expects<fadeMusic>()
        .method("NotfightOrlith", &FadeHuntMusic::NotfightOrlith)
        .method("fightOrlith", &FadeHuntMusic::fightOrlith)
        .method("headHuntStarts", &FadeHuntMusic::headHuntStarts)
        .method("bookMusicStarts", &FadeHuntMusic::bookMusicStarts);
}

void huntMusicCue::update() {
    // In the nightmare the enemy's own hunt music plays instead.
    const bool nightmare = world().service<engine::Settings>().getInt(keys::NightMareOnOff) != 0;
    // Written on each frame, so a momHunt set from elsewhere lasts only until this runs again. In
    // the nightmare the && skips the enemy lookup altogether.
    require<FadeHuntMusic>(*this, "huntMusic", huntMusic).momHunt =
        !nightmare && require<EnemyAIVexa>(*this, "vexa", vexa).huntPlayer;
}

void huntMusicCue::registerType(engine::World& world) {
    world.types()
        .add<huntMusicCue>("huntMusicCue")
        .field("vexa", &huntMusicCue::vexa)
        .expects<EnemyAIVexa>()
        .field("huntMusic", &huntMusicCue::huntMusic)
        .expects<FadeHuntMusic>();
}

// ---- soundCue -----------------------------------------------------------------------------------

void soundCue::onTriggerEnter(engine::Collider& other) {
    // An entry with another tag returns before `fired` is set, so it does not use up the single
    // firing that `once` allows.
    if (!other.gameObject().compareTag(tag) || (once && fired)) {
        return;
    }
    fired = true;
    for (const engine::MethodBinding& call : calls) {
        call.invoke();
    }
}

void soundCue::registerType(engine::World& world) {
    world.types()
        .add<soundCue>("soundCue")
        .field("tag", &soundCue::tag)
        .field("once", &soundCue::once)
        .field("calls", &soundCue::calls)
        .field("fired", &soundCue::fired);
}

// ---- FadeNightSound and its volumes -------------------------------------------------------------

void FadeNightSound::start() {
    // The opening fade adds to whatever volume the source has: from 0 it needs 8 seconds to reach
    // 0.4, from 0.2 only 4.
    gameStart = true;
}

void FadeNightSound::stopAudio() {
    source(*this).stop();
}

// The rise, the fall and the opening fade are separate steps that may run in the same frame, each
// working on the volume the one before it left. During the opening a requested rise therefore goes
// at 0.4 + 0.05 a second.
void FadeNightSound::update() {
    engine::AudioSource& s = source(*this);
    const float dt = frameTime(*this);
    if (soundHigh && s.volume < kHigh) {
        s.setVolume(s.volume + kRate * dt);
        if (s.volume > kHigh) {
            soundHigh = false;
            s.setVolume(kHigh);
        }
    }
    if (soundLow) {
        // A fade down asked for above the high level waits until the volume is there.
        if (s.volume <= kHigh) {
            s.setVolume(s.volume - kRate * dt);
            if (s.volume < kLow) {
                soundLow = false;
                s.setVolume(kLow);
            }
        }
        // A fall still under way cancels the rise. This matters after a fadeUp at full level,
        // where the rise step is skipped and soundHigh stays set: without the reset, the next
        // frames would add and take away the same 0.4 a second, and the volume would hang just
        // under 0.4.
        if (soundLow) {
            soundHigh = false;
        }
    }
    if (gameStart) {
        s.setVolume(s.volume + kOpeningRate * dt);
        if (s.volume >= kHigh) {
            gameStart = false;
            s.setVolume(kHigh);
        }
    }
}

void FadeNightSound::registerType(engine::World& world) {
    world.types()
        .add<FadeNightSound>("FadeNightSound")
        .field("nightSound", &FadeNightSound::nightSound)
        .field("volume", &FadeNightSound::volume)
        .field("fading", &FadeNightSound::fading)
        .field("soundLow", &FadeNightSound::soundLow)
        .field("soundHigh", &FadeNightSound::soundHigh)
        .field("gameStart", &FadeNightSound::gameStart)
        .method("fadeUp", &FadeNightSound::fadeUp)
        .method("fadeDown", &FadeNightSound::fadeDown)
        .method("stopAudio", &FadeNightSound::stopAudio);
}

void TriggerNightSoundHigh::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        require<FadeNightSound>(*this, "nightSoundHolder", nightSoundHolder).fadeUp();
    }
}

void TriggerNightSoundHigh::registerType(engine::World& world) {
    world.types()
        .add<TriggerNightSoundHigh>("TriggerNightSoundHigh")
        .field("nightSoundHolder", &TriggerNightSoundHigh::nightSoundHolder)
        .expects<FadeNightSound>();
}

void TriggerNightSoundLow::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        require<FadeNightSound>(*this, "nightSoundHolder", nightSoundHolder).fadeDown();
    }
}

void TriggerNightSoundLow::registerType(engine::World& world) {
    world.types()
        .add<TriggerNightSoundLow>("TriggerNightSoundLow")
        .field("nightSoundHolder", &TriggerNightSoundLow::nightSoundHolder)
        .expects<FadeNightSound>();
}

// ---- fadecrickers, triggerForestSound -----------------------------------------------------------

void fadecrickers::start() {
    startSequence(delay());
}

engine::Sequence fadecrickers::delay() {
    co_await engine::waitSeconds(kDelay);
    startFade = true;
}

void fadecrickers::update() {
    if (startFade) {
        engine::AudioSource& s = source(*this);
        // startFade is never cleared; the source's clamp at 1 ends the rise, 5 seconds after it
        // began if the source was silent.
        s.setVolume(s.volume + kRate * frameTime(*this));
    }
}

void fadecrickers::registerType(engine::World& world) {
    world.types()
        .add<fadecrickers>("fadecrickers")
        .field("volume", &fadecrickers::volume)
        .field("startFade", &fadecrickers::startFade);
}

void triggerForestSound::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    if (!soundHolder) {
        missingComponent(*this, "soundHolder", nullptr, "GameObject");
    }
    soundHolder->setActive(true);
    // Each entry starts a count of its own and none is cancelled: with entries at 0 and 20
    // seconds, the first count switches the sound off at 30, only 10 seconds after the second
    // entry.
    startSequence(soundTimer());
}

engine::Sequence triggerForestSound::soundTimer() {
    co_await engine::waitSeconds(kLength);
    // The handle is resolved again after the wait, because the object may have gone during those
    // 30 seconds.
    if (engine::GameObject* holder = soundHolder.get()) {
        holder->setActive(false);
    }
}

void triggerForestSound::registerType(engine::World& world) {
    world.types()
        .add<triggerForestSound>("triggerForestSound")
        .field("soundHolder", &triggerForestSound::soundHolder)
        .method("soundTimer", &triggerForestSound::soundTimer);
}

// ---- generatorSound, playSkiva, deactivateIceBreakSound -----------------------------------------

void generatorSound::startGen() {
    // Played as a one-shot, which leaves the source's own clip in place for the play() in runGen.
    source(*this).playOneShot(generatorStart);
    startSequence(genTimer());
}

engine::Sequence generatorSound::genTimer() {
    co_await engine::waitSeconds(kRunDelay);
    runGen();
}

void generatorSound::runGen() {
    source(*this).play();
}

void generatorSound::registerType(engine::World& world) {
    world.types()
        .add<generatorSound>("generatorSound")
        .field("generatorStart", &generatorSound::generatorStart)
        .field("generatorRun", &generatorSound::generatorRun)
        .method("startGen", &generatorSound::startGen)
        .method("runGen", &generatorSound::runGen)
        .method("genTimer", &generatorSound::genTimer);
}

void playSkiva::SkivLjud() {
    source(*this).playOneShot(scarySound);
}

void playSkiva::registerType(engine::World& world) {
    world.types()
        .add<playSkiva>("playSkiva")
        .field("scarySound", &playSkiva::scarySound)
        .method("SkivLjud", &playSkiva::SkivLjud);
}

// Only plays the clip; nothing is deactivated here.
void deactivateIceBreakSound::playIceBreak() {
    source(*this).playOneShot(iceBreak);
}

void deactivateIceBreakSound::registerType(engine::World& world) {
    world.types()
        .add<deactivateIceBreakSound>("deactivateIceBreakSound")
        .field("iceBreak", &deactivateIceBreakSound::iceBreak)
        .method("playIceBreak", &deactivateIceBreakSound::playIceBreak);
}

} // namespace game
