#pragma once
// A rat on the navigation mesh: it stands a while, runs to a random reachable point near it,
// stops and starts over. Its bite volume hurts the player who touches it and drops a noisy object
// that can lure the enemy; the bite, an arrow, the enemy or a shotgun shot send the rat running
// at once (they set `Waittimer` past any pause).
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class Animator;
class BoxCollider;
class NavMeshAgent;
class World;
} // namespace engine

namespace game {

class ratController : public engine::Component {
public:
    static constexpr float kRunSpeed = 4.5f;
    // A new destination every 10 to 29 whole seconds of running.
    static constexpr int kWanderMin = 10;
    static constexpr int kWanderMax = 29;
    // Past any wander timer: a rat that has just stopped picks its next point in the next frame.
    static constexpr float kPickNow = 50;
    // Written into `Waittimer` to send the rat off: past any pause of the scene's rats, so the
    // standing ends at the next frame.
    static constexpr float kRunOff = 100;

    float wanderRadius = 0;
    float wanderTimer = 0;
    float waitingTimer = 0;
    engine::Handle<engine::Animator> ratAnim;
    float timer = 0;
    float Waittimer = 0;
    bool wait = false;
    float distanceWaypoint = 0; // not read
    bool ratS = false;
    bool ratR = false;
    engine::AssetRef<engine::AudioClip> ratNoise;
    engine::Handle<engine::BoxCollider> boxCol;

    void onEnable() override;
    void start() override;
    void update() override;

    void ratRunning();
    void ratStopped();
    // A random point within `distance` of `origin`, moved to the nearest mesh point within that
    // distance; `origin` itself when the mesh has none there. The mesh has one area: the mask
    // is taken but every area is searched.
    engine::Vec3 RandomNavSphere(const engine::Vec3& origin, float distance, int areaMask);
    void getShoot();

    static void registerType(engine::World& world);

private:
    engine::NavMeshAgent& navAgent();
    void drawWanderTimer();

    engine::Handle<engine::NavMeshAgent> agent;
    static constexpr uint64_t kOwnStream = 0x726174736e657374ULL;
    engine::Random chance_;
};

// The rat's bite volume.
class ratBite : public engine::Component {
public:
    engine::Handle<engine::GameObject> playerAnim;     // carries the Animation with "playerHurt"
    engine::Handle<engine::GameObject> noiseobject;    // template of the dropped noisy object
    engine::Handle<engine::Transform> noiseDropPoint;  // where it is dropped
    engine::Handle<engine::GameObject> gameController; // carries playerInBeartrap
    engine::Handle<engine::GameObject> ratController;  // the rat
    engine::AssetRef<engine::AudioClip> ratNoise;      // the bite squeak
    engine::AssetRef<engine::AudioClip> ratNoise2;     // the squeal of a rat chased off

    void onTriggerEnter(engine::Collider& other) override;
    static void registerType(engine::World& world);
};

// Marks the player's body for the rats; it does nothing itself.
class playerRatBite : public engine::Component {
public:
    static void registerType(engine::World& world);
};

} // namespace game
