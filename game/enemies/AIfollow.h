#pragma once
// The chasing figure: a second pursuer on its own navigation agent. It wanders between the
// waypoints "Nav1" ... "Nav19", chases the player while something in the house has told it that
// it sees them (`seePlayer`), strikes at close range, opens the doors and wardrobes in its way and
// gives the chase up when its visibility timer runs out. It has no eyes of its own: its forward
// view ray only keeps a chase alive, and a second ray finds the doors ahead.
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animation;
class AudioSource;
class NavMeshAgent;
class World;
} // namespace engine

namespace game {

class maniacBreath;
class maniacScream;

class AIfollow : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Point = engine::Handle<engine::Transform>;
    using SoundClip = engine::AssetRef<engine::AudioClip>;

    // The lotteries: two numbers a waypoint at the start (1-38 over Nav1-Nav19); after an attack
    // or when stuck 1-39, the last three all on Nav19; while wandering 1-7, one a waypoint.
    static constexpr int kStartLotteryMax = 38;
    static constexpr int kAfterAttackLotteryMax = 39;
    static constexpr int kWanderLotteryMax = 7;
    static constexpr int kWaypointCount = 19;

    static constexpr float kChaseSpeed = 7.6f;
    static constexpr float kWanderSpeed = 3.8f;
    static constexpr float kWalkClipSpeed = 1.4f;
    static constexpr float kChaseClipSpeed = 2.0f;
    static constexpr float kAttackClipSpeed = 1.2f;
    static constexpr float kChaseStoppingDistance = 4.5f;
    static constexpr float kVisibleSeconds = 10;      // the view ray finding the player
    static constexpr float kHidingVisibleSeconds = 4; // what is left once the player hides
    static constexpr float kWaypointNear = 7;         // close enough to wait and draw the next one
    static constexpr float kWaypointWait = 10;
    static constexpr float kTargetNear = 3; // the walking look changes across this distance
    static constexpr float kDoorRayLength = 6;
    static constexpr float kDoorWait = 3;
    static constexpr float kStuckSeconds = 40;
    static constexpr float kHurtSeconds = 2;
    static constexpr double kStrikeAt = 0.5;
    static constexpr double kGiveUpFor = 5;
    static constexpr double kWalkOnAfter = 10;
    static constexpr double kPauseBeforeTurn = 3;
    static constexpr double kTurnHeld = 6;
    static constexpr double kAfterFollowWait = 8;

    engine::Handle<engine::NavMeshAgent> navComponent; // taken from the own object at start
    Point player;                                      // "Player", found at start
    Point nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10, nav11, nav12, nav13, nav14,
        nav15, nav16, nav17, nav18, nav19; // "Nav1" ... "Nav19", found at start
    Point target;
    float number = 0;
    Object animationHolder; // "Walk", "idle", "attack", "hurt"
    Object monsterHeadAnim; // "ManiacHeadAnim"
    Object breathSoundHolder;
    Object screamSoundHolder;
    SoundClip maniacFootstepsWalk;
    SoundClip maniacFootstepsFollow;

    bool seePlayer = false;
    bool FollowPlayer = false;
    bool stopFollow = false;
    bool attackingPlayer = false;
    bool startHittingPlayer = false;
    bool stopHittingPlayer = false;
    bool playerHiding = false;
    bool PlayerVisible = false;
    bool DoorOpenVisible = false;
    bool DoorClosedVisible = false;
    float playerVisibleTimer = 0; // no default of its own: the scene gives the chase its length
    bool reduseraTimerHiding = false;
    float seeRange = 10;
    float attackRange = 4;
    float RobotRotatespeed = 0.1f;
    float distance = 0;
    float distanceWaypoint = 0;
    float timer = 0;
    bool timerOnOff = true;
    bool timerStop = false; // never set by the figure
    bool waypointStop = false;
    bool waypointWaitTime = false;
    float Stucktimer = 0;
    bool StucktimerOnOff = false;
    bool maniacMoving = false;
    bool footstepPlaying = false;
    bool maniacSeePlayer = false;
    Object maniacHandSmash;
    Object yellowRay1; // the view ray's origin, along its forward axis
    Object yellowRay2; // the door ray's origin
    float yellowRayLenght = 0;
    float seeClosedDoorTimer = kDoorWait;
    float seeClosedGarderobDoorTimer = kDoorWait;
    bool seeLockerDoor = false;   // read only: nothing sets it
    bool ManiacSeeLocker = false; // read only: nothing sets it
    bool ManiacOpenLocker = false;
    bool stopAndAttackPlayer = false;
    bool monsterHurt = false; // nothing in the game sets it; the scene may
    float timerCount2 = kHurtSeconds;
    Object monsterHand;
    bool monsterIsFreezed = false; // nothing in the game sets it; the scene may
    bool disableMonster = false;

    // Held for the scene data; the figure does not read them.
    Object orlith, orlithBody;
    bool robotdead = false, monsterSearch = false, breakDoor = false, huntingPlayer = false;
    float Huntingtimer = 0, damping = 0, stopFollowRange = 0;
    Object robotEyes, RedRay, roboteyeBack;
    Object followSoundHolder, roarSoundHolder, FootstepSoundHolder, BreathingSoundHolder;
    Object musicHolder, HuntmusicHolder, LockerButtons, soundeffectsHolder, gameController;

    void start() override;
    void update() override;

    void followPlayer();
    void randomNav();
    void newNav();
    engine::Sequence attackPlayer();
    engine::Sequence stopfollowPlayer();
    engine::Sequence randomNavAfterAttack();
    engine::Sequence stopAndAttack();
    engine::Sequence afterFollow();
    void letMomSwing() {}
    void playerStillHiding() {}

    // The waypoint (1-19) a start or after-attack lottery number stands for; 0 outside the draw.
    static int startWaypoint(int lotteryNumber);
    static int afterAttackWaypoint(int lotteryNumber);
    Point waypoint(int index) const;
    // What the figure is doing, for a debug watch.
    std::string_view mode() const;

    static void registerType(engine::World& world);

private:
    engine::NavMeshAgent& agent() const;
    engine::Animation& animation() const;
    engine::AudioSource& footsteps() const;
    maniacBreath& breath() const;
    maniacScream& scream() const;
    bool agentMoving() const;
    void crossFade(std::string_view clip);
    void setClipSpeed(std::string_view clip, float speed);
    void stopFootsteps();
    void walkingLook();
    void strike();
    void decisionStep();
    void waypointStep(float dt);
    void targetStep();
    const engine::Transform& origin(std::string_view field, const Object& ray) const;
    void viewRayStep();
    void doorRayStep(float dt);
    void turnTowardsTarget(float fraction);

    static constexpr uint64_t kOwnStream = 0x6368617365726e6fULL;
    engine::Random chance_;
    engine::SequenceRef strike_;
};

} // namespace game
