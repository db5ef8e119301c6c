/*
 * Casts a look ray each frame and turns what it meets into one of three outcomes: offer the crank
 * and perhaps turn it, let go of it, or change nothing. The hold flag is only read and cleared
 * here; raising it is left to other code.
 */
#include "game/player/playerVevar.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/common/FloorTags.h"
#include "game/common/Require.h"
#include "game/house/Puzzles.h"

namespace game {

void playerVevar::start() {
    // The default 256 is bit 8 alone; inverted, it lets the ray meet every layer but that one.
    // Inverting a second time would undo this.
    layerMask = ~layerMask;
}

// Clearing the hold means that looking back at the crank does not resume turning until the flag is
// raised again.
void playerVevar::release() {
    brunnsVevButton->setActive(false);
    playerHoldButton = false;
    require<vevarBrunnLjud>(*this, "brunnsLjud", brunnsLjud).PlayerVevar = false;
}

void playerVevar::update() {
    if (!vevInPlace || noMoreVev) {
        return;
    }
    if (playerTaken) {
        release();
        return;
    }
    const engine::Transform& eye = doorRay->transform();
    const auto hit = world().service<engine::PhysicsWorld>().raycast(
        eye.position(), eye.forward(), kReach, static_cast<uint32_t>(layerMask));
    // Nothing in reach, gravel or an untagged object counts as looking away.
    if (!hit || hit->tag == floortags::kGravel || hit->tag == engine::GameObject::kUntagged) {
        release();
        return;
    }
    if (hit->tag != "brunnsvev") {
        return; // anything else leaves the button, the hold and the sound as they were
    }
    brunnsVevButton->setActive(true);
    if (playerHoldButton) {
        const float dt = world().time().dt();
        hit->object->transform().rotate({0, 0, kTurnPerSecond * dt});
        winch->transform().rotate({0, 0, kTurnPerSecond * dt});
        engine::Transform& r = rope->transform();
        // The rope moves along its own negative z axis, whichever way it is turned. In a 0.02 s
        // frame it moves 0.01 while crank and winch turn 2 degrees.
        r.translate(r.rotation() * engine::Vec3(0, 0, -kWindPerSecond * dt));
        require<vevarBrunnLjud>(*this, "brunnsLjud", brunnsLjud).PlayerVevar = true;
    }
}

void playerVevar::registerType(engine::World& world) {
    world.types()
        .add<playerVevar>("playerVevar")
        .field("layerMask", &playerVevar::layerMask)
        .field("playerHoldButton", &playerVevar::playerHoldButton)
        .field("brunnsVevButton", &playerVevar::brunnsVevButton)
        .field("doorRay", &playerVevar::doorRay)
        .field("playerTaken", &playerVevar::playerTaken)
        .field("playSound", &playerVevar::playSound)
        .field("rope", &playerVevar::rope)
        .field("winch", &playerVevar::winch)
        .field("noMoreVev", &playerVevar::noMoreVev)
        .field("vevInPlace", &playerVevar::vevInPlace)
        .field("brunnsLjud", &playerVevar::brunnsLjud)
        .expects<vevarBrunnLjud>();
}

} // namespace game
