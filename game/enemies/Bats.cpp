/*
 * Two trigger volumes switch a flock object on, and a separate component polls that object every
 * frame and switches it off again. The flock's active state is the only link between them, so a
 * trigger never talks to the timer. Handles to plain objects are resolved through one local helper
 * that reports an empty field by name.
 */
#include "game/enemies/Bats.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/common/Require.h"
#include "game/enemies/AIfollow.h"

namespace game {

namespace {

engine::GameObject& object(const engine::Component& owner, std::string_view field,
                           const engine::Handle<engine::GameObject>& ref) {
    engine::GameObject* o = ref.get();
    if (!o) {
        missingComponent(owner, field, nullptr, "GameObject");
    }
    return *o;
}

} // namespace

void batsTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) {
        return;
    }
    AIfollow& chaser = require<AIfollow>(*this, "NOS", NOS);
    chaser.seePlayer = true;
    chaser.FollowPlayer = true;
    object(*this, "bats", bats).setActive(true);
    object(*this, "nextTrigger", nextTrigger).setActive(true);
    gameObject().setActive(false);
}

void batsTrigger::registerType(engine::World& world) {
    world.types()
        .add<batsTrigger>("batsTrigger")
        .field("NOS", &batsTrigger::NOS)
        .expects<AIfollow>()
        .field("nextTrigger", &batsTrigger::nextTrigger)
        .field("bats", &batsTrigger::bats);
}

void TriggerBats::onTriggerEnter(engine::Collider& other) {
    // This floor tag is the bats' own: the house's floors are tagged "golv".
    if (!other.gameObject().compareTag("floor")) {
        return;
    }
    object(*this, "bats", bats).setActive(true);
    // The bats are already showing by now. Removing the holder is what spends this trigger.
    world().destroy(object(*this, "triggerHolder", triggerHolder));
}

void TriggerBats::registerType(engine::World& world) {
    world.types()
        .add<TriggerBats>("TriggerBats")
        .field("bats", &TriggerBats::bats)
        .field("triggerHolder", &TriggerBats::triggerHolder);
}

void destroyBats::start() {
    // Replaces whatever value the registered timer field was given.
    timer = kFlight;
}

void destroyBats::update() {
    engine::GameObject& flock = object(*this, "bats", bats);
    // The countdown stands still while the flock is hidden. Showing an already visible flock does
    // not restart it: a second trigger at 1.5 s still leaves about 0.5 s.
    if (!flock.activeInHierarchy()) {
        return;
    }
    timer -= world().time().dt();
    // Strictly below zero, so with 0.25 s frames the ninth one hides the flock, not the eighth.
    if (timer < 0) {
        timer = kFlight;
        flock.setActive(false);
    }
}

void destroyBats::registerType(engine::World& world) {
    world.types()
        .add<destroyBats>("destroyBats")
        .field("bats", &destroyBats::bats)
        .field("timer", &destroyBats::timer);
}

} // namespace game
