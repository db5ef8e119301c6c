// The enemy's set-up, its physics step in order, and the patrol, noise, search, hunt and
// hiding-place steps. The obstacle and special-state steps are in EnemyAIVexaHouse.cpp, the catch
// and the knock-out reactions in EnemyAIVexaCatch.cpp.
#include "game/enemies/EnemyAIVexa.h"

#include <array>
#include <limits>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/settings/Settings.h"
#include "game/common/NoiseTarget.h"
#include "game/common/Require.h"
#include "game/common/SceneRefs.h"
#include "game/common/SettingsKeys.h"
#include "game/daycycle/checkTheCar.h"
#include "game/daycycle/playerCaughtUnderBed.h"
#include "game/enemies/BedEyes.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/Steering.h"
#include "game/house/furnitureControlls.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {

using Waypoint = EnemyAIVexa::Point EnemyAIVexa::*;
// Entry K - 1 is the field of waypoint K, so the order here is the numbering. The loops that run
// from 1 to 16 and the 32 lottery numbers of kLotteryMax depend on the same size.
constexpr std::array<Waypoint, 16> kWaypoints{
    &EnemyAIVexa::nav1,  &EnemyAIVexa::nav2,  &EnemyAIVexa::nav3,  &EnemyAIVexa::nav4,
    &EnemyAIVexa::nav5,  &EnemyAIVexa::nav6,  &EnemyAIVexa::nav7,  &EnemyAIVexa::nav8,
    &EnemyAIVexa::nav9,  &EnemyAIVexa::nav10, &EnemyAIVexa::nav11, &EnemyAIVexa::nav12,
    &EnemyAIVexa::nav13, &EnemyAIVexa::nav14, &EnemyAIVexa::nav15, &EnemyAIVexa::nav16};

// An object that was not found becomes an empty handle, so a scene without it leaves the field
// empty and the steps test for that later.
EnemyAIVexa::Point transformOf(const GameObject* o) {
    return o ? EnemyAIVexa::Point(o->handle()) : EnemyAIVexa::Point();
}

std::string waypointName(int index) {
    return "Nav" + std::to_string(index);
}

} // namespace

// ---- small queries ------------------------------------------------------------------------------

int EnemyAIVexa::waypointIndex(float lotteryNumber) {
    // 2K - 1 and 2K select waypoint K.
    for (int k = 1; k <= 16; ++k) {
        // Numbers 7 and 8 both give waypoint 4. Exact float comparison works because the drawn
        // values are small whole numbers; 7.5 would match nothing and fall through to 0.
        if (lotteryNumber == static_cast<float>(2 * k - 1) ||
            lotteryNumber == static_cast<float>(2 * k)) {
            return k;
        }
    }
    // newNav() takes 0 as "keep the present target".
    return 0;
}

// Counts from 1 like the scene names, and an index outside 1 to 16 gives an empty handle instead
// of reading past the table.
EnemyAIVexa::Point EnemyAIVexa::waypoint(int index) const {
    if (index < 1 || index > 16) {
        return {};
    }
    return this->*kWaypoints[static_cast<size_t>(index - 1)];
}

EnemyAIVexa::ChasePace EnemyAIVexa::chasePaceFor(int difficulty) {
    switch (static_cast<Difficulty>(difficulty)) {
    case Difficulty::Easy:
        return {3.0f, 1.5f};
    case Difficulty::Hard:
        return {5.0f, 2.7f};
    case Difficulty::Extreme:
        return {7.0f, 3.3f};
    case Difficulty::Normal:
    case Difficulty::Practice:
        break;
    }
    return {4.3f, 2.0f}; // normal, practice, and any value the menu never stores
}

// Compares with exactly zero, so the slightest remaining drift still counts as moving and delays
// the standing clips.
bool EnemyAIVexa::agentMoving() const {
    return agent().velocity() != Vec3(0, 0, 0);
}

// Relies on measure() having run earlier in the step. With no eye or camera the distance is
// infinite, so this fails and catchStep() does not reach its use of playerPos.
bool EnemyAIVexa::canCatchByDistance() const {
    // A player under a bed is left to the under-bed check: the catch routine only stops the enemy
    // for such a player, so a distance catch there would end nothing.
    return distance < attackDistance && seePlayer && !vexaLookUnderBed && !playerHidingUnderBed &&
           !playerHidingInCoffin && !playerHidingInCoffinBackyard && !playerHidingInCar && able() &&
           !playerInHole && !playerGetCaught;
}

bool EnemyAIVexa::practice() const {
    return difficulty_ == static_cast<int>(Difficulty::Practice);
}

// Read from the settings at each call, so a change takes effect during play, whereas the
// difficulty is read once in start().
bool EnemyAIVexa::nightmare() const {
    return world().service<engine::Settings>().getInt(keys::NightMareOnOff) == 1;
}

// Dereferences the handle that start() fills, so nothing may ask for the agent before that.
engine::NavMeshAgent& EnemyAIVexa::agent() const {
    return *navComponent;
}

engine::Animation& EnemyAIVexa::animation() const {
    return require<engine::Animation>(*this, "animationHolder", animationHolder);
}

void EnemyAIVexa::crossFade(std::string_view clip) {
    animation().crossFade(clip);
}

// The speed stays with the clip's state until it is set again, which is why each change between
// patrol and chase sets "Walk" anew. An unknown clip name is ignored.
void EnemyAIVexa::setClipSpeed(std::string_view clip, float clipSpeed) {
    if (engine::AnimationState* s = animation().findState(clip)) {
        s->setSpeed(clipSpeed);
    }
}

void EnemyAIVexa::walkOrIdle() {
    crossFade(agentMoving() ? "Walk" : "idle");
}

void EnemyAIVexa::setHuntMusicFade(bool on) {
    if (auto* music = VexaHuntMusicHolder->getComponent<fadeUpDownVexaHunt>()) {
        music->startFade = on;
    }
}

bool EnemyAIVexa::carMoving() const {
    return require<checkTheCar>(*this, "gameController", gameController).carMoving;
}

// Both ends are included, so each waypoint has 2 chances in 32, and the one just left can come up
// again. This changes the number alone; newNav() turns it into a target.
void EnemyAIVexa::drawWaypoint() {
    number = static_cast<float>(world().random().intInclusive(1, kLotteryMax));
}

// The turn is capped per call: with speed 2 and a step of 0.02 s it is at most 0.04 radians. In a
// chase at close range both facePlayer() and closeRangeTurnStep() may call this in one step, and
// their turns add up.
void EnemyAIVexa::turnTowards(const Vec3& point, float dt) {
    const Vec3 turned =
        rotateTowards(transform().forward(), point - transform().position(), speed * dt);
    transform().setRotation(engine::lookRotation(turned));
}

// ---- set-up -------------------------------------------------------------------------------------

void EnemyAIVexa::start() {
    // Together with bastuKilled on the next line this clears every flag able() tests, so the enemy
    // begins able whatever the fields held before.
    hitByArrow = hitByGun = hitByCar = hitByPepper = hitByPepperStart = freeze = false;
    VexaGonnaSmack = vexaPepperReact = bastuKilled = vexaStandBesideCar = false;
    playerInPrison = false;
    setActiveIfAny(vexaLock, false);

    engine::World& w = world();
    drawWaypoint();
    // Looked up by name because the nav fields are filled further down. If the object is missing,
    // target keeps its value, and the physics step falls back to nav1 when that is empty.
    if (GameObject* first = w.find(waypointName(waypointIndex(number)))) {
        target = transformOf(first);
    }

    // Has to come before the first agent() call below.
    navComponent = gameObject().component<engine::NavMeshAgent>();
    player = transformOf(w.find("Player"));
    playerPos = transformOf(w.find("Main Camera"));
    for (int k = 1; k <= 16; ++k) {
        // Overwrites whatever the field held, with an empty handle if the scene has no such
        // object.
        this->*kWaypoints[static_cast<size_t>(k - 1)] = transformOf(w.find(waypointName(k)));
    }
    agent().speed = kPatrolSpeed;

    // Kept for the life of the component: practice() and the chase pace go by this value and not
    // by later changes to the setting.
    difficulty_ = w.service<engine::Settings>().getInt(keys::DiffData);
    const ChasePace pace = chasePaceFor(difficulty_);
    vexasVarSpeed = pace.agentSpeed;
    vexasAnimSpeed = pace.clipSpeed;
}

// ---- the physics step ---------------------------------------------------------------------------

void EnemyAIVexa::fixedUpdate() {
    const float dt = world().time().dt();
    if (!practice()) {
        teddyAngerStep(); // 1
    }
    if (able()) {
        // Measured before the other steps, since arrival, the catch, the hiding check and the
        // close-range decisions all read these distances. While the enemy is not able they keep
        // their last values.
        keepUpright(); // 2
        measure();
    }
    // A caught player ends patrol, sight and search, but the later steps outside this branch still
    // run; catchStep() then turns itself away because playerGetCaught is set.
    if (playerGetCaught) { // 3
        if (playerFallDeath) {
            agent().speed = 0;
            crossFade("idle");
        }
    } else {
        // A target that has been destroyed leaves an empty handle, for example a noise object that
        // is gone. distanceWaypoint still holds the old target's distance for the rest of this
        // step.
        if (able() && !target) { // 4
            target = nav1;
        }
        // Comes before destinationStep(), so a waypoint chosen here is sent to the agent in the
        // same step. One chosen by waitStep() or searchStep() is sent in the next.
        safeTimerStep(dt); // 5
        hitReactionStep(); // 6
        clipStep();        // 7
        destinationStep(); // 8
        waitStep(dt);      // 9, 10
        sightStep();       // 11
        lostSightStep(dt); // 12
        searchStep(dt);    // 13
        if (!practice()) {
            doorRayStep(dt); // 14
        }
        groundRayStep(); // 15
    }
    catchStep(); // 16
    // Tested again because catchStep() may just have set playerGetCaught; without this the chase
    // would go on for the rest of that step.
    if (!playerGetCaught && able()) {
        hidingAndHearingStep(dt); // 17
    }
    closeRangeTurnStep(); // 18
    saunaStep(dt);        // 19
    pepperStep(dt);       // 20
    pepperEndStep();      // 21
    logModeChange();
}

void EnemyAIVexa::keepUpright() {
    // Dropping the x part of the rotation keeps the enemy upright after a look at the player;
    // what is left is no longer of unit length and is normalised before it rotates anything.
    engine::Quat q = transform().rotation();
    q.x = 0;
    transform().setRotation(engine::normalizedOrIdentity(q));
}

void EnemyAIVexa::measure() {
    if (target) {
        distanceWaypoint = glm::distance(transform().position(), target->position());
    }
    const engine::Transform* eye = vexaEye.get();
    const engine::Transform* head = playerPos.get();
    if (eye && head) {
        // Runs from the enemy's eye to the player's camera, while distanceWaypoint runs from the
        // enemy's own position to the target.
        distance = glm::distance(eye->position(), head->position());
    } else {
        // Without a player (a scene that has none yet) there is nothing to be near; the
        // patrol goes on and the gap is said once.
        distance = std::numeric_limits<float>::infinity();
        if (!reportedNoPlayer_) {
            reportedNoPlayer_ = true;
            world().log().warning("EnemyAIVexa on \"" + gameObject().path() + "\": no " +
                                  (eye ? "\"Main Camera\" to measure to" : "vexaEye") +
                                  "; the enemy patrols without a player");
        }
    }
}

void EnemyAIVexa::safeTimerStep(float dt) {
    // During a chase the timer pauses here; it is sightStep() that sets it back to zero.
    if (vexaIsFollow || vexaLookUnderBed || !able()) {
        return;
    }
    safeTimer += dt;
    if (safeTimer < kSafeTimerLimit) {
        return;
    }
    safeTimer = 0;
    // The trigger volume can make the player the target without a chase. The enemy then keeps that
    // target, and the next attempt comes a full 80 seconds later.
    if (target && target->gameObject().name() == "Player") {
        return;
    }
    // Cleared before newNav(), which removes the noise objects and starts the furniture reset only
    // when no noise is being followed.
    vexaHearObject = false;
    vexaHearPlayer = false;
    drawWaypoint();
    newNav();
}

void EnemyAIVexa::hitReactionStep() {
    enum class Reaction { Arrow, Gun, Car, Freeze };
    Reaction reaction;
    // The order decides when several flags are set at once: an arrow comes before a shot, a shot
    // before the car, and the freeze trap last. One reaction is played, not one for each flag.
    if (hitByArrow) {
        reaction = Reaction::Arrow;
    } else if (hitByGun) {
        reaction = Reaction::Gun;
    } else if (hitByCar) {
        reaction = Reaction::Car;
    } else if (freeze) {
        reaction = Reaction::Freeze;
    } else {
        return;
    }
    if (auto* music = VexaHuntMusicHolder->getComponent<fadeUpDownVexaHunt>()) {
        music->vexaDead = true;
    }
    // The flags stay set over many steps, so this latch is what keeps the clips and sequences from
    // starting again in each one. The music flag above is written every time.
    if (ragdollSpawn) {
        return;
    }
    ragdollSpawn = true;
    agent().speed = 0;
    huntPlayer = false;
    switch (reaction) {
    case Reaction::Arrow:
        gameObject().setTag("Untagged");
        crossFade("arrowHit");
        setClipSpeed("arrowHit", 0.8f);
        startSequence(vexaHitByArrow());
        break;
    case Reaction::Gun:
        vexaHitByGun();
        break;
    case Reaction::Car:
        gameObject().setTag("Untagged");
        vexaHitByCar();
        break;
    case Reaction::Freeze:
        gameObject().setTag("Untagged");
        crossFade("freezeTrap");
        setClipSpeed("freezeTrap", 1.0f);
        startSequence(vexaFreeze());
        break;
    }
}

void EnemyAIVexa::clipStep() {
    if (vexaLookUnderBed || !able()) {
        return;
    }
    if (!agentMoving()) {
        VexaMoving = false;
        startWalk = false;
        // Latches the standing clip so that it is faded in once per stop and not restarted in
        // every step; the next movement releases it.
        if (!stopWalk) {
            stopWalk = true;
            if (!attackingPlayer && !VexaSearch && !huntPlayer) {
                crossFade(vexaHearObject ? "Look" : "idle");
            }
        }
        return;
    }
    VexaMoving = true;
    stopWalk = false;
    if (startWalk) {
        return;
    }
    // While startWalk is false, this restores patrol pace in each moving step. Steps that need
    // another speed must therefore run later, as searchStep() does with 0 and the noise branch of
    // hidingAndHearingStep() with chase speed. A follower that has lost sight of the player
    // matches neither branch and keeps its chase pace.
    if (!vexaIsFollow && !seesDoor() && !droppingBeartrap) {
        crossFade("Walk");
        agent().speed = kPatrolSpeed;
        setClipSpeed("Walk", kPatrolClipSpeed);
    } else if (vexaIsFollow && seePlayer) {
        crossFade("Walk");
        setClipSpeed("Walk", vexasAnimSpeed);
        agent().stoppingDistance = kChaseStoppingDistance;
    }
}

void EnemyAIVexa::destinationStep() {
    if (!target || vexaLookUnderBed || !able()) {
        return;
    }
    // Sent again in each step so that the agent keeps up with a target that moves, such as the
    // player.
    agent().setDestination(target->position());
    if (seePlayer || vexaIsFollow || VexaSearching) {
        return;
    }
    // waypointStart without waypointStop means walking, the reverse means waiting. Arrival swaps
    // them once, and waitStep() swaps them back. A closed prison door counts as arrival at any
    // distance.
    if ((prisondoorClosed || distanceWaypoint < kArrivalDistance) && waypointStart &&
        !waypointStop) {
        timer = 0;
        waypointStop = true;
        waypointStart = false;
        // Arriving at a noise starts a search, and startTimerSearch then keeps waitStep() from
        // counting, so the two timers do not run together.
        if (target->gameObject().name() == kNoiseTarget) {
            startTimerSearch = true;
            VexaSearching = true;
            startSequence(cleaning());
        }
    } else if (!waypointStop) {
        waypointStart = true;
    }
}

void EnemyAIVexa::waitStep(float dt) {
    if (waypointStop && able() && !startTimerSearch) {
        timer += dt;
    }
    // The agent is not stopped while it waits: it stands because it has reached its destination.
    if (timer >= kWaitAtTarget && !vexaLookUnderBed && able()) {
        timer = 0;
        waypointStop = false;
        waypointStart = true;
        // If a chase began during the wait, only the flags are reset; a new waypoint would take
        // the player's place as target.
        if (!vexaIsFollow) {
            drawWaypoint();
            newNav();
        }
    }
}

void EnemyAIVexa::sightStep() {
    if (!vexaLookUnderBed && able()) {
        bool hunted = false;
        if (seePlayer) {
            // Carrying the teddy brings on the hunt without sight, except in practice. seePlayer
            // stays as it is, unlike with the car below.
            hunted = true;
        } else if (!practice() && playerHaveTeddy) {
            hunted = true;
        } else if (!practice() && playerStartCar) {
            hunted = true;
            seePlayer = true; // a running car counts as seen
        }
        if (hunted) {
            vexaHearObject = false;
            vexaHearPlayer = false;
            // With the teddy held but the player unseen, lostSightStep() adds one dt after this
            // and the next step clears it again, so the 6 seconds do not run out.
            timerSee = 0;
            safeTimer = 0;
            // huntPlayer marks the start of a hunt, so the music fade and the switch to the chase
            // happen once and not in every step with the player in view.
            if (!huntPlayer) {
                huntPlayer = true;
                if (nightmare()) {
                    setHuntMusicFade(true);
                }
                if (!vexaIsFollow) {
                    vexaIsFollow = true;
                    followPlayer();
                }
            }
        }
    }
    if (vexaIsFollow && able()) {
        if (seePlayer) {
            timerSee = 0;
            seePlayerTimer = false;
            safeTimer = 0;
        } else {
            // Only arms the timer; lostSightStep() counts it, and seeing the player again within
            // the limit disarms it.
            seePlayerTimer = true;
        }
    }
}

void EnemyAIVexa::lostSightStep(float dt) {
    if (!seePlayerTimer || !able()) {
        return;
    }
    timerSee += dt;
    if (timerSee < kLostSightLimit) {
        return;
    }
    huntPlayer = false;
    // Must be cleared before the search: while it is set, searchStep() returns before its closing
    // part and the search would not end.
    vexaIsFollow = false;
    seePlayerTimer = false;
    if (nightmare()) {
        setHuntMusicFade(false);
    }
    safeTimer = 0;
    timerSee = 0;
    // The enemy searches where it stands.
    startTimerSearch = true;
    // The target is still the player, so the agent keeps a destination. This flag makes
    // searchStep(), next in the same step, set the speed to 0 and hold the enemy in place.
    VexaSearching = true;
}

void EnemyAIVexa::searchStep(float dt) {
    if (!startTimerSearch || vexaLookUnderBed || !able()) {
        return;
    }
    if (VexaSearching) {
        agent().speed = 0;
        if (!VexaSearch && !agentMoving()) {
            crossFade("Look");
        }
    }
    timerSearch += dt;
    if (timerSearch < kSearchTime) {
        return;
    }
    walkOrIdle();
    setClipSpeed("Walk", kPatrolClipSpeed);
    vexaHearObject = false;
    vexaHearPlayer = false;
    // A chase took over: followPlayer() resets the search fields itself, and a new waypoint here
    // would turn the enemy away from the player.
    if (vexaIsFollow) {
        return;
    }
    VexaSearch = false;
    startTimerSearch = false;
    VexaSearching = false;
    timerSearch = 0;
    if (!seesDoor()) {
        agent().speed = kPatrolSpeed;
    }
    drawWaypoint();
    newNav();
    if (!practice()) {
        // The drop comes at least 10 seconds later and checks the enemy's state again, so it may
        // end without a trap.
        startSequence(dropBearTrap());
    }
    auto& sounds = require<VexaSounds>(*this, "vexaSounds", vexaSounds);
    if (playerInPrison && prisondoorClosed) {
        sounds.vexaSkrattar();
    } else {
        sounds.startVexaSound();
    }
}

void EnemyAIVexa::catchStep() {
    if (!canCatchByDistance()) {
        return;
    }
    attackingPlayer = true;
    // Also the latch of the catch: canCatchByDistance() fails from here on, so the routine starts
    // once.
    playerGetCaught = true;
    startSequence(Playercaught());
    // May tilt the enemy up or down towards the camera; keepUpright() takes the x part out in the
    // next step if the enemy is still able.
    transform().lookAt(playerPos->position());
}

void EnemyAIVexa::hidingAndHearingStep(float dt) {
    const bool hidden = playerHidingUnderBed || playerHidingInCoffin ||
                        playerHidingInCoffinBackyard || playerHidingInCar;
    bool checking = false;
    // Uses the distance measured at the start of the step, so it belongs to the target of that
    // moment and not to one chosen below.
    if (distanceWaypoint < kHidingCheckDistance && vexaIsFollow) {
        // The car has two more conditions. Driving off stops the check, and as the player still
        // counts as hidden, the chase below does not replace the target either.
        checking = playerHidingUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard ||
                   (playerHidingInCar && vexaStandBesideCar && !carMoving());
    }
    if (checking) {
        hidingCheck(dt);
    } else if (!hidden && vexaIsFollow) {
        // Repeated in each step of a chase, which brings the target back to the player once they
        // leave a hiding place. While they hide it must not run, or it would overwrite the point
        // beside the hiding place.
        followPlayer();
    }

    // Heard a noise: head for the current noise target.
    if (vexaHearObject && !seePlayer && !vexaIsFollow) {
        GameObject* noise = world().find(kNoiseTarget);
        // Searched for afresh in each step, so a noise target that is replaced or removed on the
        // way is noticed at once.
        target = noise ? transformOf(noise) : nav1;
        if (!seesDoor()) {
            agent().speed = vexasVarSpeed;
        }
        setClipSpeed("Walk", vexasAnimSpeed);
        droppingBeartrap = false;
        // Zeroing the timer in every step would keep the 80-second limit from ever ending the walk
        // to a noise, so it is done once until resetSafeTimer is cleared.
        if (!resetSafeTimer) {
            safeTimer = 0;
            resetSafeTimer = true;
        }
    }

    // A seen player who hides: walk to the point beside the hiding place.
    if (seePlayer && vexaIsFollow) {
        if (playerHidingUnderBed) {
            const std::array<std::pair<bool, const Point*>, 3> beds{
                {{hidingUnderBed1, &bedtargetTemp1},
                 {hidingUnderBed2, &bedtargetTemp2},
                 {hidingUnderBed3, &bedtargetTemp3}}};
            for (const auto& [hiding, point] : beds) {
                if (hiding) {
                    target = *point;
                }
            }
            // Ends this branch after one step and lets the lost-sight time run, unless the player
            // is seen again or hunted for the teddy or the car. From a fresh 3-second check,
            // reaching the bed after 2 seconds completes it at 5, but after 4 seconds the 6-second
            // limit ends the chase first.
            seePlayer = false;
            agent().stoppingDistance = kChaseStoppingDistance;
            droppingBeartrap = false;
        } else if (playerHidingInCoffin) {
            target = coffintargetTemp4;
        } else if (playerHidingInCoffinBackyard) {
            target = coffintargetTempBY;
        } else if (playerHidingInCar) {
            target = cartargetTemp;
        }
    }

    VexaDecisions();
}

// Called in each step while the enemy is close to the hiding place; timerBed adds up over the
// calls, and the part after the time limit is the capture.
void EnemyAIVexa::hidingCheck(float dt) {
    if (playerHidingUnderBed) {
        if (!vexaLookUnderBed && agentMoving()) {
            crossFade("idle");
        }
        agent().speed = 0;
        facePlayerBed();
        if (!vexaLookUnderBed) {
            timerBed += dt;
        }
        if (timerBed < kHidingCheckTime) {
            return;
        }
        setActiveIfAny(optionButton, false);
        crossFade("lookBed");
        // Stops timerBed from counting, so the capture below is not started a second time, and
        // halts the steps that test this flag, such as patrol and search.
        vexaLookUnderBed = true;
        timerBed = 0;
        safeTimer = 0;
        setActiveIfAny(allBedButtons, false);
        // Each name is handed to requireIfSet together with its handle, so the two must name the
        // same field in every row.
        struct Bed {
            bool hiding;
            const char* camField;
            const Object& cam;
            const char* soundField;
            const Object& sound;
        };
        const Bed beds[] = {{hidingUnderBed1, "bedCam1", bedCam1, "soundHolder1", soundHolder1},
                            {hidingUnderBed2, "bedCam2", bedCam2, "soundHolder2", soundHolder2},
                            {hidingUnderBed3, "bedCam3", bedCam3, "soundHolder3", soundHolder3}};
        for (const Bed& bed : beds) {
            if (!bed.hiding) {
                continue;
            }
            if (auto* eyes = requireIfSet<bedEyesBase>(*this, bed.camField, bed.cam)) {
                eyes->lookAtVexa = true;
            }
            // Lets one bed play the sound even if several hiding flags are set; the flag is
            // released after the loop.
            if (!soundPlaying) {
                soundPlaying = true;
                if (auto* caught =
                        requireIfSet<soundEffectsBeds>(*this, bed.soundField, bed.sound)) {
                    caught->playerCaught();
                }
            }
        }
        startSequence(require<playerCaughtUnderBed>(*this, "gameController", gameController)
                          .EndDayUnderBed());
        soundPlaying = false;
        return;
    }

    // A coffin, the backyard coffin or the car.
    agent().speed = 0;
    facePlayerBed();
    if (agentMoving()) {
        crossFade("idle");
    }
    if (!vexaLookUnderBed) {
        timerBed += dt;
    }
    if (timerBed < kHidingCheckTime) {
        return;
    }
    setActiveIfAny(optionButton, false);
    setActiveIfAny(allBedButtons, false);
    timerBed = 0;
    safeTimer = 0;
    // What remains is the car, the one hiding place with driving buttons to take away.
    if (!playerHidingInCoffin && !playerHidingInCoffinBackyard) {
        setActiveIfAny(startCarButton, false);
        setActiveIfAny(forwardButton, false);
        setActiveIfAny(reverseButton, false);
    }
    startSequence(Playercaught());
}

void EnemyAIVexa::closeRangeTurnStep() {
    if (playerNearVexa && !playerGetCaught && !playerHiding) {
        turnTowards(playerPos->position(), world().time().dt());
    }
}

// ---- operations ---------------------------------------------------------------------------------

void EnemyAIVexa::newNav() {
    if (!able()) {
        return;
    }
    droppingBeartrap = false;
    if (!vexaHearObject) {
        NPoints.clear();
        for (GameObject* noise : world().findAllWithTag(kNoiseObjectTag)) {
            // NPoints records which noise objects this call removed; the handles refer to objects
            // destroyed on the next line, so they must not be followed as live ones.
            NPoints.push_back(noise->handle());
            world().destroy(*noise);
        }
        startSequence(cleaning());
    }
    setClipSpeed("Walk", kPatrolClipSpeed);
    // The old target may be gone (a noise target removes itself after a while); the destination
    // then simply follows the new target in the next step.
    if (target) {
        agent().setDestination(target->position());
    }
    agent().speed = kPatrolSpeed;
    safeTimer = 0;
    waypointWaitTime = false;
    // An out-of-range number leaves the old target in place. An unfilled waypoint gives an empty
    // target, which the physics step replaces with nav1.
    if (const int k = waypointIndex(number); k != 0) {
        target = waypoint(k);
    }
}

void EnemyAIVexa::followPlayer() {
    if (!able()) {
        return;
    }
    droppingBeartrap = false;
    // In front of a door the speed is left as the obstacle steps set it, or the enemy would push
    // on at chase speed.
    if (!seesDoor()) {
        agent().speed = vexasVarSpeed;
    }
    agent().stoppingDistance = kChaseStoppingDistance;
    walkOrIdle();
    setClipSpeed("Walk", vexasAnimSpeed);
    startTimerSearch = false;
    VexaSearching = false;
    timerSearch = 0;
    target = player;
}

void EnemyAIVexa::VexaDecisions() {
    if (!able()) {
        return;
    }
    if (vexaIsFollow) {
        // Between 4 and 6 nothing changes: at 5 the enemy does not turn here, yet playerNearVexa
        // stays set. The gap keeps the flag from flickering around a single limit.
        if (distance < 4) {
            facePlayer();
        }
        if (distance > 6) {
            playerNearVexa = false;
        }
    } else if (distance > 6 && target.get() != player.get() && !VexaGonnaSmack) {
        playerNearVexa = false;
    }
}

// Turns to whatever the target is, which during a chase can be the point beside a hiding place and
// not the player.
void EnemyAIVexa::facePlayer() {
    if (!able() || !target) {
        return;
    }
    turnTowards(target->position(), world().time().dt());
}

engine::Sequence EnemyAIVexa::dropBearTrap() {
    co_await engine::waitSeconds(kBearTrapDelay);
    // Ten seconds have passed since the search ended, so a chase, a knock-out or the sauna may
    // have come in between; any of them cancels the drop.
    if (vexaIsFollow || vexaInBastu || !able()) {
        co_return;
    }
    agent().speed = 0;
    // Keeps clipStep() from restoring patrol speed and the walk during the two seconds of
    // standing, with the trap placed halfway through them.
    droppingBeartrap = true;
    co_await engine::waitSeconds(1.0);
    const bool organic = world().service<engine::Settings>().getInt(keys::NightMareOnOff) != 0;
    const GameObject& templ = organic ? *bearTrapOrganic : *bearTrap;
    world().instantiate(templ, bearTrapSP->position(), bearTrapSP->rotation());
    co_await engine::waitSeconds(1.0);
    droppingBeartrap = false;
    agent().speed = kPatrolSpeed;
    walkOrIdle();
}

engine::Sequence EnemyAIVexa::cleaning() {
    // The reset comes 15 seconds after the call, whatever the enemy is doing by then.
    co_await engine::waitSeconds(kCleaningDelay);
    startSequence(require<furnitureControlls>(*this, "gameController", gameController).cleanUp());
}

// ---- trigger volume -----------------------------------------------------------------------------

void EnemyAIVexa::onTriggerStay(engine::Collider& other) {
    // Runs as long as the player stays inside the volume, so a target that another step has
    // changed is set back to the player.
    if (able() && other.gameObject().compareTag("Player") && !playerHiding) {
        playerNearVexa = true;
        VexaGonnaSmack = true;
        target = player; // walks at the player even when it does not follow them
    }
}

void EnemyAIVexa::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) {
        // playerNearVexa is left set on purpose of range: VexaDecisions() clears it once the
        // player is more than 6 away, and outside a chase also only when the target is no longer
        // the player.
        VexaGonnaSmack = false;
    }
}

} // namespace game
