/*
 * Ages, moves, collides and emits particles, then tells the emitter's components what its
 * particles hit. ParticleSimulator::advance() runs simulate() on each emitter that is enabled at
 * its turn. Within a step the order matters: survivors are packed to the front of the vector, new
 * particles fill the room left under maxParticles, and handlers run last, when the vector is no
 * longer being walked. emitDebt_ carries the unpaid fraction of a particle between steps.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

void ParticleSystem::stopAndClear() {
    emitting = false;
    clear();
}

void ParticleSystem::clear() {
    particles_.clear();
    emitDebt_ = 0;
}

Vec3 ParticleSystem::randomDirection() {
    // Uniform over the spherical cap of the cone, about the local forward axis.
    const float angle = std::isfinite(shapeAngle) ? shapeAngle : 25.0f;
    const float half = glm::radians(std::clamp(angle, 0.0f, 180.0f));
    const float cosMin = std::cos(half);
    // Equal steps of z cover equal areas of a sphere, so z is drawn linearly from 1 down to
    // cosMin; a half-angle of 60 degrees gives cosMin 0.5.
    const float z = 1.0f - static_cast<float>(random_.unit()) * (1.0f - cosMin);
    const float phi = static_cast<float>(random_.unit()) * glm::two_pi<float>();
    // Rounding can push z * z just above 1, and the square root would then be NaN.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return transform().rotation() * Vec3(r * std::cos(phi), r * std::sin(phi), z);
}

void ParticleSystem::emit(int count) {
    const Vec3 origin = transform().position();
    const float life = std::max(lifetime, 0.0f);
    const float v = std::isfinite(speed) ? speed : 0.0f;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        particles_.push_back(Particle{origin, randomDirection() * v, 0, life});
    }
}

void ParticleSystem::simulate(float dt, const ParticleCollisionQuery* query) {
    // The negated comparison turns away a NaN step as well as zero and negative ones.
    if (!(dt > 0) || !std::isfinite(dt)) {
        return;
    }
    std::vector<Handle<GameObject>> hits;
    const bool testHits = collides && query && *query;
    const GameObject& self = gameObject();
    // Survivors are copied down over the dead; out never overtakes the particle being read.
    auto out = particles_.begin();
    for (auto& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) {
            continue;
        }
        const Vec3 next = p.position + p.velocity * dt;
        if (testHits) {
            if (auto hit = (*query)(p.position, next, self); hit && hit->object) {
                if (std::find(hits.begin(), hits.end(), hit->object) == hits.end()) {
                    hits.push_back(hit->object);
                }
                continue; // the particle dies where it hit
            }
        }
        p.position = next;
        *out++ = p;
    }
    particles_.erase(out, particles_.end());

    if (emitting && emissionRate > 0 && lifetime > 0) {
        // Never more owed than the system can hold, so an absurd rate cannot overflow the count.
        const float cap = static_cast<float>(std::max(maxParticles, 0));
        // A rate of 10 over 0.25 s owes 2.5: two are emitted and 0.5 waits.
        emitDebt_ = std::min(emitDebt_ + emissionRate * dt, cap);
        const float whole = std::floor(emitDebt_);
        emitDebt_ -= whole;
        emit(static_cast<int>(whole));
    }

    if (hits.empty()) {
        return;
    }
    // Handlers may add, remove or deactivate anything: take handles first, check each call.
    std::vector<HandleBase> receivers;
    for (const auto& c : gameObject().components()) {
        receivers.push_back(c->handle());
    }
    for (const auto& hit : hits) {
        for (const HandleBase& h : receivers) {
            // Resolved again for each call, since an earlier handler may have destroyed either
            // side.
            auto* c = Handle<Component>(h).get();
            GameObject* other = hit.get();
            if (!c || !other || !c->isActiveAndEnabled()) {
                continue;
            }
            world().guarded(*c, "onParticleCollision", [&] { c->onParticleCollision(*other); });
        }
    }
}

void ParticleSimulator::advance(double dt) {
    const auto step = static_cast<float>(dt);
    // A copy: particle hits run handlers that may switch emitters on and off.
    const auto live = world_.live<ParticleSystem>();
    systems_.assign(live.begin(), live.end());
    for (ParticleSystem* ps : systems_) {
        if (ps->isActiveAndEnabled() && !ps->isDestroyed()) {
            ps->simulate(step, &query_);
        }
    }
}

} // namespace engine
