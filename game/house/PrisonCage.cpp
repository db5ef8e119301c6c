/*
 * Runs a cage trap as three components that work together mostly through public flags, object tags
 * and animation clips. The camera volume plays the closing clip on the door's object; the door's
 * update polls for that clip and derives its state, sound, tag and timers from it. The lamp obeys
 * startBlink and soundOff, which the camera and the door write. Longer actions are coroutines, so
 * a flag that must block a second run is set before the first wait. Once both bolt flags are set,
 * the door stops following clips and begins its one-way fall.
 */
#include "game/house/PrisonCage.h"

#include <array>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/player/PickUp.h"

namespace game {

namespace {
constexpr const char* kLockedTag = "prisondoorlocked";
} // namespace

// ---- the camera trap ----------------------------------------------------------------------------

void cameraSeeTrigger::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    // The tag is reduced to two bools passed by value, so the coroutine holds no reference to the
    // collider or its tag across its waits.
    startSequence(caught(tag == "Player", tag == "vexa"));
}

// Started for every entering body, but only the player gets past the first test, and only while
// camSee is false. The lures come on 0, 15, 30 and 45 seconds after the catch, and the lamp is
// told to stop together with the fourth.
engine::Sequence cameraSeeTrigger::caught(bool isPlayer, bool isEnemy) {
    if (!isPlayer || camSee) {
        // The enemy entering the volume ends the prison state whether or not the trap has fired; a
        // player coming back after it has fired changes nothing.
        if (isEnemy) {
            require<EnemyAIVexa>(*this, "Vexa", Vexa).playerInPrison = false;
        }
        co_return;
    }
    auto& enemy = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    enemy.playerInPrison = true;
    require<PickUp>(*this, "player", player).playerInPrison = true;
    enemy.playerHiding = true;
    doorTrigger->setActive(true);
    if (!camActivated) {
        camActivated = true;
        require<camLampBlink>(*this, "cameraAlarm", cameraAlarm).startBlink = true;
    }
    // Only the clip is started here. The door's own update finds it playing and does the rest, so
    // the clip name must match the one tested there.
    if (!doorClosed) {
        doorClosed = true;
        require<engine::Animation>(*this, "prisonDoor", prisonDoor).play("prisondoorClose");
    }
    const std::array<std::pair<const char*, Object*>, 3> planks{
        {{"PlankaVind", &planka1}, {"PlankaVind2", &planka2}, {"PlankaVind3", &planka3}}};
    for (const auto& [name, plank] : planks) {
        if (world().find(name)) {
            (*plank)->setActive(false);
        }
    }
    // Set before the first wait, so a player who steps out and in again while the lures are still
    // coming on cannot start the sequence twice.
    camSee = true;
    noiceObject1->setActive(true);
    co_await engine::waitSeconds(kLureEvery);
    noiceObject2->setActive(true);
    co_await engine::waitSeconds(kLureEvery);
    noiceObject3->setActive(true);
    co_await engine::waitSeconds(kLureEvery);
    noiceObject4->setActive(true);
    require<camLampBlink>(*this, "cameraAlarm", cameraAlarm).soundOff = true;
}

void cameraSeeTrigger::registerType(engine::World& world) {
    using P = cameraSeeTrigger;
    // expects takes no field name, so its place right after a handle field is what ties it to that
    // field; keep the two together when adding entries.
    world.types()
        .add<P>("cameraSeeTrigger")
        .field("noiceObject1", &P::noiceObject1)
        .field("noiceObject2", &P::noiceObject2)
        .field("noiceObject3", &P::noiceObject3)
        .field("noiceObject4", &P::noiceObject4)
        .field("camSee", &P::camSee)
        .field("camActivated", &P::camActivated)
        .field("doorClosed", &P::doorClosed)
        .field("Vexa", &P::Vexa)
        .expects<EnemyAIVexa>()
        .field("player", &P::player)
        .expects<PickUp>()
        .field("doorTrigger", &P::doorTrigger)
        .field("planka1", &P::planka1)
        .field("planka2", &P::planka2)
        .field("planka3", &P::planka3)
        .field("cameraAlarm", &P::cameraAlarm)
        .expects<camLampBlink>()
        .field("prisonDoor", &P::prisonDoor)
        .expects<prisonDoorOpenClose>()
        .expects<engine::Animation>();
}

// ---- the camera's lamp --------------------------------------------------------------------------

void camLampBlink::update() {
    if (startBlink) {
        // Lowered before the sequence starts, so one request gives one cycle; blinking raises it
        // again at its end, which makes update start the next.
        startBlink = false;
        startSequence(blinking());
    }
}

// One cycle lasts a second: grey at 0, red with a beep at 0.5, the next cycle requested at 1.0.
// Only the start of a cycle can end the blinking, so the lamp is left grey: with soundOff set at
// 0.2 the red half still comes, without its beep, and the following cycle turns grey and returns
// without asking for another.
engine::Sequence camLampBlink::blinking() {
    auto& lamp = requireBeside<engine::MeshRenderer>(*this);
    lamp.texture = grey;
    if (soundOff) {
        co_return;
    }
    co_await engine::waitSeconds(kHalf);
    lamp.texture = red;
    if (!soundOff) {
        requireBeside<engine::AudioSource>(*this).playOneShot(pipljud);
    }
    co_await engine::waitSeconds(kHalf);
    startBlink = true;
}

void camLampBlink::registerType(engine::World& world) {
    using P = camLampBlink;
    world.types()
        .add<P>("camLampBlink")
        .field("startBlink", &P::startBlink)
        .field("soundOff", &P::soundOff)
        .field("red", &P::red)
        .field("grey", &P::grey)
        .field("pipljud", &P::pipljud)
        .method("blinking", &P::blinking);
}

// ---- the cage door ------------------------------------------------------------------------------

void prisonDoorOpenClose::start() {
    DoorOpen = true;
}

void prisonDoorOpenClose::playClip(const engine::AssetRef<engine::AudioClip>& clip) {
    require<engine::AudioSource>(*this, "its own object", &gameObject()).playOneShot(clip);
}

// Turns a playing clip into one change of state. DoorOpen picks which clip is looked for and flips
// when it is found, so sound and timer start once although the clip plays over many frames. With a
// single bolt out the door still works this way.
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
        // Latched because bothOut is still true in later frames and would start the fall anew in
        // each; it also keeps the enemy from playing the opening clip on a loose door.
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
    // During the 30 seconds the door may have opened or come loose. Both clear the tag, so the tag
    // decides whether the sparkles on the bolts still apply.
    if (gameObject().tag() == kLockedTag) {
        if (has1 && sparcle1) {
            sparcle1->setActive(true);
        }
        if (has2 && sparcle2) {
            sparcle2->setActive(true);
        }
    }
}

// The fall has two steps: the colliders and the camera volume are switched first, and 2 seconds
// later physics takes over the body. The object is destroyed 15 seconds after that, 17 in all.
// Clearing the tag also keeps a waiting timerDoorclosed from lighting the sparkles.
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
        require<camLampBlink>(*this, "camSound", camSound).soundOff = true;
    }
    co_await engine::waitSeconds(kGoneAfter);
    world().destroy(gameObject());
}

void prisonDoorOpenClose::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& body = other.gameObject();
    if (body.tag() == "vexa") {
        auto& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
        // One of the three hunting flags is enough. An enemy that arrives with none of them set
        // does not use up doorOpenAgain, so a later visit can still open the door.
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
        // This class changes the pair's setting only when a body enters, so what was chosen at one
        // entry stands until the next.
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
        .expects<camLampBlink>()
        .field("doorOpenAgain", &P::doorOpenAgain)
        .field("vexa", &P::vexa)
        .expects<EnemyAIVexa>()
        .method("timerDooropen", &P::timerDooropen)
        .method("timerDoorclosed", &P::timerDoorclosed)
        .method("doorLoose", &P::doorLoose);
}

} // namespace game
