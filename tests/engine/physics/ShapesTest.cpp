// The Bullet-facing layer: shapes, primitive meshes and the point-inside test the ray rules use.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Shapes.h"

using namespace engine;
using namespace engine::physics;

TEST(PrimitiveMeshes, AreClosedOrFlatWithOutwardWinding) {
    for (const char* name : {"box", "sphere", "cylinder", "capsule"}) {
        const MeshData* m = primitiveMesh(name);
        ASSERT_NE(m, nullptr) << name;
        ASSERT_FALSE(m->indices.empty()) << name;
        // Closed and outward: the signed volume is positive (and near the solid's).
        double volume = 0;
        // Three indices make a triangle, and each triangle adds the signed volume of the
        // tetrahedron it forms with the origin. Over a closed mesh the sum is the enclosed volume,
        // negative if the winding faces inward. For scale, a sphere of diameter 1 holds about
        // 0.52, so a faceted one can still pass the 0.4 limit.
        for (size_t t = 0; t < m->indices.size(); t += 3) {
            const Vec3 a = m->vertices[m->indices[t]], b = m->vertices[m->indices[t + 1]],
                       c = m->vertices[m->indices[t + 2]];
            volume += glm::dot(a, glm::cross(b, c)) / 6.0;
        }
        EXPECT_GT(volume, 0.4) << name;
    }
    const MeshData* plane = primitiveMesh("plane");
    ASSERT_NE(plane, nullptr);
    // A flat mesh encloses nothing, so its facing is read from the normal of its first triangle
    // instead.
    const Vec3 n =
        glm::cross(plane->vertices[plane->indices[1]] - plane->vertices[plane->indices[0]],
                   plane->vertices[plane->indices[2]] - plane->vertices[plane->indices[0]]);
    EXPECT_GT(n.y, 0); // faces up
    const MeshData* quad = primitiveMesh("quad");
    ASSERT_NE(quad, nullptr);
    const Vec3 q = glm::cross(quad->vertices[quad->indices[1]] - quad->vertices[quad->indices[0]],
                              quad->vertices[quad->indices[2]] - quad->vertices[quad->indices[0]]);
    EXPECT_LT(q.z, 0); // faces -Z
    EXPECT_EQ(primitiveMesh("teapot"), nullptr);
}

TEST(Shapes, ContainsPointForEveryConvexKind) {
    // Fills the fields for all kinds at once, so the cases differ only in the kind.
    auto desc = [](ShapeDesc::Kind k) {
        ShapeDesc d;
        d.kind = k;
        d.halfExtents = {1, 0.5f, 0.25f};
        d.radius = 0.5f;
        d.height = 3;
        d.axis = 2;
        d.mesh = primitiveMesh("sphere");
        return d;
    };
    // Outside points lie close to the surface. The sphere's (0.3, 0.3, 0.4) is within 0.5 on each
    // axis but 0.58 from the centre. The capsule's straight part ends at 3 / 2 - 0.5 = 1 along Z,
    // so (0, 0.45, 1.4) is 0.60 from the cap's centre, past the radius of 0.5.
    struct Case {
        ShapeDesc::Kind kind;
        btVector3 inside, outside;
    };
    // The turn takes local Z to world X and local X to world -Z: the box's inside point (0.9, 0.4,
    // 0.2) lands at (10.2, 0.4, -0.9). A test that ignored the pose would miss it.
    const btTransform pose(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI), btVector3(10, 0, 0));
    // Local points, placed by `pose` (a quarter turn about Y, 10 m along X).
    const Case cases[] = {
        {ShapeDesc::Kind::Box, {0.9f, 0.4f, 0.2f}, {0.9f, 0.4f, 0.3f}},
        {ShapeDesc::Kind::Sphere, {0.25f, 0.25f, 0.25f}, {0.3f, 0.3f, 0.4f}},
        {ShapeDesc::Kind::Capsule, {0, 0.45f, 1.0f}, {0, 0.45f, 1.4f}},
        {ShapeDesc::Kind::ConvexMesh, {0, 0, 0.45f}, {0, 0, 0.6f}},
        {ShapeDesc::Kind::TriangleMesh, {1, 1, 1}, {0, 0, 0}}, // a surface contains nothing
    };
    for (const Case& c : cases) {
        const Shape s(desc(c.kind));
        const bool surface = c.kind == ShapeDesc::Kind::TriangleMesh;
        // For the triangle mesh both points must be reported as not contained.
        EXPECT_EQ(containsPoint(s.bullet(), pose, pose * c.inside), !surface)
            << static_cast<int>(c.kind);
        EXPECT_FALSE(containsPoint(s.bullet(), pose, pose * c.outside)) << static_cast<int>(c.kind);
    }
}

TEST(Shapes, DegenerateSizesBecomeSmallButValid) {
    ShapeDesc d;
    d.halfExtents = {0, -2, 1};
    const Shape box(d);
    // The cast relies on a ShapeDesc being a box unless told otherwise. The sizes are read with
    // the margin included, so y compares directly with the 2 that -2 stands for once its sign is
    // dropped.
    const btVector3 h = static_cast<const btBoxShape&>(box.bullet()).getHalfExtentsWithMargin();
    EXPECT_GT(h.x(), 0);
    EXPECT_FLOAT_EQ(h.y(), 2);
    d.kind = ShapeDesc::Kind::TriangleMesh; // no mesh: its bounds as a box
    const Shape fallback(d);
    EXPECT_EQ(fallback.bullet().getShapeType(), BOX_SHAPE_PROXYTYPE);
}
