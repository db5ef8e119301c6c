#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

class World;

// Adds the AudioService with the asked backend and registers AudioSource and AudioListener.
// OpenAL falls back to its loopback device without a sound card, and to the null backend (with
// one warning) when OpenAL cannot open at all: the game never fails for want of sound.
void installAudio(World& world, AudioBackendKind kind);

} // namespace engine
