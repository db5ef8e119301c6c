/*
 * Checks how the meshes of child objects are merged into one combined mesh on their parent. Each
 * test hangs coloured primitives under a parent, calls combineChildMeshes and reads three things:
 * the returned count, the children's enabled state and the combined parts. Expected vertex counts
 * come from a separate primitive cache, so they follow the tessellation. Parents or children that
 * cannot be merged must be left as they were.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/CombineMeshes.h"
#include "engine/render/Install.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

class Combine : public testing::Test {
protected:
    Combine() {
        registerRenderTypes(world);
        parent = &world.createObject("Table");
        // The parent stands away from the origin so that world space and parent space differ; a
        // merge that mixed them up would give wrong bounds.
        parent->transform().setPosition({10, 0, 0});
    }
    // The position is in world space: {11, 1, 0} under this parent is {1, 1, 0} in its own space.
    // The alpha in color matters only together with a transparent shader.
    MeshRenderer& child(const char* name, const char* mesh, Vec3 position, Color color,
                        const char* shader = "Standard") {
        GameObject& o = world.createObject(name, parent);
        o.transform().setPosition(position);
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = mesh;
        r.color = color;
        r.shader = shader;
        return r;
    }
    World world;
    GameObject* parent = nullptr;
    PrimitiveCache primitives;
};

TEST_F(Combine, MergesOpaqueChildrenIntoTheParentAndDisablesThem) {
    auto& top = child("Top", "box", {11, 1, 0}, {1, 0, 0, 1});
    auto& leg = child("Leg", "cylinder", {10, 0, 0}, {0, 1, 0, 1});
    auto& glass = child("Glass", "sphere", {10, 2, 0}, {1, 1, 1, 0.3f}, "Transparent/Diffuse");
    GameObject& hidden = world.createObject("Hidden", parent);
    hidden.addComponent<MeshRenderer>();
    hidden.setActive(false);

    // Top and Leg are counted; Glass is transparent and Hidden is inactive, so neither takes part.
    EXPECT_EQ(combineChildMeshes(*parent), 2);
    EXPECT_FALSE(top.enabled());
    EXPECT_FALSE(leg.enabled());
    EXPECT_TRUE(glass.enabled()) << "transparent parts stay on their own";

    const auto* merged = parent->getComponent<MeshRenderer>();
    ASSERT_NE(merged, nullptr);
    ASSERT_TRUE(merged->combined);
    // Both parts are opaque, untextured and use the same shader, so a single part holds them.
    ASSERT_EQ(merged->combined->parts.size(), 1u);
    const MeshGeometry& g = *merged->combined->parts[0].geometry;
    const auto boxVerts = primitives.get(PrimitiveShape::Box)->vertices.size();
    const auto cylVerts = primitives.get(PrimitiveShape::Cylinder)->vertices.size();
    EXPECT_EQ(g.vertices.size(), boxVerts + cylVerts);
    // In the parent's space: the box sits one unit right of the parent.
    EXPECT_NEAR(g.boundsMax.x, 1.5f, 1e-4f);
    // The cylinder reaches one unit below its centre, which is at the parent's height.
    EXPECT_NEAR(g.boundsMin.y, -1.0f, 1e-4f);
    // Front and back also fix the order: Top's vertices come first because it is the first child.
    EXPECT_EQ(g.vertices.front().color, Vec4(1, 0, 0, 1)) << "each part keeps its colour";
    EXPECT_EQ(g.vertices.back().color, Vec4(0, 1, 0, 1));
}

// Four children give three parts in order of first appearance: A alone, B and C together because
// they share a texture, and D apart because it is unlit.
TEST_F(Combine, TexturedPartsStayGroupedByTexture) {
    auto wood = std::make_shared<TextureImage>();
    wood->pixels = PixelBuffer{1, 1, 4, {120, 80, 40, 255}};
    child("A", "box", {10, 0, 0}, {1, 1, 1, 1});
    child("B", "box", {10, 1, 0}, {1, 1, 1, 1}).texture = AssetRef<TextureImage>{"wood", wood};
    child("C", "box", {10, 2, 0}, {1, 1, 1, 1}).texture = AssetRef<TextureImage>{"wood", wood};
    child("D", "quad", {10, 3, 0}, {1, 1, 1, 1}, "Unlit/Color");
    EXPECT_EQ(combineChildMeshes(*parent), 4);
    const auto& parts = parent->getComponent<MeshRenderer>()->combined->parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1].texture.get(), wood.get());
    EXPECT_EQ(parts[1].geometry->vertices.size(),
              2 * primitives.get(PrimitiveShape::Box)->vertices.size());
    EXPECT_FALSE(shaderTraits(parts[2].shader).lit);
}

TEST_F(Combine, AParentWhoseOwnLookCannotBeMergedIsLeftAlone) {
    auto& own = parent->addComponent<MeshRenderer>();
    own.shader = "Transparent/Diffuse";
    own.color = {1, 1, 1, 0.5f};
    auto& c = child("Leg", "box", {10, 0, 0}, {1, 0, 0, 1});
    // The capture has to exist before the merge, since it is the merge that logs the refusal.
    LogCapture log(world.log());
    EXPECT_EQ(combineChildMeshes(*parent), 0);
    EXPECT_TRUE(c.enabled());
    EXPECT_FALSE(own.combined);
    EXPECT_EQ(own.color.a, 0.5f);
    EXPECT_TRUE(log.contains("cannot be merged"));
}

TEST_F(Combine, NothingToMergeChangesNothing) {
    EXPECT_EQ(combineChildMeshes(*parent), 0);
    // With nothing merged the parent must not be given an empty renderer.
    EXPECT_EQ(parent->getComponent<MeshRenderer>(), nullptr);
    // A child whose mesh name is not a known primitive counts as nothing to merge.
    child("Odd", "teapot", {10, 0, 0}, {1, 1, 1, 1});
    EXPECT_EQ(combineChildMeshes(*parent), 0);
}

} // namespace
