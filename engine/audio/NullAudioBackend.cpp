#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {

std::string_view toString(AudioEvent::Kind kind) {
    switch (kind) {
    case AudioEvent::Kind::Play:
        return "play";
    case AudioEvent::Kind::Stop:
        return "stop";
    case AudioEvent::Kind::Pause:
        return "pause";
    case AudioEvent::Kind::Resume:
        return "resume";
    case AudioEvent::Kind::Volume:
        return "volume";
    case AudioEvent::Kind::Pitch:
        return "pitch";
    case AudioEvent::Kind::Loop:
        return "loop";
    case AudioEvent::Kind::Position:
        return "position";
    case AudioEvent::Kind::Seek:
        return "seek";
    case AudioEvent::Kind::Listener:
        return "listener";
    case AudioEvent::Kind::MasterVolume:
        return "masterVolume";
    }
    return "?";
}

AudioEvent& NullAudioBackend::record(AudioEvent::Kind kind, VoiceId voice) {
    AudioEvent e;
    e.kind = kind;
    e.voice = voice;
    e.time = clock_ ? clock_() : 0.0;
    if (auto it = live_.find(voice); it != live_.end()) {
        e.clip = it->second;
    }
    events_.push_back(std::move(e));
    return events_.back();
}

void NullAudioBackend::play(VoiceId voice, const VoiceStart& start) {
    live_[voice] = start.clipName;
    AudioEvent& e = record(AudioEvent::Kind::Play, voice);
    e.value = start.volume;
    e.position = start.position;
    e.held = start.paused;
    e.spatial = start.spatial;
}

void NullAudioBackend::stop(VoiceId voice) {
    record(AudioEvent::Kind::Stop, voice);
    live_.erase(voice);
}

void NullAudioBackend::pause(VoiceId voice) {
    record(AudioEvent::Kind::Pause, voice);
}

void NullAudioBackend::resume(VoiceId voice) {
    record(AudioEvent::Kind::Resume, voice);
}

void NullAudioBackend::setVolume(VoiceId voice, float volume) {
    record(AudioEvent::Kind::Volume, voice).value = volume;
}

void NullAudioBackend::setPitch(VoiceId voice, float pitch) {
    record(AudioEvent::Kind::Pitch, voice).value = pitch;
}

void NullAudioBackend::setLoop(VoiceId voice, bool loop) {
    record(AudioEvent::Kind::Loop, voice).value = loop ? 1.0f : 0.0f;
}

void NullAudioBackend::setPosition(VoiceId voice, const Vec3& position) {
    record(AudioEvent::Kind::Position, voice).position = position;
}

void NullAudioBackend::seek(VoiceId voice, double seconds) {
    record(AudioEvent::Kind::Seek, voice).value = static_cast<float>(seconds);
}

void NullAudioBackend::setListener(const Vec3& position, const Vec3& forward, const Vec3& /*up*/) {
    AudioEvent& e = record(AudioEvent::Kind::Listener, 0);
    e.position = position;
    e.forward = forward;
}

void NullAudioBackend::setMasterVolume(float volume) {
    record(AudioEvent::Kind::MasterVolume, 0).value = volume;
}

std::vector<AudioEvent> NullAudioBackend::eventsOf(AudioEvent::Kind kind,
                                                   std::string_view clip) const {
    std::vector<AudioEvent> out;
    std::copy_if(events_.begin(), events_.end(), std::back_inserter(out), [&](const AudioEvent& e) {
        return e.kind == kind && (clip.empty() || e.clip == clip);
    });
    return out;
}

size_t NullAudioBackend::count(AudioEvent::Kind kind, std::string_view clip) const {
    return static_cast<size_t>(
        std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
            return e.kind == kind && (clip.empty() || e.clip == clip);
        }));
}

} // namespace engine
