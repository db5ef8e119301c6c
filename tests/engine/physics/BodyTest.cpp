// Rigid bodies: falling and resting, kinematic switching, forces, compounds, joints, and the
// pairs the layer matrix or ignore pairs keep apart.
#include <cmath>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class Bodies : public PhysicsFixture {
public:
    // The floor is 1 m thick and centred at -0.5, which puts its top at y = 0. A resting body's
    // height is therefore half its own height: 0.5 for a 1 m crate.
    Bodies() { box("floor", {0, -0.5f, 0}, {40, 1, 40}).setTag("golv"); }
    static Vec3 at(const GameObject& o) { return o.transform().position(); }
};

// Remembers the tag of every collider its object's triggers meet.
class FloorSensor : public Component {
public:
    std::vector<std::string> tags;
    void onTriggerEnter(Collider& other) override { tags.push_back(other.gameObject().tag()); }
};

// The trigger is 1.1 m wide around a 1 m crate, so it reaches 0.05 m beyond each face. With the
// crate at rest its underside is at -0.05, inside the floor, which makes the overlap certain
// without the solid box having to sink in.
TEST_F(Bodies, DynamicBoxFallsOntoTheFloorAndItsTriggerReportsIt) {
    GameObject& crate = box("crate", {0, 3, 0}, {1, 1, 1}, false, Body::Dynamic);
    auto& sensor = crate.addComponent<BoxCollider>();
    sensor.isTrigger = true;
    sensor.size = {1.1f, 1.1f, 1.1f};
    auto& floorSensor = crate.addComponent<FloorSensor>();
    frames(20);
    EXPECT_TRUE(floorSensor.tags.empty()); // still falling
    frames(80);
    // Comparing the whole list also rules out a second enter for the same floor and an enter for
    // the crate's own solid box.
    EXPECT_EQ(floorSensor.tags, std::vector<std::string>{"golv"});
    EXPECT_NEAR(at(crate).y, 0.5f, 0.02);
    EXPECT_NEAR(crate.getComponent<Rigidbody>()->velocity().y, 0, 0.05);
    // The trigger rides on the body: it is part of it for queries, not a solid.
    EXPECT_EQ(sensor.attachedRigidbody(), crate.getComponent<Rigidbody>());
    EXPECT_NEAR(sensor.bounds().center.y, at(crate).y, 1e-3);
}

TEST_F(Bodies, KinematicBodyHoldsUntilReleasedAndThenWakesAndFalls) {
    GameObject& plank = box("plank", {0, 3, 0}, {2, 0.1f, 0.3f}, false, Body::Kinematic);
    auto& rb = *plank.getComponent<Rigidbody>();
    frames(100);
    EXPECT_NEAR(at(plank).y, 3, 1e-4);
    // The plain field is written here and the setter is used further down; both ways have to reach
    // the simulation. This one must also wake a body that has been held still for 100 frames.
    rb.isKinematic = false; // as a script writes it
    frames(5);
    EXPECT_LT(at(plank).y, 2.99f);
    frames(95);
    EXPECT_NEAR(at(plank).y, 0.05f, 0.02);
    rb.setKinematic(true);
    // Once kinematic again, the body follows its transform: it has to take the new height and hold
    // it for 10 frames.
    plank.transform().setPosition({0, 2, 0});
    frames(10);
    EXPECT_NEAR(at(plank).y, 2, 1e-4);
}

TEST_F(Bodies, DynamicBodyPlacedByCodeStartsThereAndWritesItsPoseBack) {
    GameObject& ball = sphere("ball", {0, 5, 0}, 0.25f, false, Body::Dynamic);
    frames(10);
    // The body is already simulated and falling, so the new position must reach it before the step
    // writes its pose back; otherwise x would return to 0. Taken as motion, 3 m in one 0.02 s step
    // would mean 150 m/s.
    ball.transform().setPosition({3, 5, 0});
    frames(1);
    EXPECT_NEAR(at(ball).x, 3, 1e-3);
    EXPECT_GT(at(ball).y, 4.9f); // no speed from the jump
}

TEST_F(Bodies, VelocityForcesAndGravity) {
    GameObject& a = sphere("a", {0, 10, 0}, 0.25f, false, Body::Dynamic);
    auto& rb = *a.getComponent<Rigidbody>();
    rb.mass = 2;
    rb.useGravity = false;
    rb.setVelocity({1, 0, 0}); // before its first step, as after a copy from a template
    EXPECT_NEAR(rb.velocity().x, 1, 1e-5);
    frames(50);
    // 50 frames of 0.02 s are one second, so 1 m/s gives 1 m. The height stays at 10 because
    // gravity is off.
    EXPECT_NEAR(at(a).x, 1, 0.02);
    EXPECT_NEAR(at(a).y, 10, 1e-3);
    rb.addForce({0, 0, 4}, ForceMode::Impulse); // 4 N s on 2 kg
    EXPECT_NEAR(rb.velocity().z, 2, 1e-4);
    rb.addForce({0, 0, 100}); // 100 N over one 0.02 s step on 2 kg: +1 m/s
    // A force in the default mode acts over a step, so its effect shows only after a frame. The
    // impulse before it and the velocity change after it are read back at once.
    frames(1);
    EXPECT_NEAR(rb.velocity().z, 3, 1e-3);
    // A velocity change leaves the mass out: 3 - 3 = 0 m/s, although the ball weighs 2 kg.
    rb.addForce({0, 0, -3}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.velocity().z, 0, 1e-4);
    EXPECT_NEAR(rb.angularVelocity().y, 0, 1e-5);
    // The push along z acts 1 m to the side along x, so its torque is about the y axis. Its sign
    // is left open by the check below.
    rb.addForceAtPosition({0, 0, 10}, at(a) + Vec3(1, 0, 0), ForceMode::Impulse);
    EXPECT_GT(std::abs(rb.angularVelocity().y), 1); // off-centre: it spins
    rb.useGravity = true;
    frames(10);
    EXPECT_LT(rb.velocity().y, -1);
}

TEST_F(Bodies, SleepsWhenRestingAndWakesWhenTold) {
    GameObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, false, Body::Dynamic);
    auto& rb = *crate.getComponent<Rigidbody>();
    // Waits for up to 300 frames, 6 s of world time, and stops at the first frame that finds the
    // crate asleep.
    for (int i = 0; i < 300 && !rb.isSleeping(); ++i) {
        world.frame(0.02);
    }
    EXPECT_TRUE(rb.isSleeping());
    rb.wakeUp();
    EXPECT_FALSE(rb.isSleeping());
    rb.setVelocity({0, 3, 0});
    // In 0.1 s at 3 m/s the crate climbs at most 0.3 m from 0.5, less what gravity takes, so
    // passing 0.7 shows that it really moves again.
    frames(5);
    EXPECT_GT(at(crate).y, 0.7f);
}

TEST_F(Bodies, CollidersOfAnObjectAndItsChildrenMakeOneBody) {
    GameObject& cart = box("cart", {0, 2, 0}, {2, 0.2f, 1}, false, Body::Dynamic);
    GameObject& wheel = sphere("wheel", {0, 0, 0}, 0.3f);
    wheel.transform().setParent(&cart.transform(), false);
    // Set after the parenting, because the offset is relative to the cart.
    wheel.transform().setLocalPosition({0.8f, -0.3f, 0});
    frames(1);
    // The wheel's collider joins the cart's body, and the floor, having no rigidbody, is not
    // counted.
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(wheel.getComponent<SphereCollider>()->attachedRigidbody(),
              cart.getComponent<Rigidbody>());
    frames(150);
    // It rests tilted on the wheel and the board's far edge; the wheel moved with the body.
    EXPECT_NEAR(wheel.transform().position().y, 0.3f, 0.03);
    EXPECT_LT(at(cart).y, 1.0f);
    // The ray starts 2 m in front of the wheel's current position, so it also shows that the
    // child's collider moved with the body. The hit names the wheel as object but the cart's
    // rigidbody.
    const auto hit = physics.raycast(wheel.transform().position() + Vec3(0, 0, -2), {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &wheel);
    EXPECT_EQ(hit->rigidbody, cart.getComponent<Rigidbody>());
}

TEST_F(Bodies, RemovingTheRigidbodyLeavesItsCollidersAsStaticGeometry) {
    GameObject& crate = box("crate", {0, 3, 0}, {1, 1, 1}, false, Body::Dynamic);
    frames(10);
    const float y = at(crate).y;
    // Only the component is destroyed. The crate and its collider stay, so it must hang at the
    // height it had reached and still stop rays, now without a body.
    world.destroy(*crate.getComponent<Rigidbody>());
    frames(20);
    EXPECT_NEAR(at(crate).y, y, 1e-4);
    EXPECT_EQ(physics.bodyCount(), 0u);
    const auto hit = physics.raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &crate);
    EXPECT_EQ(hit->rigidbody, nullptr);
}

TEST_F(Bodies, ColliderReparentedUnderABodyBecomesPartOfIt) {
    GameObject& cart = box("cart", {0, 2, 0}, {1, 0.2f, 1}, false, Body::Kinematic);
    GameObject& lid = box("lid", {3, 2, 0}, {1, 0.2f, 1});
    frames(1);
    EXPECT_EQ(lid.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    // The lid keeps its place in the world when it is parented: the ray below still finds it at x
    // = 3.
    lid.transform().setParent(&cart.transform());
    frames(1);
    EXPECT_EQ(lid.getComponent<BoxCollider>()->attachedRigidbody(), cart.getComponent<Rigidbody>());
    // Moving the kinematic cart must carry the lid along: its centre goes from 2 to 3, and half
    // its thickness of 0.2 puts the top at 3.1.
    cart.transform().translate({0, 1, 0});
    frames(1);
    const auto hit = physics.raycast({3, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &lid);
    EXPECT_NEAR(hit->point.y, 3.1f, 1e-3);
    lid.transform().setParent(nullptr);
    frames(1);
    EXPECT_EQ(lid.getComponent<BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(Bodies, CopyGetsItsOwnBodyAndTakesAVelocitySetBeforeItsFirstStep) {
    GameObject& arrow = box("arrow", {0, 10, 0}, {0.05f, 0.05f, 0.6f}, false, Body::Dynamic);
    // Set on the template before copying. The copy must take it over, or the shot would fall from
    // y = 5.
    arrow.getComponent<Rigidbody>()->useGravity = false;
    GameObject& shot = world.instantiate(arrow, {0, 5, 0}, Quat(1, 0, 0, 0));
    shot.getComponent<Rigidbody>()->setVelocity({0, 0, 20});
    frames(10);
    EXPECT_EQ(shot.name(), "arrow(Clone)");
    // 10 frames of 0.02 s at 20 m/s make 4 m. The template must not move, since the velocity
    // belongs to the copy's own body.
    EXPECT_NEAR(at(shot).z, 4, 0.05);
    EXPECT_NEAR(at(shot).y, 5, 1e-3);
    EXPECT_NEAR(at(arrow).z, 0, 1e-6);
    EXPECT_EQ(physics.bodyCount(), 2u);
}

TEST_F(Bodies, LayerMatrixAndIgnorePairsLetBodiesPassThrough) {
    GameObject& a = box("a", {-2, 3, 0}, {1, 1, 1}, false, Body::Dynamic);
    GameObject& b = box("b", {2, 3, 0}, {1, 1, 1}, false, Body::Dynamic);
    a.setLayer(9);
    // Box a is let through by its layer, box b by the ignored collider pair below, so each rule is
    // tested without the other.
    physics.setLayerCollision(9, 0, false);
    physics.ignoreCollision(*b.getComponent<BoxCollider>(),
                            *world.find("floor")->getComponent<BoxCollider>());
    // After one second a box stopped by the floor would be at 0.5 or above; a centre below -1
    // means that it went through.
    frames(50);
    EXPECT_LT(at(a).y, -1);
    EXPECT_LT(at(b).y, -1);
    EXPECT_TRUE(physics.isCollisionIgnored(*b.getComponent<BoxCollider>(),
                                           *world.find("floor")->getComponent<BoxCollider>()));
}

struct JointCase {
    const char* name;
    bool hinge;
};

// The parameter interface is added beside the Bodies fixture, which is not itself a parameterised
// test.
class Joints : public Bodies, public ::testing::WithParamInterface<JointCase> {};

TEST_P(Joints, HoldTheirAnchorUntilDestroyed) {
    // A bar hanging from a point 5 m up by its end, first held out sideways.
    GameObject& bar = box("bar", {1, 5, 0}, {2, 0.1f, 0.1f}, false, Body::Dynamic);
    Joint* joint = nullptr;
    if (GetParam().hinge) {
        auto& h = bar.addComponent<HingeJoint>();
        h.axis = {0, 0, 1};
        joint = &h;
    } else {
        auto& c = bar.addComponent<CharacterJoint>();
        c.axis = {1, 0, 0};
        // The bar turns 90 degrees from sideways to hanging, so a limit of 120 leaves it free to
        // swing down.
        c.swingLimit = 120;
        joint = &c;
    }
    // The anchor is in the bar's own space. With the centre at x = 1, the point (-1, 0, 0) lies at
    // (0, 5, 0) in the world. No connected body is set, so the joint holds the bar to that fixed
    // point.
    joint->anchor = {-1, 0, 0};
    auto end = [&] { return bar.transform().transformPoint({-1, 0, 0}); };
    frames(50);
    EXPECT_TRUE(joint->isActiveJoint());
    EXPECT_LT(glm::distance(end(), Vec3(0, 5, 0)), 0.05f);
    EXPECT_LT(at(bar).y, 4.8f); // it swung down
    world.destroy(*joint);
    frames(30);
    EXPECT_LT(end().y, 4);
}

INSTANTIATE_TEST_SUITE_P(Physics, Joints,
                         ::testing::Values(JointCase{"Hinge", true}, JointCase{"Ragdoll", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Bodies, NestedBodiesLikeARagdollsLimbsEachKeepTheirOwnPose) {
    // The arm's body comes first, so that simulation order and hierarchy order differ.
    GameObject& torso = box("torso", {0, 3, 0}, {0.5f, 0.5f, 0.5f});
    GameObject& arm = box("arm", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, Body::None, &torso);
    // The box helper places objects in world space, so the offset from the torso is set
    // separately, before the arm gets its body.
    arm.transform().setLocalPosition({0.8f, 0, 0});
    addBody(arm, Body::Dynamic);
    // This frame lets the arm's body be made while the torso has none yet. Without it both bodies
    // would first be seen in the same step.
    frames(1);
    addBody(torso, Body::Dynamic);
    auto& joint = arm.addComponent<CharacterJoint>();
    joint.connectedBody = torso.component<Rigidbody>();
    joint.anchor = {-0.4f, 0, 0};
    joint.swingLimit = 60;
    frames(150);
    EXPECT_EQ(physics.bodyCount(), 2u);
    // Both boxes are 0.5 m high and rest at 0.25. Their distance stays near 0.8 because the joint
    // holds them, not because the child follows its parent's transform.
    EXPECT_NEAR(at(torso).y, 0.25f, 0.05);
    EXPECT_NEAR(at(arm).y, 0.25f, 0.05);
    EXPECT_NEAR(glm::distance(at(torso), at(arm)), 0.8f, 0.1);
}

TEST_F(Bodies, JointConnectsTwoBodies) {
    GameObject& top = box("top", {0, 6, 0}, {0.2f, 0.2f, 0.2f}, false, Body::Kinematic);
    GameObject& bob = box("bob", {0, 5, 0}, {0.2f, 0.2f, 0.2f}, false, Body::Dynamic);
    auto& j = bob.addComponent<CharacterJoint>();
    j.connectedBody = top.component<Rigidbody>();
    // One metre above the bob's centre is (0, 6, 0), the centre of the top box.
    j.anchor = {0, 1, 0};
    j.axis = {0, 1, 0};
    frames(20);
    // Moves the top in 50 small steps, 1 m in one second, with a frame after each so that the
    // joint can pull the bob along. The anchor must end up near (1, 6, 0).
    for (int i = 0; i < 50; ++i) {
        top.transform().translate({0.02f, 0, 0});
        world.frame(0.02);
    }
    // Another second lets the swing die down before the distances are checked.
    frames(50);
    EXPECT_LT(glm::distance(bob.transform().transformPoint({0, 1, 0}), Vec3(1, 6, 0)), 0.1f);
    EXPECT_NEAR(bob.transform().position().y, 5, 0.2); // hangs below it, not fallen
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsFixture, NotANumberNeverReachesBullet) {
    box("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject& crate = box("crate", {0, 0.5f, 0}, {1, 1, 1}, false, Body::Dynamic);
    GameObject& wall = box("wall", {3, 1, 0}, {1, 2, 1});
    // One good step first, so that the bodies have a valid pose to keep when the bad values
    // arrive.
    frames(1);
    LogCapture log(world.log());
    const float nan = std::nanf("");
    auto& rb = *crate.getComponent<Rigidbody>();
    rb.setVelocity({nan, 0, 0});
    rb.addForce({0, nan, 0});
    // Unlike the two calls above, this goes through the transform, so the bad value is met only
    // when physics takes in the new pose.
    wall.transform().setPosition({nan, 0, 0});
    frames(10);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02);
    EXPECT_TRUE(std::isfinite(rb.velocity().x));
    EXPECT_FALSE(physics.raycast({nan, 0, 0}, {1, 0, 0}).has_value());
    const auto hit = physics.raycast({0, 1.5f, 0}, {1, 0, 0});
    ASSERT_TRUE(hit); // the wall stayed where it was
    EXPECT_EQ(hit->object, &wall);
    // The wall is 1 m wide and centred at x = 3, so its face is at 2.5. At y = 1.5 the ray passes
    // over the crate, whose top is at 1.
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3) << hit->object->name();
    // The velocity, the force and the wall's position account for three messages; more are allowed
    // because the bad pose stays in place for 10 frames.
    EXPECT_GE(log.count("not a number"), 3u);
}

} // namespace
} // namespace physics_test
