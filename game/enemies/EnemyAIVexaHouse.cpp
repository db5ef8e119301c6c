// The enemy's steps that deal with the house around it and with its special states: the teddy
// anger, the door and ground rays, the sauna and the pepper blindness.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/DoorClips.h"
#include "game/common/DoorTags.h"
#include "game/common/FloorTags.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/enemies/EnemyAIVexa.h"
#include "game/enemies/EnemyEye.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/TeddyMusic.h"

namespace game {

namespace {

constexpr engine::Color kAngryEyes{0.2264151f, 0, 0, 1};
constexpr engine::Color kCalmEyes{0.5882353f, 0.5882353f, 0.5882353f, 1};
constexpr float kRedEyesAfterTeddy = 7;

// Seconds on seeClosedDoorTimer. A locked inner or steel door goes through the next values in
// order: rattled up to 2, held at until 4, normal pace again from 4, given up at 10.
constexpr float kOpenClosedDoorAt = 2;
constexpr float kRattleUntil = 2;
constexpr float kForceLockedDoorFrom = 4;
constexpr float kGiveUpLockedDoorAt = 10;
constexpr float kStairsAttackDistance = 4.5f;
constexpr float kFloorAttackDistance = 4;

constexpr float kSaunaDoorHold = 20;
constexpr float kSaunaRelease = 30;
constexpr float kBlindness = 30;

void playOn(engine::GameObject& object, std::string_view clip) {
    if (auto* anim = object.getComponent<engine::Animation>()) {
        anim->play(clip);
    }
}

} // namespace

void EnemyAIVexa::restorePace() {
    agent().speed = vexaIsFollow ? vexasVarSpeed : kPatrolSpeed;
    walkOrIdle();
    setClipSpeed("Walk", vexaIsFollow ? vexasAnimSpeed : kPatrolClipSpeed);
}

// With the teddy taken or the car being started, only the clip changes and the agent keeps its
// speed. An enemy who sees the player is not held at all.
void EnemyAIVexa::holdStill() {
    if (seePlayer) {
        return;
    }
    if (playerHaveTeddy || playerStartCar) {
        crossFade("idle");
    } else {
        agent().speed = 0;
    }
}

void EnemyAIVexa::teddyAngerStep() {
    auto* music = requireIfSet<fadeUpDownTeddyMusic>(*this, "teddyMusicHolder", teddyMusicHolder);
    auto* eyes = requireIfSet<engine::MeshRenderer>(*this, "vexaEyeColor", vexaEyeColor);
    if (playerHaveTeddy && !freeze) {
        if (eyes) {
            eyes->color = kAngryEyes;
        }
        // Reset on each step with the teddy, so the seven seconds run from the moment it is let
        // go. A freeze while the teddy is held also lets them run.
        vexaEyeColorTimer = 0;
        vexaEyeColorTimerOn = true;
        if (music) {
            music->startFade = true;
        }
        return;
    }
    if (!vexaEyeColorTimerOn) {
        return;
    }
    vexaEyeColorTimer += world().time().dt();
    if (vexaEyeColorTimer > kRedEyesAfterTeddy) {
        vexaEyeColorTimer = 0;
        vexaEyeColorTimerOn = false;
        if (eyes) {
            eyes->color = kCalmEyes;
        }
        if (music) {
            music->startFade = false;
        }
    }
}

// Reads the tag of whatever is ahead and handles one kind of door per step. The kinds share
// seeClosedDoorTimer, which adds up time across calls: with a dt of 0.02 a closed door opens after
// about 100 steps.
void EnemyAIVexa::doorRayStep(float dt) {
    const engine::Transform& ray = doorRay->transform();
    const auto hit = world().service<engine::PhysicsWorld>().raycast(ray.position(), ray.forward(),
                                                                     kDoorRayLength);
    // With nothing ahead the door flags fall even when the enemy is not able(); only the walk clip
    // depends on that. A hit while she is not able() leaves the flags as they are.
    if (!hit) {
        vexaSeeDoor = false;
        vexaSeeLockedDoor = false;
        stopSeeLockedDoor = false;
        if (able() && agentMoving()) {
            crossFade("Walk");
        }
        return;
    }
    if (!able()) {
        return;
    }
    const std::string& tag = hit->tag;
    engine::GameObject& door = *hit->object;

    if (tag == doortags::kInnerClosed || tag == doortags::kSmallClosed) {
        vexaSeeDoor = true;
        seeClosedDoorTimer += dt;
        holdStill();
        if (!agentMoving()) {
            crossFade("idle");
        }
        if (seeClosedDoorTimer >= kOpenClosedDoorAt) {
            playOn(door, tag == doortags::kInnerClosed ? doorclips::kInnerOpenedByEnemy
                                                       : doorclips::kSmallOpenedByEnemy);
            restorePace();
            seeClosedDoorTimer = 0;
        }
        return;
    }

    if (tag == doortags::kWardrobeClosed) {
        // A wardrobe is opened only for a player hiding in it while the enemy follows them.
        vexaSeeDoor = true;
        if (!vexaIsFollow) {
            return;
        }
        // While the player is in sight the wardrobe is not opened, and timerSee and safeTimer are
        // put back to zero.
        if (seePlayer) {
            timerSee = 0;
            safeTimer = 0;
            seePlayerTimer = false;
            return;
        }
        seePlayerTimer = true;
        if (!playerHiding) {
            return;
        }
        agent().speed = 0;
        if (!agentMoving()) {
            crossFade("idle");
        }
        seeClosedDoorTimer += dt;
        if (seeClosedDoorTimer >= kOpenClosedDoorAt) {
            playOn(door, doorclips::kWardrobeOpenedByEnemy);
            restorePace();
            seeClosedDoorTimer = 0;
        }
        return;
    }

    const bool inner = tag == doortags::kInnerLocked;
    const bool steel = tag == doortags::kSteelLocked;
    const bool sauna = tag == doortags::kSaunaLocked;
    if (inner || steel || sauna) {
        // Set on giving up, and cleared here when the ray meets nothing or an untagged object.
        // Until then locked doors are passed over, so she does not start on the same one again.
        if (stopSeeLockedDoor) {
            return;
        }
        vexaSeeLockedDoor = true;
        seeClosedDoorTimer += dt;
        if (seeClosedDoorTimer < kForceLockedDoorFrom) {
            // Unlike holdStill, this stops her even with the teddy taken or the car being started.
            if (sauna) {
                if (!seePlayer) {
                    crossFade("idle");
                    agent().speed = 0;
                }
            } else {
                holdStill();
                if (!agentMoving()) {
                    agent().speed = 0;
                }
            }
            if (!agentMoving()) {
                crossFade("idle");
            }
        } else {
            restorePace();
        }
        // The rattle is played on each step up to 2 seconds, the forcing clip from 4 seconds on
        // and for inner doors only. A sauna door gets neither.
        if (seeClosedDoorTimer <= kRattleUntil && (inner || steel)) {
            playOn(door, inner ? doorclips::kInnerRattle : doorclips::kSteelRattle);
        }
        if (inner && seeClosedDoorTimer >= kForceLockedDoorFrom) {
            playOn(door, doorclips::kInnerForcedOpen);
        }
        if (seeClosedDoorTimer >= kGiveUpLockedDoorAt) {
            vexaSeeLockedDoor = false;
            // A sauna door is not marked as given up, so its count begins again from zero if the
            // ray still meets it.
            stopSeeLockedDoor = !sauna;
            vexaHearObject = false;
            vexaHearPlayer = false;
            seeClosedDoorTimer = 0;
            drawWaypoint();
            newNav();
        }
        return;
    }

    // An untagged object counts like empty space. Tags not handled above fall through and leave
    // the flags alone.
    if (tag == engine::GameObject::kUntagged) {
        vexaSeeDoor = false;
        vexaSeeLockedDoor = false;
        stopSeeLockedDoor = false;
        if (agentMoving()) {
            crossFade("Walk");
        }
    }
}

void EnemyAIVexa::groundRayStep() {
    const auto hit = world().service<engine::PhysicsWorld>().raycast(
        checkGround->transform().position(), engine::Vec3(0, -1, 0), kGroundRayLength);
    if (!hit) {
        return;
    }
    auto* footsteps = requireIfSet<VexaFootstep>(*this, "animationHolder", animationHolder);
    const std::string& name = hit->object->name();
    // seeStairs works as a latch, so attackDistance is written only on a change. Objects with
    // other names keep the last value: 4.5 lasts until an object named as the floor is met.
    if (name == floortags::kStairsName && !seeStairs) {
        attackDistance = kStairsAttackDistance;
        seeStairs = true;
    } else if (name == floortags::kFloorName && seeStairs) {
        attackDistance = kFloorAttackDistance;
        seeStairs = false;
        if (footsteps) {
            footsteps->walkGrus = false;
        }
    }
    if (footsteps && hit->tag == floortags::kGravel) {
        footsteps->walkGrus = true;
    } else if (footsteps && hit->tag == floortags::kWood) {
        footsteps->walkGrus = false;
    }
}

void EnemyAIVexa::saunaStep(float dt) {
    if (!vexaInBastu) {
        return;
    }
    // The new tag makes doorRayStep treat this door as a locked inner one, which is forced open
    // from 4 seconds on. With carving off, the obstacle no longer cuts a gap in the navmesh, so
    // paths can lead through the doorway. Both callers test bastuTimeOff first, which keeps this
    // from running twice.
    auto lockSaunaDoor = [this] {
        bastuTimeOff = true;
        bastuDoor->setTag(std::string(doortags::kInnerLocked));
        bastuDoorCarv->carving = false;
    };
    if (bastuswitchOn && bastuBomNere && !freeze) {
        bastuTimer -= dt;
        bastuDoorTimer -= dt;
        if (bastuTimer <= 0) {
            // Clearing vexaInBastu makes the next call return early, so the sequence is not
            // started again on each step. bastuKilled also makes Playercaught return at once.
            bastuKilled = true;
            vexaInBastu = false;
            startSequence(vexaHitByArrow());
        }
        if (bastuDoorTimer <= 0 && !bastuTimeOff) {
            lockSaunaDoor();
        }
    } else if (!bastuswitchOn && bastuBomNere && !freeze) {
        if (!bastuTimeOff) {
            bastuDoorTimer -= dt;
            if (bastuDoorTimer <= 0) {
                lockSaunaDoor();
                StartbastuSafeTimer = true;
            }
        }
        // Starts once the door hold has run out with the switch off. From a full hold of 20
        // seconds and a safe timer at zero, the release clip comes after about 20 + 30 = 50
        // seconds.
        if (StartbastuSafeTimer) {
            bastuSafeTimer += dt;
            if (bastuSafeTimer >= kSaunaRelease) {
                StartbastuSafeTimer = false;
                playOn(*bastuDoor, doorclips::kSaunaReleased);
            }
        }
    } else if (!bastuswitchOn && !bastuBomNere) {
        bastuDoorTimer = kSaunaDoorHold;
    }
}

// Searches from cheap to costly: the cached handle, the eye's own object, then the EnemyEye
// components in the world for one that points at this enemy. A find is cached; a failure returns
// null and the search is repeated on the next call.
EnemyEye* EnemyAIVexa::sight() {
    if (EnemyEye* known = sight_.get()) {
        return known;
    }
    if (const engine::Transform* eye = vexaEye.get()) {
        if (EnemyEye* own = eye->gameObject().getComponent<EnemyEye>()) {
            sight_ = own->handleAs<EnemyEye>();
            return own;
        }
    }
    for (EnemyEye* candidate : world().findObjectsOfType<EnemyEye>()) {
        if (candidate->vexa.get() == &gameObject()) {
            sight_ = candidate->handleAs<EnemyEye>();
            return candidate;
        }
    }
    return nullptr;
}

// Passing true gives the senses back and false takes them away, whatever the name suggests.
void EnemyAIVexa::setSensesForBlindness(bool on) {
    if (auto* body = getComponent<engine::Collider>()) {
        body->setEnabled(on);
    }
    if (EnemyEye* eye = sight()) {
        eye->setEnabled(on);
    }
}

// A second hit while blind starts over with the full 30 seconds and, because vexaPepperReact is
// cleared, a new reaction clip.
void EnemyAIVexa::pepperSprayHit() {
    hitByPepper = true;
    hitByPepperStart = true;
    vexaPepperReact = false;
    setActiveIfAny(vexaCloseTrigger, true);
    blindTimer = kBlindness;
}

void EnemyAIVexa::pepperStep(float dt) {
    if (!hitByPepper) {
        return;
    }
    // A catch suspends the blindness without ending it: hitByPepper stays set and the timer is
    // held full, so the 30 seconds start again if playerGetCaught falls.
    if (playerGetCaught) {
        setActiveIfAny(vexaLock, false);
        setSensesForBlindness(true);
        blindTimer = kBlindness;
        return;
    }
    huntPlayer = false;
    if (nightmare()) {
        setHuntMusicFade(false);
    }
    setActiveIfAny(vexaLock, true);
    vexaIsFollow = false;
    seePlayer = false;
    playerNearVexa = false;
    setSensesForBlindness(false);
    blindTimer -= dt;
    if (blindTimer < 0) {
        setSensesForBlindness(true);
        setActiveIfAny(vexaCloseTrigger, false);
        setActiveIfAny(vexaLock, false);
        blindTimer = kBlindness;
        hitByPepper = false;
        vexaPepperReact = false;
    }
    if (!vexaPepperReact) {
        vexaPepperReact = true;
        vexaHitByPepper();
    }
}

// hitByPepperStart lasts as long as the clip, while hitByPepper stands for the whole blindness.
// This step ends the first and leaves the second alone.
void EnemyAIVexa::pepperEndStep() {
    if (hitByPepperStart && !animation().isPlaying("pepperHit")) {
        hitByPepperStart = false;
        pepperAnimDone();
    }
}

void EnemyAIVexa::vexaHitByPepper() {
    agent().speed = 0;
    crossFade("pepperHit");
}

void EnemyAIVexa::pepperAnimDone() {
    newNav();
}

} // namespace game
