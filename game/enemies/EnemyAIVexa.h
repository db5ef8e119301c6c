#pragma once
// Vexa, the main enemy: one component on the enemy's root object "VexaParent", deciding
// everything once per physics step. Its public fields are also the shared state through which the
// rest of the game steers it (hiding places, weapons, traps, noise makers and the day cycle write
// them directly); the enemy has no mode variable of its own, its mode is the combination of flags.
//
// Terms used below: the enemy is *able* when none of hitByArrow, hitByGun, bastuKilled, hitByCar,
// hitByPepperStart and freeze is set (pepper blindness alone does not count); the agent is
// *moving* when its velocity is not exactly zero; *patrol pace* is agent speed 1.2 with the "Walk"
// clip at speed 0.9; *chase pace* is agent speed vexasVarSpeed with "Walk" at vexasAnimSpeed.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/enemies/EnemyMode.h"

namespace engine {
class World;
class Animation;
class NavMeshAgent;
class NavMeshObstacle;
} // namespace engine

namespace game {

class EnemyEye;

class EnemyAIVexa : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Point = engine::Handle<engine::Transform>;

    static constexpr float kPatrolSpeed = 1.2f;
    static constexpr float kPatrolClipSpeed = 0.9f;
    static constexpr float kChaseStoppingDistance = 2.0f;
    static constexpr float kArrivalDistance = 5.0f;     // a target closer than this is reached
    static constexpr float kHidingCheckDistance = 4.0f; // within this of a hiding point
    static constexpr float kWaitAtTarget = 10.0f;
    static constexpr float kSafeTimerLimit = 80.0f; // a new waypoint at least this often
    static constexpr float kLostSightLimit = 6.0f;
    static constexpr float kSearchTime = 8.0f;
    static constexpr float kHidingCheckTime = 3.0f;
    static constexpr double kCleaningDelay = 15.0;
    static constexpr double kBearTrapDelay = 10.0;
    static constexpr int kLotteryMax = 32;       // two lottery numbers per waypoint
    static constexpr float kDoorRayLength = 3;   // ahead of doorRay
    static constexpr float kGroundRayLength = 5; // down from checkGround

    // ---- references and set-up
    engine::Handle<engine::NavMeshAgent> navComponent; // found at start
    Point player;                                      // "Player", found at start
    Point playerPos; // "Main Camera", found at start: what the enemy measures to and faces
    Object Player;
    Point myTransform;
    Point vexaEye; // origin of `distance`
    Object animationHolder;
    Object gameController;
    Point nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8;
    Point nav9, nav10, nav11, nav12, nav13, nav14, nav15, nav16;
    float number = 0; // the waypoint lottery, 1 to 32
    Point target;     // what the agent walks to
    float speed = 0;  // turning rate, radians per second
    float vexasVarSpeed = 0;
    float vexasAnimSpeed = 0;
    float attackDistance = 0;
    Object optionButton;
    Object allBedButtons;
    Object startCarButton, forwardButton, reverseButton;
    Point bedtargetTemp1, bedtargetTemp2, bedtargetTemp3;
    Point coffintargetTemp4, coffintargetTempBY, cartargetTemp;
    Object bedCam1, bedCam2, bedCam3;
    Object soundHolder1, soundHolder2, soundHolder3;
    Object vexaSounds;
    Object VexaHuntMusicHolder;
    Object teddyMusicHolder;
    Object bearTrap, bearTrapOrganic; // templates
    Point bearTrapSP;
    std::vector<Object> NPoints;

    // ---- scene references used by the obstacle, catch and knock-out steps
    Object vexaLock, doorRay, checkGround, bastuDoor;
    engine::Handle<engine::NavMeshObstacle> bastuDoorCarv;
    Object vexaEyeColor, vexaCloseTrigger;
    Object coffinHead1, coffinHead2, carHead;
    Point PlayerCoffinPos, PlayerCoffinBYPos, PlayerCarPos;
    Object coffinLock, coffinLockBY, Spider, playerSounds, playerHukaKnapp, playerHukaKnappParent;
    Object engineOnSound, engineOffSound, engineStartSound, ObjectHolder;
    bool dontHitPlayer = false;
    Point vexaRagdoll, vexaForceRagdoll, vexaFreezedoll; // templates
    Object vexaDisaper;
    Object vexaGoneNormalText1, vexaGoneEasyText1, vexaGoneHardText1, vexaGoneExtremeText1;
    Object vexaGoneEasyShotText, vexaGoneNormalShotText, vexaGoneHardShotText,
        vexaGoneExtremeShotText;
    Object bastuBom;

    // ---- patrol, noise and search
    float distanceWaypoint = 0;
    float distance = 0;
    bool waypointStart = true;
    bool waypointStop = false;
    float timer = 0;
    float safeTimer = 0;
    bool resetSafeTimer = false;
    bool vexaHearPlayer = false;
    bool vexaHearObject = false;
    bool startTimerSearch = false;
    bool VexaSearching = false;
    float timerSearch = 0;
    bool VexaSearch = false;
    bool VexaMoving = false;
    bool startWalk = false;
    bool stopWalk = false;
    bool droppingBeartrap = false;
    bool waypointWaitTime = false;
    float offScreenDot = 0.8f;
    bool timerOnOff = true;
    bool startAttack = false;
    bool checkInstansName = false;
    bool turnFacePlayer = false;

    // ---- sight and chase
    bool seePlayer = false;
    bool huntPlayer = false;
    bool vexaIsFollow = false;
    bool seePlayerTimer = false;
    float timerSee = 0;
    bool playerNearVexa = false;
    bool VexaGonnaSmack = false;
    bool playerHaveTeddy = false;
    bool playerStartCar = false;
    bool spiderIsDead = false;

    // ---- hiding and capture
    bool playerHiding = false;
    bool playerInHole = false;
    bool playerHidingUnderBed = false;
    bool playerHidingInCoffin = false;
    bool playerHidingInCoffinBackyard = false;
    bool playerHidingInCar = false;
    bool hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false;
    bool hidingInCoffin4 = false, hidingInCoffinBY = false, hidingInCar = false;
    bool vexaStandBesideCar = false;
    float timerBed = 0;
    bool vexaLookUnderBed = false;
    bool soundPlaying = false;
    bool attackingPlayer = false;
    bool playerGetCaught = false;
    bool playerFallDeath = false;
    bool playerCaughtLastTime = false;
    bool playerInPrison = false;
    bool prisondoorClosed = false;

    // ---- hits, places and moods
    bool hitByArrow = false, hitByGun = false, hitByCar = false, freeze = false;
    bool bastuKilled = false;
    bool hitByPepper = false, hitByPepperStart = false;
    float blindTimer = 30;
    bool vexaPepperReact = false;
    bool ragdollSpawn = false;
    bool vexaInBastu = false, bastuswitchOn = false, bastuBomNere = false, bastuTimeOff = false;
    float bastuTimer = 0, bastuDoorTimer = 0;
    bool StartbastuSafeTimer = false;
    float bastuSafeTimer = 0;
    bool vexaSeeDoor = false, vexaSeeLockedDoor = false, stopSeeLockedDoor = false;
    float seeClosedDoorTimer = 0;
    bool seeStairs = false;
    bool vexaEyeColorTimerOn = false;
    float vexaEyeColorTimer = 0;

    // ---- operations (newNav, followPlayer, VexaDecisions and facePlayer do nothing while the
    // enemy is not able)

    // Moves on to the waypoint `number` selects; the destination follows it in the next step.
    void newNav();
    // Switches to the chase: the target becomes the player.
    void followPlayer();
    // Close-range decisions at the end of each step.
    void VexaDecisions();
    // Turns towards `target` by at most `speed` radians per second.
    void facePlayer();
    // The bear-trap drop after a search; the caller starts it.
    engine::Sequence dropBearTrap();
    // Waits, then starts the furniture reset on this component; the caller starts it.
    engine::Sequence cleaning();
    // The catch routine (quick hand-over or full catch); started by the step or a hiding check.
    engine::Sequence Playercaught();
    // Turns to face the hiding place the player is in.
    void facePlayerBed();
    // The pepper spray's hit: blind for 30 seconds from this call (each hit the spray reports
    // starts them again), the reaction clip once, and the close sensor shown around the enemy.
    void pepperSprayHit();
    // Reactions to pepper spray and its end.
    void vexaHitByPepper();
    void pepperAnimDone();
    // Knock-out reactions.
    engine::Sequence vexaHitByArrow();
    engine::Sequence vexaFreeze();
    void vexaHitByGun();
    void vexaHitByCar();
    // The causes of a knock-out, for the weapons, the freeze trap and the car: each sets its flag
    // (a shot and an arrow also end the anger of a killed creature and of the teddy); the next
    // physics step reacts once.
    void hitWithShot();
    void hitWithArrow();
    void hitWithCar();
    void freezeInTrap();

    // ---- queries the step is built from (tests and other components read them too)
    bool able() const {
        return !hitByArrow && !hitByGun && !bastuKilled && !hitByCar && !hitByPepperStart &&
               !freeze;
    }
    bool agentMoving() const;
    // Whether the distance catch takes the player now.
    bool canCatchByDistance() const;
    // The waypoint a lottery number selects (1 to 16), or 0 for a number outside 1..32.
    static int waypointIndex(float lotteryNumber);
    Point waypoint(int index) const;
    // Agent speed and "Walk" clip speed of the chase for a "DiffData" value.
    struct ChasePace {
        float agentSpeed;
        float clipSpeed;
    };
    static ChasePace chasePaceFor(int difficulty);
    // The mode label derived from the flags (EnemyMode.h); registered read-only as "mode".
    std::string_view mode() const;

    void start() override;
    void fixedUpdate() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void registerType(engine::World& world);

private:
    // The steps of the physics step, in their order.
    void teddyAngerStep();
    void keepUpright();
    void measure();
    void safeTimerStep(float dt);
    void hitReactionStep();
    void clipStep();
    void destinationStep();
    void waitStep(float dt);
    void sightStep();
    void lostSightStep(float dt);
    void searchStep(float dt);
    void doorRayStep(float dt);
    void groundRayStep();
    void catchStep();
    void hidingAndHearingStep(float dt);
    void closeRangeTurnStep();
    void saunaStep(float dt);
    void pepperStep(float dt);
    void pepperEndStep();
    // The enemy's body collider and its sight, both off while it is blind.
    void setSensesForBlindness(bool on);
    // The sight that looks for this enemy: the EnemyEye on the eye object, or the one whose `vexa`
    // is this enemy (the house keeps its sight camera apart from the body). Found when first
    // needed.
    EnemyEye* sight();
    // One log line each time the mode label differs from the last step's.
    void logModeChange();

    void hidingCheck(float dt);
    void turnTowards(const engine::Vec3& point, float dt);
    void drawWaypoint();
    bool practice() const;
    bool nightmare() const;
    bool seesDoor() const { return vexaSeeDoor || vexaSeeLockedDoor; }
    bool carMoving() const;
    void restorePace();
    void holdStill();

    engine::NavMeshAgent& agent() const;
    engine::Animation& animation() const;
    void crossFade(std::string_view clip);
    void setClipSpeed(std::string_view clip, float clipSpeed);
    void walkOrIdle();
    void setHuntMusicFade(bool on);

    int difficulty_ = 0;             // "DiffData", read at start
    engine::Handle<EnemyEye> sight_; // see sight()
    bool reportedNoPlayer_ = false;
    EnemyMode loggedMode_ = EnemyMode::Patrol;
};

} // namespace game
