#pragma once
// The pepper spray's button holder: the spray effect, its sound, the button and the
// spray-in-progress flag. The inventory puts the effect and the sound away when the spray is
// dropped.
#include "engine/core/Component.h"

namespace engine {
class Button;
class World;
} // namespace engine

namespace game {

class sprayPepper : public engine::Component {
public:
    engine::Handle<engine::GameObject> spray;       // the particle effect, shown while spraying
    engine::Handle<engine::GameObject> soundHolder; // shown while spraying
    engine::Handle<engine::Button> btn1;
    bool sprayTime = false;                        // a spray is in progress
    engine::Handle<engine::GameObject> checkSpray; // carries checkSprayCounter

    static void registerType(engine::World& world);
};

} // namespace game
