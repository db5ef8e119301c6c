#include "game/daycycle/playerCaught.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/EnemyLink.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/Footsteps.h"
#include "game/player/Peers.h"
#include "game/player/Require.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerInBeartrap.h"

namespace game {

void playerCaught::start() {
    engine::GameObject* camera = world().find("Main Camera");
    playerStop = camera ? camera->handle() : engine::Handle<engine::GameObject>();
    playerStopscript = {};
    if (camera) {
        if (auto* look = dynamic_cast<CameraFollowExample*>(
                camera->getComponent(std::string_view("CameraFollowExample")))) {
            playerStopscript = look->handleAs<CameraFollowExample>();
        }
    }
}

void playerCaught::stopWalking() {
    require<Footsteps>(footstepScriptHolder).stopwalk();
}

void playerCaught::stopPlayer() {
    require<FPSControllerNEW>(player).setSpeeds(0, 0, 0);
}

void playerCaught::hideControls() {
    joystick->setActive(false);
    swipe->setActive(false);
    duckaKnapp->setActive(false);
    optionButton->setActive(false);
    playerStopscript->setEnabled(false);
    trapButton->setActive(false);
    removeBar->fillAmount = 0;
    trapBar->setActive(false);
    bedButton1->setActive(false);
    bedButton2->setActive(false);
    bedButton3->setActive(false);
}

void playerCaught::takePlayer() {
    peers::set(*dooropener, "openDoors", "playerTaken", true);
    peers::set(*seeHolder, "PickUp", "playerTaken", true);
}

void playerCaught::dropHeldItem() {
    peers::call(*gameController, "InventoryController", "CheckInventory");
}

void playerCaught::playDeath() {
    auto& anim = require<engine::Animation>(MainCam);
    anim.state(kDeathClip).setSpeed(1);
    anim.crossFade(kDeathClip);
}

void playerCaught::endTheDay() {
    explodingPlayer = false;
    vexaTakePlayer = false;
    spiderBitePlayer = false;
    peers::call(*gameController, "endDay", "EndDay");
}

engine::Sequence playerCaught::fallingDead() {
    stopWalking();
    stopPlayer();
    require<playerInBeartrap>(gameController).playerStuck();
    require<playerCrawl>(playerHukaKnapp).standUp();
    hideControls();
    // The coffin and car buttons stay as they are after a fall.
    takePlayer();
    dropHeldItem();
    playDeath();
    if (enemy::of(vexa->gameObject()).ragdollSpawn) {
        peers::set(*gameController, "vexaRestart", "playerFallDead", true);
    }
    co_await engine::waitSeconds(0.2);
    endTheDay();
}

void playerCaught::registerType(engine::World& world) {
    world.types()
        .add<playerCaught>("playerCaught")
        .field("vexaTakePlayer", &playerCaught::vexaTakePlayer)
        .field("spiderBitePlayer", &playerCaught::spiderBitePlayer)
        .field("explodingPlayer", &playerCaught::explodingPlayer)
        .field("vexa", &playerCaught::vexa)
        .field("joystick", &playerCaught::joystick)
        .field("swipe", &playerCaught::swipe)
        .field("duckaKnapp", &playerCaught::duckaKnapp)
        .field("playerHukaKnapp", &playerCaught::playerHukaKnapp)
        .field("optionButton", &playerCaught::optionButton)
        .field("footstepScriptHolder", &playerCaught::footstepScriptHolder)
        .field("player", &playerCaught::player)
        .field("dooropener", &playerCaught::dooropener)
        .field("seeHolder", &playerCaught::seeHolder)
        .field("removeBar", &playerCaught::removeBar)
        .field("trapButton", &playerCaught::trapButton)
        .field("trapBar", &playerCaught::trapBar)
        .field("playerStop", &playerCaught::playerStop)
        .field("MainCam", &playerCaught::MainCam)
        .field("playerStopscript", &playerCaught::playerStopscript)
        .field("gameController", &playerCaught::gameController)
        .field("bedButton1", &playerCaught::bedButton1)
        .field("bedButton2", &playerCaught::bedButton2)
        .field("bedButton3", &playerCaught::bedButton3)
        .method("fallingDead", &playerCaught::fallingDead);
}

} // namespace game
