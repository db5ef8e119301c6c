/*
 * Checks that handles to objects, components and transforms read as null once their target is
 * gone, also when its slot may be taken by a new object. Destruction is requested first and
 * carried out by the next frame, so the tests run a frame before they look at the handles.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
class Thing : public Component {
public:
    int value = 3;
};
} // namespace

TEST(Handles, DestroyedTargetsReadNullAndSlotsAreNotConfused) {
    World w;
    auto& a = w.createObject("A");
    auto& t = a.addComponent<Thing>();
    const Handle<GameObject> ho = a.handle();
    const Handle<Thing> hc = t.handleAs<Thing>();
    const Handle<Transform> ht(a.handle());
    EXPECT_EQ(ho.get(), &a);
    EXPECT_EQ(hc->value, 3);
    EXPECT_EQ(ht.get(), &a.transform());
    // This marks the object; the frame below removes it, and the component and transform handles
    // go null along with it.
    w.destroy(a);
    w.frame(0.02);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(ht);
    // The freed slot is reused by a new object; old handles stay null.
    auto& b = w.createObject("B");
    EXPECT_FALSE(ho);
    EXPECT_EQ(b.handle().get(), &b);
}

TEST(Handles, DoubleDestroyAndDestroyingNullAreNoOps) {
    World w;
    auto& a = w.createObject("A");
    const auto h = a.handle();
    w.destroy(a);
    w.destroy(a);
    w.frame(0.02);
    // By now the handle is stale, which must be as harmless as the handle that was never set.
    w.destroy(h);
    w.destroy(Handle<GameObject>());
    w.frame(0.02);
    EXPECT_EQ(w.objectCount(), 0u);
}

TEST(Handles, NullUseThrowsTheCaughtError) {
    Handle<Thing> empty;
    EXPECT_THROW(empty->value = 1, NullReferenceError);
    try {
        (void)empty->value;
    } catch (const NullReferenceError& e) {
        // The message names the target type and says why the handle is empty.
        EXPECT_STREQ(e.what(), "missing Thing (never set)");
    }
}

TEST(Handles, ComponentDestroyedAloneLeavesTheObject) {
    World w;
    auto& a = w.createObject("A");
    auto& t = a.addComponent<Thing>();
    const auto h = t.handleAs<Thing>();
    w.destroy(t);
    // The component leaves lookups at once, but its handle turns null after the frame.
    EXPECT_EQ(a.getComponent<Thing>(), nullptr);
    w.frame(0.02);
    EXPECT_FALSE(h);
    EXPECT_TRUE(a.handle());
}
