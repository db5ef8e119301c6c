#pragma once
// The house's music and ambience: the background music and the hunt music that ducks it, the
// night ambience and its two trigger volumes, the cross-fading volumes of the ambience sources,
// the crickets, the forest, the generator, the record player and a few plain sources. Fades step
// once a frame by a rate (volume per second) times the frame time; the source clamps to 0..1.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {
class World;
class AudioSource;
} // namespace engine

namespace game {

using MusicClip = engine::AssetRef<engine::AudioClip>;
using MusicRef = engine::Handle<engine::GameObject>;

// A second small table, whose clips play over one source (a new one cuts the last off).
class soundEffects2 : public engine::Component {
public:
    MusicClip sword;
    MusicClip pain;
    MusicClip die;

    void swordSwing();
    void orlithPain();
    void orlithDie();
    void start() override;
    static void registerType(engine::World& world);
};

// The player walks in: one ambience fades down, the other up. Every entry repeats it.
class fadeBGsounds : public engine::Component {
public:
    MusicRef Sound1; // fades down
    MusicRef Sound2; // fades up
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The same, and switches the landing sound's trigger on.
class fadeBGsoundsBR : public engine::Component {
public:
    MusicRef Sound1;
    MusicRef Sound2;
    MusicRef landSoundTrigger;
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// A plain music source: plays when it starts; each fade call is one step.
class PlayMusic : public engine::Component {
public:
    static constexpr float kStep = 0.2f;
    MusicClip screenSound;
    float volume = 0;
    bool fading = false;

    void start() override;
    void fadeUp();
    void fadeDown();
    void stopAudio();
    static void registerType(engine::World& world);
};

// The background music. A hunt ducks it to silence (it stops); after the hunt it starts again
// from the beginning and rises to 0.3, whatever its level was before.
class fadeMusic : public engine::Component {
public:
    static constexpr float kRate = 0.2f;
    static constexpr float kLevel = 0.3f;
    MusicClip Music;
    MusicClip BookMusic;
    float volume = 0;
    bool fading = false;
    bool playMusic = false;
    bool musicOn = false;
    bool momHunting = false; // the hunt music plays
    bool stopFade = false;   // faded out for a hunt, to come back

    void update() override;
    static void registerType(engine::World& world);
};

// The hunt music: `momHunt` raises it at 0.3 a second to 0.5 and ducks the background music;
// cleared once it is full, it sinks at 0.1 a second and stops, and the background music returns.
// Cleared before it is full, it stays where it got to.
class FadeHuntMusic : public engine::Component {
public:
    static constexpr float kRiseRate = 0.3f;
    static constexpr float kFallRate = 0.1f;
    static constexpr float kLevel = 0.5f;
    MusicClip huntingMusic;
    MusicClip fightOrlithMusic;
    MusicClip headHuntMusic;
    MusicClip bookMusic;
    float volume = 0;
    bool fading = false;
    bool playMusic = false;
    bool musicOn = false;
    bool momHunt = false;
    bool stopFade = false; // at its full level
    MusicRef musicHolder;  // carries the fadeMusic it ducks

    void start() override;
    void update() override;
    void NotfightOrlith();
    void fightOrlith();
    void headHuntStarts();
    void bookMusicStarts();
    static void registerType(engine::World& world);
};

// Our scene's binding of the hunt music to the chase: the hunt is on while the enemy hunts the
// player, outside the nightmare (where the enemy's own hunt music plays).
class huntMusicCue : public engine::Component {
public:
    MusicRef vexa;      // carries EnemyAIVexa
    MusicRef huntMusic; // carries FadeHuntMusic
    void update() override;
    static void registerType(engine::World& world);
};

// Our scene's binding of the sounds that no component calls (the record player, the generator,
// the figure's cries, the blade's swing): a body tagged `tag` entering the volume calls the
// methods listed, in order; with `once`, only the first such entry does.
class soundCue : public engine::Component {
public:
    std::string tag = "Player";
    bool once = false;
    std::vector<engine::MethodBinding> calls;
    bool fired = false; // a listed entry has called them

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The night ambience: it rises over the first 8 seconds to 0.4; its volumes switch it between
// 0.4 (high) and 0.15 (low).
class FadeNightSound : public engine::Component {
public:
    static constexpr float kHigh = 0.4f;
    static constexpr float kLow = 0.15f;
    static constexpr float kRate = 0.4f;
    static constexpr float kOpeningRate = 0.05f;
    MusicClip nightSound;
    float volume = 0;
    bool fading = false;
    bool soundLow = false;
    bool soundHigh = false;
    bool gameStart = false; // the opening fade runs

    void fadeUp() { soundHigh = true; }
    void fadeDown() { soundLow = true; }
    void stopAudio();
    void start() override;
    void update() override;
    static void registerType(engine::World& world);
};

class TriggerNightSoundHigh : public engine::Component {
public:
    MusicRef nightSoundHolder; // carries FadeNightSound
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

class TriggerNightSoundLow : public engine::Component {
public:
    MusicRef nightSoundHolder;
    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The crickets: silent for 7 seconds, then rising at 0.2 a second to full; they never fade down.
class fadecrickers : public engine::Component {
public:
    static constexpr double kDelay = 7;
    static constexpr float kRate = 0.2f;
    float volume = 0;
    bool startFade = false;

    void start() override;
    void update() override;
    static void registerType(engine::World& world);

private:
    engine::Sequence delay();
};

// The player walks in: the forest sound plays for 30 seconds (each entry's own count switches it
// off when it ends).
class triggerForestSound : public engine::Component {
public:
    static constexpr double kLength = 30;
    MusicRef soundHolder; // playing while active
    void onTriggerEnter(engine::Collider& other) override;
    engine::Sequence soundTimer();
    static void registerType(engine::World& world);
};

// The generator: its start-up sound, and 2 seconds later its running sound (the source's clip).
class generatorSound : public engine::Component {
public:
    static constexpr double kRunDelay = 2;
    MusicClip generatorStart;
    MusicClip generatorRun;

    void startGen();
    void runGen();
    engine::Sequence genTimer();
    static void registerType(engine::World& world);
};

// The record player.
class playSkiva : public engine::Component {
public:
    MusicClip scarySound;
    void SkivLjud();
    static void registerType(engine::World& world);
};

// The ice breaking when a frozen player is freed.
class deactivateIceBreakSound : public engine::Component {
public:
    MusicClip iceBreak;
    void playIceBreak();
    static void registerType(engine::World& world);
};

} // namespace game
