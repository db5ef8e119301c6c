#pragma once
// The wind of a long fall: it swells while the player falls and fades away after the landing.
// The source is never stopped; the fade silences it.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class playerFallingSound : public engine::Component {
public:
    static constexpr float kFadeOutPerSecond = 2.0f;
    static constexpr float kFadeInPerSecond = 2.2f;

    engine::AssetRef<engine::AudioClip> fallWindSound;

    // Starts the wind (once per fall).
    void playerFalling();
    // The fall is over: the wind fades out.
    void playerFallingNot() { soundPlaying_ = false; }

    void update() override;

    bool soundPlaying() const { return soundPlaying_; }
    bool fadingSound() const { return fadingSound_; }

    static void registerType(engine::World& world);

private:
    bool soundPlaying_ = false;
    bool fadingSound_ = false;
};

} // namespace game
