/*
 * Gives a flying arrow two independent parts that work through trigger contacts. One runs a timer
 * against its own contacts: a solid collider touched in time starts a sequence that stops the
 * arrow, fastens it to the enemy and later swaps it for a pick-up copy. The other reacts to floor
 * tags, either making a single noise for the enemy to hear or moving the whole arrow back to a
 * reset point. Flags keep the hit and the noise from repeating.
 */
#include "game/player/arrow.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/NoiseTarget.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"

namespace game {

namespace {

// Gives an empty handle when no object has that name.
engine::Handle<engine::GameObject> byName(engine::World& w, std::string_view name) {
    engine::GameObject* o = w.find(name);
    return o ? o->handle() : engine::Handle<engine::GameObject>();
}

} // namespace

// ---- the hurting part ----------------------------------------------------------------------

void arrowHit::start() {
    startSequence(arm());
}

// Contact at 1.5 s can still hurt, contact at 2.5 s cannot, because ArrowStickRoutine turns away
// once timer is set.
engine::Sequence arrowHit::arm() {
    co_await engine::waitSeconds(kArmed);
    timer = true;
}

void arrowHit::update() {
    Vexa = byName(world(), "VexaParent");
}

void arrowHit::onTriggerEnter(engine::Collider& other) {
    // Her sense volumes bear her tag too; an arrow that reaches one is still in the air.
    if (other.isTrigger) {
        return;
    }
    // The routine gets a handle because a sequence can outlive this callback and its reference.
    startSequence(
        ArrowStickRoutine(engine::Handle<engine::Transform>(other.gameObject().handle())));
}

engine::Sequence arrowHit::ArrowStickRoutine(engine::Handle<engine::Transform> into) {
    if (timer || into->gameObject().tag() != "vexa" || noMoreHit) {
        co_return;
    }
    // Set before anything else, so touching a second collider of hers cannot hurt her again or
    // leave a second pick-up.
    noMoreHit = true;
    require<EnemyAIVexa>(*this, "Vexa", Vexa).hitWithArrow();

    engine::Transform& t = transform();
    requireBeside<engine::Rigidbody>(*this).setKinematic(true);
    // Must come before the rotation below, which replaces the forward axis the arrow flew along.
    t.setPosition(t.position() + t.forward() * depth);
    // A stuck arrow always points along the world's x axis, whichever way it flew.
    t.setRotation(engine::lookRotation({1, 0, 0}));
    for (engine::Collider* c : gameObject().getComponents<engine::Collider>()) {
        world().destroy(*c);
    }
    t.setParent(into.get());
    setEnabled(false); // this sequence goes on

    co_await engine::waitSeconds(kStuckFor);
    // The pose is read after the wait, so the pick-up appears where she has carried the arrow by
    // then. The copy is made before the destroy because t belongs to this object.
    world().instantiate(arrow->gameObject(), t.position(), t.rotation());
    world().destroy(gameObject());
}

void arrowHit::registerType(engine::World& world) {
    world.types()
        .add<arrowHit>("arrowHit")
        .field("timer", &arrowHit::timer)
        .field("noMoreHit", &arrowHit::noMoreHit)
        .field("depth", &arrowHit::depth)
        .field("Vexa", &arrowHit::Vexa)
        .expects<EnemyAIVexa>()
        .field("arrow", &arrowHit::arrow);
}

// ---- the floor contact ---------------------------------------------------------------------

void arrowFalls::start() {
    Vexa = byName(world(), "VexaParent");
    // If no such object is found, objectResetPos keeps the value it had.
    if (engine::GameObject* reset = world().find("ObjectResetPoint")) {
        objectResetPos = engine::Handle<engine::Transform>(reset->handle());
    }
}

void arrowFalls::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "golv") {
        floorNoise();
    } else if (tag == "resetfloor") {
        // Fallen out of the house: back to the reset point, with its floor noise still to make.
        ParentObject->transform().setPosition(objectResetPos->position());
    }
}

void arrowFalls::floorNoise() {
    if (audioPlayed) {
        return;
    }
    audioPlayed = true;
    hearNoise(require<EnemyAIVexa>(*this, "Vexa", Vexa),
              {.clearsResetSafeTimer = false, .zeroesSearchTimer = true});
    const engine::Transform& here = transform();
    // The clip plays only if the placement really created a noise target; hearNoise above has been
    // called either way.
    auto sound = [this](const NoisePlacement& placed) {
        if (placed.created) {
            requireBeside<engine::AudioSource>(*this).playOneShot(ObjectLjud);
        }
    };
    startSequence(placeNoiseTargetTimed(world(), spawnObject->gameObject().handle(),
                                        here.position(), here.rotation(), OldOnlyRule::Clear,
                                        sound));
}

void arrowFalls::registerType(engine::World& world) {
    world.types()
        .add<arrowFalls>("arrowFalls")
        .field("Vexa", &arrowFalls::Vexa)
        .expects<EnemyAIVexa>()
        .field("spawnObject", &arrowFalls::spawnObject)
        .field("ParentObject", &arrowFalls::ParentObject)
        .field("ObjectLjud", &arrowFalls::ObjectLjud)
        .field("objectResetPos", &arrowFalls::objectResetPos)
        .field("audioPlayed", &arrowFalls::audioPlayed);
}

} // namespace game
