// The scene effects on small rigs built here (the mesh merges, the render order, the water
// offsets, the clip speeds, the self-removal) and the merges placed in the shipped house.
#include <gtest/gtest.h>

#include <memory>

#include "app/Runtime.h"
#include "engine/anim/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/settings/Settings.h"
#include "game/house/SceneEffects.h"

using namespace engine;

namespace {

// A pile at (4, 0, 2): its own box and two child boxes a metre to either side.
struct Pile {
    // The world comes first because the three objects below are created in it, in the order they
    // are declared; left and right also need pile to exist as their parent.
    std::unique_ptr<World> world = vexa::makeWorld({});
    GameObject& pile = world->createObject("Pile");
    GameObject& left = world->createObject("Left", &pile);
    GameObject& right = world->createObject("Right", &pile);

    // The children's offsets are local, so the three box centres stand at x 3, 4 and 5 in world
    // space, all at z 2. The bounds and the ray in the merge test follow from these numbers.
    Pile() {
        world->log().setStderrEnabled(false);
        pile.transform().setPosition({4, 0, 2});
        left.transform().setLocalPosition({-1, 0, 0});
        right.transform().setLocalPosition({1, 0, 0});
        for (GameObject* o : {&pile, &left, &right}) {
            o->addComponent<MeshRenderer>().color = {0.5f, 0.25f, 0.1f, 1};
        }
    }
    const MeshRenderer& own() const { return *pile.getComponent<MeshRenderer>(); }
    // Adds up every part of the merged mesh, so the total holds however the merge divides it. It
    // dereferences the combined mesh unchecked, so call it only after a frame in which a merge
    // component has run.
    size_t triangles() const {
        size_t n = 0;
        for (const auto& part : own().combined->parts) {
            n += part.geometry->triangleCount();
        }
        return n;
    }
};

TEST(MeshMerge, MergesTheActiveMeshesInWorldSpaceAndStandsTheObjectAtTheOrigin) {
    struct Case {
        const char* name;
        bool solid;
    };
    // Both components must merge alike; they differ in the MeshCollider that only CombineMesh
    // leaves on the object. Each case builds its own pile, because a merge switches the children
    // off and resets the pile's transform.
    for (const Case c : {Case{"CombineMesh", true}, Case{"CombineMesh2", false}}) {
        SCOPED_TRACE(c.name);
        Pile rig;
        if (c.solid) {
            rig.pile.addComponent<game::CombineMesh>();
        } else {
            rig.pile.addComponent<game::CombineMesh2>();
        }
        rig.world->frame(0.02);
        ASSERT_TRUE(rig.own().combined);
        // Twelve triangles for each of the three boxes, so the pile's own mesh is taken once,
        // along with both children.
        EXPECT_EQ(rig.triangles(), 3u * 12u);
        const auto& g = *rig.own().combined->parts.front().geometry;
        // World space: from the left box's far side at x 2.5 to the right's at 5.5, and z round 2.
        EXPECT_NEAR(g.boundsMin.x, 2.5f, 1e-4);
        EXPECT_NEAR(g.boundsMax.x, 5.5f, 1e-4);
        EXPECT_NEAR(g.boundsMin.z, 1.5f, 1e-4);
        // The vertices already hold world positions, so the object has to stand at the origin.
        // Left at x 4, it would offset them a second time and put the left side at 6.5 instead of
        // 2.5.
        EXPECT_EQ(rig.pile.transform().localPosition(), Vec3(0, 0, 0));
        EXPECT_TRUE(rig.pile.activeSelf());
        EXPECT_FALSE(rig.left.activeSelf());
        EXPECT_FALSE(rig.right.activeSelf());
        // Each part keeps its colour in the vertices; the renderer itself is plain.
        EXPECT_EQ(rig.own().color, (Color{1, 1, 1, 1}));
        EXPECT_FLOAT_EQ(g.vertices.front().color.g, 0.25f);

        auto* collider = rig.pile.getComponent<MeshCollider>();
        ASSERT_EQ(collider != nullptr, c.solid);
        auto& physics = rig.world->service<PhysicsWorld>();
        // Brings physics in line with the transform the merge has just reset, so that the ray
        // meets the collider where the object now stands.
        physics.syncTransforms();
        // Straight down onto the right box, where no collider stood before the merge.
        const auto hit = physics.raycast({5, 3, 2}, {0, -1, 0}, 5);
        // The ray runs from y 3 down to y -2, straight through the right box, whose top is at 0.5.
        // It must strike the solid merge there and pass through the one without a collider.
        EXPECT_EQ(hit.has_value(), c.solid);
        if (hit) {
            EXPECT_NEAR(hit->point.y, 0.5f, 1e-3);
        }
    }
}

TEST(MeshMerge, InactiveChildrenAreNotTaken) {
    Pile rig;
    rig.left.setActive(false);
    rig.right.setActive(false);
    // The children are switched off before the component is added, so they are already inactive
    // when the merge runs in the next frame.
    rig.pile.addComponent<game::CombineMesh>();
    rig.world->frame(0.02);
    EXPECT_EQ(rig.triangles(), 12u) << "only the object's own box";
    // A child that is left out keeps its renderer enabled, so it can still be drawn if it is
    // activated later.
    EXPECT_TRUE(rig.left.getComponent<MeshRenderer>()->enabled());
}

TEST(SceneEffects, TheRenderOrderTweakReachesEveryRendererBelow) {
    Pile rig;
    rig.pile.addComponent<game::InvinsibleObj>();
    rig.world->frame(0.02);
    for (GameObject* o : {&rig.pile, &rig.left, &rig.right}) {
        EXPECT_EQ(o->getComponent<MeshRenderer>()->renderQueue, 2002);
    }
}

TEST(SceneEffects, TheWaterSwingsToAndFroAndThePipeWaterFlowsOn) {
    struct Case {
        double time;
        float surface;      // both coordinates
        float pipeX, pipeY; // fractional parts of time * 0.2 and * 1.3
    };
    // The surface offset climbs 0.01 a second to 0.05 at 5 s, falls back to 0 at 10 s and starts
    // again. The pipe offset wraps instead of turning back: at 7.5 s the products are 1.5 and
    // 9.75, which leave 0.5 and 0.75.
    const Case cases[] = {
        {0, 0, 0, 0},  {2.5, 0.025f, 0.5f, 0.25f},  {5, 0.05f, 0, 0.5f}, {7.5, 0.025f, 0.5f, 0.75f},
        {10, 0, 0, 0}, {12.5, 0.025f, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // Both offsets are computed from the time passed in, so the cases need no world and no
        // frames.
        const Vec2 s = game::WaterMovement::surfaceOffset(c.time);
        EXPECT_NEAR(s.x, c.surface, 1e-5);
        EXPECT_NEAR(s.y, c.surface, 1e-5);
        const Vec2 p = game::WaterMovement::pipeOffset(c.time);
        EXPECT_NEAR(p.x, c.pipeX, 1e-5);
        EXPECT_NEAR(p.y, c.pipeY, 1e-5);
    }
}

TEST(SceneEffects, TheTwoClipSpeedsAndTheSelfRemoval) {
    auto world = vexa::makeWorld({});
    world->log().setStderrEnabled(false);
    auto clip = [](Animation& anim, const char* name) {
        // With automatic play off, a clip found playing later was started by the component under
        // test.
        anim.playAutomatically = false;
        anim.addClip(std::make_shared<AnimationClip>(4.0, WrapMode::Once), name);
    };
    auto& figure = world->createObject("Orlith");
    clip(figure.addComponent<Animation>(), "Attack");
    auto& camera = world->createObject("Camera");
    clip(camera.addComponent<Animation>(), "EndBookCamera");
    world->createObject("Slow").addComponent<game::animationSpeed>().orlith = figure.handle();
    world->createObject("Half").addComponent<game::animationSpeed1>().CameraAnim = camera.handle();
    auto& sparks = world->createObject("Sparks");
    sparks.addComponent<game::destroyInSeconds>();
    // The object is destroyed during the test, so its fate is read through a handle, which then
    // yields null; the sparks reference must not be used after that.
    const Handle<GameObject> gone(sparks.handle());

    world->frame(0.01);
    // animationSpeed slows its clip to a tenth without starting it, while animationSpeed1 halves
    // the speed of its clip and also plays it.
    EXPECT_FLOAT_EQ(figure.getComponent<Animation>()->state("Attack").speed(), 0.1f);
    EXPECT_FALSE(figure.getComponent<Animation>()->isPlaying("Attack"));
    auto& book = *camera.getComponent<Animation>();
    EXPECT_FLOAT_EQ(book.state("EndBookCamera").speed(), 0.5f);
    EXPECT_TRUE(book.isPlaying("EndBookCamera"));
    for (int i = 0; i < 129; ++i) { // 1.29 s after the start
        world->frame(0.01);
    }
    EXPECT_TRUE(gone.get());
    world->frame(0.01);
    EXPECT_FALSE(gone.get()) << "removed 1.3 s after it started";
    // Half speed over 1.3 s gives a clip time of 0.65 s, well short of the 4 s length, so the Once
    // clip is still running when it is read.
    EXPECT_NEAR(book.state("EndBookCamera").time(), 1.3 * 0.5, 0.01);
}

TEST(SceneEffects, TheHouseMergesItsWoodpileSolidAndItsBushWithoutACollider) {
    auto world = vexa::makeWorld({vexa::defaultAssetRoot(), 1, true, nullptr});
    world->log().setStderrEnabled(false);
    // The in-memory settings are registered, and exposed under the Settings interface, before the
    // scene is loaded, so they are in place for whatever asks for Settings from then on.
    auto& settings = world->addService<MemorySettings>();
    world->exposeServiceAs<Settings>(settings);
    std::vector<std::string> errors;
    ASSERT_TRUE(world->loadSceneNow("Scene", &errors)) << errors.front();
    // The merges happen in this frame, not during the load.
    world->frame(0.02);
    for (const char* path : {"Woodpile", "WindowBush"}) {
        SCOPED_TRACE(path);
        GameObject& o = *world->findByPath(path);
        EXPECT_TRUE(o.getComponent<MeshRenderer>()->combined);
        EXPECT_EQ(o.transform().localPosition(), Vec3(0, 0, 0));
        for (const Transform* child : o.transform().children()) {
            EXPECT_FALSE(child->gameObject().activeSelf()) << child->gameObject().name();
        }
    }
    EXPECT_TRUE(world->findByPath("Woodpile")->getComponent<MeshCollider>());
    EXPECT_FALSE(world->findByPath("WindowBush")->getComponent<MeshCollider>());
    auto& physics = world->service<PhysicsWorld>();
    // The merged object stands at the origin, so its position says nothing about where the pile
    // is; the ray goes down at the place where the wood lies and must name Woodpile as the object
    // it hits.
    const auto top = physics.raycast({6.9f, 3, 17.2f}, {0, -1, 0}, 5);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->object, world->findByPath("Woodpile"));
}

} // namespace
