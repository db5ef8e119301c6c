/*
 * Turns animation clips into door state: the update methods of the doors and containers poll which
 * clip plays on their own object, and the first frame of an open or close clip flips the open
 * flag, changes the tag to the moving one and, nearly everywhere, starts a timed sequence that
 * sets the resting tag. The flag therefore changes at once while the tag lags behind by the length
 * of the move. Constant rows hold what differs between similar scripts (clips, tags, delays,
 * switches), and small classes hand their row to a shared base that does the work. Carving of the
 * navigation mesh and the solid collider are switched along the same path, at the start of a move
 * or when its sequence ends. Each class also registers its fields by name.
 */
#include "game/house/DoorScripts.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/settings/Settings.h"
#include "game/common/DoorClips.h"
#include "game/common/DoorTags.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/common/UseTags.h"

namespace game {

namespace clips = doorclips;
namespace tags = doortags;

namespace {

// The value of the DiffData setting at which MovingDoor::start() turns off the obstacle, for rows
// that allow it.
constexpr int kPractice = 4;
// Counted from the end of the one-second opening, not from its start: a self-closing door begins
// to close 4 seconds after its open clip was noticed.
constexpr double kSelfCloseAfterOpen = 3;
// Seconds an old door stays without its collider and resting tag, for opening and for an unbarred
// closing.
constexpr double kOldDoorMove = 2;
// A barred old door gets its collider back after this shorter wait and takes no closed tag from
// the sequence.
constexpr double kBarredOldDoorCollider = 1;
constexpr double kBreakableRest = 1;
// The smashed door's object stays in the world this long, still tagged as moving and with its
// collider off, before it is destroyed.
constexpr double kBrokenDoorGone = 10;
// Written into doorHealth at start, so it replaces whatever value the field held before.
constexpr float kBreakableHealth = 100;

// The rows of the moving doors, one a script.
constexpr MovingDoorRow kInnerDoor{.openClip = clips::kInnerOpenedByEnemy,
                                   .closeClip = clips::kInnerClose,
                                   .lockedClip = clips::kSteelRattle,
                                   .lockLatch = 1,
                                   .openTag = tags::kInnerOpen,
                                   .closedTag = tags::kInnerClosed};
// The self-close clip is also the close clip, so update() notices the self-closing and handles it
// as an ordinary close. The closed tag is the locked one, so the next opening finds that tag and
// plays the unlocking sound.
constexpr MovingDoorRow kSelfLockingDoor{.openClip = clips::kInnerForcedOpen,
                                         .closeClip = clips::kInnerCloseSelf,
                                         .lockedClip = clips::kInnerRattle,
                                         .lockLatch = 1.3,
                                         .openTag = tags::kInnerOpen,
                                         .closedTag = tags::kInnerLocked,
                                         .selfCloseClip = clips::kInnerCloseSelf};
// It closes itself with a clip it does not watch, so it stays "innerdoorOpen" and carving; no
// scene part plays the back door's clips today.
constexpr MovingDoorRow kBackDoor{.openClip = clips::kBackOpen,
                                  .closeClip = clips::kBackClose,
                                  .lockedClip = clips::kBackLocked,
                                  .lockLatch = 1.3,
                                  .openTag = tags::kInnerOpen,
                                  .closedTag = tags::kInnerLocked,
                                  .selfCloseClip = clips::kBackCloseSelf,
                                  .practiceFreesObstacle = false};
// The rattle latch of this row is released only by timerDoorlocked(), since closing leaves it
// alone. Its trigger deals with the player's capsule and ignores everyone else.
constexpr MovingDoorRow kSmallDoor{.openClip = clips::kSmallOpenedByEnemy,
                                   .closeClip = clips::kSmallClose,
                                   .lockedClip = clips::kSmallLocked,
                                   .lockLatch = 1,
                                   .openTag = tags::kSmallOpen,
                                   .closedTag = tags::kSmallClosed,
                                   .unlockSound = false,
                                   .closingClearsLatch = false,
                                   .shieldsPlayerCapsuleOnly = true};
// Without carving and without the practice step this row never needs an obstacle, so neither
// Innerdoor nor obs has to be set.
constexpr MovingDoorRow kCarBoot{.openClip = clips::kBootOpen,
                                 .closeClip = clips::kBootClose,
                                 .openTag = tags::kBootOpen,
                                 .closedTag = tags::kBootClosed,
                                 .unlockSound = false,
                                 .carves = false,
                                 .practiceFreesObstacle = false};
constexpr MovingDoorRow kBonnet{.openClip = "motorhuvOpen",
                                .closeClip = "motorhuvClose",
                                .openTag = usetags::kBonnetOpen,
                                .closedTag = usetags::kBonnetClosed,
                                .unlockSound = false,
                                .carves = false,
                                .practiceFreesObstacle = false};

// The rows of the container doors.
constexpr ContainerDoorRow kWardrobe{clips::kWardrobeOpenedByEnemy,
                                     clips::kWardrobeClose,
                                     tags::kWardrobeOpen,
                                     tags::kWardrobeClosed,
                                     0.5,
                                     &ContainerDoor::doorLjud,
                                     &ContainerDoor::doorLjud2};
// One sound serves both directions, so containerFields() leaves doorLjud2 unregistered for this
// row and for the others built the same way.
constexpr ContainerDoorRow kKitchen1{clips::kKitchen1Open,
                                     clips::kKitchen1Close,
                                     tags::kKitchen1Open,
                                     tags::kKitchen1Closed,
                                     0.5,
                                     &ContainerDoor::doorLjud,
                                     &ContainerDoor::doorLjud};
constexpr ContainerDoorRow kKitchen2{clips::kKitchen2Open,
                                     clips::kKitchen2Close,
                                     tags::kKitchen2Open,
                                     tags::kKitchen2Closed,
                                     0.5,
                                     &ContainerDoor::doorLjud,
                                     &ContainerDoor::doorLjud,
                                     true,
                                     false};
constexpr ContainerDoorRow kFridge{
    clips::kFridgeOpen,       clips::kFridgeClose,     tags::kFridgeOpen, tags::kFridgeClosed, 0.5,
    &ContainerDoor::doorLjud, &ContainerDoor::doorLjud};
// The LodaUt and LodaIn sounds mark a drawer for containerFields(), which picks the registered
// fields by the opening sound. With both trailing switches false a drawer neither carves nor turns
// its collider off.
constexpr ContainerDoorRow kDrawer1{clips::kDrawer1Open,
                                    clips::kDrawer1Close,
                                    tags::kDrawer1Open,
                                    tags::kDrawer1Closed,
                                    0.5,
                                    &ContainerDoor::LodaUt,
                                    &ContainerDoor::LodaIn,
                                    false,
                                    false};
constexpr ContainerDoorRow kDrawer2{clips::kDrawer2Open,
                                    clips::kDrawer2Close,
                                    tags::kDrawer2Open,
                                    tags::kDrawer2Closed,
                                    0.5,
                                    &ContainerDoor::LodaUt,
                                    &ContainerDoor::LodaIn,
                                    false,
                                    false};
// The four cabinet rows wait a full second where the other containers wait half of one, so the
// moving tag lasts twice as long.
constexpr ContainerDoorRow kCabinetR{clips::kCabinetROpen,
                                     clips::kCabinetRClose,
                                     tags::kCabinetROpen,
                                     tags::kCabinetRClosed,
                                     1,
                                     &ContainerDoor::doorLjud,
                                     &ContainerDoor::doorLjud};
constexpr ContainerDoorRow kCabinetL{clips::kCabinetLOpen,
                                     clips::kCabinetLClose,
                                     tags::kCabinetLOpen,
                                     tags::kCabinetLClosed,
                                     1,
                                     &ContainerDoor::doorLjud,
                                     &ContainerDoor::doorLjud};
constexpr ContainerDoorRow kCabinetVRL{clips::kCabinetVRLOpen,
                                       clips::kCabinetVRLClose,
                                       tags::kCabinetVRLOpen,
                                       tags::kCabinetVRLClosed,
                                       1,
                                       &ContainerDoor::doorLjud,
                                       &ContainerDoor::doorLjud};
constexpr ContainerDoorRow kCabinetVRR{clips::kCabinetVRROpen,
                                       clips::kCabinetVRRClose,
                                       tags::kCabinetVRROpen,
                                       tags::kCabinetVRRClosed,
                                       1,
                                       &ContainerDoor::doorLjud,
                                       &ContainerDoor::doorLjud};

// Old doors carry no sounds in their rows; their timing is shared and comes from kOldDoorMove and
// kBarredOldDoorCollider.
constexpr OldDoorRow kOldDoor{clips::kOldOpen, clips::kOldClose, tags::kOldOpen, tags::kOldClosed};
constexpr OldDoorRow kOldLeftDoor{clips::kOldLeftOpen, clips::kOldLeftClose, tags::kOldLeftOpen,
                                  tags::kOldLeftClosed};

// True on every frame the clip runs, not just the first, so callers pair it with a flag to react
// once per move.
bool playing(const engine::Component& script, OwnAnimation& anim, std::string_view clip) {
    return anim.of(script).isPlaying(clip);
}

void playOnce(const engine::Component& script, const engine::AssetRef<engine::AudioClip>& sound) {
    requireBeside<engine::AudioSource>(script).playOneShot(sound);
}

// The object's own solid collider (its trigger volume is the other one).
engine::Collider& leaf(const engine::Component& script) {
    // Walked in place: trigger events ask for it whenever someone steps into a doorway.
    for (const auto& c : script.gameObject().components()) {
        // A disabled collider still matches here, and it has to: the code that switches the leaf
        // off finds it again through this function to switch it back on.
        if (auto* collider = dynamic_cast<engine::Collider*>(c.get());
            collider && !collider->isDestroyed() && !collider->isTrigger) {
            return *collider;
        }
    }
    // Reached when there is no live solid collider; this lookup does not ask about isTrigger, so
    // it can return the trigger volume.
    return requireBeside<engine::Collider>(script);
}

// Carving "on" is the script's own enabled state and "off" its opposite: a script that runs
// carves; a timer finishing on a disabled script turns carving on.
void setCarving(const engine::Component& script, engine::NavMeshObstacle& obstacle, bool on) {
    obstacle.carving = on ? script.enabled() : !script.enabled();
}

// A pointer to a base member has the base's type even when named for a derived script, while the
// builder of T is given a member of T. The static_cast makes that step, so Base must be T itself
// or a non-virtual base of it.
template <class T, class F, class Base>
void addField(engine::TypeBuilder<T>& b, std::string name, F Base::*member) {
    b.template field<F>(std::move(name), static_cast<F T::*>(member));
}

} // namespace

// The lookup is repeated whenever the handle yields nothing, as on the first call. The cache does
// not record which script filled it, so one OwnAnimation must serve scripts of a single object.
engine::Animation& OwnAnimation::of(const engine::Component& script) {
    if (engine::Animation* a = cached_.get()) {
        return *a;
    }
    auto& a = requireBeside<engine::Animation>(script);
    cached_ = a.handleAs<engine::Animation>();
    return a;
}

// ---- moving door ---------------------------------------------------------------------------

void MovingDoor::start() {
    if (!row_.practiceFreesObstacle) {
        return;
    }
    if (world().service<engine::Settings>().getInt(keys::DiffData) == kPractice) {
        // Taken from the door's own object, replacing any earlier value of obs. The whole
        // component is disabled here, whereas carve() only switches the carving flag of Innerdoor.
        obs = gameObject().component<engine::NavMeshObstacle>();
        require<engine::NavMeshObstacle>(*this, "obs", obs).setEnabled(false);
    }
}

// Rows that do not carve return before the require, so a missing Innerdoor matters only to rows
// that do.
void MovingDoor::carve(bool on) {
    if (row_.carves) {
        setCarving(*this, require<engine::NavMeshObstacle>(*this, "Innerdoor", Innerdoor), on);
    }
}

// DoorOpen is what makes a clip count once: an open clip lasting 60 frames passes the first test
// on one frame only, because the flag is then set. The close test works the same way in reverse.
void MovingDoor::update() {
    if (!DoorOpen && playing(*this, anim_, row_.openClip)) {
        // The tag must be read before it is overwritten with the moving one below; read later, it
        // would never equal the locked tag and the unlocking sound would not be chosen.
        const bool unlocking = row_.unlockSound && gameObject().compareTag(tags::kInnerLocked);
        playOnce(*this, unlocking ? doorUnLockedLjud : doorOpen);
        DoorOpen = true;
        DoorMoving = true;
        gameObject().setTag(std::string(tags::kMoving));
        // Carving starts with the first frame of the opening and ends only when timerDoorclosed()
        // has waited out the closing, so it covers both moves and the time between.
        carve(true);
        startSequence(timerDooropen());
    }
    if (DoorOpen && playing(*this, anim_, row_.closeClip)) {
        playOnce(*this, doorClose);
        DoorOpen = false;
        DoorMoving = true;
        gameObject().setTag(std::string(tags::kMoving));
        startSequence(timerDoorclosed());
    }
    // A door that is open, or has just begun to open, cannot rattle.
    if (DoorOpen) {
        return;
    }
    // doorLocked limits the rattle sound to one per latch period. With a latch of 1.3 seconds, a
    // rattle clip seen at 0 sounds once, and a clip playing after 1.3 sounds again.
    if (!row_.lockedClip.empty() && !doorLocked && playing(*this, anim_, row_.lockedClip)) {
        doorLocked = true;
        playOnce(*this, doorLockedLjud);
        startSequence(timerDoorlocked());
    }
}

// For the self-locking door, with the open clip seen at 0: the open tag comes at 1 second, the
// self-close clip starts at 4, update() sees it, and the locked tag follows at about 5. Rows
// without a self-close clip end after the first second.
engine::Sequence MovingDoor::timerDooropen() {
    co_await engine::waitSeconds(1);
    gameObject().setTag(std::string(row_.openTag));
    DoorMoving = false;
    if (row_.selfCloseClip.empty()) {
        co_return;
    }
    co_await engine::waitSeconds(kSelfCloseAfterOpen);
    anim_.of(*this).play(row_.selfCloseClip);
}

engine::Sequence MovingDoor::timerDoorclosed() {
    co_await engine::waitSeconds(1);
    gameObject().setTag(std::string(row_.closedTag));
    carve(false);
    // Releases a rattle that began during the closing without waiting for its own timer, so the
    // shut door can rattle again at once.
    if (row_.closingClearsLatch) {
        doorLocked = false;
    }
    DoorMoving = false;
}

engine::Sequence MovingDoor::timerDoorlocked() {
    co_await engine::waitSeconds(row_.lockLatch);
    doorLocked = false;
}

// The choice is made when something enters the trigger and is not revisited while it stays inside.
// A player who entered during a move keeps passing through the leaf until a later entry finds the
// door at rest.
void MovingDoor::onTriggerEnter(engine::Collider& other) {
    auto& physics = world().service<engine::PhysicsWorld>();
    if (row_.shieldsPlayerCapsuleOnly) {
        if (!other.gameObject().compareTag("Player")) {
            return;
        }
        // The small door needs the character controller as the collider to ignore, whichever of
        // the player's colliders touched the trigger. Passing DoorMoving covers both cases in one
        // call: ignore while moving, collide again at rest.
        auto& capsule =
            require<engine::CharacterController>(*this, "the player entering", &other.gameObject());
        physics.ignoreCollision(leaf(*this), capsule, DoorMoving);
        return;
    }
    if (DoorMoving) {
        // Only the player passes through a moving door; the enemy waits for it.
        if (other.gameObject().compareTag("Player")) {
            physics.ignoreCollision(leaf(*this), other, true);
        }
        return;
    }
    // Undoes an ignore left over from an earlier entry during a move; for a body that was never
    // ignored it changes nothing.
    physics.ignoreCollision(leaf(*this), other, false);
}

// Registers the two fields shared by all moving doors and returns the builder, so that each script
// can go on adding its own to the same type.
template <class T>
static engine::TypeBuilder<T> movingDoorFields(engine::World& world, std::string name) {
    auto b = world.types().add<T>(std::move(name));
    addField(b, "DoorOpen", &MovingDoor::DoorOpen);
    addField(b, "DoorMoving", &MovingDoor::DoorMoving);
    return b;
}

// These classes add no behaviour in their constructors; the row passed to MovingDoor decides
// everything that differs. A new kind of moving door needs a row, a constructor and a
// registration.
OpenCloseDoors::OpenCloseDoors() : MovingDoor(kInnerDoor) {}
OpenCloseDoorVind::OpenCloseDoorVind() : MovingDoor(kSelfLockingDoor) {}
OpenCloseBackdoor::OpenCloseBackdoor() : MovingDoor(kBackDoor) {}
OpenCloseSmallDoors::OpenCloseSmallDoors() : MovingDoor(kSmallDoor) {}
openCloseBaklucka::openCloseBaklucka() : MovingDoor(kCarBoot) {}
openCloseMotorhuv::openCloseMotorhuv() : MovingDoor(kBonnet) {}

namespace {

// The standard door's fields; the back door has all but `obs`.
template <class T> void standardDoorFields(engine::TypeBuilder<T>& b, bool withObs) {
    addField(b, "Innerdoor", &MovingDoor::Innerdoor);
    addField(b, "doorOpen", &MovingDoor::doorOpen);
    addField(b, "doorClose", &MovingDoor::doorClose);
    addField(b, "doorLockedLjud", &MovingDoor::doorLockedLjud);
    addField(b, "doorUnLockedLjud", &MovingDoor::doorUnLockedLjud);
    addField(b, "doorLocked", &MovingDoor::doorLocked);
    // Only start() uses obs, and it returns early for the back door, whose row leaves the obstacle
    // alone in practice mode.
    if (withObs) {
        addField(b, "obs", &MovingDoor::obs);
    }
}

} // namespace

void OpenCloseDoors::registerType(engine::World& world) {
    auto b = movingDoorFields<OpenCloseDoors>(world, "OpenCloseDoors");
    standardDoorFields(b, true);
}

void OpenCloseDoorVind::registerType(engine::World& world) {
    auto b = movingDoorFields<OpenCloseDoorVind>(world, "OpenCloseDoorVind");
    standardDoorFields(b, true);
}

void OpenCloseBackdoor::registerType(engine::World& world) {
    auto b = movingDoorFields<OpenCloseBackdoor>(world, "OpenCloseBackdoor");
    standardDoorFields(b, false);
}

// No doorUnLockedLjud here: the row has unlockSound off, so update() never reaches for it.
void OpenCloseSmallDoors::registerType(engine::World& world) {
    auto b = movingDoorFields<OpenCloseSmallDoors>(world, "OpenCloseSmallDoors");
    addField(b, "Innerdoor", &MovingDoor::Innerdoor);
    addField(b, "doorOpen", &MovingDoor::doorOpen);
    addField(b, "doorClose", &MovingDoor::doorClose);
    addField(b, "doorLocked", &MovingDoor::doorLocked);
    addField(b, "doorLockedLjud", &MovingDoor::doorLockedLjud);
    addField(b, "obs", &MovingDoor::obs);
}

// Innerdoor and obs are left out because the row switches off both carving and the practice step,
// their only uses in MovingDoor.
void openCloseBaklucka::registerType(engine::World& world) {
    auto b = movingDoorFields<openCloseBaklucka>(world, "openCloseBaklucka");
    addField(b, "doorOpen", &MovingDoor::doorOpen);
    addField(b, "doorClose", &MovingDoor::doorClose);
    addField(b, "doorLockedLjud", &MovingDoor::doorLockedLjud);
    addField(b, "doorUnLockedLjud", &MovingDoor::doorUnLockedLjud);
    addField(b, "doorLocked", &MovingDoor::doorLocked);
}

void openCloseMotorhuv::registerType(engine::World& world) {
    auto b = movingDoorFields<openCloseMotorhuv>(world, "openCloseMotorhuv");
    addField(b, "doorOpen", &MovingDoor::doorOpen);
    addField(b, "doorClose", &MovingDoor::doorClose);
    addField(b, "doorLockedLjud", &MovingDoor::doorLockedLjud);
    addField(b, "doorUnLockedLjud", &MovingDoor::doorUnLockedLjud);
    addField(b, "doorLocked", &MovingDoor::doorLocked);
}

// ---- container door ------------------------------------------------------------------------

void ContainerDoor::colliderOn(bool on) {
    if (row_.colliderOffWhileMoving) {
        leaf(*this).setEnabled(on);
    }
}

// The same flag-and-clip scheme as the moving door, without locking, self-closing or a DoorMoving
// flag; during a move only the tag tells that the container is not at rest.
void ContainerDoor::update() {
    if (!DoorOpen && playing(*this, anim_, row_.openClip)) {
        // The row stores a pointer to a member, not a sound, so a shared constant row still picks
        // the clip assigned to this particular container.
        playOnce(*this, this->*row_.openSound);
        colliderOn(false);
        DoorOpen = true;
        gameObject().setTag(std::string(tags::kMoving));
        // Switched on as the opening begins and off only when the closing has finished, as with
        // the moving doors.
        if (row_.carves) {
            setCarving(*this, require<engine::NavMeshObstacle>(*this, "Innerdoor", Innerdoor),
                       true);
        }
        startSequence(timerDooropen());
    }
    if (DoorOpen && playing(*this, anim_, row_.closeClip)) {
        playOnce(*this, this->*row_.closeSound);
        colliderOn(false);
        DoorOpen = false;
        gameObject().setTag(std::string(tags::kMoving));
        startSequence(timerDoorclosed());
    }
}

// The fridge, with a delay of 0.5, is tagged open half a second after its clip is noticed; a
// cabinet takes a full second. The tag and the collider come back in the same step, so a container
// tagged open is solid again.
engine::Sequence ContainerDoor::timerDooropen() {
    co_await engine::waitSeconds(row_.delay);
    gameObject().setTag(std::string(row_.openTag));
    colliderOn(true);
}

engine::Sequence ContainerDoor::timerDoorclosed() {
    co_await engine::waitSeconds(row_.delay);
    gameObject().setTag(std::string(row_.closedTag));
    // Carving must wait until here: ended at the start of the closing, it would stop while the
    // door is still swinging.
    if (row_.carves) {
        setCarving(*this, require<engine::NavMeshObstacle>(*this, "Innerdoor", Innerdoor), false);
    }
    colliderOn(true);
}

namespace {

// Every container has `DoorOpen`; then its sounds and obstacle as its row uses them.
template <class T>
void containerFields(engine::World& world, std::string name, const ContainerDoorRow& row) {
    auto b = world.types().add<T>(std::move(name));
    addField(b, "DoorOpen", &ContainerDoor::DoorOpen);
    // A drawer row ends here and never registers Innerdoor. A new row that uses LodaUt and also
    // carves would need that field added before the return.
    if (row.openSound == &ContainerDoor::LodaUt) {
        addField(b, "LodaUt", &ContainerDoor::LodaUt);
        addField(b, "LodaIn", &ContainerDoor::LodaIn);
        return;
    }
    if (row.carves) {
        addField(b, "Innerdoor", &ContainerDoor::Innerdoor);
    }
    addField(b, "doorLjud", &ContainerDoor::doorLjud);
    // Of the present rows only the wardrobe closes with a sound of its own.
    if (row.closeSound == &ContainerDoor::doorLjud2) {
        addField(b, "doorLjud2", &ContainerDoor::doorLjud2);
    }
}

} // namespace

// Generates the constructor and registerType() from one row, so the behaviour and the registered
// fields cannot drift apart. The registered type name is the class name turned into text, which
// means that renaming a class also changes the name it is registered under.
#define VEXA_CONTAINER_DOOR(Name, Row)                                                             \
    Name::Name() : ContainerDoor(Row) {}                                                           \
    void Name::registerType(engine::World& world) {                                                \
        containerFields<Name>(world, #Name, Row);                                                  \
    }
VEXA_CONTAINER_DOOR(OpenCloseGarde1, kWardrobe)
VEXA_CONTAINER_DOOR(OpenCloseKitchenDoor1, kKitchen1)
VEXA_CONTAINER_DOOR(OpenCloseKitchenDoor2, kKitchen2)
VEXA_CONTAINER_DOOR(OpenCloseKyl, kFridge)
VEXA_CONTAINER_DOOR(OpenCloseLoda1, kDrawer1)
VEXA_CONTAINER_DOOR(OpenCloseLoda2, kDrawer2)
VEXA_CONTAINER_DOOR(openCloseVitrindoorR, kCabinetR)
VEXA_CONTAINER_DOOR(openCloseVitrindoorL, kCabinetL)
VEXA_CONTAINER_DOOR(openCloseVitrindoorVRL, kCabinetVRL)
VEXA_CONTAINER_DOOR(openCloseVitrindoorVRR, kCabinetVRR)
#undef VEXA_CONTAINER_DOOR

// ---- old doors -----------------------------------------------------------------------------

void enableDisableCarve::start() {
    // Replaces any value set in the registered field with the obstacle on the script's own object.
    Innerdoor = gameObject().component<engine::NavMeshObstacle>();
}

// Copies the wanted state to the obstacle on every update, so others only write doorOpenCarve and
// need not know the obstacle. A change takes effect at this script's next update, not at the
// moment of writing.
void enableDisableCarve::update() {
    setCarving(*this, require<engine::NavMeshObstacle>(*this, "Innerdoor", Innerdoor),
               doorOpenCarve);
}

void enableDisableCarve::registerType(engine::World& world) {
    world.types()
        .add<enableDisableCarve>("enableDisableCarve")
        .field("Innerdoor", &enableDisableCarve::Innerdoor)
        .field("doorOpenCarve", &enableDisableCarve::doorOpenCarve);
}

// Unlike the containers, old doors have no switch for this: the leaf is off during every move.
void OldDoor::colliderOn(bool on) {
    leaf(*this).setEnabled(on);
}

// Old doors do not touch an obstacle themselves; they leave a request on the separate doorStop
// script, which must therefore be set.
void OldDoor::wantCarving(bool on) {
    require<enableDisableCarve>(*this, "doorStop", doorStop).doorOpenCarve = on;
}

// Handles the clips first and the bar last, so a barred door's tag ends each update as barred,
// even on a frame in which a move has just tagged it as moving.
void OldDoor::update() {
    if (!DoorOpen && playing(*this, anim_, row_.openClip)) {
        DoorOpen = true;
        gameObject().setTag(std::string(tags::kMoving));
        wantCarving(true);
        colliderOn(false);
        startSequence(timerDooropen());
    }
    if (!DoorOpen) {
        // Written on every update rather than once, which also replaces a resting tag that a
        // sequence has set in the meantime.
        if (DoorBlocked) {
            gameObject().setTag(std::string(tags::kBarred));
        }
        return;
    }
    if (playing(*this, anim_, row_.closeClip)) {
        DoorOpen = false;
        gameObject().setTag(std::string(tags::kMoving));
        // The request to carve is dropped as the closing begins, two seconds before an unbarred
        // door is tagged closed; moving doors and containers keep carving until the closing is
        // over.
        wantCarving(false);
        colliderOn(false);
        startSequence(timerDoorclosed());
    }
    if (DoorBlocked) {
        gameObject().setTag(std::string(tags::kBarred));
    }
}

engine::Sequence OldDoor::timerDooropen() {
    co_await engine::waitSeconds(kOldDoorMove);
    gameObject().setTag(std::string(row_.openTag));
    colliderOn(true);
}

// The bar is checked once, before the wait. Barred, the collider returns after 1 second and the
// tag is left to update(); unbarred, the closed tag and the collider come together after 2. A bar
// that arrives during those 2 seconds does not stop the closed tag, but the next update() replaces
// it.
engine::Sequence OldDoor::timerDoorclosed() {
    if (DoorBlocked) {
        co_await engine::waitSeconds(kBarredOldDoorCollider);
        colliderOn(true);
        co_return;
    }
    co_await engine::waitSeconds(kOldDoorMove);
    gameObject().setTag(std::string(row_.closedTag));
    colliderOn(true);
}

OpenCloseOldDoor::OpenCloseOldDoor() : OldDoor(kOldDoor) {}
OpenCloseLeftOldDoor::OpenCloseLeftOldDoor() : OldDoor(kOldLeftDoor) {}

namespace {

// Both old doors share this field set; doorStop and DoorBlocked are how the scene and other
// scripts reach the carving request and the bar.
template <class T> void oldDoorFields(engine::World& world, std::string name) {
    auto b = world.types().add<T>(std::move(name));
    addField(b, "DoorOpen", &OldDoor::DoorOpen);
    addField(b, "doorStop", &OldDoor::doorStop);
    addField(b, "DoorBlocked", &OldDoor::DoorBlocked);
}

} // namespace

void OpenCloseOldDoor::registerType(engine::World& world) {
    oldDoorFields<OpenCloseOldDoor>(world, "OpenCloseOldDoor");
}

void OpenCloseLeftOldDoor::registerType(engine::World& world) {
    oldDoorFields<OpenCloseLeftOldDoor>(world, "OpenCloseLeftOldDoor");
}

// ---- breakable door, locker, metal box -----------------------------------------------------

void OpenCloseDoorV::start() {
    doorHealth = kBreakableHealth;
}

void OpenCloseDoorV::update() {
    // doorDead makes the smash happen once, since the health stays at or below zero on every later
    // update until the object is gone.
    if (doorHealth <= 0 && !doorDead) {
        doorDead = true;
        anim_.of(*this).play(clips::kBreakableSmash);
        gameObject().setTag(std::string(tags::kMoving));
        // The way is freed at once, although the broken door remains visible to the animation for
        // another 10 seconds.
        leaf(*this).setEnabled(false);
        doorStop->setActive(false);
        // Played at a position in the world rather than through playOnce(), so this script needs
        // no AudioSource beside it.
        engine::playClipAtPoint(world(), doorDeadLjud, transform().position());
        startSequence(removeDoor());
    }
    // Two pairs of clips, each test reading `doorOpen` as the one before left it.
    struct Pair {
        std::string_view open, close, openTag, closedTag;
    };
    static constexpr Pair kPairs[]{
        {clips::kBreakableHOpen, clips::kBreakableHClose, tags::kBreakableHOpen,
         tags::kBreakableHClosed},
        {clips::kBreakableVOpen, clips::kBreakableVClose, tags::kBreakableVOpen,
         tags::kBreakableVClosed},
    };
    // Both pairs share the one doorOpen flag. If the H open clip starts, the first pass sets the
    // flag, so the V open test in the same frame fails, and from then on either close clip counts
    // as closing the door.
    for (const Pair& p : kPairs) {
        if (!doorOpen && playing(*this, anim_, p.open)) {
            doorOpen = true;
            gameObject().setTag(std::string(tags::kMoving));
            startSequence(restingTagLater(p.openTag));
        }
        if (doorOpen && playing(*this, anim_, p.close)) {
            doorOpen = false;
            gameObject().setTag(std::string(tags::kMoving));
            startSequence(restingTagLater(p.closedTag));
        }
    }
}

// The tag is held as a view across the wait, so its characters must outlive the sequence. The
// entries of the static kPairs do; a view of a temporary string would not.
engine::Sequence OpenCloseDoorV::restingTagLater(std::string_view tag) {
    co_await engine::waitSeconds(kBreakableRest);
    gameObject().setTag(std::string(tag));
}

engine::Sequence OpenCloseDoorV::removeDoor() {
    co_await engine::waitSeconds(kBrokenDoorGone);
    // Destroys the object this script itself belongs to, so nothing that uses the door may follow.
    world().destroy(gameObject());
}

void OpenCloseDoorV::registerType(engine::World& world) {
    world.types()
        .add<OpenCloseDoorV>("OpenCloseDoorV")
        .field("doorOpen", &OpenCloseDoorV::doorOpen)
        .field("doorHealth", &OpenCloseDoorV::doorHealth)
        .field("doorDead", &OpenCloseDoorV::doorDead)
        .field("doorStop", &OpenCloseDoorV::doorStop)
        .field("doorDeadLjud", &OpenCloseDoorV::doorDeadLjud);
}

// Keeps only the flag and one tag change, with no sound, collider or timer. The first opening tags
// the locker as moving, and since closing merely clears the flag, this script never sets a resting
// tag afterwards.
void lockerdoorscript::update() {
    if (!doorOpen && playing(*this, anim_, clips::kLockerOpen)) {
        doorOpen = true;
        gameObject().setTag(std::string(tags::kMoving));
    }
    if (doorOpen && playing(*this, anim_, clips::kLockerClose)) {
        doorOpen = false;
    }
}

void lockerdoorscript::registerType(engine::World& world) {
    world.types()
        .add<lockerdoorscript>("lockerdoorscript")
        .field("doorOpen", &lockerdoorscript::doorOpen);
}

// Registered by name alone, with no fields for a scene to fill.
void OpenMetalBox::registerType(engine::World& world) {
    world.types().add<OpenMetalBox>("OpenMetalBox");
}

} // namespace game
