/*
 * Casts a ray from the player's eye on each update and acts on the tag of what it hits: an item
 * row leads to the pick-up, a use row to useBranch, and other tags to a small clean-up of the
 * screen. The `pickUp` flag stands for the button press; the pick-up steps clear it, so one press
 * does one thing. Picking up passes through the inventory first, then switches on the object in
 * the hand and whatever belongs to that kind. Timed messages share a single timer, which runs on
 * whichever path the update takes.
 */
#include "game/player/PickUp.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/DoorTags.h"
#include "game/common/HintTimer.h"
#include "game/common/ItemClips.h"
#include "game/common/ItemTags.h"
#include "game/common/Require.h"
#include "game/daycycle/checkTheCar.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/PrisonCage.h"
#include "game/house/Puzzles.h"
#include "game/house/Traps.h"
#include "game/house/openDoors.h"
#include "game/house/soundEffects.h"
#include "game/player/InventoryController.h"
#include "game/player/ItemTable.h"
#include "game/player/UseTable.h"
#include "game/player/playerVevar.h"
#include "game/player/sprayPepper.h"

namespace game {

namespace c = itemclips;

// The ray gets the complement of the configured mask: a bit set there is clear in the ray's mask,
// and the other way round. This has to happen once and before the first update, since a second
// inversion would bring the configured mask back.
void PickUp::start() {
    layerMask = ~layerMask;
}

InventoryController& PickUp::inventory() {
    return require<InventoryController>(*this, "gameController", gameController);
}

void PickUp::update() {
    // While the player is taken no ray is cast, so nothing can be picked up. The timer still runs,
    // so a message already on screen goes away in time.
    if (playerTaken) {
        pickUpButton->setActive(false);
        hintTimer();
        return;
    }
    const engine::Transform& eye = SeeRay->transform();
    const auto hit = world().service<engine::PhysicsWorld>().raycast(
        eye.position(), eye.forward(), kReach, static_cast<uint32_t>(layerMask));
    // Looking at nothing within reach withdraws the button, the ring and the item's name, which
    // would otherwise stay from the last thing looked at.
    if (!hit) {
        pickUpButton->setActive(false);
        mittenRing->setActive(false);
        inventory().NoObjectText();
        hintTimer();
        return;
    }
    engine::GameObject& object = *hit->object;
    const std::string_view tag = object.tag();
    // Item rows are tried first, so a tag found in both tables would act as an item. A row found
    // here is static data and stays valid even after the object that was hit is destroyed.
    if (const ItemRow* item = findItemRow(tag)) {
        pickUpBranch(*item, object);
    } else if (const UseRow* use = findUseRow(tag)) {
        useBranch(*use, object);
    } else {
        fallThrough(tag);
    }
    hintTimer();
}

void PickUp::audio() {
    playSound = false;
}

// There is one timer for the messages, not one per text: a true result clears them together
// through NoText. Code that shows a timed text therefore sets `textTimerOnOff` instead of hiding
// the text itself.
void PickUp::hintTimer() {
    if (tickHintTimer(textTimerOnOff, textTimer, world().time().dt(), kTextSeconds)) {
        inventory().NoText();
    }
}

void PickUp::lookedAt() {
    pickUpButton->setActive(true);
    mittenRing->setActive(true);
}

// The old message is cleared before the new one is shown; the other way round, NoText could take
// the new one away too. Setting the timer to 0 gives the new text its full time even if an earlier
// one had almost run out.
void PickUp::showNeedText(const Object& text) {
    inventory().NoText();
    textTimer = 0;
    text->setActive(true);
    textTimerOnOff = true;
}

// The clip plays from the AudioSource on this same object, so the player object must carry one.
void PickUp::oneShot(const Clip& clip) {
    requireBeside<engine::AudioSource>(*this).playOneShot(clip);
}

// Runs on each frame an item is looked at, and goes past the button, ring and name only when the
// press flag is set. A held item then follows a fixed order: inventory check, carried flag,
// removal from the scene, hand object, the kind's own steps, and last the screen and the sound.
void PickUp::pickUpBranch(const ItemRow& row, engine::GameObject& hit) {
    lookedAt();
    // The rows for vas, vas2 and message have no name text, so the pointer is tested here and
    // again when the name is hidden.
    if (row.nameText) {
        (this->*row.nameText)->setActive(true);
    }
    if (!pickUp) {
        return;
    }
    // The two loads must leave before the common steps, because their rows hold null for the
    // carried flag and the hand object, which are followed below without a test.
    if (row.extra == ItemExtra::Dart) {
        pickUpDart(hit);
        return;
    }
    if (row.extra == ItemExtra::Shell) {
        pickUpShell(hit);
        return;
    }
    // The press is used up before anything else happens. Left set, it would take the next item the
    // ray meets on a later frame.
    pickUp = false;
    InventoryController& inv = inventory();
    // Has to come before the new flag is set: at this point the inventory's flags describe only
    // what was carried before, so the new item can't be mistaken for the old one.
    inv.CheckInventory();
    inv.*row.carried = true;
    // The object is gone for this method from here on; the steps below read the row, never `hit`.
    world().destroy(hit);
    (this->*row.hand)->setActive(true);
    switch (row.extra) {
    case ItemExtra::Crossbow: // always picked up unloaded
        arrowButton->setActive(false);
        arrowArmborst->setActive(false);
        Armborstladdad->setActive(false);
        ArmborstOladdad->setActive(true);
        break;
    case ItemExtra::Teddy:
        require<EnemyAIVexa>(*this, "Vexa", Vexa).playerHaveTeddy = true;
        break;
    case ItemExtra::Melon:
        // The timer restarts at every melon, so a message still running gets its full time again.
        // The hint itself depends on `haveSeenMelonText` and is shown once.
        textTimer = 0;
        if (!haveSeenMelonText) {
            haveSeenMelonText = true;
            somethingInsideMelonText->setActive(true);
            textTimerOnOff = true;
        }
        break;
    // The load is remembered in `oldShotgunLoaded`, which picking up doesn't change: a shotgun put
    // down loaded comes back with its shoot button and ray, without a new shell. Both branches set
    // the button, the ray and the shell, so nothing is left over from the last time it was held.
    case ItemExtra::Shotgun: {
        auto& anim = require<engine::Animation>(*this, "oldShotgunAnim", oldShotgunAnim);
        auto& sounds = require<soundEffects>(*this, "soundHolder", soundHolder);
        if (oldShotgunLoaded) {
            ammo->setActive(true);
            anim.play(c::kShotgunLoad);
            shootButton->setActive(true);
            shootRay->setActive(true);
            sounds.loadedPickup();
        } else {
            anim.play(c::kShotgunOpenEmpty);
            shootButton->setActive(false);
            shootRay->setActive(false);
            ammo->setActive(false);
            sounds.emptyShotgun();
        }
        break;
    }
    case ItemExtra::CarKey:
        // The car check sits on the same object as the inventory, so both are reached through
        // `gameController`.
        require<checkTheCar>(*this, "gameController", gameController).playerHaveCarKey = true;
        break;
    case ItemExtra::PepperSpray:
        // The spray is brought to rest, flag and particles, before its button appears.
        require<sprayPepper>(*this, "sprayButton", sprayButton).sprayTime = false;
        sprayParticle->setActive(false);
        sprayButton->setActive(true);
        break;
    case ItemExtra::Remote:
        useRemoteButton->setActive(true);
        break;
    // A plank and a freeze trap need nothing extra here; their own steps belong to the drop. The
    // dart and the shell never get this far.
    default:
        break;
    }
    dropObjectButton->setActive(true);
    // Undoes what lookedAt and the name step switched on earlier in this same call. The pick-up
    // button is left as it is, and the next update decides about it from what the ray hits then.
    mittenRing->setActive(false);
    if (row.nameText) {
        (this->*row.nameText)->setActive(false);
    }
    // There is no default, so a new PickUpSound value is silent until it gets a case here.
    switch (row.sound) {
    case PickUpSound::Key:
        oneShot(plockaUppNyckel);
        break;
    case PickUpSound::Crossbow:
        oneShot(plockaUppCrossbow);
        break;
    case PickUpSound::Teddy:
        oneShot(pickUpTeddy);
        break;
    case PickUpSound::Gascan:
        oneShot(pickUpGascan);
        break;
    case PickUpSound::Object:
        oneShot(plockaUppObject);
        break;
    }
}

// The dart goes into the held crossbow; nothing is dropped. A loaded crossbow keeps its dart and
// the one looked at moves to the drop point.
void PickUp::pickUpDart(engine::GameObject& hit) {
    // Cleared before the crossbow test, so a refused press is used up as well and the message
    // isn't started again on the next frame. In that case the dart stays where it lies.
    pickUp = false;
    InventoryController& inv = inventory();
    if (!inv.havearmborst) {
        inv.NoText();
        NeedCrossbowText->setActive(true);
        textTimerOnOff = true;
        return;
    }
    // Read before the flag is set, because the end of the method needs the state from before this
    // dart.
    const bool wasLoaded = inv.haveArrow;
    inv.haveArrow = true;
    world().destroy(hit);
    arrowButton->setActive(true);
    shootArrowRay->setActive(true);
    arrowArmborst->setActive(true);
    Armborstladdad->setActive(true);
    ArmborstOladdad->setActive(false);
    mittenRing->setActive(false);
    inv.armborstArrowOK = true;
    TranquilizerDartText->setActive(false);
    oneShot(plockaUppObject);
    // An empty crossbow keeps the dart and plays the loading sound. With one already loaded, the
    // dart looked at has been destroyed above and a fresh one is made from the template at the
    // drop point, so the number of darts doesn't change.
    if (!wasLoaded) {
        require<soundEffects>(*this, "soundHolder", soundHolder).CrossbowLoad();
        return;
    }
    const engine::Transform& point = dropPoint->transform();
    world().instantiate(newArrow->gameObject(), point.position(), point.rotation());
}

// The shell loads the held shotgun; nothing is dropped, and a loaded shotgun leaves it lying.
void PickUp::pickUpShell(engine::GameObject& hit) {
    pickUp = false;
    InventoryController& inv = inventory();
    if (!inv.haveoldShotgun) {
        inv.NoText();
        NeedShotgunText->setActive(true);
        textTimerOnOff = true;
        return;
    }
    // The old state decides: a loaded shotgun returns with a message before the shell is
    // destroyed, so the shell can be taken later. Setting the flag again in that case changes
    // nothing.
    const bool wasLoaded = oldShotgunLoaded;
    oldShotgunLoaded = true;
    if (wasLoaded) {
        ShotgunLoadedText->setActive(true);
        textTimerOnOff = true;
        return;
    }
    world().destroy(hit);
    // These are the same switches as in the loaded branch of the shotgun's pick-up, and the two
    // have to stay in step: a gun loaded in the hand and one picked up loaded must look and shoot
    // alike. Only the sound differs.
    shootButton->setActive(true);
    shootRay->setActive(true);
    ammo->setActive(true);
    require<engine::Animation>(*this, "oldShotgunAnim", oldShotgunAnim).play(c::kShotgunLoad);
    mittenRing->setActive(false);
    AmmoText->setActive(false);
    oneShot(plockaUppObject);
    require<soundEffects>(*this, "soundHolder", soundHolder).loadShotgun();
}

// Three outcomes for tags without a row. Untagged things and open drawers lose the button and the
// ring, and the name is cleared. A locked small door hides the button and the remote's name, then
// returns, so the ring stays and NoObjectText is skipped. Other tags only have the name cleared,
// and the button and ring keep the state they had.
void PickUp::fallThrough(std::string_view tag) {
    namespace t = itemtags;
    if (tag == t::Untagged || tag == doortags::kDrawer2Open || tag == doortags::kDrawer1Open) {
        pickUpButton->setActive(false);
        mittenRing->setActive(false);
    } else if (tag == t::smalldoorLocked) {
        pickUpButton->setActive(false);
        RemoteControlText->setActive(false);
        return;
    }
    inventory().NoObjectText();
}

void PickUp::registerType(engine::World& world) {
    using P = PickUp;
    auto b = world.types().add<P>("PickUp");
    // The references shared through HandRefs are added to the same builder first, then the fields
    // of PickUp itself. The `expects` calls come straight after the field they concern, so a field
    // inserted between such a pair would take over the expectation.
    addHandRefs(b);
    b.field("SeeRay", &P::SeeRay)
        .field("VexaStartPos", &P::VexaStartPos)
        .field("layerMask", &P::layerMask)
        .field("playerTaken", &P::playerTaken)
        .field("pickUp", &P::pickUp)
        .field("playSound", &P::playSound)
        .field("dropObject", &P::dropObject)
        .field("playerInPrison", &P::playerInPrison)
        .field("oldShotgunLoaded", &P::oldShotgunLoaded)
        .field("haveSeenMelonText", &P::haveSeenMelonText)
        .field("oldShotgunAnim", &P::oldShotgunAnim)
        .expects<engine::Animation>()
        .field("textTimerOnOff", &P::textTimerOnOff)
        .field("textTimer", &P::textTimer)
        .field("arrowArmborst", &P::arrowArmborst)
        .field("Armborstladdad", &P::Armborstladdad)
        .field("ArmborstOladdad", &P::ArmborstOladdad)
        .field("ammo", &P::ammo)
        .field("sprayParticle", &P::sprayParticle)
        .field("soundHolder", &P::soundHolder)
        .expects<soundEffects>()
        .field("plockaUppObject", &P::plockaUppObject)
        .field("plockaUppNyckel", &P::plockaUppNyckel)
        .field("plockaUppCrossbow", &P::plockaUppCrossbow)
        .field("pickUpTeddy", &P::pickUpTeddy)
        .field("pickUpGascan", &P::pickUpGascan)
        .field("fan", &P::fan)
        .expects<engine::Animation>()
        .field("fanCollider", &P::fanCollider)
        .field("KabelVind", &P::KabelVind)
        .field("avklipptKabelVind", &P::avklipptKabelVind)
        .field("playhouseDoor", &P::playhouseDoor)
        .field("kamera", &P::kamera)
        .field("kameraBroken", &P::kameraBroken)
        .field("kameraSeeTrigger", &P::kameraSeeTrigger)
        .field("galler", &P::galler)
        .expects<engine::Collider>()
        .field("gallerColliders", &P::gallerColliders)
        .field("giljoCutArea", &P::giljoCutArea)
        .field("melonInPlace", &P::melonInPlace)
        .field("giljotin", &P::giljotin)
        .expects<giljotinTrigger>()
        .field("kugg1inPlace", &P::kugg1inPlace)
        .field("kugg2inPlace", &P::kugg2inPlace)
        .field("playHouseLucka", &P::playHouseLucka)
        .field("brunnsvevInPlace", &P::brunnsvevInPlace)
        .field("brunnsvevsHolder", &P::brunnsvevsHolder)
        .expects<playerVevar>()
        .field("skruvPlatta", &P::skruvPlatta)
        .expects<skruvplatta>()
        .field("skruvPlattaOutside", &P::skruvPlattaOutside)
        .expects<skruvplattaOutside>()
        .field("spider", &P::spider)
        .field("meatOnPlate", &P::meatOnPlate)
        .field("spiderTrigger", &P::spiderTrigger)
        .field("specialkeyLock", &P::specialkeyLock)
        .expects<engine::AudioSource>()
        .field("specialkeyDoor", &P::specialkeyDoor)
        .expects<engine::AudioSource>()
        .field("specialkeyInPlace", &P::specialkeyInPlace)
        .field("secretWall", &P::secretWall)
        .field("bookInPlace", &P::bookInPlace)
        .field("crow", &P::crow)
        .expects<CrowControl>()
        .field("prisonDoor", &P::prisonDoor)
        .expects<prisonDoorOpenClose>()
        .field("safeDoordoorLocked", &P::safeDoordoorLocked)
        .field("safeDoorOpen", &P::safeDoorOpen)
        .field("vapenDoorOpen", &P::vapenDoorOpen)
        .field("hitCam", &P::hitCam)
        .field("placeMelon", &P::placeMelon)
        .field("placebrunnsvev", &P::placebrunnsvev)
        .field("meatPlate", &P::meatPlate)
        .field("vind2Lockopen", &P::vind2Lockopen)
        .field("vind2Dooropen", &P::vind2Dooropen)
        .field("fillSeed", &P::fillSeed)
        .field("klippKabel", &P::klippKabel)
        .field("taBortPlanka", &P::taBortPlanka)
        .field("kugg1OK", &P::kugg1OK)
        .field("kugg2OK", &P::kugg2OK)
        .field("LampaDoor1", &P::LampaDoor1)
        .field("LampaDoor2", &P::LampaDoor2)
        .field("avklipptKabel", &P::avklipptKabel)
        .field("avklipptKabelCellar", &P::avklipptKabelCellar)
        .field("Bom", &P::Bom)
        .expects<engine::Rigidbody>()
        .field("DdoorLock", &P::DdoorLock)
        .field("batterySpak", &P::batterySpak)
        .field("batteryOnPlace", &P::batteryOnPlace)
        .field("extremeLockOn", &P::extremeLockOn)
        .field("extremeLockOff", &P::extremeLockOff)
        .field("doorRayHolder", &P::doorRayHolder)
        .expects<openDoors>()
        .field("topplockInPlace", &P::topplockInPlace)
        .field("carbatteryInPlace", &P::carbatteryInPlace)
        .field("sparkPlugInPlace", &P::sparkPlugInPlace)
        .field("sparkPlugCable", &P::sparkPlugCable)
        .field("doorLocked", &P::doorLocked)
        .field("placeBattery", &P::placeBattery)
        .field("skruva", &P::skruva)
        .field("drarIspak", &P::drarIspak)
        .method("audio", &P::audio);
}

} // namespace game
