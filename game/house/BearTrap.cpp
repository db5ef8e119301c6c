#include "game/house/BearTrap.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/NoiseTarget.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/Hearing.h"

namespace game {

namespace {

BearTrap::Object byName(engine::World& w, std::string_view name) {
    engine::GameObject* o = w.find(name);
    return o ? o->handle() : BearTrap::Object();
}

} // namespace

void BearTrap::start() {
    Vexa = byName(world(), "VexaParent");
    gameController = byName(world(), "GameController");
    timerStart = true;
}

void BearTrap::lookUpEachFrame() {
    engine::World& w = world();
    joystick = byName(w, "moveJoystick");
    footstepScriptHolder = byName(w, "Main Camera");
    player = byName(w, "Player");
    playerHead = byName(w, "CameraShakeAnim");
    crawlButtonParent = byName(w, "CrouchButtonParent");
    if (engine::GameObject* crawl = w.find("PlayerHukarSigButton")) {
        crawlButton = crawl->handle(); // an inactive button keeps the last one found
    }
    allBedButtons = byName(w, "AllBedButtons");
}

void BearTrap::update() {
    lookUpEachFrame();
    if (timerStart && !playerStuck) {
        timer -= world().time().dt();
        if (timer < 0) {
            world().destroy(gameObject());
            return;
        }
    }
    if (beartrapShot) {
        beartrapShot = false;
        beartrapDestroyed();
    }
}

void BearTrap::beartrapDestroyed() {
    if (beartrapOn) {
        return;
    }
    timer = kLifeAfterShot;
    beartrapOn = true;
    if (auto* body = getComponent<engine::Rigidbody>()) {
        body->setKinematic(true);
    }
    if (auto* anim = getComponent<engine::Animation>()) {
        anim->play("Beartrap_d1");
    }
    if (auto* source = getComponent<engine::AudioSource>()) {
        source->playOneShot(ObjectLjud);
    }
    hearNoise(require<EnemyAIVexa>(*this, "Vexa", Vexa),
              {.clearsResetSafeTimer = false, .zeroesSearchTimer = true});
    placeNoiseTarget(world(), spawnObject->gameObject(), transform().position(),
                     transform().rotation(), OldOnlyRule::Clear);
}

void BearTrap::registerType(engine::World& world) {
    world.types()
        .add<BearTrap>("BearTrap")
        .field("beartrapOn", &BearTrap::beartrapOn)
        .field("beartrapShot", &BearTrap::beartrapShot)
        .field("Vexa", &BearTrap::Vexa)
        .expects<EnemyAIVexa>()
        .field("spawnObject", &BearTrap::spawnObject)
        .field("joystick", &BearTrap::joystick)
        .field("ObjectLjud", &BearTrap::ObjectLjud)
        .field("BeartrapOnFloor", &BearTrap::BeartrapOnFloor)
        .field("footstepScriptHolder", &BearTrap::footstepScriptHolder)
        .field("player", &BearTrap::player)
        .field("playerHead", &BearTrap::playerHead)
        .field("crawlButtonParent", &BearTrap::crawlButtonParent)
        .field("crawlButton", &BearTrap::crawlButton)
        .field("allBedButtons", &BearTrap::allBedButtons)
        .field("timer", &BearTrap::timer)
        .field("timerStart", &BearTrap::timerStart)
        .field("playerStuck", &BearTrap::playerStuck)
        .field("gameController", &BearTrap::gameController)
        .method("beartrapDestroyed", &BearTrap::beartrapDestroyed);
}

void organicBeartrap::registerType(engine::World& world) {
    world.types().add<organicBeartrap>("organicBeartrap");
}

} // namespace game
