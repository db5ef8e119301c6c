/*
 * Sets one flag on the player's controller, which then counts airborne steps, and one on each of
 * two background sounds.
 */
#include "game/house/stratFallTimer.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/house/backgroundSound.h"
#include "game/player/FPSControllerNEW.h"

namespace game {

void stratFallTimer::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    // Entering again repeats the same writes; the volumes stay where they are.
    require<FPSControllerNEW>(*this, "player", player).fallTimerStarted = true;
    // There is no exit handler, so leaving the volume undoes none of these writes; the controller
    // clears its own flag when it handles a deadly landing.
    require<backgroundSound>(*this, "Sound1", Sound1).fadeDown = true;
    require<backgroundSound>(*this, "Sound2", Sound2).fadeUp = true;
}

void stratFallTimer::registerType(engine::World& world) {
    world.types()
        .add<stratFallTimer>("stratFallTimer")
        .field("player", &stratFallTimer::player)
        .expects<FPSControllerNEW>()
        .field("Sound1", &stratFallTimer::Sound1)
        .field("Sound2", &stratFallTimer::Sound2);
}

} // namespace game
