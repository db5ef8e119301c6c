#pragma once
// The crow in the backyard cage. It switches between prepared figures (perched in the cage, flying
// out, eating at the bowl, flying back) and plays their clips; three request flags, set by the
// birdseed bowl, the reach into the cage and the shots, start its three timed sequences: the
// eating flight, the guard attack that leaves a hearing volume for the enemy, and the flutter out
// and back after a shot. Two arrow volumes answer arrows in the cage and at the eating crow.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class World;
} // namespace engine

namespace game {

class CrowControl : public engine::Component {
public:
    using Object = engine::Handle<engine::GameObject>;

    // The steps of the eating flight (7.2 s in all), the attack and the flutter after a shot.
    static constexpr double kFlyOut = 1.1;
    static constexpr double kEat = 3;
    static constexpr double kAfterSeed = 2;
    static constexpr double kFlyBack = 1.1;
    static constexpr double kAttack = 1.5;
    static constexpr double kShotOut = 0.3;
    static constexpr double kShotIn = 0.3;
    static constexpr float kShriekVolume = 0.7f;

    Object CrowBur;
    Object CrowFlyAnim; // carries the flights' Animation
    Object CrowFlyEat;
    Object CrowFlyBack;
    Object CrowEat;
    Object BurDoor; // carries the door's Animation
    Object Seed;
    Object seedPlate;
    Object crowGone;
    bool burdoorIsOpen = false;
    engine::Handle<engine::Animator> CrowAnimHolder;
    bool CrowStartEat = false;
    bool isFlying = false;
    bool isAttacking = false;
    bool playerSteal = false;
    bool shootInBur = false;
    bool crowGetShoot = false;
    bool crowNotShotAgain = false;
    Object VexaHear; // the hearing volume left behind after an attack
    engine::Handle<engine::Transform> VexaHearSP;
    engine::AssetRef<engine::AudioClip> crowShootLjud;

    void start() override;
    void update() override;

    engine::Sequence crowProtectItem();
    engine::Sequence crowStartFly();
    engine::Sequence crowStartFlyShoot();

    static void registerType(engine::World& world);

private:
    void openDoor();
    void playCaged(const char* state);
    void fly(const char* clip);
    void shriek();
};

// In the cage: an arrow flying in counts as a shot into the cage.
class crowArrowShot : public engine::Component {
public:
    engine::Handle<engine::GameObject> crow; // carries CrowControl

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// At the eating crow: an arrow only makes it shriek.
class crowArrowShotEat : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> crowShootLjud;

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

} // namespace game
