/*
 * Checks the built-in primitive meshes, the appending of one mesh to another, and the lookups from
 * names to shapes and shader traits. The main test runs for each pairing of shape and detail level
 * and proves the geometry from its triangles: valid indices, unit normals, winding, bounds, size
 * and, for solids, a closed surface. Winding matters throughout, because both the signed volume
 * and the edge check depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// One row per shape. The flag closed decides how measure is read and whether the watertight check
// runs.
struct PrimitiveCase {
    PrimitiveShape shape;
    Vec3 boundsMin;
    Vec3 boundsMax;
    bool closed;
    // Volume for closed shapes (the tessellated value is a little under the round one), area of
    // the one face for open ones.
    float measure;
    // A fraction of measure, not an absolute error. The test widens it by 1 + 4 * detail * detail,
    // so 0.03 becomes 0.15 at level 1 and 0.51 at level 2.
    float tolerance;
};

// Round shapes have radius 0.5. The cylinder is 2 high, giving 0.785 * 2 = 1.571; the capsule is a
// cylinder of height 1 plus a full sphere, 0.785 + 0.524 = 1.309. The plane is 10 by 10, hence its
// area of 100.
const PrimitiveCase kPrimitives[] = {
    {PrimitiveShape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true, 1.0f, 1e-5f},
    {PrimitiveShape::Sphere,
     {-0.5f, -0.5f, -0.5f},
     {0.5f, 0.5f, 0.5f},
     true,
     4.0f / 3.0f * glm::pi<float>() * 0.125f,
     0.03f},
    {PrimitiveShape::Cylinder,
     {-0.5f, -1, -0.5f},
     {0.5f, 1, 0.5f},
     true,
     glm::pi<float>() * 0.25f * 2,
     0.03f},
    {PrimitiveShape::Capsule,
     {-0.5f, -1, -0.5f},
     {0.5f, 1, 0.5f},
     true,
     glm::pi<float>() * 0.25f + 4.0f / 3.0f * glm::pi<float>() * 0.125f,
     0.03f},
    {PrimitiveShape::Plane, {-5, 0, -5}, {5, 0, 5}, false, 100, 1e-3f},
    {PrimitiveShape::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false, 1, 1e-5f},
};

// Signed volume by the divergence theorem: positive only when every face winds outwards.
float signedVolume(const MeshGeometry& m) {
    double v = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3 a = m.vertices[m.indices[i]].position;
        const Vec3 b = m.vertices[m.indices[i + 1]].position;
        const Vec3 c = m.vertices[m.indices[i + 2]].position;
        // Each triangle spans a tetrahedron with the origin, positive when it winds outwards. What
        // lies outside the mesh cancels between near and far faces, so the mesh need not contain
        // the origin.
        v += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(v);
}

using Key = std::tuple<long, long, long>;
// Vertices at one place may be stored several times with different normals or texture coordinates.
// Rounding to steps of 0.0001 gives them one key, so 0.5 becomes 5000 and tiny float differences
// vanish.
Key quantize(const Vec3& p) {
    return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)};
}

class Primitive : public testing::TestWithParam<std::tuple<PrimitiveCase, int>> {};

TEST_P(Primitive, GeometryIsSoundAndSized) {
    const auto& [c, detail] = GetParam();
    const MeshGeometry m = makePrimitive(c.shape, detail);
    // Coarser levels of the round shapes hold less volume.
    const float tolerance = c.tolerance * static_cast<float>(1 + detail * detail * 4);
    ASSERT_FALSE(m.vertices.empty());
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) {
        // This must stop the test at once, since the loops below use the indices to read vertices
        // without checking them again.
        ASSERT_LT(i, m.vertices.size());
    }
    for (const auto& v : m.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
        EXPECT_GE(v.uv.x, 0);
        EXPECT_LE(v.uv.x, 1);
    }
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(m.boundsMin[a], c.boundsMin[a], 1e-4f);
        EXPECT_NEAR(m.boundsMax[a], c.boundsMax[a], 1e-4f);
    }
    // Every triangle faces the way its vertex normals say, and none is degenerate.
    double area = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const auto& a = m.vertices[m.indices[i]];
        const auto& b = m.vertices[m.indices[i + 1]];
        const auto& d = m.vertices[m.indices[i + 2]];
        const Vec3 n = glm::cross(b.position - a.position, d.position - a.position);
        // A triangle without area has a zero cross product and so no facing to compare in the next
        // check.
        ASSERT_GT(glm::length(n), 0) << "triangle " << i / 3;
        // The sum of the three normals stands for the smooth surface; a negative dot product means
        // the winding and the shading disagree.
        EXPECT_GT(glm::dot(n, a.normal + b.normal + d.normal), 0) << "triangle " << i / 3;
        area += glm::length(n) * 0.5;
    }
    if (c.closed) {
        EXPECT_NEAR(signedVolume(m), c.measure, c.measure * tolerance);
        // Watertight and consistently wound: each edge is walked once each way.
        std::map<std::pair<Key, Key>, int> edges;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            for (int e = 0; e < 3; ++e) {
                const Key from =
                    quantize(m.vertices[m.indices[i + static_cast<size_t>(e)]].position);
                const Key to =
                    quantize(m.vertices[m.indices[i + static_cast<size_t>((e + 1) % 3)]].position);
                // Edges are stored with their direction. Neighbouring triangles with the same
                // winding walk their shared edge in opposite directions.
                ++edges[{from, to}];
            }
        }
        for (const auto& [edge, count] : edges) {
            const auto reverse = edges.find({edge.second, edge.first});
            ASSERT_NE(reverse, edges.end()) << "an open edge";
            // Counts are compared with each other instead of with 1, so two separate edges that
            // join the same two places do not fail the check.
            EXPECT_EQ(count, reverse->second);
        }
    } else {
        // An open sheet encloses no volume, so its area is measured instead.
        EXPECT_NEAR(area, c.measure, c.measure * tolerance);
    }
}

// Range leaves out its end, so the levels run from 0 to kPrimitiveDetailLevels - 1.
INSTANTIATE_TEST_SUITE_P(AllShapes, Primitive,
                         testing::Combine(testing::ValuesIn(kPrimitives),
                                          testing::Range(0, kPrimitiveDetailLevels)),
                         [](const auto& tp) {
                             return std::string(primitiveName(std::get<0>(tp.param).shape)) +
                                    "_detail" + std::to_string(std::get<1>(tp.param));
                         });

TEST(PrimitiveDetail, CoarserLevelsHaveFewerTrianglesAndTheSameBounds) {
    for (PrimitiveShape s :
         {PrimitiveShape::Sphere, PrimitiveShape::Cylinder, PrimitiveShape::Capsule}) {
        const MeshGeometry full = makePrimitive(s, 0);
        const MeshGeometry coarse = makePrimitive(s, 2);
        // The coarse mesh must have at most a third of the triangles of the full one.
        EXPECT_LE(coarse.triangleCount() * 3, full.triangleCount()) << primitiveName(s);
        // The bounds are compared exactly: coarser levels must keep the outermost points, not
        // merely come close.
        EXPECT_EQ(coarse.boundsMin, full.boundsMin);
        EXPECT_EQ(coarse.boundsMax, full.boundsMax);
    }
    // Out-of-range levels are clamped, not read past the table.
    EXPECT_EQ(makePrimitive(PrimitiveShape::Sphere, 99).triangleCount(),
              makePrimitive(PrimitiveShape::Sphere, 2).triangleCount());
    EXPECT_EQ(makePrimitive(PrimitiveShape::Sphere, -3).triangleCount(),
              makePrimitive(PrimitiveShape::Sphere, 0).triangleCount());
}

TEST(PrimitiveFaces, PlaneFacesUpAndQuadFacesTheCamera) {
    for (const auto& v : makePrimitive(PrimitiveShape::Plane).vertices) {
        EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    }
    // A camera looking along +Z sees the quad's front.
    for (const auto& v : makePrimitive(PrimitiveShape::Quad).vertices) {
        EXPECT_EQ(v.normal, Vec3(0, 0, -1));
    }
    EXPECT_EQ(makePrimitive(PrimitiveShape::Quad).triangleCount(), 2u);
    // Two triangles per square: six faces make 12, and the plane's 200 make 100 squares.
    EXPECT_EQ(makePrimitive(PrimitiveShape::Box).triangleCount(), 12u);
    EXPECT_EQ(makePrimitive(PrimitiveShape::Plane).triangleCount(), 200u);
}

TEST(PrimitiveNames, RoundTripAndRejectUnknown) {
    for (PrimitiveShape s : kAllPrimitiveShapes) {
        EXPECT_EQ(primitiveFromName(primitiveName(s)), s);
    }
    // An accepted alias. It does not come back from primitiveName, because the round trip above
    // needs one name per shape. The lookup is case sensitive, as the next line shows.
    EXPECT_EQ(primitiveFromName("cube"), PrimitiveShape::Box);
    EXPECT_EQ(primitiveFromName("Box"), std::nullopt);
    EXPECT_EQ(primitiveFromName(""), std::nullopt);
    EXPECT_EQ(primitiveFromName("teapot"), std::nullopt);
}

TEST(PrimitiveCacheTest, SharesOneCopyPerShape) {
    PrimitiveCache cache;
    // This compares the returned pointers, so an equal but separate copy would fail.
    EXPECT_EQ(cache.get(PrimitiveShape::Sphere), cache.get(PrimitiveShape::Sphere));
    EXPECT_NE(cache.get(PrimitiveShape::Sphere), cache.get(PrimitiveShape::Box));
}

TEST(MeshAppend, MirroredPartsStillFaceOutwards) {
    const MeshGeometry box = makePrimitive(PrimitiveShape::Box);
    MeshGeometry merged;
    merged.append(box, glm::translate(Mat4(1), Vec3(2, 0, 0)));
    // GLM applies the scale first and then the move. The negative x scale mirrors the box, which
    // turns its winding inside out unless append reverses the triangles.
    merged.append(box, glm::scale(glm::translate(Mat4(1), Vec3(-2, 0, 0)), Vec3(-1, 2, 1)),
                  Vec4(1, 0, 0, 1));
    EXPECT_EQ(merged.vertices.size(), box.vertices.size() * 2);
    // The plain box holds 1 and the stretched one 1 * 2 * 1 = 2. With the winding left mirrored
    // the second would count as -2 and the sum would be -1.
    EXPECT_NEAR(signedVolume(merged), 1 + 2, 1e-4f);
    EXPECT_NEAR(merged.boundsMin.x, -2.5f, 1e-5f);
    EXPECT_NEAR(merged.boundsMax.y, 1.0f, 1e-5f);
    EXPECT_EQ(merged.vertices.back().color, Vec4(1, 0, 0, 1));
    for (const auto& v : merged.vertices) {
        // The scale of 2 along y would change the length of normals that were only multiplied by
        // the matrix.
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-5f);
    }
}

struct ShaderCase {
    const char* name;
    bool transparent;
    bool lit;
};

// The family words may stand behind a prefix, as in "Legacy Shaders/Transparent/Diffuse", and the
// two traits are independent: "Unlit/Transparent" has both effects.
TEST(ShaderNames, FamiliesDecideBlendingAndLighting) {
    const ShaderCase cases[] = {
        {"Standard", false, true},
        {"Transparent/Diffuse", true, true},
        {"Legacy Shaders/Transparent/Diffuse", true, true},
        {"Unlit/Color", false, false},
        {"Unlit/Transparent", true, false},
        {"Mobile/Diffuse", false, true},
        {"", false, true},
    };
    for (const auto& c : cases) {
        const ShaderTraits t = shaderTraits(c.name);
        EXPECT_EQ(t.transparent, c.transparent) << c.name;
        EXPECT_EQ(t.lit, c.lit) << c.name;
    }
}

} // namespace
