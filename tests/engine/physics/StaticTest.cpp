// Static geometry is left alone by the step while it does not change; code that does change it
// (a moved piece of furniture, a layer switched at run time) must still be seen at once.
#include <functional>
#include <optional>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

constexpr int kHidden = 7;

struct StaticCase {
    const char* name;
    // Changes the static wall (1 m thick, its near face 4.5 m down the ray) after it settled.
    std::function<void(GameObject& wall, GameObject& holder)> change;
    std::optional<float> distance; // the ray's hit afterwards; none for a miss
};

class StaticChanges : public PhysicsFixture, public ::testing::WithParamInterface<StaticCase> {};

TEST_P(StaticChanges, TheNextStepSeesTheChange) {
    GameObject& holder = world.createObject("holder");
    GameObject& wall = box("wall", {0, 0, 5}, {4, 4, 1}, false, Body::None, &holder);
    wall.setStatic(true);
    box("other", {20, 0, 5}, {1, 1, 1}).setStatic(true);
    frames(3);
    auto before = physics.raycast({0, 0, 0}, {0, 0, 1}, 50, ~(1u << kHidden));
    ASSERT_TRUE(before);
    EXPECT_NEAR(before->distance, 4.5f, 1e-3f);

    GetParam().change(wall, holder);
    frames(1);
    const auto hit = physics.raycast({0, 0, 0}, {0, 0, 1}, 50, ~(1u << kHidden));
    if (!GetParam().distance) {
        EXPECT_FALSE(hit) << hit->object->name() << " at " << hit->distance;
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &wall);
    EXPECT_NEAR(hit->distance, *GetParam().distance, 1e-3f);
}

const StaticCase kStaticCases[] = {
    {"MovedByCode",
     [](GameObject& w, GameObject&) {
         w.transform().setPosition({0, 0, 9});
     },
     8.5f},
    {"MovedWithItsParent",
     [](GameObject&, GameObject& h) {
         h.transform().setPosition({0, 0, 2});
     },
     6.5f},
    {"MovedOutOfTheWay",
     [](GameObject& w, GameObject&) {
         w.transform().setPosition({0, 9, 5});
     },
     std::nullopt},
    {"PutOnALayerTheRaySkips", [](GameObject& w, GameObject&) { w.setLayer(kHidden); },
     std::nullopt},
    {"NoLongerStaticAndResized",
     [](GameObject& w, GameObject&) {
         w.setStatic(false);
         w.getComponent<BoxCollider>()->size = {4, 4, 3};
     },
     3.5f},
};

INSTANTIATE_TEST_SUITE_P(Physics, StaticChanges, ::testing::ValuesIn(kStaticCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PhysicsFixture, StaticTriggerMovedOntoABodyEntersAndLayerSwitchedOffExits) {
    GameObject& zone = box("zone", {0, 0, 10}, {2, 2, 2}, true);
    zone.setStatic(true);
    probe(zone);
    box("crate", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, false, Body::Kinematic);
    frames(3);
    EXPECT_TRUE(take().empty());

    zone.transform().setPosition({0, 0, 0});
    frames(1);
    EXPECT_EQ(take(), std::vector<std::string>{"zone enter crate"});

    physics.setLayerCollision(kHidden, 0, false);
    zone.setLayer(kHidden);
    frames(1);
    EXPECT_EQ(take(), std::vector<std::string>{"zone exit crate"});

    zone.setLayer(0);
    frames(1);
    EXPECT_EQ(take(), std::vector<std::string>{"zone enter crate"});
}

} // namespace
} // namespace physics_test
