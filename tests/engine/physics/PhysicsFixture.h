/*
 * Gives physics tests a world with physics installed, shapes made in one call, and a way to record
 * trigger events. A test builds its scene with the helpers, advances it in fixed frames and then
 * reads poses, queries or the journal. Probes attached to different objects write to one shared
 * journal, so the order of events across objects is kept.
 */
#pragma once
// A world with physics and helpers to build scenes in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Install.h"
#include "engine/physics/Joints.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

using namespace engine;

// None adds no rigidbody: the collider is static geometry, or part of a parent's body.
enum class Body { None, Kinematic, Dynamic };

// Writes "<object> enter|stay|exit <other>" for every trigger event it gets.
class TriggerProbe : public Component {
public:
    // Not owned, and may be null, in which case events are dropped. It must outlive the probe's
    // last event.
    std::vector<std::string>* journal = nullptr;
    bool withStay = false;
    void onTriggerEnter(Collider& o) override { note("enter", o); }
    void onTriggerStay(Collider& o) override {
        if (withStay) {
            note("stay", o);
        }
    }
    void onTriggerExit(Collider& o) override { note("exit", o); }

private:
    void note(const char* what, const Collider& o) {
        if (journal) {
            journal->push_back(gameObject().name() + " " + what + " " + o.gameObject().name());
        }
    }
};

class PhysicsFixture : public ::testing::Test {
public:
    // The reference member needs its service at construction, so install runs in the initialiser
    // list. That works because world is declared before physics and is already built.
    PhysicsFixture() : physics(install()) {}

    PhysicsWorld& install() {
        world.log().setStderrEnabled(false);
        installPhysics(world);
        return world.service<PhysicsWorld>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.frame(0.02);
        }
    }

    // The size is given in full edge lengths and the position in world space, even with a parent,
    // since it is set after the object is attached.
    GameObject& box(const std::string& name, const Vec3& at, const Vec3& size, bool trigger = false,
                    Body body = Body::None, GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent);
        o.transform().setPosition(at);
        auto& c = o.addComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        addBody(o, body);
        return o;
    }

    GameObject& sphere(const std::string& name, const Vec3& at, float radius, bool trigger = false,
                       Body body = Body::None) {
        GameObject& o = world.createObject(name);
        o.transform().setPosition(at);
        auto& c = o.addComponent<SphereCollider>();
        c.radius = radius;
        c.isTrigger = trigger;
        addBody(o, body);
        return o;
    }

    static void addBody(GameObject& o, Body body) {
        if (body != Body::None) {
            // Dynamic writes false here, so the outcome does not depend on the component's
            // default.
            o.addComponent<Rigidbody>().isKinematic = body == Body::Kinematic;
        }
    }

    TriggerProbe& probe(GameObject& o, bool withStay = false) {
        auto& p = o.addComponent<TriggerProbe>();
        p.journal = &journal;
        p.withStay = withStay;
        return p;
    }

    // Returns the events so far and leaves the journal empty, so each check sees only what
    // happened since the last one.
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    World world; // first: everything below uses it
    std::vector<std::string> journal;
    PhysicsWorld& physics;
};

} // namespace physics_test
