#include "game/house/PrisonCage.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Peers.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"

namespace game {

namespace {
constexpr const char* kLockedTag = "prisondoorlocked";
} // namespace

void prisonDoorOpenClose::start() {
    DoorOpen = true;
}

void prisonDoorOpenClose::playClip(const engine::AssetRef<engine::AudioClip>& clip) {
    require<engine::AudioSource>(*this, "its own object", &gameObject()).playOneShot(clip);
}

void prisonDoorOpenClose::update() {
    const bool bothOut = sprint1Bort && sprint2Bort;
    if (!bothOut) {
        auto& anim = require<engine::Animation>(*this, "its own object", &gameObject());
        if (!DoorOpen) {
            if (anim.isPlaying("prisondoorOpen")) {
                playClip(doorOpen);
                DoorOpen = true;
                DoorMoving = true;
                gameObject().setTag(std::string(engine::GameObject::kUntagged));
                startSequence(timerDooropen());
            } else {
                DoorMoving = false;
            }
        }
        if (DoorOpen) {
            if (anim.isPlaying("prisondoorClose")) {
                playClip(doorClose);
                DoorOpen = false;
                DoorMoving = true;
                gameObject().setTag(std::string(engine::GameObject::kUntagged));
                startSequence(timerDoorclosed());
            } else {
                DoorMoving = false;
            }
        }
    }
    if (bothOut && !doorFree) {
        doorFree = true;
        startSequence(doorLoose());
    }
}

engine::Sequence prisonDoorOpenClose::timerDooropen() {
    co_await engine::waitSeconds(kSettle);
    DoorMoving = false;
    if (world().find("Sprint1") && sprint1) {
        sprint1->setTag(std::string(engine::GameObject::kUntagged));
    }
    if (world().find("Sprint2") && sprint2) {
        sprint2->setTag(std::string(engine::GameObject::kUntagged));
    }
    if (world().find("Sparkle1") && sparcle1) {
        sparcle1->setActive(false);
    }
    if (world().find("Sparkle2") && sparcle2) {
        sparcle2->setActive(false);
    }
}

engine::Sequence prisonDoorOpenClose::timerDoorclosed() {
    co_await engine::waitSeconds(kSettle);
    gameObject().setTag(kLockedTag);
    doorTrigger->setActive(true);
    const bool has1 = world().find("Sprint1") && sprint1;
    const bool has2 = world().find("Sprint2") && sprint2;
    if (has1) {
        sprint1->setTag("sprint1");
    }
    if (has2) {
        sprint2->setTag("sprint2");
    }
    DoorMoving = false;
    co_await engine::waitSeconds(kSparkleAfter);
    if (gameObject().tag() == kLockedTag) {
        if (has1 && sparcle1) {
            sparcle1->setActive(true);
        }
        if (has2 && sparcle2) {
            sparcle2->setActive(true);
        }
    }
}

engine::Sequence prisonDoorOpenClose::doorLoose() {
    require<engine::Collider>(*this, "galler", galler).setEnabled(true);
    gallerColliders->setActive(false);
    camSeeTrigger->setActive(false);
    co_await engine::waitSeconds(kFallAfter);
    doorTrigger->setActive(false);
    require<EnemyAIVexa>(*this, "vexa", vexa).playerInPrison = false;
    require<engine::Rigidbody>(*this, "its own object", &gameObject()).setKinematic(false);
    if (auto* mesh = gameObject().getComponent<engine::MeshCollider>()) {
        mesh->convex = true;
    }
    gameObject().setTag(std::string(engine::GameObject::kUntagged));
    if (world().find("Kameralampa")) {
        peers::set(*this, "camSound", *camSound, "camLampBlink", "soundOff", true);
    }
    co_await engine::waitSeconds(kGoneAfter);
    world().destroy(gameObject());
}

void prisonDoorOpenClose::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (body.tag() == "vexa") {
        auto& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
        if ((enemy.seePlayer || enemy.vexaIsFollow || enemy.vexaHearObject) && !doorFree &&
            !doorOpenAgain) {
            doorOpenAgain = true;
            require<engine::Animation>(*this, "its own object", &gameObject())
                .play("prisondoorOpen");
            doorTrigger->setActive(false);
            enemy.playerInPrison = false;
            camSeeTrigger->setActive(false);
        }
    }
    engine::Collider* own = nullptr; // the solid one, beside the approach volume
    for (engine::Collider* c : gameObject().getComponents<engine::Collider>()) {
        if (!c->isTrigger) {
            own = c;
            break;
        }
    }
    if (!own || own == &other) {
        return;
    }
    auto& physics = world().service<engine::PhysicsWorld>();
    if (!DoorMoving) {
        physics.ignoreCollision(*own, other, false);
    } else if (body.tag() == "Player") {
        physics.ignoreCollision(*own, other, true);
    }
}

void prisonDoorOpenClose::registerType(engine::World& world) {
    using P = prisonDoorOpenClose;
    world.types()
        .add<P>("prisonDoorOpenClose")
        .field("DoorOpen", &P::DoorOpen)
        .field("DoorMoving", &P::DoorMoving)
        .field("doorOpen", &P::doorOpen)
        .field("doorClose", &P::doorClose)
        .field("sprint1Bort", &P::sprint1Bort)
        .field("sprint2Bort", &P::sprint2Bort)
        .field("sprint1", &P::sprint1)
        .field("sprint2", &P::sprint2)
        .field("doorFree", &P::doorFree)
        .field("sparcle1", &P::sparcle1)
        .field("sparcle2", &P::sparcle2)
        .field("galler", &P::galler)
        .field("gallerColliders", &P::gallerColliders)
        .field("doorTrigger", &P::doorTrigger)
        .field("camSeeTrigger", &P::camSeeTrigger)
        .field("camSound", &P::camSound)
        .field("doorOpenAgain", &P::doorOpenAgain)
        .field("vexa", &P::vexa)
        .expects<EnemyAIVexa>()
        .method("timerDooropen", &P::timerDooropen)
        .method("timerDoorclosed", &P::timerDoorclosed)
        .method("doorLoose", &P::doorLoose);
}

} // namespace game
