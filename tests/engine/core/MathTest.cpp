/*
 * Fixes the engine's rotation conventions against known forward vectors and checks what
 * reparenting does to a transform. Results are compared within small tolerances because they pass
 * through float trigonometry.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

TEST(Math, EulerConventions) {
    struct Case {
        Vec3 euler;
        Vec3 forward;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}}, // positive yaw turns right
        {{0, -90, 0}, {-1, 0, 0}},
        {{90, 0, 0}, {0, -1, 0}}, // positive pitch looks down
        {{-45, 0, 0}, {0, 0.70710678f, 0.70710678f}},
    };
    for (const auto& c : cases) {
        const Vec3 f = eulerToQuat(c.euler) * kForward;
        EXPECT_NEAR(f.x, c.forward.x, 1e-5);
        EXPECT_NEAR(f.y, c.forward.y, 1e-5);
        EXPECT_NEAR(f.z, c.forward.z, 1e-5);
        // One rotation can be written as several sets of angles, so the round trip is judged by
        // where forward ends up.
        const Vec3 back = quatToEuler(eulerToQuat(c.euler));
        const Vec3 f2 = eulerToQuat(back) * kForward;
        EXPECT_NEAR(glm::length(f2 - c.forward), 0, 1e-4);
    }
}

TEST(Math, ParentingKeepsWorldPoseAndQuaternionsAreNormalised) {
    World w;
    auto& p = w.createObject("P");
    p.transform().setPosition({1, 2, 3});
    p.transform().setEulerAngles({0, 90, 0});
    auto& c = w.createObject("C");
    c.transform().setPosition({1, 2, 4});
    c.transform().setParent(&p.transform());
    EXPECT_NEAR(glm::length(c.transform().position() - Vec3(1, 2, 4)), 0, 1e-5);
    // The world offset is (0, 0, 1); undoing the parent's 90 degree yaw turns it to local (-1, 0,
    // 0).
    EXPECT_NEAR(c.transform().localPosition().x, -1, 1e-5);
    c.transform().setLocalRotation(Quat(2, 0, 0, 0));
    EXPECT_NEAR(glm::length(c.transform().localRotation()), 1, 1e-6);
    EXPECT_FALSE(p.transform().setParent(&c.transform())); // no cycles
}
