#pragma once
// The enemy's voice and the hunt music. None of them decides anything: the enemy's step and its
// catch drive them through calls and flags. Each needs an audio source on its own object.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
class AudioSource;
} // namespace engine

namespace game {

using SoundClip = engine::AssetRef<engine::AudioClip>;

// The start sounds and the laugh.
class VexaSounds : public engine::Component {
public:
    std::vector<SoundClip> Glaugh; // one is chosen at random each time
    SoundClip skratt;

    // A random start sound, once, over the object's source (which keeps it as its clip).
    void startVexaSound();
    // The laugh, once, as a sound of its own at this object's position.
    void vexaSkrattar();

    static void registerType(engine::World& world);
};

// Footsteps on floor or gravel; `step` is bound to the footfalls of the walking clip.
class VexaFootstep : public engine::Component {
public:
    std::vector<SoundClip> footstepVexa;
    std::vector<SoundClip> footstepGrusVexa;
    bool walkGrus = false; // set and cleared by the ground ray

    void step();

    static void registerType(engine::World& world);
};

// Plays one sound a second after it starts.
class EndVexaSound : public engine::Component {
public:
    SoundClip EndSoundClip;

    void start() override;
    void EndSoundPlay();

    static void registerType(engine::World& world);
};

// Fades the hunt music in and out by its flags, once a frame, first case that fits: the catch,
// then the knock-out, then the hunt itself.
class fadeUpDownVexaHunt : public engine::Component {
public:
    static constexpr float kFullVolume = 0.7f;
    static constexpr float kFadeIn = 0.2f;         // per second
    static constexpr float kFadeOut = 0.1f;        // the hunt ended
    static constexpr float kSlowFadeOut = 0.05f;   // knock-out, or the day ends
    static constexpr float kStrikeFadeOut = 1.05f; // the catch was a strike

    bool startFade = false;
    bool musicOn = false;
    bool startMusic = false;
    bool vexaDead = false;
    bool playerCaught = false;
    bool vexaSmackPlayer = false;
    bool stopMusic = false;
    float volume = 0;

    void update() override;

    static void registerType(engine::World& world);
};

// The same source of the game-wide rule: a component's own audio source, or an error naming it.
engine::AudioSource& ownAudioSource(const engine::Component& c);

// The two steps every music fader shares. Fading in raises the volume to `full` (then `musicOn`)
// and starts the music once per fade (`startMusic`).
void fadeMusicIn(engine::AudioSource& source, bool& musicOn, bool& startMusic, float rate,
                 float full, float dt);
// Fading out to silence stops the music and clears `startFade`; true in the frame it stops.
bool fadeMusicOutAndStop(engine::AudioSource& source, bool& startFade, float rate, float dt);
// The idle fader: the volume sinks and music still playing at silence is stopped.
void fadeMusicDown(engine::AudioSource& source, float rate, float dt);

} // namespace game
