#pragma once
// The teddy music: swells while the player carries the teddy, fades when that ends, and fades
// slowly when the day ends. Driven once a frame by its flags; needs an audio source beside it.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class fadeUpDownTeddyMusic : public engine::Component {
public:
    static constexpr float kFullVolume = 0.7f;
    static constexpr float kFadeIn = 0.2f;
    static constexpr float kFadeOut = 0.1f;
    static constexpr float kDayEndFadeOut = 0.05f;

    bool playerCaught = false;
    bool startFade = false;
    bool musicOn = false;
    bool startMusic = false;
    bool stopMusic = false;
    float volume = 0;

    void update() override;

    static void registerType(engine::World& world);
};

} // namespace game
