// The Bullet world below the components: a step walks only the objects that can move, while
// static geometry still holds bodies up, is found by queries and comes and goes as before.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/Simulation.h"

namespace {

using engine::physics::Motion;
using engine::physics::ObjectTag;
using engine::physics::QueryFilter;
using engine::physics::Simulation;

// One Bullet object with its tag, a unit-scaled box.
struct Thing {
    btBoxShape shape;
    ObjectTag tag;
    std::unique_ptr<btCollisionObject> object;

    Thing(Motion motion, const btVector3& at, const btVector3& half, uint32_t id) : shape(half) {
        tag.motion = motion;
        tag.parts.push_back({id, 0});
        if (motion == Motion::Dynamic) {
            btVector3 inertia;
            shape.calculateLocalInertia(1, inertia);
            object = std::make_unique<btRigidBody>(1, nullptr, &shape, inertia);
        } else {
            object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(&shape);
        }
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        if (auto* body = btRigidBody::upcast(object.get())) {
            body->setInterpolationWorldTransform(object->getWorldTransform());
        }
    }
    float y() const { return object->getWorldTransform().getOrigin().y(); }
};

struct Steps {
    Simulation sim;
    std::vector<std::unique_ptr<Thing>> things;

    Thing& add(Motion motion, const btVector3& at, const btVector3& half = {0.5f, 0.5f, 0.5f}) {
        things.push_back(
            std::make_unique<Thing>(motion, at, half, static_cast<uint32_t>(things.size() + 1)));
        sim.add(*things.back()->object, things.back()->tag);
        return *things.back();
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            sim.step(0.02);
        }
    }
    ~Steps() {
        for (auto& t : things) {
            if (t->object->getBroadphaseHandle()) {
                sim.remove(*t->object);
            }
        }
    }
};

TEST(Simulation, AStepWalksOnlyWhatCanMoveAndStaticGeometryStillHoldsABodyUp) {
    Steps s;
    s.add(Motion::Static, {0, -0.5f, 0}, {20, 0.5f, 20}); // the floor
    for (int i = 0; i < 500; ++i) {
        s.add(Motion::Static,
              {100.0f + 2 * static_cast<float>(i % 25), 0.5f, 2 * static_cast<float>(i / 25)});
    }
    Thing& crate = s.add(Motion::Dynamic, {0, 3, 0});
    s.add(Motion::Kinematic, {5, 1, 0});
    s.run(2);
    EXPECT_EQ(s.sim.objectCount(), 503u);
    EXPECT_EQ(s.sim.steppedCount(), 2u) << "the step walks the crate and the kinematic box only";
    EXPECT_NEAR(crate.y(), 0.5f, 0.02f) << "resting on the floor";

    // Scenery taken out from the middle, the end and the floor's neighbours: the rest is found.
    for (size_t i : {250u, 500u, 1u}) {
        s.sim.remove(*s.things[i]->object);
    }
    EXPECT_EQ(s.sim.objectCount(), 500u);
    EXPECT_EQ(s.sim.steppedCount(), 2u);
    for (size_t i : {2u, 249u, 251u, 499u}) {
        const btVector3 at = s.things[i]->object->getWorldTransform().getOrigin();
        const auto hit = s.sim.raycast(at + btVector3(0, 5, 0), at, QueryFilter{});
        ASSERT_TRUE(hit) << i;
        EXPECT_EQ(hit->object, s.things[i]->object.get()) << i;
    }
    const btVector3 gone = s.things[250]->object->getWorldTransform().getOrigin();
    EXPECT_FALSE(s.sim.raycast(gone + btVector3(0, 5, 0), gone, QueryFilter{}));
    s.run(1);
    EXPECT_NEAR(crate.y(), 0.5f, 0.02f);
}

TEST(Simulation, ABodyThatBecameStaticHoldsUpTheBodiesDroppedOnIt) {
    Steps s;
    s.add(Motion::Static, {0, -0.5f, 0}, {20, 0.5f, 20});
    Thing& other = s.add(Motion::Dynamic, {-6, 0.5f, 0}); // so that islands have two ids
    Thing& block = s.add(Motion::Dynamic, {0, 0.5f, 0}, {1, 0.5f, 1});
    s.run(0.5);
    // The block becomes static geometry (out of the world, no mass, back in), the other body goes:
    // the block keeps what its time as a body left on it.
    s.sim.remove(*block.object);
    btRigidBody::upcast(block.object.get())->setMassProps(0, btVector3(0, 0, 0));
    block.tag.motion = Motion::Static;
    s.sim.add(*block.object, block.tag);
    s.sim.remove(*other.object);
    Thing& crate = s.add(Motion::Dynamic, {0, 3, 0});
    s.run(2);
    EXPECT_NEAR(crate.y(), 1.5f, 0.02f) << "resting on the block";
    EXPECT_NEAR(block.y(), 0.5f, 1e-4f);
    EXPECT_EQ(s.sim.steppedCount(), 1u);
}

} // namespace
