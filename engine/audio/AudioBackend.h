#pragma once
// What the audio service asks of a sound output. The service owns all playback state (what plays,
// where in the clip it is, whether it has ended); a backend only turns these calls into sound, or,
// for the null backend, into a record that tests read.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

// One playing sound: a source's clip, or one of its one-shots. Ids are never reused in a world.
using VoiceId = uint32_t;

struct VoiceStart {
    std::shared_ptr<const AudioClip> clip;
    std::string clipName;
    float volume = 1; // already multiplied by the source's mute and one-shot scale
    float pitch = 1;
    bool loop = false;
    bool spatial = false; // false: plays "in the head", position ignored
    Vec3 position{0, 0, 0};
    float minDistance = 1;
    float maxDistance = 500;
    double offset = 0;   // seconds into the clip
    bool paused = false; // start held (the game is paused)
};

enum class AudioBackendKind { OpenAL, Null };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view name() const = 0;

    virtual void play(VoiceId voice, const VoiceStart& start) = 0;
    // Ends the voice and frees what it holds; the id is not used again.
    virtual void stop(VoiceId voice) = 0;
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual void setPitch(VoiceId voice, float pitch) = 0;
    virtual void setLoop(VoiceId voice, bool loop) = 0;
    virtual void setPosition(VoiceId voice, const Vec3& position) = 0;
    virtual void seek(VoiceId voice, double seconds) = 0;

    virtual void setListener(const Vec3& position, const Vec3& forward, const Vec3& up) = 0;
    virtual void setMasterVolume(float volume) = 0;

    // Once a frame after the service's own bookkeeping, with the frame's game time.
    virtual void update(double /*dt*/) {}
};

} // namespace engine
