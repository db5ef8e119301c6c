/*
 * Runs playback as a list of voices timed by the game clock, with the backend told only about
 * changes. Sources start voices here, and each advance moves them on, ends those that are
 * finished, sends changed settings and then updates the listener and the backend. A voice is first
 * marked as ended and erased later, so loops over the list stay valid. Pausing has two independent
 * levels, the game-wide flag and one flag per voice, and a voice moves only when both are clear.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {
namespace {

// Summed frame times fall a hair short of the clip's length (50 x 0.02 is not exactly 1.0): a
// voice within this of its end has ended.
constexpr double kEndTolerance = 1e-9;

// The blend acts as a switch here: 0.49 plays flat and 0.5 is placed in the world, with nothing in
// between.
bool spatialOf(const AudioSource& s) {
    return s.spatialBlend >= 0.5f;
}

// Playback speed; a pitch of zero, below zero or NaN holds the sound where it is.
double rateOf(const AudioSource& s) {
    return s.pitch > 0 ? static_cast<double>(s.pitch) : 0.0;
}

} // namespace

AudioService::AudioService(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(std::move(backend)) {}

// The body runs before the members are destroyed, so the backend still exists to take these calls.
AudioService::~AudioService() {
    for (const Voice& v : voices_) {
        backend_->stop(v.id);
    }
}

void AudioService::setPaused(bool paused) {
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    // Voices paused by their own source are skipped: the backend already holds them, and they must
    // stay held when the game-wide pause ends.
    for (const Voice& v : voices_) {
        if (!v.paused && !v.ended) {
            if (paused) {
                backend_->pause(v.id);
            } else {
                backend_->resume(v.id);
            }
        }
    }
}

void AudioService::setMasterVolume(float volume) {
    const float v = UnitFloat::clamp(volume);
    if (v != masterVolume_) {
        masterVolume_ = v;
        backend_->setMasterVolume(v);
    }
}

// A failed load is logged and gives an empty reference, which play and playOneShot ignore.
AssetRef<AudioClip> AudioService::clip(const std::string& name) {
    std::string error;
    auto asset = world_.assets().load<AudioClip>(name, error);
    if (!asset) {
        world_.log().error("audio: " + error);
        return {};
    }
    return AssetRef<AudioClip>{name, std::move(asset)};
}

// Paused voices count as well, so a paused source still has something left to play.
size_t AudioService::voiceCount(const AudioSource& source) const {
    const HandleBase h = source.handle();
    return static_cast<size_t>(std::count_if(
        voices_.begin(), voices_.end(), [&](const Voice& v) { return !v.ended && v.source == h; }));
}

float AudioService::volumeOf(const AudioSource& source, const Voice& v) const {
    if (source.mute) {
        return 0.0f;
    }
    // The product is clamped again because a one-shot scale may exceed 1: volume 0.5 with scale 3
    // gives 1.5, sent as 1.
    return UnitFloat::clamp(source.volume * (v.oneShot ? v.volumeScale : 1.0f));
}

// Fills in the voice and the backend's start data from the same values, so the sent fields match
// what the backend was told and the next sync sends only real changes. The clip reference must not
// be empty, which both callers check. Appending may move the list in memory, so no Voice reference
// may be kept across this call.
VoiceId AudioService::startVoice(AudioSource& source, const AssetRef<AudioClip>& clip, bool oneShot,
                                 float volumeScale) {
    Voice v;
    v.id = nextVoice_++;
    v.source = source.handleAs<AudioSource>();
    v.clip = clip.asset;
    v.length = clip->length();
    v.oneShot = oneShot;
    v.volumeScale = volumeScale;
    // Started during this frame's updates: its playback counts from this frame's time on.
    v.clock = world_.time().time;
    // Decided once per voice; later changes of the blend do not reach a voice that already plays.
    v.spatial = spatialOf(source);
    v.sentVolume = volumeOf(source, v);
    v.sentPitch = source.pitch;
    v.sentLoop = !oneShot && source.loop;
    v.sentPosition = source.transform().position();

    VoiceStart start;
    start.clip = clip.asset;
    start.clipName = clip.name;
    start.volume = v.sentVolume;
    start.pitch = v.sentPitch;
    start.loop = v.sentLoop;
    start.spatial = v.spatial;
    start.position = v.sentPosition;
    start.minDistance = source.minDistance;
    start.maxDistance = source.maxDistance;
    // Under the game-wide pause the voice starts held, and setPaused(false) resumes it with the
    // others.
    start.paused = paused_;
    backend_->play(v.id, start);
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioService::play(AudioSource& source) {
    if (!source.clip) {
        return;
    }
    const HandleBase h = source.handle();
    // Ends only the source's clip voice. One-shots are left alone, and time and seek have a single
    // clip voice to find afterwards.
    for (Voice& v : voices_) {
        if (!v.ended && !v.oneShot && v.source == h) {
            endVoice(v);
        }
    }
    removeEnded();
    startVoice(source, source.clip, false, 1.0f);
}

void AudioService::playOneShot(AudioSource& source, const AssetRef<AudioClip>& clip,
                               float volumeScale) {
    if (!clip) {
        return;
    }
    startVoice(source, clip, true, volumeScale);
}

void AudioService::stop(AudioSource& source) {
    const HandleBase h = source.handle();
    bool any = false;
    for (Voice& v : voices_) {
        if (!v.ended && v.source == h) {
            endVoice(v);
            any = true;
        }
    }
    if (any) {
        removeEnded();
    }
}

void AudioService::setSourcePaused(AudioSource& source, bool paused) {
    const HandleBase h = source.handle();
    for (Voice& v : voices_) {
        if (!v.ended && v.source == h && v.paused != paused) {
            v.paused = paused;
            // Under the game-wide pause the backend already holds the voice, so only the flag
            // changes; setPaused(false) later resumes just those voices whose flag is clear.
            if (!paused_) {
                if (paused) {
                    backend_->pause(v.id);
                } else {
                    backend_->resume(v.id);
                }
            }
        }
    }
}

bool AudioService::isPlaying(const AudioSource& source) const {
    const HandleBase h = source.handle();
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return !v.ended && !v.paused && v.source == h; });
}

// Reports the clip voice only; a source that plays nothing but one-shots reads 0.
double AudioService::time(const AudioSource& source) const {
    const HandleBase h = source.handle();
    for (const Voice& v : voices_) {
        if (!v.ended && !v.oneShot && v.source == h) {
            return v.time;
        }
    }
    return 0.0;
}

// Moves only the clip voice. Without one the call has no effect, and the position is not
// remembered for a later play.
void AudioService::seek(AudioSource& source, double seconds) {
    const HandleBase h = source.handle();
    for (Voice& v : voices_) {
        if (!v.ended && !v.oneShot && v.source == h) {
            // The last sample is the furthest a seek can go; NaN goes to the start.
            const double t = seconds > 0 ? std::min(seconds, std::max(v.length - 1e-6, 0.0)) : 0.0;
            v.time = t;
            backend_->seek(v.id, t);
        }
    }
}

// Compares each setting with the value last sent, so an unchanged source costs no backend calls
// and direct field writes are still picked up in advance.
void AudioService::syncVoice(const AudioSource& source, Voice& v) {
    const float volume = volumeOf(source, v);
    if (volume != v.sentVolume) {
        v.sentVolume = volume;
        backend_->setVolume(v.id, volume);
    }
    // NaN never equals itself: without this check it would be sent again every frame.
    if (source.pitch != v.sentPitch && !(std::isnan(source.pitch) && std::isnan(v.sentPitch))) {
        v.sentPitch = source.pitch;
        backend_->setPitch(v.id, source.pitch);
    }
    const bool loop = !v.oneShot && source.loop;
    if (loop != v.sentLoop) {
        v.sentLoop = loop;
        backend_->setLoop(v.id, loop);
    }
    if (v.spatial) {
        const Vec3 p = source.transform().position();
        if (p != v.sentPosition) {
            v.sentPosition = p;
            backend_->setPosition(v.id, p);
        }
    }
}

void AudioService::sync(AudioSource& source) {
    const HandleBase h = source.handle();
    for (Voice& v : voices_) {
        if (!v.ended && v.source == h) {
            syncVoice(source, v);
        }
    }
}

// Call this after the sound has started: the next advance destroys the object of a listed source
// that has no voices.
void AudioService::destroyWhenDone(AudioSource& source) {
    destroyWhenDone_.push_back(source.handleAs<AudioSource>());
}

// Only marks the voice and stops it in the backend, so it may be called while looping over the
// list; removeEnded erases it afterwards. The check keeps stop from being sent twice for one id.
void AudioService::endVoice(Voice& v) {
    if (!v.ended) {
        v.ended = true;
        backend_->stop(v.id);
    }
}

void AudioService::removeEnded() {
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

void AudioService::advance(double dt) {
    // Playback follows the game clock, so a sound started at any point of a frame lasts exactly
    // its length in game time, and time scale 0 holds every voice where it is.
    const double now = world_.time().time;
    for (Voice& v : voices_) {
        // The handle gives null once the source is gone, and its voices end with it.
        const AudioSource* s = v.source.get();
        if (!s) {
            endVoice(v);
            continue;
        }
        const double elapsed = std::max(now - v.clock, 0.0);
        // Moved on even while paused, so the time spent in a pause is not added when the voice
        // resumes.
        v.clock = now;
        if (!paused_ && !v.paused && elapsed > 0) {
            // Half a second of game time at pitch 2 moves the voice one second into its clip.
            v.time += elapsed * rateOf(*s);
            if (v.time >= v.length - kEndTolerance) {
                // The overshoot carries into the next round: 1.3 seconds into a 1 second clip
                // continues at 0.3. A clip of length zero ends even when looping, since fmod by
                // zero gives NaN.
                if (!v.oneShot && s->loop && v.length > 0) {
                    v.time = std::fmod(v.time, v.length);
                } else {
                    endVoice(v);
                    continue;
                }
            }
        }
        syncVoice(*s, v);
    }
    removeEnded();

    // Runs after the voices have moved on, so an object goes in the same advance in which its last
    // voice ends. Entries whose source is already gone are simply dropped.
    std::erase_if(destroyWhenDone_, [this](const Handle<AudioSource>& h) {
        AudioSource* s = h.get();
        if (!s) {
            return true;
        }
        if (voiceCount(*s) == 0) {
            world_.destroy(s->gameObject());
            return true;
        }
        return false;
    });

    updateListener();
    backend_->update(dt);
}

void AudioService::listenerEnabled(AudioListener& listener) {
    // Removing first prevents duplicates and moves a listener that is enabled again to the end,
    // where it counts as the newest.
    listenerDisabled(listener);
    listeners_.push_back(listener.handleAs<AudioListener>());
}

void AudioService::listenerDisabled(AudioListener& listener) {
    const HandleBase h = listener.handle();
    // Also clears out handles whose listener no longer exists.
    std::erase_if(listeners_, [&](const Handle<AudioListener>& l) { return l == h || !l; });
}

void AudioService::updateListener() {
    const AudioListener* chosen = nullptr;
    // Walks from the newest to the oldest. The first active listener is the fallback, and the
    // search goes on because an older one with the tag still wins.
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        const AudioListener* l = it->get();
        if (!l || !l->isActiveAndEnabled()) {
            continue;
        }
        if (l->gameObject().compareTag("MainCamera")) {
            chosen = l;
            break;
        }
        if (!chosen) {
            chosen = l;
        }
    }
    // With no active listener the backend keeps the last one it was sent.
    if (!chosen) {
        return;
    }
    const Transform& t = chosen->transform();
    const Vec3 p = t.position();
    const Vec3 f = t.forward();
    const Vec3 u = t.up();
    // The flag forces the first send, even if the listener stands exactly at the default values.
    if (!listenerSent_ || p != listenerPosition_ || f != listenerForward_ || u != listenerUp_) {
        listenerSent_ = true;
        listenerPosition_ = p;
        listenerForward_ = f;
        listenerUp_ = u;
        backend_->setListener(p, f, u);
    }
}

} // namespace engine
