#include <gtest/gtest.h>

#include "engine/physics/Shapes.h"
#include "engine/physics/Simulation.h"

using namespace engine;
using namespace engine::physics;

namespace {

struct Thing {
    Shape shape;
    ObjectTag tag;
    btCollisionObject object;
    Thing(Simulation& sim, const ShapeDesc& d, const btVector3& at, Motion m, bool trigger,
          uint32_t id, int layer = 0)
        : shape(d) {
        tag.motion = m;
        tag.trigger = trigger;
        tag.layer = layer;
        tag.parts = {{id, layer}};
        object.setCollisionShape(&shape.bullet());
        object.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        sim.add(object, tag);
    }
};

ShapeDesc box(float h) {
    ShapeDesc d;
    d.kind = ShapeDesc::Kind::Box;
    d.halfExtents = Vec3(h);
    return d;
}

} // namespace

TEST(Probe, RayStartingInsideBox) {
    Simulation sim;
    Thing a(sim, box(1), {0, 0, 0}, Motion::Static, false, 1);
    btCollisionWorld::ClosestRayResultCallback cb({0, 0, 0}, {0, 0, 5});
    sim.world().rayTest({0, 0, 0}, {0, 0, 5}, cb);
    std::printf("bullet raw inside hit: %d fraction %f\n", cb.hasHit(), cb.m_closestHitFraction);
    EXPECT_FALSE(sim.raycast({0, 0, 0}, {0, 0, 5}, {}).has_value());
    auto h = sim.raycast({0, 0, -3}, {0, 0, 5}, {});
    ASSERT_TRUE(h);
    std::printf("from outside: dist %f normal %f %f %f\n", h->distance, h->normal.x(),
                h->normal.y(), h->normal.z());
}

TEST(Probe, SweepAndContactNormals) {
    Simulation sim;
    Thing floor(sim, box(5), {0, -5, 0}, Motion::Static, false, 1);
    ShapeDesc cap;
    cap.kind = ShapeDesc::Kind::Capsule;
    cap.radius = 0.5f;
    cap.height = 2;
    Thing me(sim, cap, {0, 0.9f, 0}, Motion::Character, false, 2);
    QueryFilter f;
    f.exclude = &me.object;
    auto s = sim.sweep(static_cast<btConvexShape&>(me.shape.bullet()),
                       btTransform(btQuaternion::getIdentity(), {0, 3, 0}),
                       btTransform(btQuaternion::getIdentity(), {0, -3, 0}), f);
    ASSERT_TRUE(s);
    std::printf("sweep fraction %f normal %f %f %f point %f %f %f\n", s->fraction, s->normal.x(),
                s->normal.y(), s->normal.z(), s->point.x(), s->point.y(), s->point.z());
    sim.contacts(me.object, f, [](const Contact& c) {
        std::printf("contact dist %f normal %f %f %f\n", c.distance, c.normal.x(), c.normal.y(),
                    c.normal.z());
    });
}

TEST(Probe, TriggerOverlap) {
    Simulation sim;
    Thing vol(sim, box(1), {0, 0, 0}, Motion::Static, true, 1);
    Thing mover(sim, box(0.2f), {0, 0.5f, 0}, Motion::Kinematic, false, 2);
    Thing stat(sim, box(0.2f), {0, -0.5f, 0}, Motion::Static, false, 3);
    sim.step(0.02);
    int n = 0;
    sim.overlaps([&](const Overlap& o) {
        ++n;
        EXPECT_EQ(tagOf(o.other)->parts[0].collider, 2u);
    });
    EXPECT_EQ(n, 1);
}
