/*
 * Answers bodies entering trigger volumes with a sound, a noise for the enemy or an object set
 * loose. Most triggers do all their work in onTriggerEnter, after checking the tag or name of what
 * came in. The clock is split in two: klockaTrigger alerts the enemy and sets a flag, and
 * klockaRinger picks the flag up in its update and rings.
 */
#include "game/house/NoiseMakers.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/FloorTags.h"
#include "game/common/NoiseTarget.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"

namespace game {

namespace {

constexpr std::string_view kPlayerTag = "Player";

void playOnOwnSource(const engine::Component& c, const engine::AssetRef<engine::AudioClip>& clip) {
    requireBeside<engine::AudioSource>(c).playOneShot(clip);
}

} // namespace

void klockaTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(kPlayerTag)) {
        return;
    }
    hearNoise(require<EnemyAIVexa>(*this, "Vexa", Vexa), {});
    // Only a request, which the ringer's update takes up. Several entries before that update give
    // one ring.
    require<klockaRinger>(*this, "ljudHolder", ljudHolder).startKlock = true;
    if (!spawnObject) {
        missingComponent(*this, "spawnObject", nullptr, "Transform");
    }
    // The noise target goes to the clock's own position and rotation, not the player's;
    // spawnObject only supplies the template.
    placeNoiseTarget(world(), spawnObject->gameObject(), transform().position(),
                     transform().rotation(), OldOnlyRule::Clear);
}

void klockaTrigger::registerType(engine::World& world) {
    world.types()
        .add<klockaTrigger>("klockaTrigger")
        .field("Vexa", &klockaTrigger::Vexa)
        .field("spawnObject", &klockaTrigger::spawnObject)
        .field("ljudHolder", &klockaTrigger::ljudHolder);
}

void klockaRinger::update() {
    if (!startKlock) {
        return;
    }
    // Cleared before the ringing starts, so one request gives one ring and not one on each frame.
    startKlock = false;
    playOnOwnSource(*this, klockljud);
    // Called by name, so the string has to match the method name registered below.
    invoke("ClockSecondSound", 0.5);
    requireBeside<engine::Animation>(*this).play("Klocka");
}

void klockaRinger::ClockSecondSound() {
    playOnOwnSource(*this, SquidSound);
}

void klockaRinger::registerType(engine::World& world) {
    world.types()
        .add<klockaRinger>("klockaRinger")
        .field("startKlock", &klockaRinger::startKlock)
        .field("klockljud", &klockaRinger::klockljud)
        .field("SquidSound", &klockaRinger::SquidSound)
        .method("ClockSecondSound", &klockaRinger::ClockSecondSound);
}

void onlySound::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(floortags::kWood)) {
        playOnOwnSource(*this, ObjectLjud);
    }
}

void onlySound::registerType(engine::World& world) {
    world.types().add<onlySound>("onlySound").field("ObjectLjud", &onlySound::ObjectLjud);
}

void boxFall::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Terrain")) {
        playOnOwnSource(*this, boxLjud);
    }
}

void boxFall::registerType(engine::World& world) {
    world.types().add<boxFall>("boxFall").field("boxLjud", &boxFall::boxLjud);
}

void skullTrigger::onTriggerEnter(engine::Collider& other) {
    if (skullFallen || !other.gameObject().compareTag(kPlayerTag)) {
        return;
    }
    // Latched, so later entries leave the skull's body alone.
    skullFallen = true;
    require<engine::Rigidbody>(*this, "skull", skull).setKinematic(false);
}

void skullTrigger::registerType(engine::World& world) {
    world.types()
        .add<skullTrigger>("skullTrigger")
        .field("skull", &skullTrigger::skull)
        .field("skullFallen", &skullTrigger::skullFallen);
}

void rivNerTavla::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& body = other.gameObject();
    if (body.compareTag(kPlayerTag) || body.compareTag("arrow")) {
        // No latch is needed: on a painting already loose, the call sets the same state again.
        requireBeside<engine::Rigidbody>(*this).setKinematic(false);
    }
}

void rivNerTavla::registerType(engine::World& world) {
    world.types().add<rivNerTavla>("rivNerTavla");
}

void objectIsMoving::onTriggerEnter(engine::Collider& other) {
    const std::string& name = other.gameObject().name();
    // Compared by whole object name, not by tag, so a drawer named "Loda2" would not match.
    // Nothing here undoes the parenting when the two part.
    if (name == "ByroLoda" || name == "Loda") {
        transform().setParent(&other.transform(), true);
    }
}

void objectIsMoving::registerType(engine::World& world) {
    world.types().add<objectIsMoving>("objectIsMoving");
}

} // namespace game
