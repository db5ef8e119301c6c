#include "game/Register.h"
#include "engine/core/World.h"
#include "game/house/BearTrap.h"
#include "game/house/DoorScripts.h"
#include "game/house/backgroundSound.h"
#include "game/house/furnitureControlls.h"
#include "game/house/openDoors.h"
#include "game/house/soundEffects.h"
#include "game/house/stratFallTimer.h"

namespace game {

void registerHouseTypes(engine::World& world) {
    furnitureControlls::registerType(world);
    soundEffects::registerType(world);
    backgroundSound::registerType(world);
    BearTrap::registerType(world);
    organicBeartrap::registerType(world);
    stratFallTimer::registerType(world);
    openDoors::registerType(world);
    pressOpenDoor::registerType(world);
    SeeDooropener::registerType(world);
    OpenCloseDoors::registerType(world);
    OpenCloseDoorVind::registerType(world);
    OpenCloseBackdoor::registerType(world);
    OpenCloseSmallDoors::registerType(world);
    openCloseBaklucka::registerType(world);
    OpenCloseGarde1::registerType(world);
    OpenCloseKitchenDoor1::registerType(world);
    OpenCloseKitchenDoor2::registerType(world);
    OpenCloseKyl::registerType(world);
    OpenCloseLoda1::registerType(world);
    OpenCloseLoda2::registerType(world);
    openCloseVitrindoorR::registerType(world);
    openCloseVitrindoorL::registerType(world);
    openCloseVitrindoorVRL::registerType(world);
    openCloseVitrindoorVRR::registerType(world);
    enableDisableCarve::registerType(world);
    OpenCloseOldDoor::registerType(world);
    OpenCloseLeftOldDoor::registerType(world);
    OpenCloseDoorV::registerType(world);
    lockerdoorscript::registerType(world);
    OpenMetalBox::registerType(world);
}

} // namespace game
