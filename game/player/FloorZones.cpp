/*
 * Two trigger handlers compare the tag of the entering collider first and then act on objects
 * wired in the scene. The reset moves the player and raises one flag on each of two
 * backgroundSound components, leaving the fading to them, while the landing zone asks for its
 * sound and then deactivates its own object.
 */
#include "game/player/FloorZones.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/house/backgroundSound.h"
#include "game/house/soundEffects.h"

namespace game {

namespace {
constexpr std::string_view kResetFloorTag = "resetfloor";
constexpr std::string_view kPlayerTag = "Player";
} // namespace

void playerResetFloor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(kResetFloorTag)) {
        return;
    }
    // Both handles are checked before the move, so a missing one is reported under its own field
    // name.
    if (!player) {
        missingComponent(*this, "player", nullptr, "GameObject");
    }
    if (!playerResetPos) {
        missingComponent(*this, "playerResetPos", nullptr, "Transform");
    }
    player->transform().setPosition(playerResetPos->position());
    // These lookups run after the move, so a missing sound component is noticed only once the
    // player already stands at the reset point.
    require<backgroundSound>(*this, "Sound1", Sound1).fadeDown = true;
    require<backgroundSound>(*this, "Sound2", Sound2).fadeUp = true;
}

void playerResetFloor::registerType(engine::World& world) {
    world.types()
        .add<playerResetFloor>("playerResetFloor")
        .field("player", &playerResetFloor::player)
        .field("playerResetPos", &playerResetFloor::playerResetPos)
        .field("Sound1", &playerResetFloor::Sound1)
        .expects<backgroundSound>()
        .field("Sound2", &playerResetFloor::Sound2)
        .expects<backgroundSound>();
}

void playerLandBR::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(kPlayerTag)) {
        return;
    }
    require<soundEffects>(*this, "soundHolder", soundHolder).playerLandBRSound();
    gameObject().setActive(false);
}

void playerLandBR::registerType(engine::World& world) {
    world.types()
        .add<playerLandBR>("playerLandBR")
        .field("soundHolder", &playerLandBR::soundHolder)
        .expects<soundEffects>();
}

} // namespace game
