/*
 * Plays voices through OpenAL, on the default device or, failing that, on a loopback device that
 * makes no sound. open() builds a Device and hands it to the constructor; from then on play() ties
 * a voice id to an OpenAL source in sources_, and the later calls look that source up and do
 * nothing for an id they don't find. Clips are uploaded once and shared between voices through
 * buffers_. OpenAL acts on whichever context is current, so makeCurrent() has to run before the al
 * calls of an operation. On the loopback device time only passes while update() renders.
 */
#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The loopback device renders at this rate; the samples are thrown away, so it only needs to be
// one every OpenAL Soft build accepts.
constexpr ALCint kLoopbackRate = 22050;
// Longest stretch rendered in one update: a hitch must not turn into a burst of mixing.
constexpr double kMaximumRenderSeconds = 0.25;
// Counted in stereo frames, so one chunk fills 2048 samples of discard_.
constexpr size_t kRenderChunkFrames = 1024;

// Our world is left-handed (Z forward); OpenAL's is right-handed (-Z forward): flipping Z keeps
// left and right where the player hears them.
Vec3 toAl(const Vec3& v) {
    // Forward (0, 0, 1) becomes (0, 0, -1), while up (0, 1, 0) stays as it is. Positions and
    // directions must both pass through here, or the listener and the sources would disagree about
    // front and back.
    return {v.x, v.y, -v.z};
}

// OpenAL refuses a pitch of zero or less (and NaN) with an error; the service already holds such
// a voice still, so the nearest value OpenAL takes is as good.
ALfloat alPitch(float pitch) {
    return pitch > 0.001f ? pitch : 0.001f;
}
// Keeps a gain within 0 to 1: 1.7 becomes 1 and -0.2 becomes 0. NaN fails the comparison and so
// ends as silence.
ALfloat alGain(float volume) {
    return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;
}
// Negative, NaN and infinite distances become 0, because OpenAL takes only finite, non-negative
// ones.
ALfloat alDistance(float d) {
    return d > 0.0f && std::isfinite(d) ? d : 0.0f;
}

// For errors read with alcGetError, which belong to a device; alErrorText covers those of a
// context. The two sets of codes are separate, so a code must go to its own function.
std::string alcErrorText(ALCenum e) {
    switch (e) {
    case ALC_NO_ERROR:
        return "no error";
    case ALC_INVALID_DEVICE:
        return "invalid device";
    case ALC_INVALID_CONTEXT:
        return "invalid context";
    case ALC_INVALID_ENUM:
        return "invalid enum";
    case ALC_INVALID_VALUE:
        return "invalid value";
    case ALC_OUT_OF_MEMORY:
        return "out of memory";
    default:
        return "error " + std::to_string(e);
    }
}

std::string alErrorText(ALenum e) {
    switch (e) {
    case AL_INVALID_NAME:
        return "invalid name";
    case AL_INVALID_ENUM:
        return "invalid enum";
    case AL_INVALID_VALUE:
        return "invalid value";
    case AL_INVALID_OPERATION:
        return "invalid operation";
    case AL_OUT_OF_MEMORY:
        return "out of memory";
    default:
        return "error " + std::to_string(e);
    }
}

} // namespace

// Owns the device and its context. Copying is off because two copies would both destroy the same
// handles. Either pointer may still be null when open() gives up halfway, and the destructor copes
// with that.
struct OpenALBackend::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr; // set on a loopback device only

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (context) {
            // A context must not be current while it is destroyed. Another backend's context is
            // left current if that is the one in use.
            if (alcGetCurrentContext() == context) {
                alcMakeContextCurrent(nullptr);
            }
            alcDestroyContext(context);
        }
        // The context has to go first: OpenAL refuses to close a device that still has one.
        if (device) {
            alcCloseDevice(device);
        }
    }
};

// Tries the default device first and keeps the reason for its failure in `why`, which then leads
// every later error text. Each early return frees what was opened so far through Device's
// destructor.
std::unique_ptr<OpenALBackend> OpenALBackend::open(const Log& log, std::string& error) {
    auto dev = std::make_unique<Device>();
    std::string why;
    dev->device = alcOpenDevice(nullptr);
    if (dev->device) {
        dev->context = alcCreateContext(dev->device, nullptr);
        if (!dev->context) {
            // The error is read before the device is closed, since it is stored with the device.
            why = "default device opened but gave no context (" +
                  alcErrorText(alcGetError(dev->device)) + ")";
            // Closed and set to null so that the same Device can take the loopback device below
            // without losing this handle.
            alcCloseDevice(dev->device);
            dev->device = nullptr;
        }
    } else {
        why = "no default audio device";
    }

    if (!dev->context) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            error = why + "; OpenAL has no loopback device";
            return nullptr;
        }
        // The loopback calls are an extension, so they are looked up at run time, not linked. All
        // three are needed before the device is opened.
        auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
            alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
            alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        if (!openLoopback || !formatSupported || !render) {
            error = why + "; OpenAL's loopback functions are missing";
            return nullptr;
        }
        dev->device = openLoopback(nullptr);
        if (!dev->device) {
            error = why + "; the loopback device did not open";
            return nullptr;
        }
        if (!formatSupported(dev->device, kLoopbackRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
            error = why + "; the loopback device refuses 16-bit stereo";
            return nullptr;
        }
        // Pairs of key and value, ended by a 0. The format must agree with what update() passes
        // in: two int16_t samples per frame.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,
                                     ALC_FREQUENCY,
                                     kLoopbackRate,
                                     0};
        dev->context = alcCreateContext(dev->device, attributes);
        if (!dev->context) {
            error = why + "; the loopback device gave no context (" +
                    alcErrorText(alcGetError(dev->device)) + ")";
            return nullptr;
        }
        // Set only on this path; the constructor takes a non-null pointer as the sign of a
        // loopback device.
        dev->renderSamples = render;
        log.info("audio: " + why + ", mixing into OpenAL's loopback device");
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<OpenALBackend>(new OpenALBackend(log, std::move(dev)));
}

// loopback_ reads device_, not the parameter that was just moved from. This relies on device_
// being declared before loopback_ in the class, since members are initialized in that order.
OpenALBackend::OpenALBackend(const Log& log, std::unique_ptr<Device> device)
    : log_(log), device_(std::move(device)), loopback_(device_->renderSamples != nullptr) {
    makeCurrent();
    if (const ALCchar* n = alcGetString(device_->device, ALC_DEVICE_SPECIFIER)) {
        deviceName_ = n;
    }
    // The same rolloff as a source's min/max distance describe: full volume inside minDistance,
    // falling as minDistance / distance, no further fall beyond maxDistance.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Forward, then up, already in OpenAL's axes: the engine's forward (0, 0, 1) after the flip of
    // Z.
    const ALfloat orientation[] = {0, 0, -1, 0, 1, 0};
    alListenerfv(AL_ORIENTATION, orientation);
    checkError("set up the listener");
}

// Sources go before buffers, because OpenAL won't delete a buffer that a source still uses. The
// context is alive throughout: device_ is destroyed only after this body has run.
OpenALBackend::~OpenALBackend() {
    makeCurrent();
    for (const auto& [voice, source] : sources_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (const auto& [clip, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer.id);
    }
    alGetError();
}

// Several worlds (tests, tools) may each hold a backend; each call runs in its own context.
void OpenALBackend::makeCurrent() const {
    if (alcGetCurrentContext() != device_->context) {
        alcMakeContextCurrent(device_->context);
    }
}

// Reading the error also clears it, so the flag is emptied even when nothing is logged.
// reportedError_ is shared with the warning in play(): after either one, the backend logs no
// further OpenAL errors.
void OpenALBackend::checkError(const char* what) {
    const ALenum e = alGetError();
    if (e != AL_NO_ERROR && !reportedError_) {
        // Once: a broken call repeats every frame and would flood the log.
        reportedError_ = true;
        log_.warning(std::string("audio: OpenAL could not ") + what + " (" + alErrorText(e) + ")");
    }
}

// Finds or uploads the buffer of a clip. The key is the clip's address, and the weak pointer
// proves that the address still means the same clip without keeping that clip in memory. Needs the
// context to be current, which play() sees to.
unsigned OpenALBackend::bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (it->second.clip.lock() == clip) {
            return it->second.id;
        }
        // A clip freed since, whose address a new clip now has.
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    // OpenAL positions only mono buffers by default; a stereo clip keeps its own left and right
    // even on a spatial voice.
    const ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // OpenAL copies the samples here, so a clip may be freed while its sound is still playing. The
    // size is in bytes: 1000 samples are passed as 2000.
    alBufferData(id, format, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)), clip->sampleRate);
    checkError("load a clip");
    buffers_[clip.get()] = Buffer{clip, id};
    return id;
}

// Gives 0 for a voice without a source, which the callers read as nothing to do.
unsigned OpenALBackend::sourceOf(VoiceId voice) const {
    auto it = sources_.find(voice);
    return it == sources_.end() ? 0 : it->second;
}

// Makes a new source, sets it up completely and only then starts it, so that no sound is heard
// with default settings. A missing or empty clip returns before a source exists, and later calls
// for that voice have no effect.
void OpenALBackend::play(VoiceId voice, const VoiceStart& start) {
    if (!start.clip || start.clip->samples.empty()) {
        return;
    }
    makeCurrent();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // Out of hardware voices: the sound is skipped, the game's bookkeeping goes on.
        if (!reportedError_) {
            reportedError_ = true;
            log_.warning("audio: OpenAL has no free source; \"" + start.clipName +
                         "\" is not heard");
        }
        return;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(bufferFor(start.clip)));
    alSourcef(source, AL_GAIN, alGain(start.volume));
    alSourcef(source, AL_PITCH, alPitch(start.pitch));
    alSourcei(source, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
    if (start.spatial) {
        const Vec3 p = toAl(start.position);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSource3f(source, AL_POSITION, p.x, p.y, p.z);
        const ALfloat near = alDistance(start.minDistance);
        const ALfloat far = alDistance(start.maxDistance);
        // With distances 2 and 20, a source 8 away plays at 2 / 8 = 0.25 of its volume, and from
        // 20 onwards stays at 2 / 20 = 0.1.
        alSourcef(source, AL_REFERENCE_DISTANCE, near);
        // The maximum is never set below the minimum: 5 and 2 give a range from 5 to 5.
        alSourcef(source, AL_MAX_DISTANCE, far > near ? far : near);
        alSourcef(source, AL_ROLLOFF_FACTOR, 1.0f);
    } else {
        // Relative to the listener at distance zero, with no rolloff, so the sound stays the same
        // wherever the listener goes.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    }
    if (start.offset > 0) {
        // The source has not started yet, so OpenAL holds this offset and applies it when the
        // source is played.
        alSourcef(source, AL_SEC_OFFSET, static_cast<ALfloat>(start.offset));
    }
    if (start.paused) {
        // A paused source keeps its offset for alSourcePlay later; an initial one would not.
        alSourcePlay(source);
        alSourcePause(source);
    } else {
        alSourcePlay(source);
    }
    checkError("start a sound");
    sources_[voice] = source;
}

// Unknown voices are ignored, so stopping twice does no harm. Only the source is deleted; the
// clip's buffer stays in buffers_ for the next play(). A source that ran out by itself also stays
// in sources_ until this is called.
void OpenALBackend::stop(VoiceId voice) {
    auto it = sources_.find(voice);
    if (it == sources_.end()) {
        return;
    }
    makeCurrent();
    alSourceStop(it->second);
    alDeleteSources(1, &it->second);
    sources_.erase(it);
    checkError("stop a sound");
}

void OpenALBackend::pause(VoiceId voice) {
    if (const ALuint s = sourceOf(voice)) {
        makeCurrent();
        alSourcePause(s);
    }
}

void OpenALBackend::resume(VoiceId voice) {
    if (const ALuint s = sourceOf(voice)) {
        makeCurrent();
        ALint state = 0;
        alGetSourcei(s, AL_SOURCE_STATE, &state);
        // A source that ran out while paused game-side has ended; the service stops it soon.
        if (state == AL_PAUSED) {
            // Only for a paused source does this continue where it was; a playing or finished one
            // would start again from the beginning.
            alSourcePlay(s);
        }
    }
}

void OpenALBackend::setVolume(VoiceId voice, float volume) {
    if (const ALuint s = sourceOf(voice)) {
        makeCurrent();
        alSourcef(s, AL_GAIN, alGain(volume));
    }
}

void OpenALBackend::setPitch(VoiceId voice, float pitch) {
    if (const ALuint s = sourceOf(voice)) {
        makeCurrent();
        alSourcef(s, AL_PITCH, alPitch(pitch));
    }
}

void OpenALBackend::setLoop(VoiceId voice, bool loop) {
    if (const ALuint s = sourceOf(voice)) {
        makeCurrent();
        alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void OpenALBackend::setPosition(VoiceId voice, const Vec3& position) {
    if (const ALuint s = sourceOf(voice)) {
        makeCurrent();
        const Vec3 p = toAl(position);
        alSource3f(s, AL_POSITION, p.x, p.y, p.z);
    }
}

void OpenALBackend::seek(VoiceId voice, double seconds) {
    if (const ALuint s = sourceOf(voice)) {
        makeCurrent();
        // Negative times go to the start. OpenAL rejects a time beyond the clip's end, which then
        // reaches checkError().
        alSourcef(s, AL_SEC_OFFSET, static_cast<ALfloat>(std::max(seconds, 0.0)));
        checkError("seek in a sound");
    }
}

void OpenALBackend::setListener(const Vec3& position, const Vec3& forward, const Vec3& up) {
    makeCurrent();
    const Vec3 p = toAl(position);
    const Vec3 f = toAl(forward);
    const Vec3 u = toAl(up);
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    const ALfloat orientation[] = {f.x, f.y, f.z, u.x, u.y, u.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenALBackend::setMasterVolume(float volume) {
    makeCurrent();
    // The listener's gain scales every source in this context, so the volumes of the voices need
    // no change.
    alListenerf(AL_GAIN, alGain(volume));
}

void OpenALBackend::update(double dt) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!loopback_ || !(dt > 0)) {
        return;
    }
    // The loopback device only advances when asked to mix: mix as much as the frame lasted.
    makeCurrent();
    // The fraction is carried over so that rounding doesn't slow the clock. A frame of 1/60 s owes
    // 367.5: 367 are rendered and 0.5 is kept, so the next such frame renders 368. A hitch of 2 s
    // counts as 0.25 s, or 5512.5 frames.
    renderDebt_ += std::min(dt, kMaximumRenderSeconds) * kLoopbackRate;
    auto frames = static_cast<size_t>(renderDebt_);
    renderDebt_ -= static_cast<double>(frames);
    discard_.resize(kRenderChunkFrames * 2);
    while (frames > 0) {
        // 5512 frames take five chunks of 1024 and a last one of 392, so discard_ never has to
        // grow with the frame time.
        const size_t n = std::min(frames, kRenderChunkFrames);
        device_->renderSamples(device_->device, discard_.data(), static_cast<ALCsizei>(n));
        frames -= n;
        renderedFrames_ += n;
    }
}

// False for a paused, finished or unknown voice alike. On the loopback device a sound reaches its
// end only through the rendering in update().
bool OpenALBackend::sourcePlaying(VoiceId voice) const {
    const ALuint s = sourceOf(voice);
    if (!s) {
        return false;
    }
    makeCurrent();
    ALint state = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

} // namespace engine
