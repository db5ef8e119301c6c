/*
 * Moves an ambience source's volume towards full level or silence a little each frame while a fade
 * flag is set, and plays a click through the same source on request.
 */
#include "game/house/backgroundSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/common/Require.h"

namespace game {

engine::AudioSource& backgroundSound::source() const {
    return requireBeside<engine::AudioSource>(*this);
}

void backgroundSound::buttonClick() {
    source().playOneShot(knappLjud);
}

void backgroundSound::update() {
    // Idle frames leave before the AudioSource is looked up.
    if (!fadeUp && !fadeDown) {
        return;
    }
    engine::AudioSource& s = source();
    const float dt = world().time().dt();
    if (fadeUp) {
        // From silence, 0.1 at 0.3 a second is reached in about a third of a second.
        s.setVolume(s.volume + kFadeRate * dt);
        if (s.volume > kFullVolume) {
            fadeUp = false;
            s.setVolume(kFullVolume);
        }
    }
    if (fadeDown) {
        s.setVolume(s.volume - kFadeRate * dt); // the source clamps at 0
        // The exact comparison relies on that clamp.
        if (s.volume == 0.0f) {
            fadeDown = false;
            s.setVolume(0.0f);
        }
    }
    // Both asked for in one frame: from the next frame on only the fade up runs.
    if (fadeUp) {
        // Had the rise reached full level in that frame, fadeUp would be false here and the fade
        // down would go on instead.
        fadeDown = false;
    }
}

void backgroundSound::registerType(engine::World& world) {
    world.types()
        .add<backgroundSound>("backgroundSound")
        .field("fadeUp", &backgroundSound::fadeUp)
        .field("fadeDown", &backgroundSound::fadeDown)
        .field("knappLjud", &backgroundSound::knappLjud)
        .method("buttonClick", &backgroundSound::buttonClick);
}

} // namespace game
