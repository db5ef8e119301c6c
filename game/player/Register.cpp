/*
 * Gathers the player's component types into one call that adds them to a world's type table. Each
 * line hands the world on, and the naming of a type and the binding of its fields stay with the
 * class itself, as in SwipeScript or TouchStick. Nothing is kept here and nothing is returned, so
 * the whole effect is on the world passed in. One header can bring several types, so there are
 * more calls than includes.
 */
#include "game/Register.h"
#include "engine/core/World.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/FPSControllerNEW.h"
#include "game/player/FloorZones.h"
#include "game/player/Footsteps.h"
#include "game/player/HandButtons.h"
#include "game/player/HidingSpots.h"
#include "game/player/InventoryController.h"
#include "game/player/Joystick.h"
#include "game/player/NamedClips.h"
#include "game/player/PickUp.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/StateHolders.h"
#include "game/player/SwipeScript.h"
#include "game/player/TouchKit.h"
#include "game/player/UseCompanions.h"
#include "game/player/UseRemote.h"
#include "game/player/WindowPassage.h"
#include "game/player/arrow.h"
#include "game/player/playerCrawl.h"
#include "game/player/playerFallingSound.h"
#include "game/player/playerInBeartrap.h"
#include "game/player/playerVevar.h"
#include "game/player/pushRigidbody.h"
#include "game/player/shootArrow.h"
#include "game/player/shootGun.h"
#include "game/player/shootSpiderButton.h"
#include "game/player/sprayPepper.h"
#include "game/player/teddy.h"

namespace game {

// A new player component needs a line here, or one inside a group function called from here,
// because defining registerType does not run it.
void registerPlayerTypes(engine::World& world) {
    FPSControllerNEW::registerType(world);
    Footsteps::registerType(world);
    InputController::registerType(world);
    FootstepScript::registerType(world);
    playerFallingSound::registerType(world);
    pushRigidbody::registerType(world);
    CameraFollowExample::registerType(world);
    // A free function, not a class member: it adds six types at once, from checkMapFloor to
    // SlowMotion, whose classes declare no registerType.
    registerStateHolderTypes(world);
    Joystick::registerType(world);
    NamedClips::registerType(world);
    // TouchStick, TouchLookArea and KeyPress all come from TouchKit.h. KeyPress looks up its
    // Joystick while updating, not while registering.
    TouchStick::registerType(world);
    TouchLookArea::registerType(world);
    KeyPress::registerType(world);
    playerCrawl::registerType(world);
    PlayerFreeze::registerType(world);
    playerInBeartrap::registerType(world);
    playerVevar::registerType(world);
    hideTrigger::registerType(world);
    bedButton::registerType(world);
    bedButton2::registerType(world);
    bedButton3::registerType(world);
    coffinButton::registerType(world);
    coffinButtonBackyard::registerType(world);
    bedTrigger::registerType(world);
    gardeTrigger::registerType(world);
    closePrisonDoorSimple::registerType(world);
    crawlHoleTrigger::registerType(world);
    crawlVentilTrumma::registerType(world);
    hideCrouchButton::registerType(world);
    ignoreCollider::registerType(world);
    disableKinematic::registerType(world);
    PickUp::registerType(world);
    InventoryController::registerType(world);
    SeeObjects::registerType(world);
    dropObjects::registerType(world);
    handObjectMoves::registerType(world);
    sprintScript::registerType(world);
    haveObjects::registerType(world);
    sprayPepper::registerType(world);
    shootGun::registerType(world);
    shootGunButton::registerType(world);
    ShootArrow::registerType(world);
    shootArrowButton::registerType(world);
    arrowHit::registerType(world);
    arrowFalls::registerType(world);
    shootSpiderButton::registerType(world);
    checkSprayCounter::registerType(world);
    PepperSprayHit::registerType(world);
    // UseRemote names remoteLocktrigger in an expects clause before the next line adds that type,
    // so expects has to accept a type that is registered later.
    UseRemote::registerType(world);
    remoteLocktrigger::registerType(world);
    teddyInVagga::registerType(world);
    teddyFalls::registerType(world);
    PlayerWindowController::registerType(world);
    CanJumpOut::registerType(world);
    CanJumpIn::registerType(world);
    playerResetFloor::registerType(world);
    playerLandBR::registerType(world);
    SwipeScript::registerType(world);
}

} // namespace game
