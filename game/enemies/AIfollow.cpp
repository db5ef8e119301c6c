#include "game/enemies/AIfollow.h"

#include <array>
#include <limits>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/common/DoorClips.h"
#include "game/common/DoorTags.h"
#include "game/common/Require.h"
#include "game/enemies/Apparitions.h"
#include "game/enemies/Steering.h"

namespace game {

namespace {

using Waypoint = AIfollow::Point AIfollow::*;
constexpr std::array<Waypoint, AIfollow::kWaypointCount> kWaypoints{
    &AIfollow::nav1,  &AIfollow::nav2,  &AIfollow::nav3,  &AIfollow::nav4,  &AIfollow::nav5,
    &AIfollow::nav6,  &AIfollow::nav7,  &AIfollow::nav8,  &AIfollow::nav9,  &AIfollow::nav10,
    &AIfollow::nav11, &AIfollow::nav12, &AIfollow::nav13, &AIfollow::nav14, &AIfollow::nav15,
    &AIfollow::nav16, &AIfollow::nav17, &AIfollow::nav18, &AIfollow::nav19};

constexpr size_t kDoorsOfAKind = 32; // more doors of one kind than the house has

// The doors the door ray opens, with the clip each plays on the door. The old doors answer to
// their own clips; the house's shut inner and small doors are met the way the old door is met
// (three seconds, wandering or chasing), with the opening clip their door script answers to, so
// that the figure gets through every door the house keeps shut.
struct DoorRow {
    std::string_view tag;
    std::string_view clip;
    bool whileChasing; // opened while `seePlayer` is set too
};
constexpr std::array kDoors{
    DoorRow{doortags::kOldClosed, doorclips::kOldOpen, true},
    DoorRow{doortags::kOldLeftClosed, doorclips::kOldLeftOpen, false},
    DoorRow{doortags::kInnerClosed, doorclips::kInnerOpenedByEnemy, true},
    DoorRow{doortags::kSmallClosed, doorclips::kSmallOpenedByEnemy, true},
};

const DoorRow* doorRow(std::string_view tag, bool seePlayer) {
    for (const DoorRow& row : kDoors) {
        if (row.tag == tag && (row.whileChasing || !seePlayer)) {
            return &row;
        }
    }
    return nullptr;
}

namespace tags {
constexpr std::string_view kWardrobeV = "garderobDoorV";
constexpr std::string_view kWardrobeH = "garderobDoorH";
} // namespace tags
namespace clips {
constexpr std::string_view kWardrobeVOpen = "VgarderobDoorOpen";
constexpr std::string_view kWardrobeHOpen = "HgarderobDoorOpen";
constexpr std::string_view kHead = "ManiacHeadAnim";
} // namespace clips

AIfollow::Point transformOf(const engine::GameObject* o) {
    return o ? AIfollow::Point(o->handle()) : AIfollow::Point();
}

std::string waypointName(int index) {
    return "Nav" + std::to_string(index);
}

void playOn(engine::GameObject& object, std::string_view clip) {
    if (auto* anim = object.getComponent<engine::Animation>()) {
        anim->play(clip);
    }
}

} // namespace

// ---- small queries ------------------------------------------------------------------------------

int AIfollow::startWaypoint(int lotteryNumber) {
    if (lotteryNumber < 1 || lotteryNumber > kStartLotteryMax) {
        return 0;
    }
    return (lotteryNumber + 1) / 2;
}

int AIfollow::afterAttackWaypoint(int lotteryNumber) {
    if (lotteryNumber < 1 || lotteryNumber > kAfterAttackLotteryMax) {
        return 0;
    }
    return lotteryNumber >= kStartLotteryMax - 1 ? kWaypointCount : (lotteryNumber + 1) / 2;
}

AIfollow::Point AIfollow::waypoint(int index) const {
    if (index < 1 || index > kWaypointCount) {
        return {};
    }
    return this->*kWaypoints[static_cast<size_t>(index - 1)];
}

std::string_view AIfollow::mode() const {
    if (monsterIsFreezed) {
        return "frozen";
    }
    if (monsterHurt) {
        return "hurt";
    }
    if (attackingPlayer) {
        return "striking";
    }
    if (seePlayer) {
        return "chasing";
    }
    return waypointWaitTime ? "waiting" : "wandering";
}

engine::NavMeshAgent& AIfollow::agent() const {
    if (engine::NavMeshAgent* a = navComponent.get()) {
        return *a;
    }
    return requireBeside<engine::NavMeshAgent>(*this);
}

engine::Animation& AIfollow::animation() const {
    return require<engine::Animation>(*this, "animationHolder", animationHolder);
}

engine::AudioSource& AIfollow::footsteps() const {
    return requireBeside<engine::AudioSource>(*this);
}

maniacBreath& AIfollow::breath() const {
    return require<maniacBreath>(*this, "breathSoundHolder", breathSoundHolder);
}

maniacScream& AIfollow::scream() const {
    return require<maniacScream>(*this, "screamSoundHolder", screamSoundHolder);
}

bool AIfollow::agentMoving() const {
    return agent().velocity() != engine::Vec3(0, 0, 0);
}

void AIfollow::crossFade(std::string_view clip) {
    animation().crossFade(clip);
}

void AIfollow::setClipSpeed(std::string_view clip, float speed) {
    if (engine::AnimationState* s = animation().findState(clip)) {
        s->setSpeed(speed);
    }
}

void AIfollow::stopFootsteps() {
    footsteps().stop();
    footstepPlaying = false;
}

void AIfollow::walkingLook() {
    if (!agentMoving()) {
        crossFade("idle");
        stopFootsteps();
        return;
    }
    crossFade("Walk");
    setClipSpeed("Walk", kWalkClipSpeed);
    engine::AudioSource& steps = footsteps();
    steps.clip = maniacFootstepsWalk;
    steps.play();
    footstepPlaying = true;
}

// ---- set-up -------------------------------------------------------------------------------------

void AIfollow::start() {
    engine::World& w = world();
    engine::AudioSource& steps = footsteps();
    steps.clip = maniacFootstepsWalk;
    steps.play();
    footstepPlaying = true;
    stopFollow = true;
    // The doors it opens rest in these tags afterwards; known from the start, the first door it
    // opens costs its frame no allocation.
    for (const std::string_view tag :
         {doortags::kMoving, doortags::kInnerOpen, doortags::kSmallOpen, doortags::kOldOpen,
          doortags::kOldLeftOpen}) {
        w.expectTag(tag, kDoorsOfAKind);
    }
    // Its own stream, taken from the game's without drawing from it: a second figure in the house
    // leaves the enemy's lotteries as they were on the same seed.
    chance_ = w.random();
    chance_.reseed(chance_.next() ^ kOwnStream);
    number = static_cast<float>(chance_.intInclusive(1, kStartLotteryMax));
    target = transformOf(w.find(waypointName(startWaypoint(static_cast<int>(number)))));
    require<engine::Animation>(*this, "monsterHeadAnim", monsterHeadAnim).play(clips::kHead);
    setClipSpeed("Walk", kWalkClipSpeed);
    navComponent = gameObject().component<engine::NavMeshAgent>();
    if (agentMoving()) {
        crossFade("Walk");
    }
    timer = 15;
    // A lookup finds only active objects: the player lies switched off in bed while the day
    // begins, so the scene's own reference stands in for them then.
    if (Point found = transformOf(w.find("Player"))) {
        player = found;
    }
    for (int k = 1; k <= kWaypointCount; ++k) {
        Point& nav = this->*kWaypoints[static_cast<size_t>(k - 1)];
        if (Point found = transformOf(w.find(waypointName(k)))) {
            nav = found;
        }
    }
    StucktimerOnOff = true;
    breath().maniacBreathSlow();
}

// ---- each frame ---------------------------------------------------------------------------------

void AIfollow::update() {
    const float dt = world().time().dt();
    if (monsterIsFreezed && !disableMonster) { // 1
        disableMonster = true;
        agent().speed = 0;
        setClipSpeed("attack", 0);
        setClipSpeed("Walk", 0);
        breath().maniafreezed();
    }
    if (monsterHurt && !monsterIsFreezed) { // 2
        crossFade("hurt");
        auto& hand = require<engine::Collider>(*this, "monsterHand", monsterHand);
        if (timerCount2 == kHurtSeconds) {
            hand.setEnabled(false);
        }
        agent().speed = 0;
        timerCount2 -= dt;
        if (timerCount2 < 0) {
            monsterHurt = false;
            hand.setEnabled(true);
            timerCount2 = kHurtSeconds;
        }
        if (monsterHurt) {
            return;
        }
    }
    if (monsterIsFreezed) { // 3
        return;
    }

    engine::NavMeshAgent& a = agent(); // 4
    a.updateRotation = true;
    const engine::Vec3 here = transform().position();
    // Without a player there is nothing to be near: no strike at an empty spot.
    const engine::Transform* p = player.get();
    distance = p ? glm::distance(here, p->position()) : std::numeric_limits<float>::infinity();
    if (const engine::Transform* t = target.get()) {
        distanceWaypoint = glm::distance(here, t->position());
    }

    if (!agentMoving()) { // 5
        maniacMoving = false;
        crossFade("idle");
        stopFootsteps();
    } else {
        maniacMoving = true;
        crossFade("Walk");
        setClipSpeed("Walk", kWalkClipSpeed);
        if (!footsteps().isPlaying()) {
            engine::AudioSource& steps = footsteps();
            steps.clip = stopFollow ? maniacFootstepsWalk : maniacFootstepsFollow;
            steps.play();
            footstepPlaying = true;
        }
    }

    if (engine::GameObject* smash = maniacHandSmash.get()) { // 6
        smash->setActive(seePlayer);
    }

    if (seePlayer && !attackingPlayer) { // 7
        playerVisibleTimer -= dt;
        if (playerVisibleTimer <= 0) {
            seePlayer = false;
            playerVisibleTimer = kVisibleSeconds;
        }
    }

    decisionStep();   // 8
    waypointStep(dt); // 9
    targetStep();     // 10
    viewRayStep();    // 11
    doorRayStep(dt);  // 12

    if (seePlayer && !PlayerVisible && distance < attackRange) { // 13
        turnTowardsTarget(RobotRotatespeed * dt);
        a.stoppingDistance = kChaseStoppingDistance;
    }

    if (StucktimerOnOff) { // 14
        Stucktimer += dt;
        if (Stucktimer > kStuckSeconds && !FollowPlayer) {
            Stucktimer = 0;
            startSequence(randomNavAfterAttack());
        }
    }
}

void AIfollow::strike() {
    attackingPlayer = true;
    target = player;
    // One strike at a time: it restarts once the last one has struck, not every frame in range.
    if (!world().scheduler().isRunning(strike_)) {
        strike_ = startSequence(attackPlayer());
    }
    stopHittingPlayer = false;
}

void AIfollow::decisionStep() {
    if (!playerHiding) {
        reduseraTimerHiding = false;
        if (seePlayer && distance < attackRange && !seeLockerDoor) {
            strike();
        } else if (seePlayer && distance > attackRange && distance < seeRange) {
            attackingPlayer = false;
            followPlayer();
            if (!FollowPlayer) {
                FollowPlayer = true;
                footsteps().play();
                footstepPlaying = true;
            }
        }
        return;
    }
    if (!reduseraTimerHiding && playerVisibleTimer > kHidingVisibleSeconds) {
        playerVisibleTimer = kHidingVisibleSeconds;
        reduseraTimerHiding = true;
    }
    if (!seePlayer) {
        if (!PlayerVisible) {
            attackingPlayer = false;
            if (seeLockerDoor) {
                stopHittingPlayer = true;
            }
        }
    } else if (!PlayerVisible) {
        attackingPlayer = false;
        followPlayer();
        if (ManiacSeeLocker) {
            ManiacOpenLocker = true;
        } else {
            stopHittingPlayer = true;
        }
    } else if (distance < attackRange) {
        strike();
    } else if (seeLockerDoor) {
        stopHittingPlayer = true;
    }
}

void AIfollow::waypointStep(float dt) {
    if (timerOnOff && !timerStop) {
        timer += dt;
    }
    if (distanceWaypoint < kWaypointNear && !attackingPlayer && stopFollow) {
        timerOnOff = true;
        randomNav();
    }
    if (timer >= kWaypointWait) {
        timer = 0;
        timerOnOff = false;
    }
}

void AIfollow::targetStep() {
    engine::NavMeshAgent& a = agent();
    if (const engine::Transform* t = target.get()) {
        a.setDestination(t->position());
    }
    if (!seePlayer) {
        if (distanceWaypoint > kTargetNear && !timerOnOff && !waypointStop) {
            walkingLook();
            waypointStop = true;
        } else if (distanceWaypoint < kTargetNear && timerOnOff && waypointStop) {
            walkingLook();
            waypointStop = false;
        }
        if (!stopFollow) {
            startSequence(stopfollowPlayer());
            stopFollow = true;
            crossFade("idle");
            stopFootsteps();
            a.speed = 0;
            FollowPlayer = false;
        }
        return;
    }
    target = player;
    if (distance < seeRange) {
        stopFollow = false;
        if (!attackingPlayer) {
            followPlayer();
        }
    }
}

const engine::Transform& AIfollow::origin(std::string_view field, const Object& ray) const {
    if (const engine::GameObject* o = ray.get()) {
        return o->transform();
    }
    missingComponent(*this, field, nullptr, "GameObject");
}

void AIfollow::viewRayStep() {
    const engine::Transform& ray = origin("yellowRay1", yellowRay1);
    const auto hit = world().service<engine::PhysicsWorld>().raycast(ray.position(), ray.forward(),
                                                                     yellowRayLenght);
    if (!hit || !seePlayer) {
        return;
    }
    if (hit->tag == "Player") {
        PlayerVisible = true;
        DoorOpenVisible = false;
        DoorClosedVisible = false;
        playerVisibleTimer = kVisibleSeconds;
    } else {
        PlayerVisible = false;
    }
}

void AIfollow::doorRayStep(float dt) {
    const engine::Transform& ray = origin("yellowRay2", yellowRay2);
    const auto hit = world().service<engine::PhysicsWorld>().raycast(ray.position(), ray.forward(),
                                                                     kDoorRayLength);
    if (!hit) {
        return;
    }
    const std::string& tag = hit->tag;
    engine::GameObject& door = *hit->object;
    const DoorRow* shut = doorRow(tag, seePlayer);
    const bool wardrobe = seePlayer && (tag == tags::kWardrobeV || tag == tags::kWardrobeH);
    const bool chasing = !stopFollow;

    if (shut) {
        seeClosedDoorTimer -= dt;
        if (!seePlayer) {
            crossFade("idle");
        } else if (!agentMoving()) {
            crossFade("idle");
            stopFootsteps();
        }
        if (chasing) {
            crossFade("idle");
            stopFootsteps();
        }
        if (seeClosedDoorTimer < 0) {
            playOn(door, shut->clip);
            if (!chasing) {
                crossFade("idle");
                stopFootsteps();
                seeClosedDoorTimer = kDoorWait;
            }
        }
        return;
    }
    if (wardrobe) {
        seeClosedGarderobDoorTimer -= dt;
        if (!agentMoving() || chasing) {
            crossFade("idle");
        }
        if (chasing) {
            stopFootsteps();
        }
        if (seeClosedGarderobDoorTimer < 0) {
            seeClosedGarderobDoorTimer = kDoorWait;
            playOn(door, tag == tags::kWardrobeV ? clips::kWardrobeVOpen : clips::kWardrobeHOpen);
            if (!chasing) {
                crossFade("idle");
                stopFootsteps();
            }
        }
        return;
    }
    if (seePlayer) {
        seeClosedDoorTimer = kDoorWait;
    }
}

void AIfollow::turnTowardsTarget(float fraction) {
    const engine::Transform* t = target.get();
    if (!t) {
        return;
    }
    engine::Vec3 level = t->position() - transform().position();
    level.y = 0;
    // Standing on the target there is no heading to turn to.
    if (glm::length(level) < 1e-5f) {
        return;
    }
    const engine::Quat wanted = engine::lookRotation(level);
    transform().setRotation(glm::normalize(glm::slerp(transform().rotation(), wanted, fraction)));
}

// ---- the chase and the wander -------------------------------------------------------------------

void AIfollow::followPlayer() {
    if (monsterIsFreezed) {
        return;
    }
    if (!maniacSeePlayer) {
        maniacSeePlayer = true;
        breath().maniacBreathFast();
        scream().maniacSeePlayer();
    }
    engine::NavMeshAgent& a = agent();
    footsteps().clip = maniacFootstepsFollow;
    a.stoppingDistance = kChaseStoppingDistance;
    a.speed = kChaseSpeed;
    if (!agentMoving()) {
        crossFade("idle");
        stopFootsteps();
    } else {
        crossFade("Walk");
        setClipSpeed("Walk", kChaseClipSpeed);
    }
    startHittingPlayer = false;
}

void AIfollow::randomNav() {
    if (monsterIsFreezed || !timerOnOff) {
        return;
    }
    waypointWaitTime = true;
    if (timer >= kWaypointWait) {
        agent().speed = 0;
        walkingLook();
        number = static_cast<float>(chance_.intInclusive(1, kWanderLotteryMax));
        newNav();
    }
}

void AIfollow::newNav() {
    agent().speed = kWanderSpeed;
    waypointWaitTime = false;
    if (Point next = waypoint(static_cast<int>(number))) {
        target = next;
    }
}

// ---- the timed sequences ------------------------------------------------------------------------

engine::Sequence AIfollow::attackPlayer() {
    if (monsterIsFreezed) {
        co_return;
    }
    FollowPlayer = false;
    if (stopHittingPlayer) {
        startHittingPlayer = false;
        stopFootsteps();
    } else {
        crossFade("attack");
        setClipSpeed("attack", kAttackClipSpeed);
    }
    agent().speed = 0;
    if (stopHittingPlayer) {
        co_return;
    }
    co_await engine::waitSeconds(kStrikeAt);
    if (monsterIsFreezed) {
        co_return;
    }
    stopFootsteps();
    startHittingPlayer = true;
}

engine::Sequence AIfollow::stopfollowPlayer() {
    if (monsterIsFreezed) {
        co_return;
    }
    if (maniacSeePlayer) {
        maniacSeePlayer = false;
        breath().maniacBreathSlow();
    }
    timerStop = false;
    waypointWaitTime = true;
    co_await engine::waitSeconds(kGiveUpFor);
    if (monsterIsFreezed) {
        co_return;
    }
    startSequence(randomNavAfterAttack());
    FollowPlayer = false;
}

engine::Sequence AIfollow::randomNavAfterAttack() {
    if (monsterIsFreezed) {
        co_return;
    }
    FollowPlayer = false;
    stopFollow = true;
    number = static_cast<float>(chance_.intInclusive(1, kAfterAttackLotteryMax));
    target = transformOf(world().find(waypointName(afterAttackWaypoint(static_cast<int>(number)))));
    co_await engine::waitSeconds(kWalkOnAfter);
    if (monsterIsFreezed) {
        co_return;
    }
    agent().speed = kWanderSpeed;
    walkingLook();
    attackingPlayer = false;
    Stucktimer = 0;
}

engine::Sequence AIfollow::stopAndAttack() {
    co_await engine::waitSeconds(kPauseBeforeTurn);
    if (stopAndAttackPlayer) {
        co_return;
    }
    if (const engine::Transform* t = target.get()) {
        const float step = glm::radians(RobotRotatespeed * world().time().dt());
        const engine::Vec3 turned =
            rotateTowards(transform().forward(), t->position() - transform().position(), step);
        transform().setRotation(engine::lookRotation(turned));
    }
    stopAndAttackPlayer = true;
    co_await engine::waitSeconds(kTurnHeld);
    stopAndAttackPlayer = false;
}

engine::Sequence AIfollow::afterFollow() {
    co_await engine::waitSeconds(kAfterFollowWait);
    world().log().debug("AIfollow on \"" + gameObject().path() + "\": after the chase");
}

// ---- registration -------------------------------------------------------------------------------

void AIfollow::registerType(engine::World& world) {
    using A = AIfollow;
    world.types()
        .add<A>("AIfollow")
        .field("navComponent", &A::navComponent)
        .field("player", &A::player)
        .field("nav1", &A::nav1)
        .field("nav2", &A::nav2)
        .field("nav3", &A::nav3)
        .field("nav4", &A::nav4)
        .field("nav5", &A::nav5)
        .field("nav6", &A::nav6)
        .field("nav7", &A::nav7)
        .field("nav8", &A::nav8)
        .field("nav9", &A::nav9)
        .field("nav10", &A::nav10)
        .field("nav11", &A::nav11)
        .field("nav12", &A::nav12)
        .field("nav13", &A::nav13)
        .field("nav14", &A::nav14)
        .field("nav15", &A::nav15)
        .field("nav16", &A::nav16)
        .field("nav17", &A::nav17)
        .field("nav18", &A::nav18)
        .field("nav19", &A::nav19)
        .field("target", &A::target)
        .field("number", &A::number)
        .field("animationHolder", &A::animationHolder)
        .expects<engine::Animation>()
        .field("monsterHeadAnim", &A::monsterHeadAnim)
        .expects<engine::Animation>()
        .field("breathSoundHolder", &A::breathSoundHolder)
        .expects<maniacBreath>()
        .field("screamSoundHolder", &A::screamSoundHolder)
        .expects<maniacScream>()
        .field("maniacFootstepsWalk", &A::maniacFootstepsWalk)
        .field("maniacFootstepsFollow", &A::maniacFootstepsFollow)
        .field("seePlayer", &A::seePlayer)
        .field("FollowPlayer", &A::FollowPlayer)
        .field("stopFollow", &A::stopFollow)
        .field("attackingPlayer", &A::attackingPlayer)
        .field("startHittingPlayer", &A::startHittingPlayer)
        .field("stopHittingPlayer", &A::stopHittingPlayer)
        .field("playerHiding", &A::playerHiding)
        .field("PlayerVisible", &A::PlayerVisible)
        .field("DoorOpenVisible", &A::DoorOpenVisible)
        .field("DoorClosedVisible", &A::DoorClosedVisible)
        .field("playerVisibleTimer", &A::playerVisibleTimer)
        .field("reduseraTimerHiding", &A::reduseraTimerHiding)
        .field("seeRange", &A::seeRange)
        .field("attackRange", &A::attackRange)
        .field("RobotRotatespeed", &A::RobotRotatespeed)
        .field("distance", &A::distance)
        .field("distanceWaypoint", &A::distanceWaypoint)
        .field("timer", &A::timer)
        .field("timerOnOff", &A::timerOnOff)
        .field("timerStop", &A::timerStop)
        .field("waypointStop", &A::waypointStop)
        .field("waypointWaitTime", &A::waypointWaitTime)
        .field("Stucktimer", &A::Stucktimer)
        .field("StucktimerOnOff", &A::StucktimerOnOff)
        .field("maniacMoving", &A::maniacMoving)
        .field("footstepPlaying", &A::footstepPlaying)
        .field("maniacSeePlayer", &A::maniacSeePlayer)
        .field("maniacHandSmash", &A::maniacHandSmash)
        .field("yellowRay1", &A::yellowRay1)
        .field("yellowRay2", &A::yellowRay2)
        .field("yellowRayLenght", &A::yellowRayLenght)
        .field("seeClosedDoorTimer", &A::seeClosedDoorTimer)
        .field("seeClosedGarderobDoorTimer", &A::seeClosedGarderobDoorTimer)
        .field("seeLockerDoor", &A::seeLockerDoor)
        .field("ManiacSeeLocker", &A::ManiacSeeLocker)
        .field("ManiacOpenLocker", &A::ManiacOpenLocker)
        .field("stopAndAttackPlayer", &A::stopAndAttackPlayer)
        .field("monsterHurt", &A::monsterHurt)
        .field("timerCount2", &A::timerCount2)
        .field("monsterHand", &A::monsterHand)
        .expects<engine::Collider>()
        .field("monsterIsFreezed", &A::monsterIsFreezed)
        .field("disableMonster", &A::disableMonster)
        .field("orlith", &A::orlith)
        .field("orlithBody", &A::orlithBody)
        .field("robotdead", &A::robotdead)
        .field("monsterSearch", &A::monsterSearch)
        .field("breakDoor", &A::breakDoor)
        .field("huntingPlayer", &A::huntingPlayer)
        .field("Huntingtimer", &A::Huntingtimer)
        .field("damping", &A::damping)
        .field("stopFollowRange", &A::stopFollowRange)
        .field("robotEyes", &A::robotEyes)
        .field("RedRay", &A::RedRay)
        .field("roboteyeBack", &A::roboteyeBack)
        .field("followSoundHolder", &A::followSoundHolder)
        .field("roarSoundHolder", &A::roarSoundHolder)
        .field("FootstepSoundHolder", &A::FootstepSoundHolder)
        .field("BreathingSoundHolder", &A::BreathingSoundHolder)
        .field("musicHolder", &A::musicHolder)
        .field("HuntmusicHolder", &A::HuntmusicHolder)
        .field("LockerButtons", &A::LockerButtons)
        .field("soundeffectsHolder", &A::soundeffectsHolder)
        .field("gameController", &A::gameController)
        .method("followPlayer", &A::followPlayer)
        .method("randomNav", &A::randomNav)
        .method("newNav", &A::newNav)
        .method("attackPlayer", &A::attackPlayer)
        .method("stopfollowPlayer", &A::stopfollowPlayer)
        .method("randomNavAfterAttack", &A::randomNavAfterAttack)
        .method("stopAndAttack", &A::stopAndAttack)
        .method("afterFollow", &A::afterFollow)
        .method("letMomSwing", &A::letMomSwing)
        .method("playerStillHiding", &A::playerStillHiding);
}

} // namespace game
