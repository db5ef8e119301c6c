/*
 * Checks how instantiate() copies an object with its child and components. A test component holds
 * handles to things inside and outside the copied subtree; after the copy, inside handles must
 * point at the new objects and outside ones at the old target. Registered fields are carried over,
 * and start() runs in the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
// Has a handle of each kind the copy must deal with: object, transform, component and a list.
class Linker : public Component {
public:
    Handle<GameObject> other;
    Handle<Transform> pivot;
    Handle<Linker> peer;
    std::vector<Handle<GameObject>> list;
    float speed = 1;
    int runtimeOnly = 0; // not registered: not copied
    bool started = false;
    void start() override { started = true; }
};
} // namespace

TEST(Clone, NamesCopiesFieldsAndRemapsInternalReferences) {
    World w;
    // Done before instantiate(), which copies the fields named here and leaves others at their
    // defaults.
    w.types()
        .add<Linker>("Linker")
        .field("other", &Linker::other)
        .field("pivot", &Linker::pivot)
        .field("peer", &Linker::peer)
        .field("list", &Linker::list)
        .field("speed", &Linker::speed);
    auto& outside = w.createObject("Outside");
    auto& root = w.createObject("Trap");
    auto& jaw = w.createObject("Jaw", &root);
    jaw.transform().setLocalPosition({0, 1, 0});
    auto& l = root.addComponent<Linker>();
    auto& jl = jaw.addComponent<Linker>();
    l.other = outside.handle();
    l.pivot = Handle<Transform>(jaw.handle());
    l.peer = jl.handleAs<Linker>();
    // One target inside the subtree and one outside, so the remapping is checked for each element
    // and not for the list as a whole.
    l.list = {jaw.handle(), outside.handle()};
    l.speed = 7;
    l.runtimeOnly = 9;

    auto& copy = w.instantiate(root, {5, 0, 0}, eulerToQuat({0, 90, 0}));
    EXPECT_EQ(copy.name(), "Trap(Clone)");
    auto* cl = copy.getComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    GameObject* copyJaw = &copy.transform().find("Jaw")->gameObject();
    EXPECT_EQ(copyJaw->name(), "Jaw");
    EXPECT_EQ(cl->other.get(), &outside);                       // outside the subtree: kept
    EXPECT_EQ(cl->pivot.get(), &copyJaw->transform());          // inside: remapped
    EXPECT_EQ(cl->peer.get(), copyJaw->getComponent<Linker>()); // component remapped
    EXPECT_EQ(cl->list[0].get(), copyJaw);
    EXPECT_EQ(cl->list[1].get(), &outside);
    EXPECT_EQ(cl->speed, 7);
    EXPECT_EQ(cl->runtimeOnly, 0);
    // The jaw sits at local (0, 1, 0), on the axis of the 90 degree turn, so the rotation does not
    // move it and x is just the root's 5.
    EXPECT_NEAR(copyJaw->transform().position().x, 5, 1e-5);
    EXPECT_FALSE(cl->started); // start waits for the first update, after the caller's set-up
    w.frame(0.02);
    EXPECT_TRUE(cl->started);
}
