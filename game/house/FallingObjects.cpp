/*
 * Turns the touch of a floor into a noise for the enemy, then lets the kind of object finish in
 * its own way. `onTriggerEnter` sorts the bodies that enter the volume: a floor starts
 * `FloorHitNoiseRoutine`, anything else goes to `otherBody`. The routine asks `takeOnce` first,
 * sets the hearing fields, places the noise target and finally awaits `afterNoise`, where the
 * kinds freeze, rename or destroy things. `start` fills `Vexa`, which the routine needs, so a kind
 * that overrides `start` has to call the base as well.
 */
#include "game/house/FallingObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/FloorTags.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"

namespace game {

namespace {

constexpr std::string_view kFallenSuffix = "(Clone)";
constexpr std::string_view kResetFloorTag = "resetfloor";
constexpr std::string_view kPlayerTag = "Player";

template <class T> engine::TypeBuilder<T> fallFields(engine::World& world, std::string name) {
    auto type = world.types().add<T>(std::move(name));
    // `&T::Vexa` is a pointer to a member of FloorHitNoise, not of T, because the field is
    // inherited. The value type is therefore spelled out here, while a kind's own fields leave it
    // to deduction.
    type.template field<FloorHitNoise::Object>("Vexa", &T::Vexa)
        .template field<engine::Handle<engine::Transform>>("spawnObject", &T::spawnObject);
    return type;
}

template <class T> engine::TypeBuilder<T> parentFields(engine::World& world, std::string name) {
    auto type = fallFields<T>(world, std::move(name));
    type.template field<FloorHitNoise::Object>("ParentObject", &T::ParentObject);
    return type;
}

} // namespace

void markFallen(engine::GameObject& object) {
    // "Plate" becomes "Plate(Clone)", and a second call leaves it so. A name that already ends in
    // the suffix for another reason counts as marked too.
    if (!object.name().ends_with(kFallenSuffix)) {
        object.setName(object.name() + std::string(kFallenSuffix));
    }
}

void FloorHitNoise::start() {
    // The lookup replaces whatever the scene put in `Vexa`. When nothing is found the handle is
    // empty, and that shows only at the first landing, in the routine's `require`.
    engine::GameObject* vexa = world().find("VexaParent");
    Vexa = vexa ? vexa->handle() : Object();
}

void FloorHitNoise::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& body = other.gameObject();
    // Gravel counts as floor only under `alsoGravel`; for the other kinds it is passed to
    // `otherBody` like any body.
    const bool floor = body.compareTag(floortags::kWood) ||
                       (rules_.alsoGravel && body.compareTag(floortags::kGravel));
    if (!floor) {
        otherBody(other);
        return;
    }
    startSequence(FloorHitNoiseRoutine());
}

engine::Sequence FloorHitNoise::FloorHitNoiseRoutine() {
    // Asked before the first wait, so for a kind with a once-only flag a bounce during the waits
    // ends here. Kinds without a flag can have several runs going at the same time.
    if (takeOnce()) {
        co_return;
    }
    hearNoise(require<EnemyAIVexa>(*this, "Vexa", Vexa),
              {.clearsResetSafeTimer = rules_.clearsResetSafeTimer, .zeroesSearchTimer = true});
    // With `BeforeTarget` the clip sounds at every landing that gets this far. With
    // `WithNewTarget` it waits for the callback below, and a landing that creates no target stays
    // silent.
    if (rules_.sound == FallRules::Sound::BeforeTarget) {
        playClip(noiseClip());
    }
    // Has to come before the dereference below, which relies on `missingComponent` not returning.
    if (!spawnObject) {
        missingComponent(*this, "spawnObject", nullptr, "Transform");
    }
    co_await placeNoiseTargetTimed(
        world(), spawnObject->gameObject().handle(), transform().position(), transform().rotation(),
        rules_.rule, [this](const NoisePlacement& placed) {
            if (placed.created && rules_.sound == FallRules::Sound::WithNewTarget) {
                playClip(noiseClip());
            }
        });
    // The volume goes off only after the target's wait, so until then another touch can still
    // enter `onTriggerEnter`. An object without a collider simply skips this.
    if (rules_.ownColliderOff) {
        if (auto* volume = getComponent<engine::Collider>()) {
            volume->setEnabled(false);
        }
    }
    co_await afterNoise();
}

void FloorHitNoise::playClip(const engine::AssetRef<engine::AudioClip>* clip) {
    // The AudioSource is required only when there is a clip, so a kind whose `noiseClip` is null
    // needs none beside it.
    if (clip) {
        requireBeside<engine::AudioSource>(*this).playOneShot(*clip);
    }
}

engine::GameObject& FloorHitNoise::parent() {
    if (!ParentObject) {
        missingComponent(*this, "ParentObject", nullptr, "GameObject");
    }
    return *ParentObject;
}

// The rigid body is required, the collider optional, and only the one collider that `getComponent`
// finds goes off. Both steps belong together: without its collider, a body that is not kinematic
// would fall through the floor.
void FloorHitNoise::freezeParent() {
    engine::GameObject& parent =
        require<engine::Rigidbody>(*this, "ParentObject", ParentObject).gameObject();
    if (auto* collider = parent.getComponent<engine::Collider>()) {
        collider->setEnabled(false);
    }
    parent.getComponent<engine::Rigidbody>()->setKinematic(true);
}

// --- the kinds ---

bool objectFallFloor::takeOnce() {
    // `exchange` returns the old value: false at the first landing, which lets the routine run,
    // and true from then on. The flag is also a scene field, so an object saved with it set never
    // makes its noise.
    return std::exchange(touchGround, true);
}

engine::Sequence objectFallFloor::afterNoise() {
    co_await engine::waitSeconds(5);
    freezeParent();
    markFallen(parent());
}

void objectFallFloor::registerType(engine::World& world) {
    parentFields<objectFallFloor>(world, "objectFallFloor")
        .field("ObjectLjud", &objectFallFloor::ObjectLjud)
        .field("touchGround", &objectFallFloor::touchGround);
}

bool ObjectFallFloorDestroys::takeOnce() {
    return std::exchange(touchGround, true);
}

engine::Sequence ObjectFallFloorDestroys::afterNoise() {
    co_await engine::waitSeconds(3);
    freezeParent();
    markFallen(parent());
    co_await engine::waitSeconds(10);
    // 13 seconds after this sequence began (3 + 10); for the last 10 the object lies frozen under
    // its "(Clone)" name.
    world().destroy(ParentObject);
}

void ObjectFallFloorDestroys::registerType(engine::World& world) {
    parentFields<ObjectFallFloorDestroys>(world, "ObjectFallFloorDestroys")
        .field("ObjectLjud", &ObjectFallFloorDestroys::ObjectLjud)
        .field("touchGround", &ObjectFallFloorDestroys::touchGround);
}

engine::Sequence ObjectFallFloorMultiple::afterNoise() {
    // Landings are not limited by a flag here, so two runs may both reach this point. The second
    // finds the collider off, the body kinematic and the name marked, and changes nothing.
    co_await engine::waitSeconds(5);
    freezeParent();
    markFallen(parent());
}

void ObjectFallFloorMultiple::registerType(engine::World& world) {
    parentFields<ObjectFallFloorMultiple>(world, "ObjectFallFloorMultiple")
        .field("ObjectLjud", &ObjectFallFloorMultiple::ObjectLjud);
}

const engine::AssetRef<engine::AudioClip>* objectsFallFloorTavla::noiseClip() {
    if (ObjectLjud.empty()) {
        return nullptr;
    }
    // The random range includes both ends: three clips give `last` = 2 and an index from 0 to 2.
    // An empty list would give -1, hence the early return, which `playClip` takes as silence.
    const int last = static_cast<int>(ObjectLjud.size()) - 1;
    return &ObjectLjud[static_cast<size_t>(world().random().intInclusive(0, last))];
}

void objectsFallFloorTavla::nameIt() {
    // The flag outlasts the name: if the painting is renamed later, this does not mark it again,
    // whereas `markFallen` alone would.
    if (!std::exchange(notMore, true)) {
        markFallen(parent());
    }
}

engine::Sequence objectsFallFloorTavla::afterNoise() {
    co_await engine::waitSeconds(6);
    freezeParent();
    nameIt();
}

void objectsFallFloorTavla::registerType(engine::World& world) {
    parentFields<objectsFallFloorTavla>(world, "objectsFallFloorTavla")
        .field("ObjectLjud", &objectsFallFloorTavla::ObjectLjud)
        .field("notMore", &objectsFallFloorTavla::notMore)
        .method("nameIt", &objectsFallFloorTavla::nameIt);
}

engine::Sequence ljusstakeFallFloar::afterNoise() {
    co_await engine::waitSeconds(3);
    // `freezeParent` is not used because it turns off a single collider, and one left on would
    // still block. Either collider may be absent; the rigid body may not.
    engine::GameObject& parent =
        require<engine::Rigidbody>(*this, "ParentObject", ParentObject).gameObject();
    if (auto* capsule = parent.getComponent<engine::CapsuleCollider>()) {
        capsule->setEnabled(false);
    }
    if (auto* box = parent.getComponent<engine::BoxCollider>()) {
        box->setEnabled(false);
    }
    parent.getComponent<engine::Rigidbody>()->setKinematic(true);
    markFallen(parent);
}

void ljusstakeFallFloar::registerType(engine::World& world) {
    parentFields<ljusstakeFallFloar>(world, "ljusstakeFallFloar")
        .field("ObjectLjud", &ljusstakeFallFloar::ObjectLjud);
}

void HandObjectFalls::start() {
    // The base finds `Vexa`; without this call the floor noise would have no enemy to reach.
    FloorHitNoise::start();
    engine::GameObject* point = world().find("ObjectResetPoint");
    objectResetPos = point ? engine::Handle<engine::Transform>(point->handle())
                           : engine::Handle<engine::Transform>();
}

void HandObjectFalls::otherBody(engine::Collider& other) {
    if (!other.gameObject().compareTag(kResetFloorTag)) {
        return;
    }
    // A reset point that `start` did not find is reported here, when the item first touches a
    // "resetfloor" volume.
    if (!objectResetPos) {
        missingComponent(*this, "objectResetPos", nullptr, "Transform");
    }
    // Moves the visible object, not this trigger volume, and sets its position only; the rotation
    // is left as it is.
    parent().transform().setPosition(objectResetPos->position());
}

engine::Sequence HandObjectFalls::afterNoise() {
    // Nothing follows the noise; the `co_return` makes this a coroutine that ends at once.
    co_return;
}

void HandObjectFalls::registerType(engine::World& world) {
    parentFields<HandObjectFalls>(world, "HandObjectFalls")
        .field("ObjectLjud", &HandObjectFalls::ObjectLjud)
        .field("objectResetPos", &HandObjectFalls::objectResetPos);
}

engine::Sequence noiceObjectFalls::destroy() {
    co_await engine::waitSeconds(5);
    world().destroy(gameObject());
}

engine::Sequence noiceObjectFalls::afterNoise() {
    // The lure freezes and later destroys its own object, not `ParentObject`, so the rigid body
    // must sit beside this script.
    requireBeside<engine::Rigidbody>(*this).setKinematic(true);
    co_await destroy();
}

void noiceObjectFalls::registerType(engine::World& world) {
    // Uses `fallFields`, so `ParentObject` is not a scene field of this kind; its steps must not
    // call `parent` or `freezeParent`.
    fallFields<noiceObjectFalls>(world, "noiceObjectFalls")
        .method("destroy", &noiceObjectFalls::destroy);
}

engine::Sequence FallenObstacle::HaveMakedSound() {
    co_await engine::waitSeconds(2);
    haveMakedSound = true;
}

void FallenObstacle::otherBody(engine::Collider& other) {
    // Checked when the player enters the volume. A player already inside when the two seconds run
    // out has to leave and come in again before the collision is ignored.
    if (!haveMakedSound || !other.gameObject().compareTag(kPlayerTag)) {
        return;
    }
    auto* body = other.gameObject().getComponent<engine::CharacterController>();
    auto& blocker = require<engine::Collider>(*this, "ParentObject", ParentObject);
    if (body) {
        world().service<engine::PhysicsWorld>().ignoreCollision(blocker, *body);
    }
}

engine::Sequence objectSoundAndDestroys::afterNoise() {
    // Started beside this sequence and not awaited, so both waits count from the same moment:
    // passable from second 2, gone at second 10 and not 12.
    startSequence(HaveMakedSound());
    co_await engine::waitSeconds(10);
    world().destroy(ParentObject);
}

engine::Sequence PlanksMakesSound::afterNoise() {
    // Runs on by itself after this routine has ended; nothing here lowers the flag again.
    startSequence(HaveMakedSound());
    co_return;
}

engine::Sequence KartongMakeSound::afterNoise() {
    startSequence(HaveMakedSound());
    co_return;
}

namespace {

template <class T> void obstacleFields(engine::World& world, std::string name) {
    // `haveMakedSound` is the flag and `HaveMakedSound` the sequence that raises it; the
    // registered names differ only in the case of the first letter.
    parentFields<T>(world, std::move(name))
        .template field<engine::AssetRef<engine::AudioClip>>("ObjectLjud", &T::ObjectLjud)
        .template field<bool>("haveMakedSound", &T::haveMakedSound)
        .method("HaveMakedSound", &T::HaveMakedSound);
}

} // namespace

void objectSoundAndDestroys::registerType(engine::World& world) {
    obstacleFields<objectSoundAndDestroys>(world, "objectSoundAndDestroys");
}

void PlanksMakesSound::registerType(engine::World& world) {
    obstacleFields<PlanksMakesSound>(world, "PlanksMakesSound");
}

void KartongMakeSound::registerType(engine::World& world) {
    obstacleFields<KartongMakeSound>(world, "KartongMakeSound");
}

} // namespace game
