// The use targets of the look ray: the house's locks, puzzles and machines, the exit door's locks
// and the car's parts.
#include <array>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/DoorTags.h"
#include "game/common/ItemClips.h"
#include "game/common/ItemTags.h"
#include "game/common/Require.h"
#include "game/daycycle/CheckExitDoor.h"
#include "game/daycycle/checkTheCar.h"
#include "game/daycycle/startNewDay.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Spider.h"
#include "game/house/PrisonCage.h"
#include "game/house/Puzzles.h"
#include "game/house/Traps.h"
#include "game/house/openDoors.h"
#include "game/player/UseTable.h"
#include "game/player/playerVevar.h"

namespace game {

namespace c = itemclips;

namespace {
namespace t = itemtags;
// The colour an exit-door lamp takes once its blue cable is cut.
const engine::Color kGreen{0, 1, 0, 1};
} // namespace

// Finds the use row of a tag by a linear search. A tag with no row gives null, so the caller must
// test the result. The rows have static storage, so the pointer stays valid for the whole run,
// even after an action has retagged or destroyed the object hit.
const UseRow* PickUp::findUseRow(std::string_view tag) {
    using P = PickUp;
    using I = InventoryController;
    using H = HandRefs;
    using F = UseRow::Form;
    // The columns are: tag, form, item flag needed, text and sound for a press without the item, a
    // step that replaces that text, the action, a step that follows an accepted press, and whether
    // audio() ends the frame. A null flag means that no item is needed. A row with a flag must
    // name a miss text or a replacing step, because useBranch() dereferences the text when the
    // step is null. The stated size must match the rows: too many fail to compile, too few leave
    // blank rows at the end.
    static constexpr std::array<UseRow, 39> kRows{{
        {t::bluekabel, F::Latched, &I::haveAvbitare, &H::NeedAvbitarTongText, nullptr, nullptr,
         &P::useBluekabel, &P::cutBluekabel, true},
        {t::bluekabelcellar, F::Latched, &I::haveAvbitare, &H::NeedAvbitarTongText, nullptr,
         nullptr, &P::useBluekabelcellar, &P::cutBluekabelcellar, true},
        {t::bluekabelvind, F::Latched, &I::haveAvbitare, &H::NeedAvbitarTongText, nullptr, nullptr,
         &P::useBluekabelvind, &P::cutBluekabelvind, true},
        {t::planka, F::Latched, &I::haveHammare, &H::NeedhammerText, nullptr, nullptr,
         &P::usePlanka, nullptr, true},
        {t::plankavind, F::NoLatch, &I::haveHammare, &H::NeedhammerText, nullptr, nullptr,
         &P::usePlankavind, nullptr, true},
        {t::exitdoor, F::Latched, &I::haveexitKey, &H::NeedHusnyckelText, &P::doorLocked, nullptr,
         &P::useExitdoor, nullptr, true},
        {t::hanglock, F::Latched, &I::havehanglockKey, &H::NeedhangLockKeyText, nullptr, nullptr,
         &P::useHanglock, nullptr, true},
        {t::hanglockgarage, F::Latched, &I::havehanglockKey, &H::NeedhangLockKeyText, nullptr,
         nullptr, &P::useHanglockgarage, nullptr, true},
        {t::phpadlock, F::Latched, &I::haveplayhouseKey, &H::NeedplayhouseKeyText, nullptr, nullptr,
         &P::usePhpadlock, nullptr, true},
        {t::dpadlock, F::Latched, &I::havepadlockCode, &H::NeedpadlockCodeText, nullptr, nullptr,
         &P::useDpadlock, nullptr, true},
        {t::batteryholder, F::Latched, &I::havebattery, nullptr, nullptr, &P::missBatteryholder,
         &P::useBatteryholder, nullptr, true},
        {t::safedoor, F::Latched, &I::havesafeKey, &H::NeedsafeKeyText, &P::safeDoordoorLocked,
         nullptr, &P::useSafedoor, nullptr, true},
        {t::vapenskopdoor, F::Latched, &I::haveweaponKey, &H::NeedweaponKeyText,
         &P::safeDoordoorLocked, nullptr, &P::useVapenskopdoor, nullptr, true},
        {t::tavelbitar, F::Own, nullptr, nullptr, nullptr, nullptr, &P::useTavelbitar, nullptr,
         false},
        {t::screw1, F::Latched, &I::havescrewdriver, &H::NeedscrewdriverText, nullptr, nullptr,
         &P::useScrew, nullptr, true},
        {t::screw2, F::Latched, &I::havescrewdriver, &H::NeedscrewdriverText, nullptr, nullptr,
         &P::useScrew, nullptr, true},
        {t::camera, F::Latched, &I::haveHammare, &H::NeedhammerText, nullptr, nullptr,
         &P::useCamera, nullptr, true},
        {t::giljocutarea, F::Latched, &I::havemelon, &H::cutThingsHereText, nullptr, nullptr,
         &P::useGiljocutarea, nullptr, true},
        {t::stortkugg, F::Own, nullptr, nullptr, nullptr, nullptr, &P::useStortkugg, nullptr, true},
        {t::brunn, F::Latched, &I::havebrunnsvev, &H::NeedWinchhandleText, nullptr, nullptr,
         &P::useBrunn, nullptr, true},
        {t::screwout1, F::Latched, &I::havescrewdriver, &H::NeedscrewdriverText, nullptr, nullptr,
         &P::useScrewout, nullptr, true},
        {t::screwout2, F::Latched, &I::havescrewdriver, &H::NeedscrewdriverText, nullptr, nullptr,
         &P::useScrewout, nullptr, true},
        {t::screwout3, F::Latched, &I::havescrewdriver, &H::NeedscrewdriverText, nullptr, nullptr,
         &P::useScrewout, nullptr, true},
        {t::screwout4, F::Latched, &I::havescrewdriver, &H::NeedscrewdriverText, nullptr, nullptr,
         &P::useScrewout, nullptr, true},
        {t::topplocksskruv, F::Latched, &I::havewrench, &H::NeedWrenchText, nullptr, nullptr,
         &P::useTopplocksskruv, nullptr, true},
        {t::topplockPlace, F::Latched, &I::havetopplock, &H::NeedEnginePartText, nullptr, nullptr,
         &P::useTopplockPlace, nullptr, true},
        {t::carbatteryPlace, F::Latched, &I::havecarbattery, &H::NeedCarBatteryText, nullptr,
         nullptr, &P::useCarbatteryPlace, nullptr, true},
        {t::fueltankPlace, F::Own, nullptr, nullptr, nullptr, nullptr, &P::useFueltankPlace,
         nullptr, true},
        {t::sparkplugPlace, F::Latched, &I::havesparkplug, &H::NeedSparkPlugText, nullptr, nullptr,
         &P::useSparkplugPlace, nullptr, true},
        {t::platevind, F::Latched, &I::havemeat, &H::emptyPlateText, nullptr, nullptr,
         &P::usePlatevind, nullptr, true},
        {t::vind2lock, F::Latched, &I::havespecialkey, &H::NeedSpecialKeyText, nullptr, nullptr,
         &P::useVind2lock, nullptr, true},
        {t::bookplace, F::Latched, &I::havebook, &H::MaybePutSomethingHereText, nullptr, nullptr,
         &P::useBookplace, nullptr, true},
        {t::spak, F::Latched, nullptr, nullptr, nullptr, nullptr, &P::useSpak, nullptr, true},
        {t::lockmotor, F::NoLatch, nullptr, nullptr, nullptr, nullptr, &P::useLockmotor, nullptr,
         true},
        {t::remoteLock, F::Own, nullptr, nullptr, nullptr, nullptr, &P::useRemoteLock, nullptr,
         true},
        {t::birdseedplate, F::Latched, &I::havebirdSeed, &H::emptyBowlText, nullptr, nullptr,
         &P::useBirdseedplate, nullptr, true},
        {t::sprint1, F::Latched, nullptr, nullptr, nullptr, nullptr, &P::useSprint, nullptr, true},
        {t::prisondoorlocked, F::Own, nullptr, nullptr, nullptr, nullptr, &P::usePrisondoorlocked,
         nullptr, false},
        {t::sprint2, F::Latched, nullptr, nullptr, nullptr, nullptr, &P::useSprint, nullptr, true},
    }};
    for (const UseRow& row : kRows) {
        if (row.tag == tag) {
            return &row;
        }
    }
    return nullptr;
}

// Pressing on the safedoor row without havesafeKey clears pickUp, plays safeDoordoorLocked and
// shows NeedsafeKeyText. With the key, the same press closes the latch, runs useSafedoor() and
// lets audio() open the latch again.
void PickUp::useBranch(const UseRow& row, engine::GameObject& hit) {
    // An Own action runs on frames without a press too, and decides for itself when to call
    // lookedAt() and when to clear pickUp. For the other forms lookedAt() runs before the press is
    // tested, so it does not depend on a press.
    if (row.form == UseRow::Form::Own) {
        (this->*row.action)(hit);
    } else if (lookedAt(); pickUp) {
        // Spent before the item is checked, so a press without the item is used up as well and
        // does not fire again on the next frame.
        pickUp = false;
        if (row.needs && !(inventory().*row.needs)) {
            if (row.missSound) {
                oneShot(this->*row.missSound);
            }
            // The replacing step stands in for the text only; a miss sound has already played by
            // now.
            if (row.missing) {
                (this->*row.missing)(hit);
            } else {
                showNeedText(this->*row.missText);
            }
        } else {
            // NoLatch runs whatever playSound says. A Latched action is skipped while playSound is
            // set, although the press is already spent.
            if (row.form == UseRow::Form::NoLatch) {
                (this->*row.action)(hit);
            } else if (!playSound) {
                playSound = true;
                (this->*row.action)(hit);
            }
            // Runs after the action, whether or not the latch let that through. Such a step may
            // destroy the object hit, since nothing below touches it.
            if (row.outside) {
                (this->*row.outside)(hit);
            }
        }
    }
    // Off for useTavelbitar() and usePrisondoorlocked(), neither of which sets playSound itself.
    if (row.finishUse) {
        audio();
    }
}

// Takes a placed item out of the player's hands. The two member pointers must name the same item,
// as nothing here ties them together. Parts that stay where they are put, such as the battery, the
// melon or the book, go through here. The wire cutter, hammer, screwdriver, wrench and hang-lock
// key keep their flags in the steps below and can serve again.
void PickUp::consume(Object HandRefs::*hand, bool InventoryController::*carried, bool emptyHands) {
    (this->*hand)->setActive(false);
    // From here on, a press on a row that needs this item takes the miss path.
    inventory().*carried = false;
    dropObjectButton->setActive(false);
    // True for melon, kugg1, kugg2 and brunnsvev; the other callers leave the ring and a pending
    // drop as they are.
    if (emptyHands) {
        pickUp = false;
        dropObject = false;
        mittenRing->setActive(false);
    }
}

// Forces do not move a kinematic body. Clearing the flag hands the object to the physics, so a
// lock or plank falls by its own weight. The object hit has to carry a Rigidbody.
void PickUp::hitBodyFalls(engine::GameObject& hit) {
    require<engine::Rigidbody>(*this, "the object looked at", &hit).setKinematic(false);
}

namespace {

void playOn(const engine::Component& owner, std::string_view field, engine::GameObject* target,
            std::string_view clip) {
    require<engine::Animation>(owner, field, target).play(clip);
}

// CheckExitDoor, checkTheCar and startNewDay are all looked up on the one gameController object,
// afresh at each use, so no pointer to them is kept between frames.
CheckExitDoor& exitDoor(PickUp& p) {
    return require<CheckExitDoor>(p, "gameController", p.gameController);
}

checkTheCar& car(PickUp& p) {
    return require<checkTheCar>(p, "gameController", p.gameController);
}

} // namespace

// ---- the exit door

void PickUp::useBluekabel(engine::GameObject&) {
    oneShot(klippKabel);
    require<engine::MeshRenderer>(*this, "LampaDoor1", LampaDoor1).color = kGreen;
    CheckExitDoor& door = exitDoor(*this);
    door.lampa1ok = true;
    // Four steps raise this counter by 1: the two cables, the plank's second press and
    // useHanglock(). The code lock, the battery and the lever set a flag of their own and leave
    // the counter alone.
    door.counter += 1;
}

// The row's follow-up step, run after useBluekabel(): the whole cable goes and the cut model shows
// in its place.
void PickUp::cutBluekabel(engine::GameObject& hit) {
    world().destroy(hit);
    avklipptKabel->setActive(true);
}

void PickUp::useBluekabelcellar(engine::GameObject&) {
    oneShot(klippKabel);
    require<engine::MeshRenderer>(*this, "LampaDoor2", LampaDoor2).color = kGreen;
    CheckExitDoor& door = exitDoor(*this);
    door.lampa2ok = true;
    door.counter += 1;
}

void PickUp::cutBluekabelcellar(engine::GameObject& hit) {
    world().destroy(hit);
    avklipptKabelCellar->setActive(true);
}

// The plank takes two presses: the first lets it hang on its hinge, the second takes it off.
void PickUp::usePlanka(engine::GameObject& hit) {
    // planka1Bort lives on the door, not on the plank, so objects with this tag share it. On the
    // first press it turns true, the counter stays as it is and the tag is kept, so the ray still
    // finds the row. On the second, planka2Bort turns true, the counter rises by 1 and the tag
    // goes, which ends the counting for this object.
    CheckExitDoor& door = exitDoor(*this);
    if (!door.planka1Bort) {
        hitBodyFalls(hit);
        oneShot(taBortPlanka);
        door.planka1Bort = true;
        return;
    }
    // A plank without a hinge of its own (another "planka" after the first came loose) has none
    // to remove.
    if (auto* hinge = hit.getComponent<engine::HingeJoint>()) {
        world().destroy(*hinge);
    }
    oneShot(taBortPlanka);
    door.planka2Bort = true;
    door.counter += 1;
    hit.setTag(std::string(t::Untagged));
}

// Every press with the key tries the door again; the door keeps its tag.
void PickUp::useExitdoor(engine::GameObject&) {
    // The sequence is started on this component, not on the door script that supplies it; the
    // screw plates below run theirs on themselves.
    startSequence(exitDoor(*this).openExitdoor());
}

// Frees the lock and Bom together. Taking the tag off keeps this to one count: the next look finds
// no use row, so the counter cannot rise twice for one lock.
void PickUp::useHanglock(engine::GameObject& hit) {
    hitBodyFalls(hit);
    require<engine::Rigidbody>(*this, "Bom", Bom).setKinematic(false);
    CheckExitDoor& door = exitDoor(*this);
    door.hangLockBort = true;
    door.counter += 1;
    oneShot(klippKabel);
    hit.setTag(std::string(t::Untagged));
}

void PickUp::useDpadlock(engine::GameObject& hit) {
    hitBodyFalls(hit);
    playOn(*this, "DdoorLock", DdoorLock.get(), c::kCodeLockOpen);
    exitDoor(*this).DpadlockBort = true;
    oneShot(klippKabel);
    hit.setTag(std::string(t::Untagged));
}

// Replaces showNeedText() for this row because the lever has to play its refusal clip as well. The
// hint is therefore set up by hand, with textTimer at 0 so that time left over from an earlier
// hint does not shorten this one.
void PickUp::missBatteryholder(engine::GameObject&) {
    inventory().NoText();
    textTimerOnOff = true;
    NeedbatteryText->setActive(true);
    textTimer = 0;
    playOn(*this, "batterySpak", batterySpak.get(), c::kBatteryLeverNotOk);
}

// Swaps the carried battery for batteryOnPlace and plays one clip on the holder and one on the
// lever. consume() clears havebattery, which is why the tag must go too: with the tag still on, a
// further press would run missBatteryholder() and play the refusal clip on a finished lock.
void PickUp::useBatteryholder(engine::GameObject& hit) {
    playOn(*this, "the object looked at", &hit, c::kBatteryLockOpen);
    exitDoor(*this).batteryLockOk = true;
    playOn(*this, "batterySpak", batterySpak.get(), c::kBatteryLeverOk);
    consume(&HandRefs::battery, &InventoryController::havebattery, false);
    batteryOnPlace->setActive(true);
    oneShot(placeBattery);
    hit.setTag(std::string(t::Untagged));
}

// The row asks for no item, so the first press pulls the lever. The state of the other locks is
// not checked here.
void PickUp::useSpak(engine::GameObject& hit) {
    playOn(*this, "the object looked at", &hit, c::kLeverLockOpen);
    hit.setTag(std::string(t::Untagged));
    exitDoor(*this).extremeLockOk = true;
    extremeLockOn->setActive(false);
    extremeLockOff->setActive(true);
    oneShot(drarIspak);
}

// Needs the same havehanglockKey as useHanglock(). Neither step clears it, so one key opens both
// locks in either order. garageportLock is set to true as the lock comes off.
void PickUp::useHanglockgarage(engine::GameObject& hit) {
    hitBodyFalls(hit);
    require<openDoors>(*this, "doorRayHolder", doorRayHolder).garageportLock = true;
    oneShot(klippKabel);
    hit.setTag(std::string(t::Untagged));
}

// ---- the car

void PickUp::useTopplocksskruv(engine::GameObject& hit) {
    // Screws are counted one per press; destroying the screw below keeps it from being counted
    // again.
    car(*this).topplocksskruvar += 1;
    world().destroy(hit);
    oneShot(skruva);
}

// Sets the flag on checkTheCar, shows the part in place, empties the hand and destroys the target.
// Without the last step, a further press would report the part as missing, because consume() has
// just cleared havetopplock. useCarbatteryPlace() works the same way.
void PickUp::useTopplockPlace(engine::GameObject& hit) {
    car(*this).topplockOK = true;
    topplockInPlace->setActive(true);
    consume(&HandRefs::topplock, &InventoryController::havetopplock, false);
    world().destroy(hit);
    oneShot(drarIspak);
}

void PickUp::useCarbatteryPlace(engine::GameObject& hit) {
    car(*this).batteryOK = true;
    carbatteryInPlace->setActive(true);
    consume(&HandRefs::carbattery, &InventoryController::havecarbattery, false);
    world().destroy(hit);
    oneShot(drarIspak);
}

// Unlike the two parts above, the object looked at is not destroyed; it is sparkPlugCable that
// disappears when the plug goes in.
void PickUp::useSparkplugPlace(engine::GameObject&) {
    car(*this).sparkplugOK = true;
    sparkPlugInPlace->setActive(true);
    sparkPlugCable->setActive(false);
    consume(&HandRefs::sparkplug, &InventoryController::havesparkplug, false);
    oneShot(drarIspak);
}

// The tank is filled by the fuel filler's own ray; here only the press is taken, or the player
// is told a can is needed.
void PickUp::useFueltankPlace(engine::GameObject&) {
    mittenRing->setActive(true);
    // The ring above shows on frames without a press as well, since this is an Own step and does
    // not go through lookedAt().
    if (!pickUp) {
        return;
    }
    pickUp = false;
    // The press is already cleared, so with the can carried it ends here without a hint.
    if (inventory().havegascan || playSound) {
        return;
    }
    inventory().NoText();
    textTimer = 0;
    NeedGasolineText->setActive(true);
    // Held only until the end of this frame's branch: the row has audio() finish the use, which
    // opens the latch again.
    playSound = true;
    textTimerOnOff = true;
}

// ---- the house

void PickUp::useBluekabelvind(engine::GameObject&) {
    // This cable has no part in the exit door: cutting it stops the fan's spin clip and switches
    // fanCollider off.
    oneShot(klippKabel);
    require<engine::Animation>(*this, "fan", fan).stop(c::kFanSpin);
    fanCollider->setActive(false);
}

void PickUp::cutBluekabelvind(engine::GameObject&) {
    // Destroys the object in the KabelVind field, not the one hit, so the target and the cable may
    // be separate objects.
    world().destroy(KabelVind);
    avklipptKabelVind->setActive(true);
}

void PickUp::usePlankavind(engine::GameObject& hit) {
    hitBodyFalls(hit);
    oneShot(taBortPlanka);
    // The new tag takes the plank out of its use row, so once fallen it no longer asks for the
    // hammer.
    hit.setTag(std::string(t::plankawalk));
}

void PickUp::usePhpadlock(engine::GameObject& hit) {
    hitBodyFalls(hit);
    // The unlocking is passed on as a tag alone: the playhouse door becomes a closed inner door,
    // and no flag is set here.
    playhouseDoor->setTag(std::string(doortags::kInnerClosed));
    oneShot(klippKabel);
    hit.setTag(std::string(t::Untagged));
}

// The object hit is itself the one animated. Removing its tag stops a second press from replaying
// the clip, and havesafeKey stays set. useVapenskopdoor() follows the same steps with its own key.
void PickUp::useSafedoor(engine::GameObject& hit) {
    playOn(*this, "the object looked at", &hit, c::kSafeDoorOpen);
    hit.setTag(std::string(t::Untagged));
    oneShot(safeDoorOpen);
}

void PickUp::useVapenskopdoor(engine::GameObject& hit) {
    playOn(*this, "the object looked at", &hit, c::kWeaponCabinetOpen);
    hit.setTag(std::string(t::Untagged));
    oneShot(vapenDoorOpen);
}

void PickUp::useVind2lock(engine::GameObject& hit) {
    playOn(*this, "specialkeyLock", specialkeyLock.get(), c::kAtticLockOpen);
    playOn(*this, "specialkeyDoor", specialkeyDoor.get(), c::kAtticDoorOpen);
    // Lock and door play through their own AudioSources instead of oneShot(), and both sounds
    // start in the same frame as the two animations.
    require<engine::AudioSource>(*this, "specialkeyLock", specialkeyLock)
        .playOneShot(vind2Lockopen);
    require<engine::AudioSource>(*this, "specialkeyDoor", specialkeyDoor)
        .playOneShot(vind2Dooropen);
    specialkeyInPlace->setActive(true);
    consume(&HandRefs::specialkey, &InventoryController::havespecialkey, false);
    hit.setTag(std::string(t::Untagged));
}

void PickUp::useCamera(engine::GameObject& hit) {
    kamera->setActive(false);
    kameraBroken->setActive(true);
    // With the player in the prison, only the camera model changes; the trigger, the bars'
    // collider and gallerColliders keep their state.
    if (!playerInPrison) {
        kameraSeeTrigger->setActive(false);
        require<engine::Collider>(*this, "galler", galler).setEnabled(true);
        gallerColliders->setActive(false);
    }
    hit.setTag(std::string(t::Untagged));
    oneShot(hitCam);
}

void PickUp::useScrew(engine::GameObject& hit) {
    // Read before the tag is replaced below, because the tag is the only thing that tells the two
    // screws apart. Only the screw1 and screw2 rows lead here, so anything else counts as the
    // second.
    const bool first = hit.tag() == t::screw1;
    playOn(*this, "the object looked at", &hit, first ? c::kScrew1Out : c::kScrew2Out);
    hit.setTag(std::string(t::Untagged));
    auto& plate = require<skruvplatta>(*this, "skruvPlatta", skruvPlatta);
    (first ? plate.skruv1 : plate.skruv2) = true;
    plate.startSequence(first ? plate.Screw1Bort() : plate.Screw2Bort());
}

void PickUp::useScrewout(engine::GameObject& hit) {
    auto& plate = require<skruvplattaOutside>(*this, "skruvPlattaOutside", skruvPlattaOutside);
    const std::array<bool*, 4> screws{&plate.skruv1, &plate.skruv2, &plate.skruv3, &plate.skruv4};
    // The last character of the tag picks the screw: '3' - '1' gives 2, which selects skruv3 and
    // Screw3Bort(). It has to be read before setTag(). A row that names this step needs a tag
    // ending in 1 to 4, as the index is not checked against the four entries.
    const auto digit = static_cast<std::size_t>(hit.tag().back() - '1');
    playOn(*this, "the object looked at", &hit, c::kOutdoorScrewOut);
    hit.setTag(std::string(t::Untagged));
    *screws[digit] = true;
    switch (digit) {
    case 0:
        plate.startSequence(plate.Screw1Bort());
        break;
    case 1:
        plate.startSequence(plate.Screw2Bort());
        break;
    case 2:
        plate.startSequence(plate.Screw3Bort());
        break;
    // Index 3, the fourth screw.
    default:
        plate.startSequence(plate.Screw4Bort());
        break;
    }
}

// Puts the melon in the guillotine: the cut area gives way to the placed melon, and meloninPlace
// tells giljotinTrigger that it is there.
void PickUp::useGiljocutarea(engine::GameObject&) {
    giljoCutArea->setActive(false);
    melonInPlace->setActive(true);
    require<giljotinTrigger>(*this, "giljotin", giljotin).meloninPlace = true;
    oneShot(placeMelon);
    consume(&HandRefs::melon, &InventoryController::havemelon, true);
}

// Either cogwheel goes in first; the hatch opens on the second.
void PickUp::useStortkugg(engine::GameObject& hit) {
    lookedAt();
    if (!pickUp) {
        return;
    }
    pickUp = false;
    InventoryController& inv = inventory();
    // Tested by hand because the row can name only one item flag, and here either wheel will do.
    if (!inv.havekugg1 && !inv.havekugg2) {
        showNeedText(SomethingMissingHereText);
        return;
    }
    if (playSound) {
        return;
    }
    playSound = true;
    // Kept in a local because consume() clears havekugg1 further down. Reading the flag again at
    // the last test would give false after placing the first wheel, check kugg1OK, which has just
    // been set, and open the hatch with one wheel. When both wheels are carried, kugg1 goes in
    // first.
    const bool one = inv.havekugg1;
    (one ? kugg1inPlace : kugg2inPlace)->setActive(true);
    (one ? kugg1OK : kugg2OK) = true;
    oneShot(placebrunnsvev);
    if (one) {
        consume(&HandRefs::kugg1, &InventoryController::havekugg1, true);
    } else {
        consume(&HandRefs::kugg2, &InventoryController::havekugg2, true);
    }
    // Looks at the other wheel. If kugg2 goes in first, kugg1OK is still false and the hatch stays
    // shut; when kugg1 follows, kugg2OK is true and it opens.
    if (one ? kugg2OK : kugg1OK) {
        playOn(*this, "playHouseLucka", playHouseLucka.get(), c::kToyLockOpen);
        hit.setTag(std::string(t::Untagged));
    }
}

void PickUp::useBrunn(engine::GameObject& hit) {
    brunnsvevInPlace->setActive(true);
    pickUpButton->setActive(false);
    require<playerVevar>(*this, "brunnsvevsHolder", brunnsvevsHolder).vevInPlace = true;
    // With its collider off, the target can no longer be hit by the ray, so it needs no new tag.
    require<engine::Collider>(*this, "the object looked at", &hit).setEnabled(false);
    oneShot(placebrunnsvev);
    consume(&HandRefs::brunnsvev, &InventoryController::havebrunnsvev, true);
}

void PickUp::usePlatevind(engine::GameObject& hit) {
    // The spider is told of the food only while it is active. The meat is placed and spiderTrigger
    // switched off in either case.
    if (spider->activeInHierarchy()) {
        require<spiderControll>(*this, "spider", spider).foodTime = true;
    }
    oneShot(meatPlate);
    meatOnPlate->setActive(true);
    spiderTrigger->setActive(false);
    consume(&HandRefs::meat, &InventoryController::havemeat, false);
    world().destroy(hit);
}

void PickUp::useBookplace(engine::GameObject& hit) {
    playOn(*this, "secretWall", secretWall.get(), c::kFakeWallMove);
    bookInPlace->setActive(true);
    consume(&HandRefs::book, &InventoryController::havebook, false);
    hit.setTag(std::string(t::Untagged));
    require<startNewDay>(*this, "gameController", gameController).orlithMomAppeard = true;
    // A knocked-out enemy is left where it lies: moving it would end the knock-out's own
    // sequence, the sauna's among them, and it would never come back.
    const auto& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    // The wall, the book and the tag are dealt with by now, so this return skips only the enemy's
    // move. A step that must run for a knocked-out enemy too belongs above it.
    if (enemy.hitByArrow || enemy.hitByPepper || enemy.freeze || enemy.bastuKilled) {
        return;
    }
    // The enemy is switched off for the move and wakes at VexaStartPos.
    Vexa->setActive(false);
    Vexa->transform().setPosition(VexaStartPos->position());
    Vexa->setActive(true);
}

void PickUp::useLockmotor(engine::GameObject&) {
    // A press here only ever shows the hint: nothing is unlocked and the tag stays, so it can be
    // repeated.
    showNeedText(NeedFindSwitchText);
}

// With the remote carried the press is left pending: the remote's own button opens this lock.
void PickUp::useRemoteLock(engine::GameObject&) {
    lookedAt();
    // The remote is checked before pickUp is cleared; clearing it first would take the press away
    // from the remote's button.
    if (!pickUp || inventory().haveremote) {
        return;
    }
    pickUp = false;
    showNeedText(NeedRemoteControlText);
}

void PickUp::useBirdseedplate(engine::GameObject& hit) {
    // The bowl can be filled once, since without its tag it has no use row.
    hit.setTag(std::string(t::Untagged));
    require<CrowControl>(*this, "crow", crow).CrowStartEat = true;
    oneShot(fillSeed);
}

void PickUp::useSprint(engine::GameObject& hit) {
    // Read before the tag is replaced, as in useScrew(). The two bolts can be pulled in either
    // order, each setting its own flag on the door.
    const bool first = hit.tag() == t::sprint1;
    playOn(*this, "the object looked at", &hit, c::kBoltPulled);
    hit.setTag(std::string(t::Untagged));
    auto& door = require<prisonDoorOpenClose>(*this, "prisonDoor", prisonDoor);
    (first ? door.sprint1Bort : door.sprint2Bort) = true;
}

void PickUp::useTavelbitar(engine::GameObject&) {
    // Once the pieces are all in place, the button and the ring are hidden and a pending press is
    // left untouched.
    if (require<startNewDay>(*this, "gameController", gameController).allaTavelbitarOnPlace) {
        pickUpButton->setActive(false);
        mittenRing->setActive(false);
        return;
    }
    lookedAt();
    if (!pickUp) {
        return;
    }
    pickUp = false;
    missinTavelbitarText->setActive(true);
    textTimerOnOff = true;
}

void PickUp::usePrisondoorlocked(engine::GameObject&) {
    // Runs on each frame the locked door is looked at, so a press made there is dropped and does
    // not wait for the next target.
    mittenRing->setActive(false);
    pickUp = false;
}

} // namespace game
