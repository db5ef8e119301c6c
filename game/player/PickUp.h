#pragma once
// The look ray that picks up, holds and uses items, on the player's look holder. Each frame it
// casts one ray of 5 units from `SeeRay`, shows the pick-up button, the ring and the item's name
// while an item or a target is looked at, and runs the one branch of the tag it hits: an item row
// picks the item up, a use row uses the held item on the target. A press of the pick-up button
// stays pending in `pickUp` until a branch acts on it. A 2-second timer hides hint texts.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/player/HandRefs.h"

namespace engine {
class World;
}

namespace game {

class InventoryController;
struct ItemRow;
struct UseRow;

class PickUp : public engine::Component, public HandRefs {
public:
    using Clip = engine::AssetRef<engine::AudioClip>;

    static constexpr float kReach = 5;       // units of the look ray
    static constexpr float kTextSeconds = 2; // the hint timer

    Object SeeRay; // origin and direction of the look ray
    engine::Handle<engine::Transform> VexaStartPos;
    int layerMask = 256; // the layers the ray leaves out; complemented at start
    bool playerTaken = false;
    bool pickUp = false;    // a press is pending
    bool playSound = false; // a use action ran this frame
    bool dropObject = false;
    bool playerInPrison = false;
    bool oldShotgunLoaded = false;
    bool haveSeenMelonText = false;
    Object oldShotgunAnim; // plays "Load" and "OpenEmpty"
    bool textTimerOnOff = false;
    float textTimer = 0;
    Object arrowArmborst, Armborstladdad, ArmborstOladdad, ammo, sprayParticle;
    Object soundHolder; // carries soundEffects
    Clip plockaUppObject, plockaUppNyckel, plockaUppCrossbow, pickUpTeddy, pickUpGascan;

    // Objects the use targets of the house change.
    Object fan, fanCollider, KabelVind, avklipptKabelVind, playhouseDoor, kamera, kameraBroken,
        kameraSeeTrigger, galler, gallerColliders, giljoCutArea, melonInPlace, giljotin,
        kugg1inPlace, kugg2inPlace, playHouseLucka, brunnsvevInPlace, brunnsvevsHolder, skruvPlatta,
        skruvPlattaOutside, spider, meatOnPlate, spiderTrigger, specialkeyLock, specialkeyDoor,
        specialkeyInPlace, secretWall, bookInPlace, crow, prisonDoor;
    Clip safeDoordoorLocked, safeDoorOpen, vapenDoorOpen, hitCam, placeMelon, placebrunnsvev,
        meatPlate, vind2Lockopen, vind2Dooropen, fillSeed, klippKabel, taBortPlanka;
    bool kugg1OK = false, kugg2OK = false; // the cogwheels in the playhouse lock

    // Objects of the exit door and the car.
    Object LampaDoor1, LampaDoor2, avklipptKabel, avklipptKabelCellar, Bom, DdoorLock, batterySpak,
        batteryOnPlace, extremeLockOn, extremeLockOff, doorRayHolder, topplockInPlace,
        carbatteryInPlace, sparkPlugInPlace, sparkPlugCable;
    Clip doorLocked, placeBattery, skruva, drarIspak;

    void start() override;
    // The look-ray frame.
    void update() override;
    // Ends a frame in which a use branch ran: the use-sound latch opens again.
    void audio();

    static void registerType(engine::World& world);

    // The use rows, in the look ray's order after the items.
    static const UseRow* findUseRow(std::string_view tag);

private:
    InventoryController& inventory();
    void lookedAt();
    void showNeedText(const Object& text);
    void oneShot(const Clip& clip);
    // Hide the hand model, clear the flag and hide the drop button; `emptyHands` also clears the
    // press and the ring.
    void consume(Object HandRefs::*hand, bool InventoryController::*carried, bool emptyHands);
    void hitBodyFalls(engine::GameObject& hit);

    // Steps of the use rows; the table names them.
    void useBluekabel(engine::GameObject& hit);
    void useBluekabelcellar(engine::GameObject& hit);
    void cutBluekabel(engine::GameObject& hit);
    void cutBluekabelcellar(engine::GameObject& hit);
    void useBluekabelvind(engine::GameObject& hit);
    void cutBluekabelvind(engine::GameObject& hit);
    void usePlanka(engine::GameObject& hit);
    void usePlankavind(engine::GameObject& hit);
    void useExitdoor(engine::GameObject& hit);
    void useHanglock(engine::GameObject& hit);
    void useHanglockgarage(engine::GameObject& hit);
    void usePhpadlock(engine::GameObject& hit);
    void useDpadlock(engine::GameObject& hit);
    void useBatteryholder(engine::GameObject& hit);
    void missBatteryholder(engine::GameObject& hit);
    void useSafedoor(engine::GameObject& hit);
    void useVapenskopdoor(engine::GameObject& hit);
    void useTavelbitar(engine::GameObject& hit);
    void useScrew(engine::GameObject& hit);
    void useCamera(engine::GameObject& hit);
    void useGiljocutarea(engine::GameObject& hit);
    void useStortkugg(engine::GameObject& hit);
    void useBrunn(engine::GameObject& hit);
    void useScrewout(engine::GameObject& hit);
    void useTopplocksskruv(engine::GameObject& hit);
    void useTopplockPlace(engine::GameObject& hit);
    void useCarbatteryPlace(engine::GameObject& hit);
    void useFueltankPlace(engine::GameObject& hit);
    void useSparkplugPlace(engine::GameObject& hit);
    void usePlatevind(engine::GameObject& hit);
    void useVind2lock(engine::GameObject& hit);
    void useBookplace(engine::GameObject& hit);
    void useSpak(engine::GameObject& hit);
    void useLockmotor(engine::GameObject& hit);
    void useRemoteLock(engine::GameObject& hit);
    void useBirdseedplate(engine::GameObject& hit);
    void useSprint(engine::GameObject& hit);
    void usePrisondoorlocked(engine::GameObject& hit);

    void pickUpBranch(const ItemRow& row, engine::GameObject& hit);
    void pickUpDart(engine::GameObject& hit);
    void pickUpShell(engine::GameObject& hit);
    void useBranch(const UseRow& row, engine::GameObject& hit);
    void fallThrough(std::string_view tag);
    void hintTimer();
};

} // namespace game
