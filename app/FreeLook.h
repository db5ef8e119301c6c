#pragma once
// A free debug camera for walking the house without the player: the move axes fly it, the look
// axes turn it. Added by the game binary's --free-look flag, never by a scene.
#include "engine/core/World.h"

namespace vexa {

class FreeLookCamera : public engine::Component {
public:
    float speed = 4;     // metres per second at full stick
    float turnRate = 90; // degrees per second at full look deflection
    void update() override;

private:
    float yaw_ = 0;
    float pitch_ = 0;
    bool placed_ = false;
};

// Creates the free camera above "PlayerSpawn" (or the origin), in front of every other camera.
engine::GameObject& addFreeLookCamera(engine::World& world);

} // namespace vexa
