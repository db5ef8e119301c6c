// Ray rules: triggers left out unless asked, no hit on the collider a ray starts in, masks and the
// ignore-ray layer, distance limits; and what a hit tells.
#include <functional>
#include <optional>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// One ray and its expected result. The setup runs after the common wall is built, so it can change
// or destroy the wall as well as add to the scene.
struct RayCase {
    const char* name;
    std::function<void(PhysicsFixture&)> setup;
    std::function<std::optional<RaycastHit>(PhysicsWorld&)> cast;
    const char* expected; // object hit, or null for none
    float distance;
};

// Captures by value, because the returned function runs long after these parameters are gone.
auto forward(float maxDistance = 100, uint32_t mask = kDefaultRaycastLayers,
             QueryTriggers triggers = QueryTriggers::Ignore) {
    return [=](PhysicsWorld& p) {
        return p.raycast({0, 0, 0}, {0, 0, 1}, maxDistance, mask, triggers);
    };
}

// The collider type must be named by the caller, since it cannot be deduced from a lambda. The
// object is not moved from where it is created, so the ray's start at the origin lies inside the
// shape.
template <class C> std::function<void(PhysicsFixture&)> shellOf(std::function<void(C&)> shape) {
    return [shape](PhysicsFixture& f) {
        GameObject& o = f.world.createObject("shell");
        shape(o.addComponent<C>());
    };
}

void nothing(PhysicsFixture&) {}

// The wall is 1 m thick and centred at z = 5, so its near face gives the distance 4.5 that recurs
// below. A volume 1 m thick at z = 2 gives 1.5 in the same way.
const RayCase kCases[] = {
    {"NearestSolid", nothing, forward(), "wall", 4.5f},
    {"TriggersLeftOutByDefault",
     [](PhysicsFixture& f) {
         f.box("volume", {0, 0, 2}, {2, 2, 1}, true);
     },
     forward(), "wall", 4.5f},
    {"TriggersWhenAsked",
     [](PhysicsFixture& f) {
         f.box("volume", {0, 0, 2}, {2, 2, 1}, true);
     },
     forward(100, kDefaultRaycastLayers, QueryTriggers::Collide), "volume", 1.5f},
    {"BeyondMaxDistance", nothing, forward(4), nullptr, 0},
    {"StartsInsideABox",
     [](PhysicsFixture& f) {
         f.box("shell", {0, 0, 0}, {1, 1, 1});
     },
     forward(), "wall", 4.5f},
    {"StartsInsideASphere",
     [](PhysicsFixture& f) {
         // The sphere spans z = -0.7 to 1.3, so the ray starts inside and leaves through its far
         // side. Neither may count as a hit.
         f.sphere("shell", {0, 0, 0.3f}, 1);
     },
     forward(), "wall", 4.5f},
    {"StartsInsideACapsule", shellOf<CapsuleCollider>([](CapsuleCollider& c) { c.direction = 2; }),
     forward(), "wall", 4.5f},
    {"StartsInsideAConvexMesh", shellOf<MeshCollider>([](MeshCollider& m) {
         m.mesh = "sphere";
         m.convex = true;
     }),
     forward(), "wall", 4.5f},
    {"StartsInsideAConcaveMesh", shellOf<MeshCollider>([](MeshCollider& m) { m.mesh = "box"; }),
     forward(), "wall", 4.5f},
    {"StartsInsideATriggerThatWasAskedFor",
     [](PhysicsFixture& f) {
         f.box("shell", {0, 0, 0}, {1, 1, 1}, true);
     },
     forward(100, kDefaultRaycastLayers, QueryTriggers::Collide), "wall", 4.5f},
    {"ConcaveMeshFromOutside",
     [](PhysicsFixture& f) {
         GameObject& o = f.world.createObject("mesh");
         o.transform().setPosition({0, 0, 2});
         // The mesh is left concave here. Its near side is met at 1.5, which shows that such
         // meshes do stop rays that start outside them.
         o.addComponent<MeshCollider>().mesh = "box";
     },
     forward(), "mesh", 1.5f},
    {"IgnoreRaycastLayerLeftOutByDefault",
     [](PhysicsFixture& f) { f.world.find("wall")->setLayer(kIgnoreRaycastLayer); }, forward(),
     nullptr, 0},
    {"IgnoreRaycastLayerWhenInTheMask",
     [](PhysicsFixture& f) { f.world.find("wall")->setLayer(kIgnoreRaycastLayer); },
     forward(100, layerBit(kIgnoreRaycastLayer)), "wall", 4.5f},
    {"MaskLeavesOutALayer",
     [](PhysicsFixture& f) {
         f.world.find("wall")->setLayer(8);
         // Stands behind the first wall, with its near face at 9 - 0.5 = 8.5. Hitting it shows
         // that the masked wall is passed through and does not end the ray.
         f.box("far wall", {0, 0, 9}, {4, 4, 1});
     },
     forward(100, kAllLayers & ~layerBit(8)), "far wall", 8.5f},
    {"DestroyedObjectLeftOutAtOnce",
     [](PhysicsFixture& f) { f.world.destroy(*f.world.find("wall")); }, forward(), nullptr, 0},
    {"DisabledColliderLeftOut",
     [](PhysicsFixture& f) {
         f.world.find("wall")->getComponent<BoxCollider>()->setEnabled(false);
     },
     forward(), nullptr, 0},
    {"LinecastStopsAtItsEnd", nothing,
     [](PhysicsWorld& p) {
         // The segment ends at z = 4, half a metre short of the wall's face; the next case runs to
         // 6 and reaches it.
         return p.linecast({0, 0, 0}, {0, 0, 4});
     },
     nullptr, 0},
    {"LinecastReachingTheWall", nothing,
     [](PhysicsWorld& p) {
         return p.linecast({0, 0, 0}, {0, 0, 6});
     },
     "wall", 4.5f},
    {"ZeroDirection", nothing,
     [](PhysicsWorld& p) {
         // A zero vector has no direction to normalise, so the answer must be no hit.
         return p.raycast({0, 0, 0}, {0, 0, 0}, 10);
     },
     nullptr, 0},
};

class RayRules : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayRules, Hit) {
    // Built before the setup, because several cases look it up by name.
    GameObject& wall = box("wall", {0, 0, 5}, {4, 4, 1});
    wall.setTag("golv");
    GetParam().setup(*this);
    // No frame is run between building the scene and casting, so new colliders, changed layers,
    // disabled colliders and destroyed objects must count at once.
    const auto hit = GetParam().cast(physics);
    if (!GetParam().expected) {
        EXPECT_FALSE(hit.has_value()) << (hit ? hit->object->name() : "");
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object->name(), GetParam().expected);
    EXPECT_EQ(&hit->collider->gameObject(), hit->object);
    EXPECT_EQ(hit->tag, hit->object->tag());
    EXPECT_NEAR(hit->distance, GetParam().distance, 1e-3);
    // The rays start at the origin and run along +z, so the z of the hit point equals the
    // distance.
    EXPECT_NEAR(hit->point.z, GetParam().distance, 1e-3);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Physics, RayRules, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// The lid stands in front of its parent, so the ray meets the child's collider first. Object,
// collider and tag must be the lid's, while the rigidbody is the cart's.
TEST_F(PhysicsFixture, RayHitOnAChildColliderNamesItsBody) {
    GameObject& cart = box("cart", {0, 0, 5}, {1, 1, 1}, false, Body::Kinematic);
    GameObject& lid = box("lid", {0, 0, 3}, {1, 1, 0.2f}, false, Body::None, &cart);
    lid.setTag("lid");
    const auto hit = physics.raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &lid);
    EXPECT_EQ(hit->collider, lid.getComponent<BoxCollider>());
    EXPECT_EQ(hit->rigidbody, cart.getComponent<Rigidbody>());
    EXPECT_EQ(hit->tag, "lid");
    // The lid's centre is at z = 3 and it is 0.2 thick: 3 - 0.1 = 2.9.
    EXPECT_NEAR(hit->distance, 2.9f, 1e-3);
    EXPECT_EQ(lid.getComponent<BoxCollider>()->attachedRigidbody(), cart.getComponent<Rigidbody>());
}

TEST_F(PhysicsFixture, RaycastAllListsEachColliderOnceNearestFirst) {
    box("near", {0, 0, 2}, {1, 1, 1});
    GameObject& mesh = world.createObject("mesh");
    mesh.transform().setPosition({0, 0, 4});
    // A ray through this mesh crosses its surface twice, on the way in and on the way out, yet the
    // list may name it only once.
    mesh.addComponent<MeshCollider>().mesh = "sphere";
    box("far", {0, 0, 6}, {1, 1, 1});
    const auto hits = physics.raycastAll({0, 0, 0}, {0, 0, 1}, 10);
    std::vector<std::string> names;
    for (const auto& h : hits) {
        names.push_back(h.object->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"near", "mesh", "far"}));
}

TEST_F(PhysicsFixture, OverlapSphereFindsWhatItTouchesAndMeshConvexSwitchesAtRunTime) {
    box("a", {0, 0, 0}, {1, 1, 1});
    box("b", {1.2f, 0, 0}, {1, 1, 1});
    box("volume", {0, 0, 0}, {3, 3, 3}, true);
    GameObject& shell = world.createObject("shell");
    shell.transform().setPosition({0, 0, 10});
    auto& mesh = shell.addComponent<MeshCollider>();
    mesh.mesh = "sphere";
    // Makes the shell large enough for a 0.1 m sphere at its middle to stay clear of the surface.
    mesh.size = {4, 4, 4};
    auto names = [&](const Vec3& at, float r, QueryTriggers t = QueryTriggers::Ignore) {
        std::vector<std::string> out;
        for (Collider* c : physics.overlapSphere(at, r, kAllLayers, t)) {
            out.push_back(c->gameObject().name());
        }
        return out;
    };
    // Box a ends at x = 0.5 and box b starts at 0.7. The sphere reaches from 0 to 0.8, so it
    // touches both. The volume overlaps too, but it is a trigger and is left out.
    EXPECT_EQ(names({0.4f, 0, 0}, 0.4f), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(names({-2, 0, 0}, 0.1f), std::vector<std::string>{});
    // The sphere reaches from -1.1 to -0.9: inside the volume, which starts at -1.5, but short of
    // box a, which starts at -0.5.
    EXPECT_EQ(names({-1, 0, 0}, 0.1f, QueryTriggers::Collide), std::vector<std::string>{"volume"});
    // A concave mesh is a surface: its middle is empty; as a hull it is solid.
    EXPECT_EQ(names({0, 0, 10}, 0.1f), std::vector<std::string>{});
    mesh.convex = true;
    // The changed flag is taken in by the next frame, which turns the surface into a solid hull.
    world.frame(0.02);
    EXPECT_EQ(names({0, 0, 10}, 0.1f), std::vector<std::string>{"shell"});
}

TEST_F(PhysicsFixture, QueriesSeeObjectsMovedByCodeAfterTheNextStepOrASync) {
    GameObject& wall = box("wall", {0, 0, 5}, {4, 4, 1});
    world.frame(0.02);
    wall.transform().setPosition({0, 0, 8});
    // The transform has moved but physics has not been told, so the ray still finds the old face
    // at 5 - 0.5 = 4.5.
    EXPECT_NEAR(physics.raycast({0, 0, 0}, {0, 0, 1})->distance, 4.5f, 1e-3);
    // Brings the new pose in without advancing time; the face is now at 8 - 0.5 = 7.5. Further
    // down, a frame does the same for the move to z = 3.
    physics.syncTransforms();
    EXPECT_NEAR(physics.raycast({0, 0, 0}, {0, 0, 1})->distance, 7.5f, 1e-3);
    wall.transform().setPosition({0, 0, 3});
    world.frame(0.02);
    EXPECT_NEAR(physics.raycast({0, 0, 0}, {0, 0, 1})->distance, 2.5f, 1e-3);
}

TEST_F(PhysicsFixture, ColliderSizeChangedByAScriptIsTakenIn) {
    GameObject& wall = box("wall", {0, 0, 5}, {4, 4, 1});
    // The new depth of 3 puts the near face at 5 - 1.5 = 3.5. The field is written directly, so
    // the change has to be noticed by the next frame.
    wall.getComponent<BoxCollider>()->size = {4, 4, 3};
    world.frame(0.02);
    EXPECT_NEAR(physics.raycast({0, 0, 0}, {0, 0, 1})->distance, 3.5f, 1e-3);
    // Scale and size multiply: a depth of 3 * 2 = 6 brings the face to 5 - 3 = 2.
    wall.transform().setLocalScale({1, 1, 2});
    world.frame(0.02);
    EXPECT_NEAR(physics.raycast({0, 0, 0}, {0, 0, 1})->distance, 2.0f, 1e-3);
}

} // namespace
} // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsFixture, RayNormalsFaceTheRayOnEveryFaceOfATurnedBox) {
    GameObject& crate = box("crate", {1, 2, 3}, {1, 2, 3});
    crate.transform().setEulerAngles({10, 30, 0});
    const Vec3 centre(1, 2, 3);
    for (const Vec3& dir : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0),
                            Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        // The box's half diagonal is about 1.87 m, so a start 5 m from the centre is outside it
        // whatever the turn.
        const auto hit = physics.raycast(centre - dir * 5.0f, dir, 10);
        ASSERT_TRUE(hit);
        EXPECT_LT(glm::dot(hit->normal, dir), -0.5f);
        // The line from the centre to a point on a face leans the same way as that face's outward
        // normal, so a positive product shows that the normal points out of the box.
        EXPECT_GT(glm::dot(hit->normal, hit->point - centre), 0);
        EXPECT_NEAR(glm::length(hit->normal), 1, 1e-4);
        EXPECT_NEAR(hit->distance, glm::distance(centre - dir * 5.0f, hit->point), 1e-3);
    }
}

} // namespace
} // namespace physics_test
