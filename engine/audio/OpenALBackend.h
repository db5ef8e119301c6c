#pragma once
// Sound through OpenAL Soft. Machines without a sound card (CI, servers) have no default device;
// there the backend renders into OpenAL Soft's loopback device and throws the samples away, so the
// same calls run everywhere and the game never fails for want of a speaker.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

class OpenALBackend : public AudioBackend {
public:
    // Opens the default device, then the loopback device; null with `error` set when neither
    // opens (the caller then plays through the null backend).
    static std::unique_ptr<OpenALBackend> open(const Log& log, std::string& error);
    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    std::string_view name() const override { return loopback_ ? "openal-loopback" : "openal"; }
    bool isLoopback() const { return loopback_; }
    // The name the device reports ("OpenAL Soft", a card's name, ...).
    const std::string& deviceName() const { return deviceName_; }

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
    void update(double dt) override;

    // OpenAL's own view of a voice, for the smoke test: true while its source is playing.
    bool sourcePlaying(VoiceId voice) const;
    // Sample frames rendered through the loopback device so far.
    uint64_t renderedFrames() const { return renderedFrames_; }

private:
    struct Device;
    OpenALBackend(const Log& log, std::unique_ptr<Device> device);
    void makeCurrent() const;
    unsigned bufferFor(const std::shared_ptr<const AudioClip>& clip);
    unsigned sourceOf(VoiceId voice) const;
    void checkError(const char* what);

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned id = 0;
    };

    const Log& log_;
    std::unique_ptr<Device> device_;
    bool loopback_ = false;
    std::string deviceName_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::unordered_map<VoiceId, unsigned> sources_;
    std::vector<int16_t> discard_;
    double renderDebt_ = 0; // loopback frames owed to the clock, fractional
    uint64_t renderedFrames_ = 0;
    bool reportedError_ = false;
};

} // namespace engine
