/*
 * Fills the world's type table with the day cycle's components through one call. It keeps no state
 * and creates no components; it passes the same world to the static `registerType` of one class
 * after another. In `checkTheCar`, `endDay` and `playerCaught`, that call ties a string name to
 * the class, its fields and the methods that can be reached by name.
 */
#include "game/Register.h"
#include "engine/core/World.h"
#include "game/daycycle/Car.h"
#include "game/daycycle/CarBody.h"
#include "game/daycycle/CheckExitDoor.h"
#include "game/daycycle/EndScene.h"
#include "game/daycycle/checkTheCar.h"
#include "game/daycycle/endDay.h"
#include "game/daycycle/playerCaught.h"
#include "game/daycycle/playerCaughtUnderBed.h"
#include "game/daycycle/playerDead.h"
#include "game/daycycle/resetDay.h"
#include "game/daycycle/startNewDay.h"
#include "game/daycycle/triggerCloseGarderobdoor.h"

namespace game {

void registerDaycycleTypes(engine::World& world) {
    // Adds the type without looking for it first. `registerDaycycleCaptureTypes` does look and
    // skips a name it finds, so running this list before that function leaves one entry.
    playerCaught::registerType(world);
    // This type and the next two are also what `registerDaycycleEnemyServiceTypes` adds. Neither
    // function looks for an existing entry, so a world needs just one of the two.
    playerCaughtUnderBed::registerType(world);
    soundEffectsBeds::registerType(world);
    checkTheCar::registerType(world);
    endDay::registerType(world);
    CheckExitDoor::registerType(world);
    DeliverShotgunParts::registerType(world);
    NeedToGetOuttrigger::registerType(world);
    PlayHouseLock::registerType(world);
    PressNoThanks::registerType(world);
    ExtraLockPlaceLjud::registerType(world);
    startNewDay::registerType(world);
    SoundEffectsPlayerInBed::registerType(world);
    RandomKeyPlace::registerType(world);
    RandomKofotPlace::registerType(world);
    RandomDunkPlace::registerType(world);
    CountBooks::registerType(world);
    CountKeys::registerType(world);
    BetweenScenesValues::registerType(world);
    resetDay::registerType(world);
    playerDead::registerType(world);
    GameOverScene4::registerType(world);
    endSound::registerType(world);
    gameOverScenes::registerType(world);
    startEndScene::registerType(world);
    theEndCarEscape::registerType(world);
    playEndMusic::registerType(world);
    insideCarButton::registerType(world);
    startTheCar::registerType(world);
    reverseCar::registerType(world);
    forwardCar::registerType(world);
    carFrontSensor::registerType(world);
    carBackSensor::registerType(world);
    inactivateButtons::registerType(world);
    fillingFuel::registerType(world);
    pressFueltankButton::registerType(world);
    motorhuvLoss::registerType(world);
    carbumberTrigger::registerType(world);
    destroyCarDoor::registerType(world);
    triggerCloseGarderobdoor::registerType(world);
    IfgarderobDoorOpens::registerType(world);
    IfHgarderobDoorOpens::registerType(world);
}

} // namespace game
