/*
 * Runs one shared countdown and, when it ends, moves the enemy to a random start point and clears
 * her state. The delay has to be set before a flag is raised, because a raised flag counts down
 * whatever timerCount holds. playerFallDead cuts a running countdown short.
 */
#include "game/enemies/vexaRestart.h"

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/settings/Settings.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"
#include "game/enemies/EnemyAIVexa.h"

namespace game {

// A shot gives the longer delay: on Normal 60 seconds against 30. Hard without a shot gives 0, and
// the first frame takes it below 0, for example to -0.02, so she returns at once.
float vexaRestart::respawnDelay(int difficulty, bool shot, float current) {
    switch (static_cast<Difficulty>(difficulty)) {
    case Difficulty::Normal:
        return shot ? 60.0f : 30.0f;
    case Difficulty::Easy:
        return shot ? 120.0f : 90.0f;
    case Difficulty::Hard:
        return shot ? 30.0f : 0.0f;
    case Difficulty::Extreme:
        return shot ? 15.0f : 0.0f;
    case Difficulty::Practice:
        break;
    }
    // Reached by Practice and also by a stored number that matches no case.
    return current;
}

void vexaRestart::setTime() {
    timerCount =
        respawnDelay(world().service<engine::Settings>().getInt(keys::DiffData), false, timerCount);
}

void vexaRestart::setTime2() {
    timerCount =
        respawnDelay(world().service<engine::Settings>().getInt(keys::DiffData), true, timerCount);
}

void vexaRestart::update() {
    const float dt = world().time().dt();
    countDown(startTimer, dt);
    countDown(startTimer2, dt);
}

void vexaRestart::countDown(bool& flag, float dt) {
    if (!flag) {
        return;
    }
    timerCount -= dt;
    if (timerCount < 0 || playerFallDead) {
        // The flag is lowered before the respawn, so one countdown brings her back once.
        flag = false;
        respawn();
    }
}

void vexaRestart::respawn() {
    engine::GameObject& vexa = *Vexa;
    // Deactivating her ends her own timed sequences (a knock-out still waiting, a catch).
    vexa.setActive(false);
    const int drawn = world().random().intInclusive(1, 4);
    RandomNR = static_cast<float>(drawn);
    // The draw runs from 1 to 4 and the array from 0 to 3: a draw of 4 reads points[3], which is
    // VexaStartPos4.
    const Point* points[] = {&VexaStartPos1, &VexaStartPos2, &VexaStartPos3, &VexaStartPos4};
    vexa.transform().setPosition((*points[drawn - 1])->position());
    vexa.setActive(true);
    VexaBody->setActive(true);
    playerFallDead = false;
    noArrow();
}

// Clears the flags first, then settles her mood from playerHaveTeddy and spiderIsDead. With both
// set, both are cleared; with the teddy alone, it stays set and her chase speed is applied again.
void vexaRestart::noArrow() {
    EnemyAIVexa& e = require<EnemyAIVexa>(*this, "Vexa", Vexa);
    e.hitByArrow = e.hitByGun = e.hitByCar = e.freeze = false;
    e.vexaStandBesideCar = e.bastuKilled = e.ragdollSpawn = e.vexaInBastu = false;
    e.bastuTimer = kBastuTimer;
    e.bastuDoorTimer = kBastuDoorTimer;
    e.bastuTimeOff = e.huntPlayer = e.vexaIsFollow = false;
    e.hitByPepperStart = e.vexaPepperReact = e.hitByPepper = e.seePlayer = false;
    e.waypointStop = true;
    VexaEyeLock->setActive(false);
    if (!e.playerHaveTeddy) {
        e.spiderIsDead = false;
    } else if (e.spiderIsDead) {
        // The anger came from a killed creature, not from the teddy: she comes back calm.
        e.playerHaveTeddy = false;
        e.spiderIsDead = false;
    } else {
        // The teddy is still carried: she comes back at the pace of the chase.
        e.navComponent->speed = e.vexasVarSpeed;
        auto& anim = require<engine::Animation>(e, "animationHolder", e.animationHolder);
        // An animation without a "Walk" state is left alone; her walking speed is set all the
        // same.
        if (engine::AnimationState* walk = anim.findState("Walk")) {
            walk->setSpeed(e.vexasAnimSpeed);
        }
    }
}

void vexaRestart::registerType(engine::World& world) {
    using R = vexaRestart;
    world.types()
        .add<R>("vexaRestart")
        .field("Vexa", &R::Vexa)
        .expects<EnemyAIVexa>()
        .field("VexaBody", &R::VexaBody)
        .field("VexaEyeLock", &R::VexaEyeLock)
        .field("VexaStartPos1", &R::VexaStartPos1)
        .field("VexaStartPos2", &R::VexaStartPos2)
        .field("VexaStartPos3", &R::VexaStartPos3)
        .field("VexaStartPos4", &R::VexaStartPos4)
        .field("timerCount", &R::timerCount)
        .field("startTimer", &R::startTimer)
        .field("startTimer2", &R::startTimer2)
        .field("RandomNR", &R::RandomNR)
        .field("playerFallDead", &R::playerFallDead)
        .method("setTime", &R::setTime)
        .method("setTime2", &R::setTime2)
        .method("noArrow", &R::noArrow);
}

} // namespace game
