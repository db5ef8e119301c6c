#pragma once
// The game's table of one-shot sounds, on the object named "SoundEffects". Every method plays its
// clip once at the position of this object, at full volume, as a sound of its own: two calls in
// one frame play two overlapping sounds, nothing is queued or cut off.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace game {

class soundEffects : public engine::Component {
public:
    using Clip = engine::AssetRef<engine::AudioClip>;

    Clip PCaught;
    Clip PCaughtNightmare;
    Clip exitDoorOpen;
    Clip playerHit;
    Clip hukaSig;
    Clip stand;
    Clip bedNer;
    Clip bedUpp;
    Clip manakin;
    Clip crossbowShoot;
    Clip crossbowLoad;
    Clip inCoffin;
    Clip OutCoffin;
    Clip landSound;
    Clip landBRSound;
    Clip fallFloor;
    Clip placeTavelbit;
    Clip gunShot;
    Clip inCar;
    Clip outCar;
    Clip shotgunLoad;
    Clip shotgunEmpty;
    Clip pickUpLoaded;
    Clip remoteSound;

    void playerCaught() { play(PCaught); }
    // The nightmare catch layers its own scream over the usual one.
    void playerCaughtNightmare() {
        play(PCaught);
        play(PCaughtNightmare);
    }
    void openExitDoor() { play(exitDoorOpen); }
    void playerGetHit() { play(playerHit); }
    void hukarSig() { play(hukaSig); }
    void standUp() { play(stand); }
    void underBed() { play(bedNer); }
    void fromBed() { play(bedUpp); }
    void manakinLook() { play(manakin); }
    void CrossbowShoot() { play(crossbowShoot); }
    void CrossbowLoad() { play(crossbowLoad); }
    void CoffinIn() { play(inCoffin); }
    void CoffinUt() { play(OutCoffin); }
    void playerLandSound() { play(landSound); }
    void playerLandBRSound() { play(landBRSound); }
    void playerFallFloor() { play(fallFloor); }
    void tavelbitPlace() { play(placeTavelbit); }
    void GunShoot() { play(gunShot); }
    void CarIn() { play(inCar); }
    void CarOut() { play(outCar); }
    void loadShotgun() { play(shotgunLoad); }
    void emptyShotgun() { play(shotgunEmpty); }
    void loadedPickup() { play(pickUpLoaded); }
    void clickRemote() { play(remoteSound); }

    static void registerType(engine::World& world);

private:
    void play(const Clip& clip);
};

} // namespace game
