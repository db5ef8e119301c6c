/*
 * Connects the scene components to the audio service, which holds the actual playback state. A
 * source stores settings and forwards its calls with itself as the key, so it needs no record of
 * its own voices. Enabling may start the clip, while disabling or destroying ends whatever the
 * source plays.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioService.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::registerType(TypeRegistry& types) {
    types.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("minDistance", &AudioSource::minDistance)
        .field("maxDistance", &AudioSource::maxDistance)
        .field("mute", &AudioSource::mute)
        .method("Play", &AudioSource::Play)
        .method("Stop", &AudioSource::Stop)
        .method("Pause", &AudioSource::Pause)
        .method("UnPause", &AudioSource::UnPause);
}

// For calls that need the service; queries and teardown use findService, which may give null, and
// cope without it.
AudioService& AudioSource::service() const {
    return world().service<AudioService>();
}

void AudioSource::play() {
    service().play(*this);
}

void AudioSource::stop() {
    service().stop(*this);
}

void AudioSource::pause() {
    service().setSourcePaused(*this, true);
}

void AudioSource::unPause() {
    service().setSourcePaused(*this, false);
}

bool AudioSource::isPlaying() const {
    const auto* s = world().findService<AudioService>();
    return s && s->isPlaying(*this);
}

void AudioSource::playOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale) {
    service().playOneShot(*this, oneShot, volumeScale);
}

void AudioSource::setVolume(float v) {
    // The field is written first because sync reads it back from the source. The write also
    // clamps: 1.7 is stored as 1.
    volume = v;
    service().sync(*this);
}

void AudioSource::setPitch(float p) {
    pitch = p;
    service().sync(*this);
}

void AudioSource::setLoop(bool l) {
    loop = l;
    service().sync(*this);
}

void AudioSource::setMute(bool m) {
    mute = m;
    service().sync(*this);
}

double AudioSource::time() const {
    const auto* s = world().findService<AudioService>();
    return s ? s->time(*this) : 0.0;
}

void AudioSource::setTime(double seconds) {
    service().seek(*this, seconds);
}

void AudioSource::onEnable() {
    // An empty clip is skipped here, so a component may be enabled before its clip is set.
    if (playOnAwake && clip) {
        play();
    }
}

// Teardown must work without the service too (a world without audio, or one shutting down).
void AudioSource::onDisable() {
    if (auto* s = world().findService<AudioService>()) {
        s->stop(*this);
    }
}

// Stopping again after onDisable has run is harmless: the service finds no voices left for the
// source.
void AudioSource::onDestroy() {
    onDisable();
}

void AudioListener::registerType(TypeRegistry& types) {
    types.add<AudioListener>("AudioListener");
}

void AudioListener::onEnable() {
    world().service<AudioService>().listenerEnabled(*this);
}

void AudioListener::onDisable() {
    if (auto* s = world().findService<AudioService>()) {
        s->listenerDisabled(*this);
    }
}

GameObject* playClipAtPoint(World& world, const AssetRef<AudioClip>& clip, const Vec3& position,
                            float volume) {
    if (!clip) {
        return nullptr;
    }
    auto& service = world.service<AudioService>();
    GameObject& object = world.createObject("One shot audio");
    object.transform().setPosition(position);
    auto& source = object.addComponent<AudioSource>();
    // The clip is started by hand below; with this off, enabling the object again does not replay
    // it.
    source.playOnAwake = false;
    source.clip = clip;
    source.volume = volume;
    // Fully spatial, so the position given to the object matters. It must be set before play,
    // which fixes this for the voice.
    source.spatialBlend = 1;
    source.play();
    // Registered after play, so the source already has its voice when the service checks for
    // sources with nothing left.
    service.destroyWhenDone(source);
    return &object;
}

} // namespace engine
