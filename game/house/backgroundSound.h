#pragma once
// An ambience source. Other components start a fade by setting a flag; the fade ends by itself
// at its level and clears its flag. The full level of every ambience source is 0.1.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
class AudioSource;
} // namespace engine

namespace game {

class backgroundSound : public engine::Component {
public:
    static constexpr float kFullVolume = 0.1f;
    static constexpr float kFadeRate = 0.3f; // volume per second, both ways

    bool fadeUp = false;
    bool fadeDown = false;
    engine::AssetRef<engine::AudioClip> knappLjud; // the button-click sound

    // Plays the click once over the ambience, at the source's current volume.
    void buttonClick();

    void update() override;

    static void registerType(engine::World& world);

private:
    engine::AudioSource& source() const;
};

} // namespace game
