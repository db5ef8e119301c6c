/*
 * Checks particle emission, movement, lifetime and collision reports without a window or a physics
 * engine. The fixture puts a ParticleSystem and a recording component on one object and steps the
 * World by fixed times, so counts and positions can be worked out by hand. For collisions, a test
 * first installs a query that acts as a wall. The simulator then asks it about each particle's
 * step, and the hits come back through onParticleCollision on the emitter's components.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Install.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

// Records the name of what was hit, or throws before recording when fail is set, so a failing
// recorder keeps an empty list.
class HitRecorder : public Component {
public:
    std::vector<std::string> hits;
    bool fail = false;
    void onParticleCollision(GameObject& other) override {
        if (fail) {
            throw NullReferenceError("missing enemy");
        }
        hits.push_back(other.name());
    }
};

// Emitter at the origin spraying along +Z; a wall across z = 3 when collisions are asked for.
class Particles : public testing::Test {
protected:
    Particles() {
        registerRenderTypes(world);
        wall = &world.createObject("Wall");
        emitter = &world.createObject("Spray");
        ps = &emitter->addComponent<ParticleSystem>();
        // With no spread and speed 10 a particle is at z = 10 * age, so it meets the wall at z = 3
        // after 0.3 seconds.
        ps->shapeAngle = 0;
        ps->speed = 10;
        ps->emissionRate = 10;
        ps->lifetime = 5;
        recorder = &emitter->addComponent<HitRecorder>();
    }
    // Stands in for physics. The lambda keeps a pointer to the fixture, which owns the world and
    // so outlives the query's use.
    void addWall() {
        world.service<ParticleSimulator>().setCollisionQuery(
            [this](const Vec3& from, const Vec3& to,
                   const GameObject& source) -> std::optional<ParticleHit> {
                ++queries;
                EXPECT_EQ(&source, emitter);
                // The crossing counts from below 3 up to and including 3. A particle that ends a
                // step exactly on the wall is therefore hit once, not again in the next step.
                if (from.z < 3 && to.z >= 3 && wall->activeInHierarchy()) {
                    return ParticleHit{wall->handle(), Vec3(from.x, from.y, 3)};
                }
                return std::nullopt;
            });
    }
    void run(double seconds, double step = 0.05) {
        // Rounding is needed because 0.6 / 0.05 comes out just under 12 in doubles, and a plain
        // cast would run 11 steps.
        const auto steps = static_cast<int>(std::lround(seconds / step));
        for (int i = 0; i < steps; ++i) {
            world.frame(step);
        }
    }

    World world;
    GameObject* wall = nullptr;
    GameObject* emitter = nullptr;
    ParticleSystem* ps = nullptr;
    HitRecorder* recorder = nullptr;
    int queries = 0;
};

// One second at rate 10 gives 10 particles, none of them old enough to die at lifetime 5. With
// lifetime 0.5 the count settles near 10 * 0.5 = 5, give or take one for where the steps fall.
TEST_F(Particles, EmitsAtItsRateAndLivesItsLifetime) {
    run(1.0);
    EXPECT_EQ(ps->particleCount(), 10u);
    ps->lifetime = 0.5f;
    ps->clear();
    run(2.0);
    // A steady state of rate x lifetime.
    EXPECT_NEAR(static_cast<double>(ps->particleCount()), 5, 1);
    ps->stop();
    // Slightly longer than the lifetime of 0.5, so the last particle has died.
    run(0.6);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isAlive());
    ps->play();
    run(0.5);
    EXPECT_GT(ps->particleCount(), 0u);
}

// Infinite, NaN, huge and negative settings must neither hang the step nor exceed the limit. A
// negative limit counts as 0, so the row with -3 allows no particles.
TEST_F(Particles, AbsurdSettingsStayWithinBounds) {
    struct Case {
        float rate, lifetime, speed, angle;
        int maxParticles;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {inf, 5, 5, 25, 50},   {1e30f, 5, 5, 25, 50},    {nan, 5, 5, 25, 50}, {10, nan, 5, 25, 50},
        {10, 5, nan, nan, 50}, {10, inf, inf, 1e9f, 50}, {-5, 5, 5, 25, 50},  {1e6f, 5, 5, 25, -3},
    };
    for (const auto& c : cases) {
        ps->clear();
        ps->emissionRate = c.rate;
        ps->lifetime = c.lifetime;
        ps->speed = c.speed;
        ps->shapeAngle = c.angle;
        ps->maxParticles = c.maxParticles;
        run(0.2);
        EXPECT_LE(static_cast<int>(ps->particleCount()), std::max(c.maxParticles, 0)) << c.rate;
    }
}

TEST_F(Particles, MoveAlongTheEmitterForward) {
    emitter->transform().setEulerAngles({0, 90, 0}); // facing +X
    ps->emit(1);
    // Speed 10 for 0.1 seconds moves the particle one unit along the turned forward axis.
    world.frame(0.1);
    // The system keeps emitting during the frame, so there may be more than the one asked for; the
    // front one is the one looked at.
    ASSERT_GE(ps->particleCount(), 1u);
    const Particle& p = ps->particles().front();
    EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.position.z, 0.0f, 1e-4f);
}

// Stopped time freezes the particles where they are, while deactivating the object removes them.
// Both are followed by a return to normal, which must start emission again.
TEST_F(Particles, StandStillAtTimeScaleZeroAndWhileInactive) {
    ps->emit(1);
    world.time().timeScale = 0;
    run(0.5);
    EXPECT_EQ(ps->particles().front().position, Vec3(0));
    world.time().timeScale = 1;
    emitter->setActive(false);
    run(0.5);
    EXPECT_EQ(ps->particleCount(), 0u) << "deactivating clears the particles";
    emitter->setActive(true);
    run(0.5);
    EXPECT_GT(ps->particleCount(), 0u);
}

TEST_F(Particles, WithoutCollidesNothingIsAsked) {
    addWall();
    run(1.0);
    EXPECT_EQ(queries, 0);
    EXPECT_TRUE(recorder->hits.empty());
    EXPECT_EQ(ps->particleCount(), 10u) << "they fly through the wall";
}

TEST_F(Particles, HitsReportOncePerObjectPerStepAndKillTheParticle) {
    ps->collides = true;
    // Only the burst of 40 should exist, so an empty system at the end means that all of them died
    // at the wall.
    ps->emitting = false;
    addWall();
    ps->emit(40); // all reach the wall in the same step
    // Five steps of 0.05 bring the burst to z = 2.5, still short of the wall.
    run(0.25);
    EXPECT_TRUE(recorder->hits.empty());
    world.frame(0.1); // 2.5 -> 3.5 crosses the wall
    EXPECT_EQ(recorder->hits, std::vector<std::string>{"Wall"});
    EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(Particles, ReportsGoOnlyToEnabledComponentsAndErrorsAreContained) {
    ps->collides = true;
    addWall();
    // Added after the failing recorder and on the same object, so it shows that the report goes on
    // after the exception.
    auto& second = emitter->addComponent<HitRecorder>();
    recorder->fail = true;
    LogCapture log(world.log());
    run(1.0);
    EXPECT_FALSE(second.hits.empty()) << "a failing handler does not stop the next one";
    EXPECT_TRUE(log.contains("missing enemy"));
    const size_t before = second.hits.size();
    second.setEnabled(false);
    // The emitter still hits the wall during this second, but the disabled component must hear
    // nothing of it.
    run(1.0);
    EXPECT_EQ(second.hits.size(), before);
}

TEST_F(Particles, AnInactiveTargetIsNotReported) {
    ps->collides = true;
    addWall();
    wall->setActive(false);
    run(1.0);
    EXPECT_TRUE(recorder->hits.empty());
}

} // namespace
