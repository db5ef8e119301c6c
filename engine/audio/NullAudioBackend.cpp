/*
 * Records the calls made to the backend instead of producing sound. Each call becomes a small
 * record stamped with the clock's time and the voice's clip, kept in a ring of recent events and
 * added to running counts. Clip names are stored once and referred to by index, and queries expand
 * the records back into full events. The ring forgets old events while the counts keep them until
 * clear.
 */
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
    // Reached only by a value outside the named kinds.
    return "?";
}

NullAudioBackend::NullAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {
    // Reserved up front, so filling the ring does not move the records.
    ring_.reserve(kRecentEvents);
}

// Gives each clip name a fixed index at first sight. The names and the counts grow together, so
// one index serves both lists.
uint32_t NullAudioBackend::nameOf(std::string_view clip) {
    if (auto it = nameIndex_.find(clip); it != nameIndex_.end()) {
        return it->second;
    }
    const auto id = static_cast<uint32_t>(names_.size());
    names_.emplace_back(clip);
    nameIndex_.emplace(std::string(clip), id);
    counts_.push_back({});
    return id;
}

// Stamps and counts an event, stores it and returns the stored record so that the caller can add
// the details. Use the reference at once: a later event may overwrite that slot.
NullAudioBackend::Record& NullAudioBackend::record(AudioEvent::Kind kind, VoiceId voice) {
    Record r;
    r.kind = kind;
    r.voice = voice;
    r.time = clock_ ? clock_() : 0.0;
    // Only play receives the clip name, so later events find it through the list of live voices.
    for (const auto& [v, clip] : live_) {
        if (v == voice) {
            r.clip = clip;
            break;
        }
    }
    const auto k = static_cast<size_t>(kind);
    ++totals_[k];
    ++counts_[r.clip][k];
    if (ring_.size() < kRecentEvents) {
        return ring_.emplace_back(r);
    }
    // Once full, the oldest record is overwritten. With room for 4, the fifth event lands in slot
    // 0 and next_ becomes 1, the slot of the oldest one left.
    Record& slot = ring_[next_];
    next_ = (next_ + 1) % kRecentEvents;
    slot = r;
    return slot;
}

AudioEvent NullAudioBackend::expand(const Record& r) const {
    AudioEvent e;
    e.kind = r.kind;
    e.voice = r.voice;
    e.clip = names_[r.clip];
    e.time = r.time;
    e.value = r.value;
    e.position = r.position;
    e.forward = r.forward;
    e.held = r.held;
    e.spatial = r.spatial;
    return e;
}

template <class F> void NullAudioBackend::forEachRecent(F&& f) const {
    // Before the ring is full next_ is 0 and this is plain order.
    for (size_t i = 0; i < ring_.size(); ++i) {
        // Starts at the oldest record and wraps around: with 4 slots and next_ at 1, the order is
        // 1, 2, 3, 0. An empty ring never reaches the modulo.
        f(ring_[(next_ + i) % ring_.size()]);
    }
}

// Forgets events and counts but keeps the names and the live voices, so a voice that still plays
// is matched to its clip in later events.
void NullAudioBackend::clear() {
    ring_.clear();
    next_ = 0;
    for (auto& c : counts_) {
        c = {};
    }
    totals_ = {};
}

void NullAudioBackend::play(VoiceId voice, const VoiceStart& start) {
    // The voice must be listed as live before the event is recorded, because record looks up the
    // clip there. A repeated id takes over the new clip instead of gaining a second entry.
    const uint32_t clip = nameOf(start.clipName);
    if (auto it = std::find_if(live_.begin(), live_.end(),
                               [voice](const auto& l) { return l.first == voice; });
        it != live_.end()) {
        it->second = clip;
    } else {
        live_.emplace_back(voice, clip);
    }
    Record& e = record(AudioEvent::Kind::Play, voice);
    e.value = start.volume;
    e.position = start.position;
    e.held = start.paused;
    e.spatial = start.spatial;
}

void NullAudioBackend::stop(VoiceId voice) {
    // Recorded before the voice is removed, otherwise the stop event could not be matched to its
    // clip.
    record(AudioEvent::Kind::Stop, voice);
    std::erase_if(live_, [voice](const auto& l) { return l.first == voice; });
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
    // The flag is stored in the shared number field, 1 for on and 0 for off.
    record(AudioEvent::Kind::Loop, voice).value = loop ? 1.0f : 0.0f;
}

void NullAudioBackend::setPosition(VoiceId voice, const Vec3& position) {
    record(AudioEvent::Kind::Position, voice).position = position;
}

void NullAudioBackend::seek(VoiceId voice, double seconds) {
    record(AudioEvent::Kind::Seek, voice).value = static_cast<float>(seconds);
}

void NullAudioBackend::setListener(const Vec3& position, const Vec3& forward, const Vec3& /*up*/) {
    // Voice 0 stands for no voice, as the service numbers its voices from 1. The up vector is not
    // recorded.
    Record& e = record(AudioEvent::Kind::Listener, 0);
    e.position = position;
    e.forward = forward;
}

void NullAudioBackend::setMasterVolume(float volume) {
    record(AudioEvent::Kind::MasterVolume, 0).value = volume;
}

// Oldest first, as full copies that stay valid when the ring changes later.
std::vector<AudioEvent> NullAudioBackend::events() const {
    std::vector<AudioEvent> out;
    out.reserve(ring_.size());
    forEachRecent([&](const Record& r) { out.push_back(expand(r)); });
    return out;
}

std::vector<AudioEvent> NullAudioBackend::eventsOf(AudioEvent::Kind kind,
                                                   std::string_view clip) const {
    std::vector<AudioEvent> out;
    forEachRecent([&](const Record& r) {
        // An empty clip name matches events of every clip. Only events still in the ring are
        // found.
        if (r.kind == kind && (clip.empty() || names_[r.clip] == clip)) {
            out.push_back(expand(r));
        }
    });
    return out;
}

// Reads the running counts, so it includes events that have already left the ring and can exceed
// the size of eventsOf for the same arguments. A clip name that was never played counts as 0.
size_t NullAudioBackend::count(AudioEvent::Kind kind, std::string_view clip) const {
    const auto k = static_cast<size_t>(kind);
    if (clip.empty()) {
        return static_cast<size_t>(totals_[k]);
    }
    const auto it = nameIndex_.find(clip);
    return it == nameIndex_.end() ? 0 : static_cast<size_t>(counts_[it->second][k]);
}

} // namespace engine
