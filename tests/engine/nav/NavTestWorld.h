#pragma once
// A world with the navigation service and stand-ins for the physics colliders: the bake reads
// colliders by their scene type names and fields only, so the tests need no physics.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/nav/Install.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/SceneGeometry.h"

namespace navtest {

using engine::Vec3;

struct FakeBoxCollider : engine::Component {
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
    bool isTrigger = false;
};

struct FakeMeshCollider : engine::Component {
    std::string mesh = "box";
    Vec3 size{1, 1, 1};
    bool isTrigger = false;
};

inline void registerFakeColliders(engine::TypeRegistry& types) {
    types.add<FakeBoxCollider>("BoxCollider")
        .field("center", &FakeBoxCollider::center)
        .field("size", &FakeBoxCollider::size)
        .field("isTrigger", &FakeBoxCollider::isTrigger);
    types.add<FakeMeshCollider>("MeshCollider")
        .field("mesh", &FakeMeshCollider::mesh)
        .field("size", &FakeMeshCollider::size)
        .field("isTrigger", &FakeMeshCollider::isTrigger);
}

class NavWorld : public testing::Test {
protected:
    explicit NavWorld(std::filesystem::path assets = "assets")
        : world_(engine::WorldConfig{std::move(assets), 1}) {
        engine::installNavigation(world_);
        registerFakeColliders(world_.types());
        world_.log().setStderrEnabled(false); // the tests read the log lines they expect
    }

    engine::Navigation& nav() { return world_.service<engine::Navigation>(); }

    engine::GameObject& staticBox(const std::string& name, const Vec3& position, const Vec3& size,
                                  engine::GameObject* parent = nullptr) {
        engine::GameObject& o = world_.createObject(name, parent);
        o.setStatic(true);
        o.transform().setPosition(position);
        o.addComponent<FakeBoxCollider>().size = size;
        return o;
    }

    // Two 10 x 10 m rooms along X split by a wall at x = 0 with a doorway of `door` metres.
    void buildTwoRooms(float door = 1.4f) {
        staticBox("Floor", {0, -0.1f, 0}, {20, 0.2f, 10});
        const float side = (10 - door) / 2;
        staticBox("WallSouth", {0, 1.5f, -5 + side / 2}, {0.2f, 3, side});
        staticBox("WallNorth", {0, 1.5f, 5 - side / 2}, {0.2f, 3, side});
    }

    void bakeAndUse() {
        std::string error;
        auto bake = engine::bakeWorld(world_, {}, error);
        ASSERT_TRUE(bake) << error;
        ASSERT_TRUE(nav().useBake(*bake, error)) << error;
    }

    engine::NavMeshAgent& agentAt(const Vec3& position, const std::string& name = "Agent") {
        engine::GameObject& o = world_.createObject(name);
        o.transform().setPosition(position);
        return o.addComponent<engine::NavMeshAgent>();
    }

    void frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) {
            world_.frame(dt);
        }
    }

    engine::World world_;
};

} // namespace navtest
