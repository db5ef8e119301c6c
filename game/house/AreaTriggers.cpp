/*
 * Turns contacts with trigger volumes into flags on other components, objects switched on or off,
 * and one-shot effects. Each handler first checks the tag of what touched it and ignores anything
 * but the player or, in the sauna, the enemy. Targets are looked up when the trigger fires, so an
 * unset one is reported then and not at load. The sauna, steam and storey volumes react on each
 * entry, while the falling floor and the bats destroy an object as they fire, and the splash
 * switches itself off until another volume switches it on.
 */
#include "game/house/AreaTriggers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Require.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/house/Puzzles.h"
#include "game/house/soundEffects.h"
#include "game/player/StateHolders.h"

namespace game {

namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kEnemyTag = "vexa";

bool isPlayer(const engine::Collider& other) {
    return other.gameObject().compareTag(kPlayerTag);
}

// Turns a handle into a reference. Nothing is returned after missingComponent, so this relies on
// that call not coming back.
engine::GameObject& need(const engine::Component& c, std::string_view field,
                         const engine::Handle<engine::GameObject>& object) {
    if (engine::GameObject* o = object.get()) {
        return *o;
    }
    missingComponent(c, field, nullptr, "GameObject");
}

} // namespace

// ---- the sauna ----------------------------------------------------------------------------------

void BastuTrigger::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& body = other.gameObject();
    if (body.compareTag(kPlayerTag)) {
        // Hiding is stored on the enemy's component, not the player's, so both kinds of visitor
        // end up writing to the same object.
        require<EnemyAIVexa>(*this, "vexa", vexa).playerHiding = true;
    } else if (body.compareTag(kEnemyTag)) {
        require<EnemyAIVexa>(*this, "vexa", vexa).vexaInBastu = true;
    }
}

void BastuTrigger::onTriggerExit(engine::Collider& other) {
    const engine::GameObject& body = other.gameObject();
    if (body.compareTag(kPlayerTag)) {
        require<EnemyAIVexa>(*this, "vexa", vexa).playerHiding = false;
    } else if (body.compareTag(kEnemyTag)) {
        EnemyAIVexa& enemy = require<EnemyAIVexa>(*this, "vexa", vexa);
        // With bastuBomNere set, vexaInBastu survives the exit and something else has to clear it;
        // the respawn in vexaRestart does so.
        if (!enemy.bastuBomNere) {
            enemy.vexaInBastu = false;
        }
        // Both timers are refilled on each exit of the enemy, whether or not the flag above was
        // cleared.
        enemy.bastuTimer = kStayTime;
        enemy.bastuDoorTimer = kDoorTime;
    }
}

void BastuTrigger::registerType(engine::World& world) {
    world.types()
        .add<BastuTrigger>("BastuTrigger")
        .field("vexa", &BastuTrigger::vexa)
        .expects<EnemyAIVexa>();
}

// Steam is switched by two separate volumes, and neither reacts to the player leaving. The one
// entered last decides, and entering the same one twice changes nothing.
void TriggerBastuOn::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        need(*this, "bastuSteam", bastuSteam).setActive(true);
    }
}

void TriggerBastuOn::registerType(engine::World& world) {
    world.types()
        .add<TriggerBastuOn>("TriggerBastuOn")
        .field("bastuSteam", &TriggerBastuOn::bastuSteam);
}

void TriggerBastuOff::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        need(*this, "bastuSteam", bastuSteam).setActive(false);
    }
}

void TriggerBastuOff::registerType(engine::World& world) {
    world.types()
        .add<TriggerBastuOff>("TriggerBastuOff")
        .field("bastuSteam", &TriggerBastuOff::bastuSteam);
}

// ---- storey markers -----------------------------------------------------------------------------

void FloorMarker::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    checkMapFloor& map = require<checkMapFloor>(*this, "gameController", gameController);
    // All three flags are written from one number, so exactly one ends up true: storey 2 gives
    // false, true, false. A fourth storey would need its own flag and line here.
    map.playerFloor1 = storey_ == 1;
    map.playerFloor2 = storey_ == 2;
    map.playerFloor3 = storey_ == 3;
}

// gameController is declared in FloorMarker, so the member pointer written here has FloorMarker as
// its class. Naming the field type explicitly leaves that pointer free to convert to one of
// floor1Trigger. The other two markers do the same.
void floor1Trigger::registerType(engine::World& world) {
    world.types()
        .add<floor1Trigger>("floor1Trigger")
        .field<engine::Handle<engine::GameObject>>("gameController", &floor1Trigger::gameController)
        .expects<checkMapFloor>();
}

void floor2Trigger::registerType(engine::World& world) {
    world.types()
        .add<floor2Trigger>("floor2Trigger")
        .field<engine::Handle<engine::GameObject>>("gameController", &floor2Trigger::gameController)
        .expects<checkMapFloor>();
}

void floor3Trigger::registerType(engine::World& world) {
    world.types()
        .add<floor3Trigger>("floor3Trigger")
        .field<engine::Handle<engine::GameObject>>("gameController", &floor3Trigger::gameController)
        .expects<checkMapFloor>();
}

// ---- the floor that gives way, the bats ---------------------------------------------------------

void triggerFallFloor::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    // Physics doesn't move a kinematic body by gravity, so the boards hang in place until this is
    // cleared and then drop.
    require<engine::Rigidbody>(*this, "bit1", bit1).setKinematic(false);
    require<engine::Rigidbody>(*this, "bit2", bit2).setKinematic(false);
    require<engine::Rigidbody>(*this, "bit3", bit3).setKinematic(false);
    require<engine::Rigidbody>(*this, "bit4", bit4).setKinematic(false);
    require<placePlanka>(*this, "placePlankTrigger", placePlankTrigger).holeOpen = true;
    require<soundEffects>(*this, "soundHolder", soundHolder).playerFallFloor();
    // Destroying the volume is what limits this to one time. It comes last because the steps above
    // still use this component's handles.
    world().destroy(gameObject());
}

void triggerFallFloor::registerType(engine::World& world) {
    world.types()
        .add<triggerFallFloor>("triggerFallFloor")
        .field("bit1", &triggerFallFloor::bit1)
        .expects<engine::Rigidbody>()
        .field("bit2", &triggerFallFloor::bit2)
        .expects<engine::Rigidbody>()
        .field("bit3", &triggerFallFloor::bit3)
        .expects<engine::Rigidbody>()
        .field("bit4", &triggerFallFloor::bit4)
        .expects<engine::Rigidbody>()
        .field("soundHolder", &triggerFallFloor::soundHolder)
        .expects<soundEffects>()
        .field("placePlankTrigger", &triggerFallFloor::placePlankTrigger)
        .expects<placePlanka>();
}

void resetFloorTrigger::onTriggerEnter(engine::Collider& other) {
    if (!isPlayer(other)) {
        return;
    }
    need(*this, "bats", bats).setActive(true);
    // The object removed is the one set in triggerHolder, not necessarily the one this component
    // sits on.
    world().destroy(need(*this, "triggerHolder", triggerHolder));
}

void resetFloorTrigger::registerType(engine::World& world) {
    world.types()
        .add<resetFloorTrigger>("resetFloorTrigger")
        .field("bats", &resetFloorTrigger::bats)
        .field("triggerHolder", &resetFloorTrigger::triggerHolder);
}

// ---- the splash ---------------------------------------------------------------------------------

void plaskLjudTrigger::onTriggerEnter(engine::Collider& other) {
    // ljudSpelats blocks further contacts while the splash plays; without it, stepping out and in
    // again within the second would start a second sound and a second timer.
    if (!isPlayer(other) || ljudSpelats) {
        return;
    }
    ljudSpelats = true;
    requireBeside<engine::AudioSource>(*this).playOneShot(plaskljud);
    startSequence(ljudlength());
}

engine::Sequence plaskLjudTrigger::ljudlength() {
    co_await engine::waitSeconds(kLength);
    // The flag must be cleared before the object is switched off. Deactivation ends an object's
    // sequences, and a flag left set would keep the splash silent after it is armed again.
    ljudSpelats = false;
    gameObject().setActive(false); // which also ends the splash
}

void plaskLjudTrigger::registerType(engine::World& world) {
    world.types()
        .add<plaskLjudTrigger>("plaskLjudTrigger")
        .field("ljudSpelats", &plaskLjudTrigger::ljudSpelats)
        .field("plaskljud", &plaskLjudTrigger::plaskljud)
        .method("ljudlength", &plaskLjudTrigger::ljudlength);
}

// Arming is nothing more than switching the splash object on, as its flag was already cleared when
// it went off. If the splash is still active, this changes nothing.
void activatePlaskTrigger::onTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) {
        need(*this, "plaskTrigger", plaskTrigger).setActive(true);
    }
}

void activatePlaskTrigger::registerType(engine::World& world) {
    world.types()
        .add<activatePlaskTrigger>("activatePlaskTrigger")
        .field("plaskTrigger", &activatePlaskTrigger::plaskTrigger)
        .expects<plaskLjudTrigger>();
}

} // namespace game
