#pragma once
// Particle emitters. Simulated in the world's advance phase by ParticleSimulator, which needs no
// window: particles that hit something report it headless too. Particles live in world space,
// leave the emitter's position along its forward axis within a cone, and die when they hit.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"

namespace engine {

class World;

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
};

struct ParticleHit {
    Handle<GameObject> object;
    Vec3 point{0, 0, 0};
};

// The nearest thing on the segment from `from` to `to`, if any; the emitter is passed so that
// its own collider can be left out. Physics provides it (see ParticleSimulator).
using ParticleCollisionQuery = std::function<std::optional<ParticleHit>(
    const Vec3& from, const Vec3& to, const GameObject& emitter)>;

class ParticleSystem : public Component {
public:
    float emissionRate = 10; // particles per second while emitting
    float lifetime = 5;      // seconds
    float speed = 5;         // units per second
    float size = 1;          // units across
    Color color{1, 1, 1, 1};
    bool collides = false;
    bool emitting = true;
    float shapeAngle = 25; // half-angle of the emission cone, degrees
    int maxParticles = 1000;

    void play() { emitting = true; }
    // Ends the emission; particles in flight live out their lifetime.
    void stop() { emitting = false; }
    void stopAndClear();
    void clear();
    void emit(int count);
    bool isAlive() const { return emitting || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }

    // One step: ages and moves particles, emits new ones, and when `collides` is set and a query
    // is given, reports each object hit once per step to the enabled components of this object
    // through onParticleCollision.
    void simulate(float dt, const ParticleCollisionQuery* query);

    void onDisable() override { clear(); }

private:
    Vec3 randomDirection();
    std::vector<Particle> particles_;
    float emitDebt_ = 0;
    Random random_{0x9a271c1e5ULL};
};

class ParticleSimulator : public Service {
public:
    explicit ParticleSimulator(World& world) : world_(world) {}
    void advance(double dt) override;
    // Set by the app from its physics world; without one, particles fly through everything.
    void setCollisionQuery(ParticleCollisionQuery query) { query_ = std::move(query); }
    bool hasCollisionQuery() const { return static_cast<bool>(query_); }

private:
    World& world_;
    ParticleCollisionQuery query_;
    std::vector<ParticleSystem*> systems_; // this step's emitters, kept for its storage
};

} // namespace engine
