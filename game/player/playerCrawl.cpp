/*
 * Switches the player between two fixed postures at the press of a button. The toggle reads the
 * crouched flag and picks one of two methods; both hand a posture to a shared step that changes
 * capsule, speeds and head together, then set the icon and play a sound. That shared step also
 * writes the flag, so the next press goes the other way.
 */
#include "game/player/playerCrawl.h"

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/Require.h"
#include "game/house/soundEffects.h"
#include "game/player/FPSControllerNEW.h"

namespace game {

// No posture is applied here: capsule, speeds and head keep their scene values until the first
// change.
void playerCrawl::start() {
    btn1->addListener([this] { ToggleCrouch(); });
}

void playerCrawl::ToggleCrouch() {
    if (PlayerHukarSig) {
        standUp();
    } else {
        crouch();
    }
}

// Crouching takes the capsule from 2.76 to 1.8 and the head from 0.786 to 0.016, so the eyes drop
// by 0.77. The controller's playerCrouch and PlayerHukarSig must change together, or the two would
// disagree about the posture.
void playerCrawl::apply(const Posture& p, bool crouched) {
    require<engine::CharacterController>(*this, "player", player).height = p.height;
    auto& controller = require<FPSControllerNEW>(*this, "player", player);
    controller.setSpeeds(p.forward, p.backward, p.sidestep);
    controller.playerCrouch = crouched;
    playerHead->transform().setLocalPosition(p.head);
    PlayerHukarSig = crouched;
}

// The sound goes last: a scene without the sound table still gets the right icon.
void playerCrawl::standUp() {
    apply(kStanding, false);
    button->sprite = standTexture;
    require<soundEffects>(*this, "soundHolder", soundHolder).standUp();
}

void playerCrawl::crouch() {
    apply(kCrouching, true);
    button->sprite = crouchTexture;
    require<soundEffects>(*this, "soundHolder", soundHolder).hukarSig();
}

void playerCrawl::registerType(engine::World& world) {
    world.types()
        .add<playerCrawl>("playerCrawl")
        .field("player", &playerCrawl::player)
        .expects<engine::CharacterController>()
        .expects<FPSControllerNEW>()
        .field("playerHead", &playerCrawl::playerHead)
        .field("vexaParent", &playerCrawl::vexaParent)
        .field("vexa", &playerCrawl::vexa)
        .field("soundHolder", &playerCrawl::soundHolder)
        .expects<soundEffects>()
        .field("PlayerHukarSig", &playerCrawl::PlayerHukarSig)
        .field("standTexture", &playerCrawl::standTexture)
        .field("crouchTexture", &playerCrawl::crouchTexture)
        .field("button", &playerCrawl::button)
        .field("btn1", &playerCrawl::btn1)
        .method("ToggleCrouch", &playerCrawl::ToggleCrouch)
        .method("standUp", &playerCrawl::standUp);
}

} // namespace game
