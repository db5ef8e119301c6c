// What merges into static batches and what stays drawn one by one; no GL needed.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Install.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatches.h"

using namespace engine;

namespace {

// Each test gets its own empty world. The batches are declared after the world, so they are
// destroyed before it and its renderers.
class StaticBatchesTest : public testing::Test {
protected:
    StaticBatchesTest() { registerRenderTypes(world); }

    // Leaves mesh, shader and colour at their defaults; the triangle counts below rely on the
    // default mesh being a box. Callers change the returned renderer before build, which sorts
    // objects by their state at that moment.
    MeshRenderer& thing(const char* name, Vec3 at, bool isStatic = true) {
        GameObject& o = world.createObject(name);
        o.setStatic(isStatic);
        o.transform().setPosition(at);
        return o.addComponent<MeshRenderer>();
    }

    World world;
    StaticBatches batches;
};

TEST_F(StaticBatchesTest, OnlyUnchangingOpaquePrimitivesMerge) {
    MeshRenderer& wall = thing("Wall", {1, 1, 1});
    MeshRenderer& chair = thing("Chair", {2, 1, 1});
    chair.mesh = "cylinder";
    chair.color = {0.2f, 0.1f, 0, 1}; // colours go into the vertices: same batch
    MeshRenderer& door = thing("Door", {1, 1, 2}, false);
    MeshRenderer& glass = thing("Glass", {1, 2, 1});
    glass.shader = "Transparent/Diffuse";
    MeshRenderer& teapot = thing("Teapot", {1, 2, 2});
    teapot.mesh = "teapot";
    MeshRenderer& off = thing("Off", {2, 2, 2});
    off.setEnabled(false);
    MeshRenderer& unlit = thing("Sign", {2, 2, 1});
    unlit.shader = "Unlit/Color";
    // Offset from the wall by exactly one cell along x, so it lands in the neighbouring cell
    // whatever the cell size is.
    MeshRenderer& far = thing("Far", {1 + StaticBatches::kCellSize, 1, 1});

    batches.build(world);
    EXPECT_TRUE(batches.contains(wall));
    EXPECT_TRUE(batches.contains(chair));
    EXPECT_TRUE(batches.contains(unlit));
    EXPECT_TRUE(batches.contains(far));
    for (const MeshRenderer* r : {&door, &glass, &teapot, &off}) {
        EXPECT_FALSE(batches.contains(*r)) << r->gameObject().name();
    }
    // Wall and chair; the unlit sign; the far one in the next cell.
    ASSERT_EQ(batches.batches().size(), 3u);
    // Index 0 is expected to be the batch holding the wall, the first object created.
    EXPECT_EQ(batches.batches()[0].members.size(), 2u);
    EXPECT_EQ(batches.batches()[0].geometry->triangleCount(),
              makePrimitive(PrimitiveShape::Box).triangleCount() +
                  makePrimitive(PrimitiveShape::Cylinder).triangleCount());
}

TEST_F(StaticBatchesTest, AChangedMemberLeavesForGoodAndItsBatchShrinks) {
    MeshRenderer& a = thing("A", {1, 1, 1});
    MeshRenderer& b = thing("B", {2, 1, 1});
    batches.build(world);
    // Both members are default boxes, so each supplies half of this count, and losing one must
    // leave whole / 2.
    const size_t whole = batches.batches()[0].geometry->triangleCount();
    EXPECT_EQ(batches.refresh(), 0) << "nothing changed";
    b.transform().setPosition({2, 1.5f, 1});
    EXPECT_EQ(batches.refresh(), 1);
    EXPECT_TRUE(batches.contains(a));
    EXPECT_FALSE(batches.contains(b));
    EXPECT_EQ(batches.batches()[0].geometry->triangleCount(), whole / 2);
    b.transform().setPosition({2, 1, 1}); // back where it was: still on its own
    // Returning to the old position does not count as a change, because the renderer already left
    // its batch.
    EXPECT_EQ(batches.refresh(), 0);
    EXPECT_FALSE(batches.contains(b));
    world.destroy(a.gameObject());
    // A frame runs between the destroy and the refresh, so the test makes no promise about a
    // refresh called straight after destroy. The reference a must not be used from here on.
    world.frame(0.02);
    EXPECT_EQ(batches.refresh(), 1);
    // The emptied batch keeps its place in the list with null geometry, so code walking the
    // batches has to check for null before drawing.
    EXPECT_EQ(batches.batches()[0].geometry, nullptr) << "nothing left to draw";
}

} // namespace
