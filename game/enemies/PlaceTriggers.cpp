/*
 * Reacts to bodies entering three kinds of trigger volume by writing flags straight onto the enemy
 * or by releasing planks. Each handler sorts the visitor by tag first and ignores other bodies.
 * The volumes differ in how they end: the blindness sensor deactivates itself, the plank volume
 * destroys itself, and the prison volume stays and remembers in its own flags what has already
 * happened.
 */
#include "game/enemies/PlaceTriggers.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/ItemTags.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"
#include "game/house/PrisonCage.h"

namespace game {

namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kEnemyTag = "vexa";
constexpr float kSearchAfterArrival = 4;

} // namespace

// ---- VexaCloseSensor ----------------------------------------------------------------------------

void VexaCloseSensor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(kPlayerTag)) {
        return;
    }
    // A missing collider is passed over, while a missing eye or EnemyAIVexa is an error through
    // require.
    if (auto* body = vexa->getComponent<engine::Collider>()) {
        body->setEnabled(true);
    }
    require<EnemyEye>(*this, "vexaEye", vexaEye).setEnabled(true);
    require<EnemyAIVexa>(*this, "vexa", vexa).hitByPepper = false;
    // Deactivated and not destroyed, so the same sensor can be shown again.
    gameObject().setActive(false);
}

void VexaCloseSensor::registerType(engine::World& world) {
    world.types()
        .add<VexaCloseSensor>("VexaCloseSensor")
        .field("vexa", &VexaCloseSensor::vexa)
        .expects<EnemyAIVexa>()
        .field("vexaEye", &VexaCloseSensor::vexaEye)
        .expects<EnemyEye>();
}

// ---- vexaClosePrisondoor ------------------------------------------------------------------------

void vexaClosePrisondoor::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& who = other.gameObject();
    if (who.compareTag(kEnemyTag)) {
        EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
        // Leaving here while she sees the player keeps `firstTime` false, so a later entry can
        // still count as her first arrival.
        if (playerEscaped || enemy.seePlayer) {
            return;
        }
        // True means the first arrival has already happened. Each later entry only clears
        // `prisondoorClosed`, which the first one set.
        if (firstTime) {
            enemy.prisondoorClosed = false;
            return;
        }
        firstTime = true;
        enemy.prisondoorClosed = true;
        // Turns a walk to a noise into a search, the reverse of what hearNoise does with these two
        // flags. The search count begins at 4, where a noise may set it to 0.
        enemy.vexaHearObject = false;
        enemy.startTimerSearch = true;
        enemy.timerSearch = kSearchAfterArrival;
        setActiveIfAny(noiceObjects, false);
        require<camLampBlink>(*this, "camSound", camSound).soundOff = true;
        return;
    }
    // This does not wait for the enemy's first arrival. If the player passes first,
    // `playerEscaped` makes her entries return early, and the lures and the lamp sound are left as
    // they are.
    if (who.compareTag(kPlayerTag)) {
        EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
        enemy.playerInPrison = false;
        enemy.playerHiding = false;
        playerEscaped = true;
    }
}

void vexaClosePrisondoor::registerType(engine::World& world) {
    using P = vexaClosePrisondoor;
    world.types()
        .add<P>("vexaClosePrisondoor")
        .field("vexa", &P::vexa)
        .expects<EnemyAIVexa>()
        .field("noiceObjects", &P::noiceObjects)
        .field("camSound", &P::camSound)
        .expects<camLampBlink>()
        .field("firstTime", &P::firstTime)
        .field("playerEscaped", &P::playerEscaped)
        .field("prisonDoor", &P::prisonDoor)
        .field("vexaEyes", &P::vexaEyes)
        .field("planka1", &P::planka1)
        .field("planka2", &P::planka2)
        .field("planka3", &P::planka3)
        .field("doorClosed", &P::doorClosed);
}

// ---- stopVexa -----------------------------------------------------------------------------------

void stopVexa::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(kEnemyTag)) {
        return;
    }
    struct Plank {
        std::string_view name;
        const char* field;
        const engine::Handle<engine::GameObject>& object;
    };
    // The scene name tells whether a plank is still there, the handle reaches its body, and the
    // field name is what require is given to report a missing one.
    const std::array<Plank, 3> planks{{{"PlankaVind", "planka1", planka1},
                                       {"PlankaVind2", "planka2", planka2},
                                       {"PlankaVind3", "planka3", planka3}}};
    bool fell = false;
    for (const Plank& plank : planks) {
        // A plank the player already took off is gone from the house.
        if (!world().find(plank.name)) {
            continue;
        }
        // A body that is no longer kinematic is moved by physics, so the plank can fall.
        require<engine::Rigidbody>(*this, plank.field, plank.object).setKinematic(false);
        plank.object->setTag(std::string(itemtags::plankawalk));
        fell = true;
    }
    // One sound, however many planks fell. If all three were gone the volume stays silent, but it
    // is destroyed all the same.
    if (fell) {
        requireBeside<engine::AudioSource>(*this).playOneShot(taBortPlanka);
    }
    world().destroy(gameObject());
}

void stopVexa::registerType(engine::World& world) {
    world.types()
        .add<stopVexa>("stopVexa")
        .field("planka1", &stopVexa::planka1)
        .expects<engine::Rigidbody>()
        .field("planka2", &stopVexa::planka2)
        .expects<engine::Rigidbody>()
        .field("planka3", &stopVexa::planka3)
        .expects<engine::Rigidbody>()
        .field("taBortPlanka", &stopVexa::taBortPlanka);
}

} // namespace game
