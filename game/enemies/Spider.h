#pragma once
// The spider in the attic nest: one component whose public flags say what it does each frame, the
// seven small trigger volumes around the nest, the plate and the back-off point that set them,
// and its sound table. It moves by its transform alone (no agent, no physics): it only stops
// walking when it touches one of its triggers, never by distance.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class World;
} // namespace engine

namespace game {

class spiderControll : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;
    using Point = engine::Handle<engine::Transform>;

    // How long a meal lasts, the wait at the back-off point, the steps of the return after a bite.
    static constexpr float kMealSeconds = 10;
    static constexpr float kBackoffSeconds = 7;
    static constexpr double kBiteToPlayerPose = 1;
    static constexpr double kPlayerPoseToNest = 7;
    // The walk to the plate has its own fixed speed.
    static constexpr float kFoodSpeed = 10;

    Object gameController; // carries vexaRestart and playerInBeartrap
    bool playerCaught = false;
    bool spiderDead = false;
    Object spiderParent;
    Point spiderStartPosition;
    Point spiderPlayerPosition;
    bool huntPlayer = false;
    bool foodTime = false;
    float spiderDeadTimer = 8;
    float spiderEatTimer = 0; // never reset: a second meal ends at once
    float beforeBackToNestTimer = 0;
    bool spiderStartEat = false;
    bool SpiderBitePlayer = false;
    Point PlayerPos;
    Object Player; // not used
    Object Vexa;   // carries EnemyAIVexa
    Point FoodPlate;
    float spiderSpeed = 0;
    engine::Handle<engine::Animator> spider2AnimHolder;
    Object foodCollider;
    Object playerCollider;
    float damping = 0;
    bool soundSeePlayed = false;
    bool soundAttackPlayed = false;
    bool spiderResetNow = false;
    bool spiderRunToNest = false;
    bool spiderBackoff = false;
    bool spiderInNest = true;
    Object soundEffectHolder; // carries spiderSoundEffects
    Object playerHukaKnapp;   // carries playerCrawl
    Object playerHukaKnappParent;
    Object inactivateSpider;
    Object inactivateSpiderTrigger;
    Object spiderTrigger2;
    Object meatOnPlate;
    Object leavetrigger;
    Point spiderNestPosition;
    Point spiderNotHuntPosition;

    void start() override;
    void update() override;

    void running();
    void idle();
    void attack();
    void playerDead();
    void spiderIsDead();
    void vexaCaughtPlayer();
    void vexaCaughtPlayerReset();
    engine::Sequence spiderToStartPos();

    static void registerType(engine::World& world);

private:
    void play(const char* state);
    // Forward at `speed`, turning by `damping` × frame time towards `target` on the level.
    void stepTowards(const engine::Transform& target, float speed);
    void volumes(bool bite);
    void moveRootTo(const Point& pose);
};

// Start trigger: the player stepping in switches on the large hunting area.
class spiderHuntPlayer : public engine::Component {
public:
    engine::Handle<engine::GameObject> Spider;
    engine::Handle<engine::GameObject> largeTrigger;
    engine::Handle<engine::GameObject> startTrigger;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The hunting area: in, the spider chases; out, it withdraws.
class spiderTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> Spider;
    engine::Handle<engine::GameObject> spiderbackOfPoint;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The leave trigger: the player stepping in sends the spider back.
class playerLeaveSpider : public engine::Component {
public:
    engine::Handle<engine::GameObject> Spider;
    engine::Handle<engine::GameObject> SpiderTrigger1;
    engine::Handle<engine::GameObject> SpiderTrigger2; // not used
    engine::Handle<engine::GameObject> spiderbackOfPoint;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The bite volume on the spider: a touch bites and tells the capture the spider did it.
class spiderHitPlayer : public engine::Component {
public:
    engine::Handle<engine::GameObject> Spider;
    engine::Handle<engine::GameObject> Player; // carries playerCaught

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The back-off point: the withdrawing spider waits here.
class SpiderBackoff : public engine::Component {
public:
    engine::Handle<engine::GameObject> Spider;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The nest: the spider is home.
class resetSpider : public engine::Component {
public:
    engine::Handle<engine::GameObject> Spider;
    engine::Handle<engine::GameObject> SpiderTrigger1;
    engine::Handle<engine::GameObject> SpiderTrigger2;
    engine::Handle<engine::GameObject> spiderbackOfPoint;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The plate: the spider starts eating.
class spiderFoodTrigger : public engine::Component {
public:
    engine::Handle<engine::GameObject> Spider;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// The spider's three sounds, one-shots at the holder.
class spiderSoundEffects : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> spiderSee;
    engine::AssetRef<engine::AudioClip> SpiderAttack;
    engine::AssetRef<engine::AudioClip> SpiderDie;

    void spiderSeePlayer();
    void spiderAttackPlayer();
    void spiderDie();
    static void registerType(engine::World& world);
};

} // namespace game
