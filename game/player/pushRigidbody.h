#pragma once
// The player shoves loose things: a body the capsule walks into slides away along the walk.
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class pushRigidbody : public engine::Component {
public:
    // Below this the move points down steeply enough to be standing on the body, not pushing.
    static constexpr float kSteepestPush = -0.3f;

    float pushPower = 2;

    void onControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    static void registerType(engine::World& world);
};

} // namespace game
