/*
 * Gathers the house components into one function that adds them to a world's type table. Each
 * class describes its own fields and methods in a static registerType, and this code only calls
 * those functions one after another, so changing a component's fields needs no change here, while
 * adding a component does.
 */
#include "game/Register.h"
#include "engine/core/World.h"
#include "game/house/AreaTriggers.h"
#include "game/house/BearTrap.h"
#include "game/house/DoorScripts.h"
#include "game/house/FallingObjects.h"
#include "game/house/LockPuzzles.h"
#include "game/house/MusicAmbience.h"
#include "game/house/NoiseMakers.h"
#include "game/house/PrisonCage.h"
#include "game/house/Puzzles.h"
#include "game/house/SceneEffects.h"
#include "game/house/SlidingPuzzles.h"
#include "game/house/Traps.h"
#include "game/house/backgroundSound.h"
#include "game/house/furnitureControlls.h"
#include "game/house/openDoors.h"
#include "game/house/soundEffects.h"
#include "game/house/stratFallTimer.h"

namespace game {

// Has to run before anything looks up one of these types in the world's table. The world is passed
// through to each call, so a second world would need a call of its own. A new component needs
// three things: a static registerType, its header among the includes above, and a line in this
// list. Leaving out the line still compiles, and the type is simply not added by this function.
void registerHouseTypes(engine::World& world) {
    furnitureControlls::registerType(world);
    // Both screw plates are listed but not their common base ScrewPlate, which has pure virtual
    // functions and so cannot be created as a component itself.
    skruvplatta::registerType(world);
    skruvplattaOutside::registerType(world);
    vevarBrunnLjud::registerType(world);
    placePlanka::registerType(world);
    placePlankaHole::registerType(world);
    plankaHitSpot::registerType(world);
    vevaBrunnsVev::registerType(world);
    stopRopeTrigger::registerType(world);
    tryckplatta::registerType(world);
    doorSlide::registerType(world);
    movePlatta::registerType(world);
    plattaflyttas::registerType(world);
    TriggerU::registerType(world);
    TriggerH::registerType(world);
    TriggerN::registerType(world);
    TriggerV::registerType(world);
    SkjutplattaDoor::registerType(world);
    openSecretDoorTrigger::registerType(world);
    moveTunnellock::registerType(world);
    tavelbitTrigger::registerType(world);
    // This class names camLampBlink and prisonDoorOpenClose in its expects calls although both are
    // registered only after it. For vevaBrunnsVev it is the other way round, as its vevarBrunnLjud
    // comes earlier in the list.
    cameraSeeTrigger::registerType(world);
    camLampBlink::registerType(world);
    prisonDoorOpenClose::registerType(world);
    soundEffects::registerType(world);
    backgroundSound::registerType(world);
    BearTrap::registerType(world);
    organicBeartrap::registerType(world);
    stratFallTimer::registerType(world);
    openDoors::registerType(world);
    pressOpenDoor::registerType(world);
    SeeDooropener::registerType(world);
    seeDoors::registerType(world);
    // Several names from here on differ by a letter, a digit or a capital, such as openDoors and
    // OpenCloseDoors. Each is a separate class and C++ tells upper from lower case, so copy the
    // spelling from the header when editing a line.
    OpenCloseDoors::registerType(world);
    OpenCloseDoorVind::registerType(world);
    OpenCloseBackdoor::registerType(world);
    OpenCloseSmallDoors::registerType(world);
    openCloseBaklucka::registerType(world);
    openCloseMotorhuv::registerType(world);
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
    objectFallFloor::registerType(world);
    ObjectFallFloorDestroys::registerType(world);
    ObjectFallFloorMultiple::registerType(world);
    objectsFallFloorTavla::registerType(world);
    ljusstakeFallFloar::registerType(world);
    HandObjectFalls::registerType(world);
    noiceObjectFalls::registerType(world);
    objectSoundAndDestroys::registerType(world);
    PlanksMakesSound::registerType(world);
    KartongMakeSound::registerType(world);
    klockaTrigger::registerType(world);
    klockaRinger::registerType(world);
    onlySound::registerType(world);
    boxFall::registerType(world);
    skullTrigger::registerType(world);
    rivNerTavla::registerType(world);
    objectIsMoving::registerType(world);
    seeBearTrap::registerType(world);
    removeBeartrap::registerType(world);
    freezeTrap::registerType(world);
    giljotinTrigger::registerType(world);
    explode::registerType(world);
    explodeTrigger::registerType(world);
    bomDestroyTrigger::registerType(world);
    BastuTrigger::registerType(world);
    TriggerBastuOn::registerType(world);
    TriggerBastuOff::registerType(world);
    floor1Trigger::registerType(world);
    floor2Trigger::registerType(world);
    floor3Trigger::registerType(world);
    triggerFallFloor::registerType(world);
    resetFloorTrigger::registerType(world);
    plaskLjudTrigger::registerType(world);
    activatePlaskTrigger::registerType(world);
    soundEffects2::registerType(world);
    fadeBGsounds::registerType(world);
    fadeBGsoundsBR::registerType(world);
    PlayMusic::registerType(world);
    fadeMusic::registerType(world);
    FadeHuntMusic::registerType(world);
    huntMusicCue::registerType(world);
    soundCue::registerType(world);
    FadeNightSound::registerType(world);
    TriggerNightSoundHigh::registerType(world);
    TriggerNightSoundLow::registerType(world);
    fadecrickers::registerType(world);
    triggerForestSound::registerType(world);
    generatorSound::registerType(world);
    playSkiva::registerType(world);
    deactivateIceBreakSound::registerType(world);
    // A static function is inherited. If a class in this list derives from another and declares no
    // registerType of its own, its line still compiles but runs the base's version, which
    // registers the base again and leaves the derived type out.
    CombineMesh::registerType(world);
    CombineMesh2::registerType(world);
    InvinsibleObj::registerType(world);
    WaterMovement::registerType(world);
    animationSpeed::registerType(world);
    animationSpeed1::registerType(world);
    destroyInSeconds::registerType(world);
}

} // namespace game
