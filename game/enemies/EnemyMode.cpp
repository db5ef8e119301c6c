/*
 * Sums up the enemy's many state flags as one named mode, for reading and logging; nothing here
 * changes how she acts. The flags are tested in a fixed order, the result is turned into text, and
 * mode() joins the two on request. The logging step compares the current mode with loggedMode_ and
 * writes a line when they differ, so a mode that comes and goes between two calls is not logged.
 */
#include "game/enemies/EnemyMode.h"

#include <string>

#include "engine/core/World.h"
#include "game/enemies/EnemyAIVexa.h"

namespace game {

std::string_view modeLabel(EnemyMode mode) {
    switch (mode) {
    case EnemyMode::Patrol:
        return "patrol";
    case EnemyMode::Noise:
        return "noise";
    case EnemyMode::Search:
        return "search";
    case EnemyMode::Hunt:
        return "hunt";
    case EnemyMode::Door:
        return "door";
    case EnemyMode::HidingCheck:
        return "hiding check";
    case EnemyMode::Blind:
        return "blind";
    case EnemyMode::KnockedOut:
        return "knocked out";
    case EnemyMode::Catching:
        return "catching";
    }
    return "patrol";
}

EnemyMode enemyModeOf(const EnemyAIVexa& e) {
    // Flags can overlap, so the order of the tests is the priority: an enemy hit by an arrow while
    // vexaSeeDoor is still set reads as knocked out, not as door.
    if (e.playerGetCaught || e.attackingPlayer || e.vexaLookUnderBed) {
        return EnemyMode::Catching;
    }
    if (e.hitByArrow || e.hitByGun || e.hitByCar || e.freeze || e.bastuKilled) {
        return EnemyMode::KnockedOut;
    }
    if (e.hitByPepper || e.hitByPepperStart) {
        return EnemyMode::Blind;
    }
    // The same condition as the step's hiding-place branch, less the car's own motion, which is
    // not the enemy's state.
    const bool checkablyHidden = e.playerHidingUnderBed || e.playerHidingInCoffin ||
                                 e.playerHidingInCoffinBackyard ||
                                 (e.playerHidingInCar && e.vexaStandBesideCar);
    if (e.vexaIsFollow && checkablyHidden &&
        e.distanceWaypoint < EnemyAIVexa::kHidingCheckDistance) {
        return EnemyMode::HidingCheck;
    }
    if (e.vexaSeeDoor || e.vexaSeeLockedDoor) {
        return EnemyMode::Door;
    }
    if (e.huntPlayer || e.vexaIsFollow) {
        return EnemyMode::Hunt;
    }
    if (e.startTimerSearch || e.VexaSearching) {
        return EnemyMode::Search;
    }
    if (e.vexaHearObject) {
        return EnemyMode::Noise;
    }
    return EnemyMode::Patrol;
}

std::string_view EnemyAIVexa::mode() const {
    return modeLabel(enemyModeOf(*this));
}

void EnemyAIVexa::logModeChange() {
    const EnemyMode now = enemyModeOf(*this);
    if (now == loggedMode_) {
        return;
    }
    world().log().info("EnemyAIVexa on \"" + gameObject().path() + "\": " +
                       std::string(modeLabel(loggedMode_)) + " -> " + std::string(modeLabel(now)));
    // Updated after the message, which still needs the old mode for its left side.
    loggedMode_ = now;
}

} // namespace game
