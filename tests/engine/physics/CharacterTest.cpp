// The character capsule on a floor, at a step, on ramps, against walls and ceilings, pushed by a
// kinematic body, and what it reports while it moves.
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Moves its capsule every physics step like the player does: a walking velocity plus a fall.
class Walker : public Component {
public:
    Vec3 velocity{0, 0, 0};
    float fall = 10;
    void fixedUpdate() override {
        const float dt = world().time().dt();
        getComponent<CharacterController>()->move((velocity + Vec3(0, -fall, 0)) * dt);
    }
};

// Records the bumps, and pushes loose bodies it walks into.
class Bumper : public Component {
public:
    std::vector<ControllerColliderHit> hits;
    void onControllerColliderHit(const ControllerColliderHit& hit) override {
        hits.push_back(hit);
        if (hit.rigidbody && !hit.rigidbody->isKinematic && hit.moveDirection.y >= -0.3f) {
            hit.rigidbody->setVelocity(Vec3(hit.moveDirection.x, 0, hit.moveDirection.z) * 2.0f);
        }
    }
};

class Character : public PhysicsFixture {
public:
    Character() { box("floor", {0, -0.5f, 0}, {40, 1, 40}).setTag("golv"); }

    CharacterController& player(const Vec3& at = {0, 1.2f, 0}) {
        GameObject& o = world.createObject("player");
        o.setTag("Player");
        o.transform().setPosition(at);
        auto& cc = o.addComponent<CharacterController>();
        o.addComponent<Walker>();
        return cc;
    }
    static Walker& walker(CharacterController& cc) { return *cc.getComponent<Walker>(); }
    static Vec3 at(const CharacterController& cc) { return cc.transform().position(); }

    // A slab whose top rises from the floor at x = 1 with the given slope.
    void ramp(float degrees) {
        const float a = glm::radians(degrees);
        const Vec3 dir(std::cos(a), std::sin(a), 0), normal(-std::sin(a), std::cos(a), 0);
        GameObject& r = box("ramp", Vec3(1, 0, 0) + dir * 5.0f - normal * 0.1f, {10, 0.2f, 4});
        r.transform().setEulerAngles({0, 0, degrees});
    }
};

// Standing height: half the capsule plus the skin kept above the floor.
constexpr float kStand = 1.0f + 0.08f;

TEST_F(Character, LandsOnTheFloorAndStands) {
    auto& cc = player({0, 6, 0});
    frames(10);
    EXPECT_FALSE(cc.isGrounded());
    frames(50);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_EQ(cc.collisionFlags(), CollisionFlags::Below);
    EXPECT_NEAR(at(cc).y, kStand, 0.01);
    EXPECT_NEAR(cc.velocity().y, 0, 0.01);
}

TEST_F(Character, VelocityIsTheLastDisplacementOverTheStep) {
    auto& cc = player();
    walker(cc).velocity = {2, 0, 0};
    frames(30);
    EXPECT_NEAR(cc.velocity().x, 2, 1e-3);
    EXPECT_NEAR(cc.velocity().y, 0, 1e-3);
}

struct StepCase {
    float height;
    bool climbs;
};

class Steps : public Character, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, ClimbsLedgesUpToTheStepOffset) {
    const float h = GetParam().height;
    box("step", {3, h / 2, 0}, {2, h, 4}); // front face at x = 2
    auto& cc = player();
    frames(5);
    walker(cc).velocity = {2, 0, 0};
    frames(75);
    if (GetParam().climbs) {
        EXPECT_GT(at(cc).x, 2.5f);
        EXPECT_NEAR(at(cc).y, h + kStand, 0.02);
        EXPECT_TRUE(cc.isGrounded());
    } else {
        // The rounded bottom meets the ledge's edge a little before its face would.
        EXPECT_GT(at(cc).x, 1.3f);
        EXPECT_LT(at(cc).x, 2 - 0.5f);
        EXPECT_NEAR(at(cc).y, kStand, 0.02);
        EXPECT_TRUE(has(cc.collisionFlags(), CollisionFlags::Sides));
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, Steps,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.3f, true},
                                           StepCase{0.45f, false}, StepCase{1.0f, false}));

struct RampCase {
    float degrees;
    bool climbs;
};

class Ramps : public Character, public ::testing::WithParamInterface<RampCase> {};

TEST_P(Ramps, WalksUpSlopesUpToTheSlopeLimit) {
    ramp(GetParam().degrees);
    auto& cc = player();
    frames(5);
    walker(cc).velocity = {2, 0, 0};
    frames(100); // 4 m of walking
    if (GetParam().climbs) {
        // On the slope, about 3 m in: its surface is tan(a) * (x - 1) high there.
        const float surface = std::tan(glm::radians(GetParam().degrees)) * (at(cc).x - 1);
        EXPECT_GT(at(cc).x, 3.5f);
        EXPECT_GT(at(cc).y, surface + 0.9f);
        EXPECT_LT(at(cc).y, surface + 1.5f);
        EXPECT_TRUE(cc.isGrounded());
    } else {
        EXPECT_LT(at(cc).x, 1.0f);
        EXPECT_LT(at(cc).y, kStand + 0.35f);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, Ramps,
                         ::testing::Values(RampCase{10, true}, RampCase{30, true},
                                           RampCase{60, false}, RampCase{75, false}));

TEST_F(Character, StopsAtAWallAndSlidesAlongIt) {
    box("wall", {2, 2, 0}, {1, 4, 20}); // face at x = 1.5
    auto& cc = player();
    frames(5);
    walker(cc).velocity = {2, 0, 2};
    frames(50);
    EXPECT_NEAR(at(cc).x, 1.5f - 0.5f - 0.08f, 0.02);
    EXPECT_GT(at(cc).z, 1.5f); // kept going along the wall
    EXPECT_TRUE(has(cc.collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(cc.isGrounded());
}

TEST_F(Character, HeadHitsTheCeiling) {
    box("ceiling", {0, 3, 0}, {10, 1, 10}); // underside at 2.5
    auto& cc = player();
    frames(5);
    walker(cc).fall = -5; // rising
    frames(20);
    EXPECT_TRUE(has(cc.collisionFlags(), CollisionFlags::Above));
    EXPECT_NEAR(at(cc).y, 2.5f - 1 - 0.08f, 0.02);
}

TEST_F(Character, SettableHeightAndCentreLetItCrouchUnderABeam) {
    box("beam", {2, 2, 0}, {1, 1, 10}); // underside at 1.5
    auto& cc = player();
    frames(5);
    walker(cc).velocity = {2, 0, 0};
    frames(40);
    EXPECT_LT(at(cc).x, 1.5f);
    cc.height = 1.2f;
    cc.center = {0, -0.4f, 0}; // feet stay where they were
    frames(60);
    EXPECT_GT(at(cc).x, 3.0f);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_NEAR(at(cc).y, kStand, 0.02); // the object did not drop: the capsule shrank to its feet
}

TEST_F(Character, KinematicBodyMovedByCodePushesTheCapsule) {
    GameObject& door = box("door", {2, 1, 0}, {0.2f, 2, 2}, false, Body::Kinematic);
    auto& cc = player();
    frames(5);
    for (int i = 0; i < 40; ++i) {
        door.transform().translate({-0.05f, 0, 0});
        world.frame(0.02);
    }
    // The door's face is at 0.1 - 0.1 = 0: the capsule stays clear of it.
    EXPECT_LT(at(cc).x, 0.0f - 0.5f + 0.02f);
    EXPECT_NEAR(at(cc).y, kStand, 0.05);
}

TEST_F(Character, ReportsBumpsWithBodyAndDirectionAndPushesLooseBodies) {
    GameObject& crate = box("crate", {2, 0.5f, 0}, {1, 1, 1}, false, Body::Dynamic);
    auto& cc = player();
    auto& bumper = cc.gameObject().addComponent<Bumper>();
    frames(5);
    walker(cc).velocity = {2, 0, 0};
    frames(30);
    const ControllerColliderHit* crateHit = nullptr;
    const ControllerColliderHit* floorHit = nullptr;
    for (const auto& h : bumper.hits) {
        EXPECT_EQ(h.controller, &cc);
        (h.gameObject == &crate ? crateHit : floorHit) = &h;
    }
    ASSERT_NE(crateHit, nullptr);
    ASSERT_NE(floorHit, nullptr);
    EXPECT_EQ(crateHit->collider, crate.getComponent<BoxCollider>());
    EXPECT_EQ(crateHit->rigidbody, crate.getComponent<Rigidbody>());
    EXPECT_NEAR(crateHit->normal.x, -1, 0.05);
    EXPECT_NEAR(crateHit->moveDirection.x, 1, 1e-3); // the sideways part of the move
    EXPECT_EQ(floorHit->rigidbody, nullptr);
    EXPECT_NEAR(floorHit->moveDirection.y, -1, 1e-3);
    EXPECT_EQ(floorHit->gameObject->tag(), "golv");
    EXPECT_GT(crate.transform().position().x, 2.1f); // pushed along
}

TEST_F(Character, IgnoredPairsAndSwitchedOffLayersLetItThrough) {
    GameObject& a = box("wall a", {2, 2, 0}, {1, 4, 4});
    GameObject& b = box("wall b", {5, 2, 0}, {1, 4, 4});
    b.setLayer(9);
    auto& cc = player();
    physics.ignoreCollision(cc, *a.getComponent<BoxCollider>());
    physics.setLayerCollision(0, 9, false);
    frames(5);
    walker(cc).velocity = {4, 0, 0};
    frames(100);
    EXPECT_GT(at(cc).x, 6);
}

} // namespace
} // namespace physics_test
