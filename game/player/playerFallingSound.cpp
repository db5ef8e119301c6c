/*
 * Drives the volume of one audio source from two flags: the calls that begin and end a fall only
 * set state, and the per-frame update moves the volume up or down.
 */
#include "game/player/playerFallingSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/common/Require.h"

namespace game {

void playerFallingSound::playerFalling() {
    if (soundPlaying_) {
        return;
    }
    auto& source = requireBeside<engine::AudioSource>(*this);
    source.clip = fallWindSound;
    source.play(); // from whatever volume the last fade left
    soundPlaying_ = true;
    fadingSound_ = true;
}

// From silence, full volume takes about 0.45 s (1 / 2.2); from full, silence takes 0.5 s. Landing
// in mid-swell fades at once, since soundPlaying_ is tested before fadingSound_.
void playerFallingSound::update() {
    auto& source = requireBeside<engine::AudioSource>(*this);
    const float dt = world().time().dt();
    if (!soundPlaying_) {
        source.setVolume(source.volume - kFadeOutPerSecond * dt); // held at 0 by the source
    } else if (fadingSound_) {
        source.setVolume(source.volume + kFadeInPerSecond * dt);
        if (source.volume >= 1.0f) {
            fadingSound_ = false;
        }
    }
}

void playerFallingSound::registerType(engine::World& world) {
    world.types()
        .add<playerFallingSound>("playerFallingSound")
        .field("fallWindSound", &playerFallingSound::fallWindSound)
        .method("playerFalling", &playerFallingSound::playerFalling)
        .method("playerFallingNot", &playerFallingSound::playerFallingNot);
}

} // namespace game
