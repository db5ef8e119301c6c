#pragma once
// The world's sound: every playing voice, where it is in its clip, the listener, the game-wide
// pause and the master volume. Sources call into it; once a frame `advance` moves playback on by
// the game time since the last advance, ends finished voices and sends moved sources and the
// listener to the backend.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Service.h"

namespace engine {

class World;

class AudioService : public Service {
public:
    AudioService(World& world, std::unique_ptr<AudioBackend> backend);
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    AudioBackend& backend() { return *backend_; }
    // The backend as a concrete type (tests read the null backend's events), or null.
    template <class B> B* backendAs() { return dynamic_cast<B*>(backend_.get()); }

    // The game-wide pause (the in-game menu): every voice holds where it is until unpaused, and
    // sounds started meanwhile wait too.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // Scales every voice; clamped to 0..1.
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }

    // A clip from the assets by name; empty, with one logged line, when there is none.
    AssetRef<AudioClip> clip(const std::string& name);

    size_t voiceCount() const { return voices_.size(); }
    size_t voiceCount(const AudioSource& source) const;

    void advance(double dt) override;

    // ---- for AudioSource and AudioListener
    void play(AudioSource& source);
    void playOneShot(AudioSource& source, const AssetRef<AudioClip>& clip, float volumeScale);
    void stop(AudioSource& source);
    void setSourcePaused(AudioSource& source, bool paused);
    bool isPlaying(const AudioSource& source) const;
    double time(const AudioSource& source) const;
    void seek(AudioSource& source, double seconds);
    // Sends the source's volume, pitch, loop and mute to its voices now.
    void sync(AudioSource& source);
    // Destroys the source's object once the source has nothing left to play.
    void destroyWhenDone(AudioSource& source);
    void listenerEnabled(AudioListener& listener);
    void listenerDisabled(AudioListener& listener);

private:
    struct Voice {
        VoiceId id = 0;
        Handle<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        double length = 0; // clip seconds at pitch 1
        bool oneShot = false;
        float volumeScale = 1;
        double time = 0;     // seconds into the clip
        double clock = 0;    // the game time `time` is counted up to
        bool paused = false; // by its source (the game-wide pause is apart)
        bool ended = false;
        // What the backend was last told.
        float sentVolume = 1;
        float sentPitch = 1;
        bool sentLoop = false;
        Vec3 sentPosition{0, 0, 0};
        bool spatial = false;
    };

    VoiceId startVoice(AudioSource& source, const AssetRef<AudioClip>& clip, bool oneShot,
                       float volumeScale);
    float volumeOf(const AudioSource& source, const Voice& v) const;
    void syncVoice(const AudioSource& source, Voice& v);
    void endVoice(Voice& v);
    void removeEnded();
    void updateListener();

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_; // in start order
    std::vector<Handle<AudioSource>> destroyWhenDone_;
    std::vector<Handle<AudioListener>> listeners_; // in enable order
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
    float masterVolume_ = 1;
    bool listenerSent_ = false;
    Vec3 listenerPosition_{0, 0, 0};
    Vec3 listenerForward_{0, 0, 1};
    Vec3 listenerUp_{0, 1, 0};
};

} // namespace engine
