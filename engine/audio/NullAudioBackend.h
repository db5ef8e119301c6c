#pragma once
// The backend of headless runs and tests: no sound, a list of what would have been heard.
#include <functional>
#include <string>
#include <unordered_map>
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
    // `clock` stamps each event; without one the events read time 0.
    explicit NullAudioBackend(std::function<double()> clock = {}) : clock_(std::move(clock)) {}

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

    const std::vector<AudioEvent>& events() const { return events_; }
    void clear() { events_.clear(); }
    // Events of one kind, optionally for one clip name only.
    std::vector<AudioEvent> eventsOf(AudioEvent::Kind kind, std::string_view clip = {}) const;
    size_t count(AudioEvent::Kind kind, std::string_view clip = {}) const;
    // Voices played and not yet stopped.
    size_t liveVoices() const { return live_.size(); }

private:
    AudioEvent& record(AudioEvent::Kind kind, VoiceId voice);

    std::function<double()> clock_;
    std::vector<AudioEvent> events_;
    std::unordered_map<VoiceId, std::string> live_; // voice -> clip name
};

} // namespace engine
