/*
 * Supplies the one routine that all the named sound methods share, and the table that makes the
 * clips and methods known to the world by name. A named method picks one or more clip fields and
 * hands each to `play`, so a change of volume or placement made there reaches every sound. No
 * state is kept between calls, so the methods can be called in any order.
 */
#include "game/house/soundEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace game {

// Nothing about the started sound is returned or stored, so a caller cannot stop or alter it
// through this class.
void soundEffects::play(const Clip& clip) {
    // The position is read anew on each call: after the object has moved, the next sound starts
    // from the new place.
    engine::playClipAtPoint(world(), clip, transform().position(), 1.0f);
}

// Some pairs differ only in the case of their first letter: `crossbowShoot` is the clip,
// `CrossbowShoot` the method that plays it.
void soundEffects::registerType(engine::World& world) {
    // A new sound takes a field line for its clip and a method line for its call; `play` is
    // private and stays off the list.
    world.types()
        .add<soundEffects>("soundEffects")
        .field("PCaught", &soundEffects::PCaught)
        .field("PCaughtNightmare", &soundEffects::PCaughtNightmare)
        .field("exitDoorOpen", &soundEffects::exitDoorOpen)
        .field("playerHit", &soundEffects::playerHit)
        .field("hukaSig", &soundEffects::hukaSig)
        .field("stand", &soundEffects::stand)
        .field("bedNer", &soundEffects::bedNer)
        .field("bedUpp", &soundEffects::bedUpp)
        .field("manakin", &soundEffects::manakin)
        .field("crossbowShoot", &soundEffects::crossbowShoot)
        .field("crossbowLoad", &soundEffects::crossbowLoad)
        .field("inCoffin", &soundEffects::inCoffin)
        .field("OutCoffin", &soundEffects::OutCoffin)
        .field("landSound", &soundEffects::landSound)
        .field("landBRSound", &soundEffects::landBRSound)
        .field("fallFloor", &soundEffects::fallFloor)
        .field("placeTavelbit", &soundEffects::placeTavelbit)
        .field("gunShot", &soundEffects::gunShot)
        .field("inCar", &soundEffects::inCar)
        .field("outCar", &soundEffects::outCar)
        .field("shotgunLoad", &soundEffects::shotgunLoad)
        .field("shotgunEmpty", &soundEffects::shotgunEmpty)
        .field("pickUpLoaded", &soundEffects::pickUpLoaded)
        .field("remoteSound", &soundEffects::remoteSound)
        .method("playerCaught", &soundEffects::playerCaught)
        .method("playerCaughtNightmare", &soundEffects::playerCaughtNightmare)
        .method("openExitDoor", &soundEffects::openExitDoor)
        .method("playerGetHit", &soundEffects::playerGetHit)
        .method("hukarSig", &soundEffects::hukarSig)
        .method("standUp", &soundEffects::standUp)
        .method("underBed", &soundEffects::underBed)
        .method("fromBed", &soundEffects::fromBed)
        .method("manakinLook", &soundEffects::manakinLook)
        .method("CrossbowShoot", &soundEffects::CrossbowShoot)
        .method("CrossbowLoad", &soundEffects::CrossbowLoad)
        .method("CoffinIn", &soundEffects::CoffinIn)
        .method("CoffinUt", &soundEffects::CoffinUt)
        .method("playerLandSound", &soundEffects::playerLandSound)
        .method("playerLandBRSound", &soundEffects::playerLandBRSound)
        .method("playerFallFloor", &soundEffects::playerFallFloor)
        .method("tavelbitPlace", &soundEffects::tavelbitPlace)
        .method("GunShoot", &soundEffects::GunShoot)
        .method("CarIn", &soundEffects::CarIn)
        .method("CarOut", &soundEffects::CarOut)
        .method("loadShotgun", &soundEffects::loadShotgun)
        .method("emptyShotgun", &soundEffects::emptyShotgun)
        .method("loadedPickup", &soundEffects::loadedPickup)
        .method("clickRemote", &soundEffects::clickRemote);
}

} // namespace game
