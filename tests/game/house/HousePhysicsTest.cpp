// The house as the player's capsule meets it: floors under the spawn and the patrol points,
// doorways wide and tall enough, stairs that can be climbed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/house/HouseWorld.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::Vec3;

// The player's body: the capsule of the first-person controller.
constexpr float kPlayerRadius = 0.45f;
constexpr float kPlayerHeight = 2.76f;

bool isFloorTag(const std::string& tag) {
    return tag == "golv" || tag == "grus" || tag == "water";
}

class HouseWithoutActors : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = house_test::loadShippedScene("Scene");
        ASSERT_TRUE(scene_.ok);
        // The house alone: the player and the enemy stay out of the capsule's way.
        for (const char* actor : {"Player", "VexaParent"}) {
            if (engine::GameObject* o = world().find(actor)) {
                o->setActive(false);
            }
        }
        world().frame(0.02);
    }
    engine::World& world() { return *scene_.world; }
    engine::PhysicsWorld& physics() { return world().service<engine::PhysicsWorld>(); }
    engine::GameObject& object(const std::string& name) {
        engine::GameObject* o = world().find(name);
        if (!o) {
            throw std::runtime_error("no object " + name);
        }
        return *o;
    }
    // Whether a player-sized capsule standing with its feet at `feet` meets nothing solid.
    bool fits(const Vec3& feet) {
        const float clearance = 0.1f; // above the floor it stands on
        for (float y = feet.y + kPlayerRadius + clearance;
             y <= feet.y + kPlayerHeight - kPlayerRadius + 1e-3f; y += 0.2f) {
            if (!physics().overlapSphere(Vec3(feet.x, y, feet.z), kPlayerRadius).empty()) {
                return false;
            }
        }
        return true;
    }
    // A player-sized capsule standing with its feet at `feet`.
    engine::CharacterController& walker(const Vec3& feet) {
        engine::GameObject& o = world().createObject("Walker");
        o.transform().setPosition(feet + Vec3(0, kPlayerHeight / 2 + 0.05f, 0));
        auto& c = o.addComponent<engine::CharacterController>();
        c.radius = kPlayerRadius;
        c.height = kPlayerHeight;
        world().frame(0.02); // the capsule joins the simulation with its size
        return c;
    }
    // Walks `distance` metres along the horizontal `direction` in small steps, falling as it goes.
    static void walk(engine::CharacterController& c, Vec3 direction, float distance) {
        direction.y = 0;
        direction = glm::normalize(direction);
        const float step = 0.05f;
        for (float done = 0; done < distance; done += step) {
            c.move(direction * step + Vec3(0, -0.1f, 0));
        }
        for (int i = 0; i < 10; ++i) {
            c.move(Vec3(0, -0.1f, 0));
        }
    }

    house_test::LoadedScene scene_;
};

TEST_F(HouseWithoutActors, PlayerSpawnStandsAboveAFloorTaggedGolv) {
    const Vec3 spawn = object("PlayerSpawn").transform().position();
    const auto hit = physics().raycast(spawn, Vec3(0, -1, 0), 3.0f);
    ASSERT_TRUE(hit.has_value()) << "nothing under the spawn point";
    EXPECT_EQ(hit->tag, "golv") << hit->object->path();
    EXPECT_TRUE(fits(hit->point)) << "the player's capsule does not fit at the spawn point";
}

// The wardrobes are hiding places the player walks into, so the capsule must stand inside.
TEST_F(HouseWithoutActors, ThePlayerFitsInsideTheWardrobes) {
    for (const char* volume : {"GardeTrigger", "TriggerCloseGarderob"}) {
        SCOPED_TRACE(volume);
        const Vec3 centre = object(volume).transform().position();
        const auto floor = physics().raycast(centre, Vec3(0, -1, 0), 3.0f);
        ASSERT_TRUE(floor.has_value());
        EXPECT_TRUE(fits(floor->point));
    }
}

TEST_F(HouseWithoutActors, ARayDownFromEachPatrolPointHitsATaggedFloor) {
    for (int i = 1; i <= house_test::kPatrolPoints; ++i) {
        const std::string name = house_test::navName(i);
        const Vec3 p = object(name).transform().position();
        const auto hit = physics().raycast(p + Vec3(0, 0.5f, 0), Vec3(0, -1, 0), 2.0f);
        ASSERT_TRUE(hit.has_value()) << name << ": nothing below";
        EXPECT_TRUE(isFloorTag(hit->tag))
            << name << " is over " << hit->object->path() << " tagged \"" << hit->tag << "\"";
        EXPECT_LT(std::abs(hit->point.y - p.y), 0.3f) << name << " floats or sinks";
    }
}

// Every doorway between rooms, with its door panel taken out of the scene: a capsule walks from
// one side to the other. This measures the openings, not the doors. The doorway is found from the
// door itself: its hinge stands at one jamb and the panel runs along the wall to the other.
TEST_F(HouseWithoutActors,
       ACapsuleWalksThroughEveryDoorwayWithItsPanelAndTheExitDoorsLocksTakenOut) {
    const char* doors[] = {"ExitDoor",    "BackDoor",      "CellarDoor",        "DoorStudy",
                           "DoorLiving",  "DoorDining",    "DoorDiningKitchen", "DoorKitchen",
                           "SteelDoor",   "DoorSR1",       "DoorSR2",           "DoorSR3",
                           "SmallDoor",   "Vind2Door",     "DoorPrisonRoom",    "DoorWineCellar",
                           "DoorStorage", "DoorBoiler",    "DoorLaundry",       "BastuDoor",
                           "SecretDoor",  "PlayhouseDoor", "OuthouseDoor"};
    // The planks and padlocks on the exit door are taken off first, in the game too.
    object("ExitDoorLocks").setActive(false);
    for (const char* name : doors) {
        SCOPED_TRACE(name);
        engine::GameObject& panel = object(name);
        engine::GameObject* hinge = panel.parent();
        ASSERT_NE(hinge, nullptr);
        const float width = panel.transform().localScale().x;
        const Vec3 along = hinge->transform().right();
        const Vec3 across = hinge->transform().forward();
        const Vec3 centre = hinge->transform().position() + along * (width / 2);
        panel.setActive(false);
        for (float side : {1.0f, -1.0f}) {
            world().frame(0.02); // the simulation takes in the open door
            auto& c = walker(centre - across * (side * 1.2f));
            walk(c, across * side, 2.4f);
            const Vec3 at = c.transform().position();
            EXPECT_GT(glm::dot(at - centre, across * side), 0.9f)
                << "stuck in the doorway walking " << (side > 0 ? "forwards" : "backwards");
            world().destroyImmediate(c.gameObject());
        }
        panel.setActive(true);
    }
}

// Each flight is one ramp collider: walking from below its foot past its head ends on the upper
// floor.
TEST_F(HouseWithoutActors, ThePlayerClimbsEveryFlightWithTheCellarDoorAndTheTunnelLockTakenOut) {
    // The cellar door stands at the head of its flight, the tunnel's lock at the foot of its ramp.
    object("CellarDoor").setActive(false);
    object("TunnelLock").setActive(false);
    struct Flight {
        const char* path;
        float top;
    };
    const Flight flights[] = {{"StairTower/FlightUp/StairColliderC", 3.7f},
                              {"StairTower/FlightAttic/StairColliderC", 7.4f},
                              {"StairTower/FlightCellar/StairColliderC", 0.0f},
                              {"Tunnel/TunnelRamp/TunnelRampCollider", 0.0f}};
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.path);
        engine::GameObject* ramp = world().findByPath(f.path);
        ASSERT_NE(ramp, nullptr);
        const engine::Transform& t = ramp->transform();
        const Vec3 uphill = t.forward();
        const float length = t.localScale().z;
        // No steeper than the controller's slope limit allows with room to spare.
        EXPECT_LE(glm::degrees(std::asin(uphill.y)), 35.0f);
        const Vec3 foot = t.position() - uphill * (length / 2) + t.up() * (t.localScale().y / 2);
        Vec3 flat = uphill;
        flat.y = 0;
        flat = glm::normalize(flat);
        auto& c = walker(foot - flat * 0.8f);
        walk(c, flat, glm::length(Vec3(uphill.x, 0, uphill.z)) * length + 1.6f);
        const float feet = c.transform().position().y - kPlayerHeight / 2;
        EXPECT_NEAR(feet, f.top, 0.2f);
        world().destroyImmediate(c.gameObject());
    }
}

} // namespace
