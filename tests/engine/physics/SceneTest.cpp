// The physics types as scene data names them, and the debug view of what they make.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Install.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// Gives each test its own scratch directory. The process id and the test name are both part of the
// path, so tests running at once in separate processes do not overwrite each other's scenes.
class PhysicsScene : public ::testing::Test {
protected:
    // Built while the fixture is constructed, when gtest already has a current test, so
    // current_test_info() is not null here.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("vexa_physics_" + std::to_string(::getpid()) + "_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir / "scenes"); }
    // Runs after the test body has returned, so the World local to it is destroyed before its
    // directory goes.
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(PhysicsScene, LoadsEveryPhysicsTypeByItsFieldsAndDrawsThem) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before the world loads it.
    std::ofstream(dir / "scenes" / "Room.json") << R"({
      "objects": [
        {"name": "Floor", "tag": "golv", "static": true, "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Zone", "position": [5, 1, 0],
         "components": [{"type": "SphereCollider", "radius": 1.5, "isTrigger": true}]},
        {"name": "Pillar", "position": [-5, 1, 0],
         "components": [{"type": "CapsuleCollider", "radius": 0.3, "height": 2, "direction": 1}]},
        {"name": "Bowl", "position": [0, 0.5, 5],
         "components": [{"type": "MeshCollider", "mesh": "sphere", "size": [1, 1, 1],
                         "convex": true}]},
        {"name": "Frame", "position": [0, 3, 0],
         "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.2]},
                        {"type": "Rigidbody", "isKinematic": true}]},
        {"name": "Lamp", "position": [0, 2, 0],
         "components": [{"type": "BoxCollider", "size": [0.3, 0.3, 0.3]},
                        {"type": "Rigidbody", "mass": 2, "drag": 0.1, "angularDrag": 0.1,
                         "useGravity": true, "isKinematic": false},
                        {"type": "HingeJoint", "connectedBody": "Frame", "anchor": [0, 1, 0],
                         "axis": [0, 0, 1]}]},
        {"name": "Player", "tag": "Player", "position": [3, 1.2, 3],
         "components": [{"type": "CharacterController", "height": 2.2, "radius": 0.4,
                         "center": [0, 0, 0], "slopeLimit": 50, "stepOffset": 0.35,
                         "skinWidth": 0.05}]}
      ]
    })";
    World world(WorldConfig{dir, 1});
    world.log().setStderrEnabled(false);
    installPhysics(world);
    installPhysics(world); // twice changes nothing
    std::vector<std::string> errors;
    // The message looks at the list before taking front(), which is undefined on an empty vector.
    ASSERT_TRUE(world.loadSceneNow("Room", &errors)) << (errors.empty() ? "" : errors.front());
    // 50 frames of 0.02 s make one second, long enough for a lamp that nothing holds to fall well
    // beyond the 0.1 tolerance below.
    for (int i = 0; i < 50; ++i) {
        world.frame(0.02);
    }
    auto& physics = world.service<PhysicsWorld>();
    // One collider for each of the seven objects; the Player's comes from its CharacterController,
    // which counts like the others.
    EXPECT_EQ(physics.colliderCount(), 7u);
    // Frame and Lamp. A kinematic Rigidbody counts as a body, a character does not.
    EXPECT_EQ(physics.bodyCount(), 2u);
    // The lamp hangs from the frame.
    EXPECT_NEAR(world.find("Lamp")->transform().position().y, 2, 0.1);
    EXPECT_TRUE(world.find("Lamp")->getComponent<HingeJoint>()->isActiveJoint());
    // The capsule is 2.2 high around y 1.2, so its top is at 2.3, above the floor's top at 0. The
    // ray coming down from y 5 must report the Player and not the floor under it.
    const auto hit = physics.raycast({3, 5, 3}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->tag, "Player");

    // Keyed by object name, which works because each object in the scene has a single collider and
    // a name of its own.
    std::map<std::string, DebugShape::Kind> kinds;
    std::map<std::string, bool> triggers;
    physics.debugShapes([&](const DebugShape& d) {
        kinds[d.collider->gameObject().name()] = d.kind;
        triggers[d.collider->gameObject().name()] = d.trigger;
    });
    // Checked before the lookups, since operator[] would add an entry for a name that was never
    // drawn.
    EXPECT_EQ(kinds.size(), 7u);
    EXPECT_EQ(kinds["Floor"], DebugShape::Kind::Box);
    EXPECT_EQ(kinds["Zone"], DebugShape::Kind::Sphere);
    EXPECT_EQ(kinds["Pillar"], DebugShape::Kind::Capsule);
    // The mesh collider is drawn as lines even though it is convex.
    EXPECT_EQ(kinds["Bowl"], DebugShape::Kind::Lines);
    EXPECT_EQ(kinds["Player"], DebugShape::Kind::Capsule);
    EXPECT_TRUE(triggers["Zone"]);
    EXPECT_FALSE(triggers["Floor"]);
}

TEST_F(PhysicsScene, DebugShapesFollowTheirColliders) {
    World world(WorldConfig{dir, 1});
    world.log().setStderrEnabled(false);
    installPhysics(world);
    GameObject& o = world.createObject("post");
    o.transform().setPosition({1, 2, 3});
    o.transform().setEulerAngles({0, 0, 90});
    auto& c = o.addComponent<CapsuleCollider>();
    c.direction = 0; // along X, turned to point up
    // The offset is local: turned 90 degrees about Z, (1, 0, 0) becomes (0, 1, 0), so the world
    // centre is (1, 2, 3) + (0, 1, 0) = (1, 3, 3).
    c.center = {1, 0, 0};
    world.frame(0.02);
    std::vector<DebugShape> shapes;
    world.service<PhysicsWorld>().debugShapes([&](const DebugShape& d) { shapes.push_back(d); });
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_NEAR(shapes[0].position.y, 3, 1e-4); // the centre, turned with the object
    // The test sets no height, so this is the component's default, unscaled.
    EXPECT_NEAR(shapes[0].height, 2, 1e-4);
    const Vec3 axis = shapes[0].rotation * Vec3(0, 1, 0); // the debug capsule runs along local Y
    // A capsule looks the same from both ends, so pointing up or down is equally right.
    EXPECT_NEAR(std::abs(axis.y), 1, 1e-4);
}

TEST_F(PhysicsScene, MissingPrimitiveMeshWarnsAndStillCollides) {
    World world(WorldConfig{dir, 1});
    // Declared after the world, so it is destroyed first, while the log it refers to still exists.
    LogCapture log(world.log());
    world.log().setStderrEnabled(false);
    installPhysics(world);
    GameObject& o = world.createObject("odd");
    auto& m = o.addComponent<MeshCollider>();
    m.mesh = "teapot";
    m.size = {2, 2, 2};
    // No frame has run: the query itself has to take in the new collider and the fields set since
    // it was added.
    const auto hit = world.service<PhysicsWorld>().raycast({0, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-3);
    EXPECT_EQ(log.count("no primitive mesh named \"teapot\""), 1u);
}

} // namespace
