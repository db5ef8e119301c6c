/*
 * Chooses the sound output, hands it to a new audio service and registers the audio components
 * with the world's types.
 */
#include "engine/audio/Install.h"

#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenALBackend.h"
#include "engine/core/World.h"

namespace engine {

void installAudio(World& world, AudioBackendKind kind) {
    std::unique_ptr<AudioBackend> backend;
    if (kind == AudioBackendKind::OpenAL) {
        std::string error;
        backend = OpenALBackend::open(world.log(), error);
        if (!backend) {
            world.log().warning("audio: " + error + "; the game goes on without sound");
        }
    }
    // Reached both when the null backend was asked for and when OpenAL failed to open. The clock
    // captures the world by reference, so the world must outlive the backend.
    if (!backend) {
        backend = std::make_unique<NullAudioBackend>([&world] { return world.time().time; });
    }
    world.addService<AudioService>(world, std::move(backend));
    AudioSource::registerType(world.types());
    AudioListener::registerType(world.types());
}

} // namespace engine
