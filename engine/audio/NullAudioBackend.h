#pragma once
// The backend of headless runs and tests: no sound, a record of what would have been heard. A long
// run keeps the most recent events and a count of every kind per clip, so its memory does not grow
// with play.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioEvent {
    enum class Kind {
        Play,
        Stop,
        Pause,
        Resume,
        Volume,
        Pitch,
        Loop,
        Position,
        Seek,
        Listener,
        MasterVolume
    };
    Kind kind = Kind::Play;
    VoiceId voice = 0;      // 0 for the listener and the master volume
    std::string clip;       // the voice's clip name
    double time = 0;        // game time of the call
    float value = 0;        // volume, pitch, loop (0/1), seek seconds, master volume
    Vec3 position{0, 0, 0}; // play (spatial voices), position, listener
    Vec3 forward{0, 0, 1};  // listener only
    bool held = false;      // play only: started paused (the game is paused)
    bool spatial = false;   // play only
};

std::string_view toString(AudioEvent::Kind kind);

class NullAudioBackend : public AudioBackend {
public:
    // The events kept for reading: far more than any test looks back over.
    static constexpr size_t kRecentEvents = 4096;

    // `clock` stamps each event; without one the events read time 0.
    explicit NullAudioBackend(std::function<double()> clock = {});

    std::string_view name() const override { return "null"; }

    void play(VoiceId voice, const VoiceStart& start) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    void setLoop(VoiceId voice, bool loop) override;
    void setPosition(VoiceId voice, const Vec3& position) override;
    void seek(VoiceId voice, double seconds) override;
    void setListener(const Vec3& position, const Vec3& forward, const Vec3& up) override;
    void setMasterVolume(float volume) override;

    // The most recent events (at most kRecentEvents), oldest first.
    std::vector<AudioEvent> events() const;
    // Forgets the events and the counts; playing voices go on.
    void clear();
    // Recent events of one kind, optionally for one clip name only.
    std::vector<AudioEvent> eventsOf(AudioEvent::Kind kind, std::string_view clip = {}) const;
    // Every event of one kind (optionally of one clip) since the start or the last clear, also
    // those no longer kept.
    size_t count(AudioEvent::Kind kind, std::string_view clip = {}) const;
    // Voices played and not yet stopped.
    size_t liveVoices() const { return live_.size(); }

private:
    static constexpr size_t kKinds = static_cast<size_t>(AudioEvent::Kind::MasterVolume) + 1;
    // An event as kept: the clip as an index into names_, so that recording allocates nothing
    // once the clip names are known.
    struct Record {
        AudioEvent::Kind kind = AudioEvent::Kind::Play;
        bool held = false;
        bool spatial = false;
        VoiceId voice = 0;
        uint32_t clip = 0;
        float value = 0;
        double time = 0;
        Vec3 position{0, 0, 0};
        Vec3 forward{0, 0, 1};
    };
    Record& record(AudioEvent::Kind kind, VoiceId voice);
    uint32_t nameOf(std::string_view clip);
    AudioEvent expand(const Record& r) const;
    template <class F> void forEachRecent(F&& f) const;

    std::function<double()> clock_;
    std::vector<Record> ring_; // grows to kRecentEvents, then the oldest is overwritten
    size_t next_ = 0;          // where the next event goes once the ring is full
    std::vector<std::string> names_{""};
    std::map<std::string, uint32_t, std::less<>> nameIndex_{{"", 0}};
    std::vector<std::array<uint64_t, kKinds>> counts_{{}}; // per clip name
    std::array<uint64_t, kKinds> totals_{};
    std::vector<std::pair<VoiceId, uint32_t>> live_; // voice -> clip name
};

} // namespace engine
