/*
 * Gives a loose body struck by the character controller a horizontal velocity along the move.
 */
#include "game/player/pushRigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void pushRigidbody::onControllerColliderHit(const engine::ControllerColliderHit& hit) {
    engine::Rigidbody* body = hit.rigidbody;
    if (!body || body->isKinematic || hit.moveDirection.y < kSteepestPush) {
        return;
    }
    const engine::Vec3& d = hit.moveDirection;
    // Replaces the velocity rather than adding to it, so repeated contacts do not build up speed;
    // vertical motion is zeroed.
    body->setVelocity({d.x * pushPower, 0, d.z * pushPower});
}

void pushRigidbody::registerType(engine::World& world) {
    world.types().add<pushRigidbody>("pushRigidbody").field("pushPower", &pushRigidbody::pushPower);
}

} // namespace game
