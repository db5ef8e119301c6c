/*
 * Builds the collision meshes of the named primitives and turns a ShapeDesc into a Bullet shape,
 * then tells how big that shape is, how to draw it and whether a point lies in it. Meshes come
 * from revolved profiles or listed corners and are kept until the program ends, so a ShapeDesc may
 * hold a bare pointer to one. The Shape constructor and volume() pass radii and half extents
 * through the same clamp. For boxes, spheres and capsules, describe() and containsPoint() read the
 * sizes back from Bullet, so they match what is simulated.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine::physics {

namespace {

constexpr float kMinExtent = 0.001f;

// Outward winding for shapes that are convex around the origin.
void orientOutward(MeshData& m) {
    // The sum of the corners points from the origin towards the triangle's centre, so a normal
    // with a negative dot product faces inward and two indices are swapped. A flat mesh through
    // the origin gives 0 and stays as it is, which is why makePlane() and makeQuad() list their
    // winding by hand.
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.vertices[m.indices[t]];
        const Vec3 b = m.vertices[m.indices[t + 1]];
        const Vec3 c = m.vertices[m.indices[t + 2]];
        if (glm::dot(glm::cross(b - a, c - a), a + b + c) < 0) {
            std::swap(m.indices[t + 1], m.indices[t + 2]);
        }
    }
}

// Skips triangles with next to no area, judged by the squared length of the cross product.
// revolve() relies on this: where the profile meets the axis a whole ring falls on one point, and
// one of the two triangles of each quad there collapses.
void addTriangle(MeshData& m, int a, int b, int c) {
    const Vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (glm::dot(n, n) > 1e-12f) {
        m.indices.insert(m.indices.end(), {a, b, c});
    }
}

// A solid of revolution about Y from a profile of (radius, y) points, bottom to top.
MeshData revolve(const std::vector<Vec2>& profile, int segments) {
    MeshData m;
    // Vertices are stored ring by ring: vertex s of ring r has index r * segments + s. The quads
    // below depend on that layout.
    for (const Vec2& p : profile) {
        for (int s = 0; s < segments; ++s) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) /
                            static_cast<float>(segments);
            m.vertices.emplace_back(p.x * std::cos(a), p.y, p.x * std::sin(a));
        }
    }
    for (size_t r = 0; r + 1 < profile.size(); ++r) {
        for (int s = 0; s < segments; ++s) {
            // The last segment joins back to the first: with 16 segments, r = 0 and s = 15, the
            // quad is a = 15, b = 0, c = 16, d = 31.
            const int s1 = (s + 1) % segments;
            const int a = static_cast<int>(r) * segments + s;
            const int b = static_cast<int>(r) * segments + s1;
            const int c = static_cast<int>(r + 1) * segments + s1;
            const int d = static_cast<int>(r + 1) * segments + s;
            addTriangle(m, a, b, c);
            addTriangle(m, a, c, d);
        }
    }
    orientOutward(m);
    return m;
}

// Points on a circle around (0, centreY), with angles in radians from the radius axis: -pi/2 is
// the bottom, 0 the widest point, pi/2 the top. Both ends are included, so `steps` of 8 gives 9
// points.
std::vector<Vec2> arc(float radius, float centreY, float fromAngle, float toAngle, int steps) {
    std::vector<Vec2> out;
    for (int i = 0; i <= steps; ++i) {
        const float a =
            fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
        out.emplace_back(radius * std::cos(a), centreY + radius * std::sin(a));
    }
    return out;
}

MeshData makeBox() {
    MeshData m;
    // Bits 0, 1 and 2 of the index choose the +X, +Y and +Z side: corner 5 is (0.5, -0.5, 0.5).
    // The face table goes round each face's rim in these numbers, so splitting along f[0]-f[2]
    // covers the whole face.
    for (int i = 0; i < 8; ++i) {
        m.vertices.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                                (i & 4) ? 0.5f : -0.5f);
    }
    // Two triangles per face; orientOutward fixes the winding.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        addTriangle(m, f[0], f[1], f[2]);
        addTriangle(m, f[0], f[2], f[3]);
    }
    orientOutward(m);
    return m;
}

MeshData makeSphere() {
    constexpr float pi = std::numbers::pi_v<float>;
    return revolve(arc(0.5f, 0.0f, -pi / 2, pi / 2, 8), 16);
}

MeshData makeCylinder() {
    return revolve({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, 16);
}

MeshData makeCapsule() {
    constexpr float pi = std::numbers::pi_v<float>;
    // Two quarter arcs, centred at y = -0.5 and 0.5, give a profile from y = -1 to 1. No side
    // points are needed: revolve() joins the end of the lower arc to the start of the upper one,
    // which makes the straight wall.
    auto profile = arc(0.5f, -0.5f, -pi / 2, 0, 4);
    const auto top = arc(0.5f, 0.5f, 0, pi / 2, 4);
    profile.insert(profile.end(), top.begin(), top.end());
    return revolve(profile, 16);
}

MeshData makePlane() {
    MeshData m;
    m.vertices = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
    m.indices = {0, 1, 2, 0, 2, 3};
    return m;
}

MeshData makeQuad() {
    MeshData m;
    m.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

// Takes the size without its sign and keeps it at or above kMinExtent: -0.5 becomes 0.5, while 0,
// NaN and infinity become 0.001.
float positive(float v) {
    return std::isfinite(v) ? std::max(std::abs(v), kMinExtent) : kMinExtent;
}

} // namespace

// The first call builds all six meshes, whatever the name. Later calls return the same addresses,
// so ShapeDesc's ==, which compares mesh pointers, finds two descriptions of one primitive equal.
const MeshData* primitiveMesh(std::string_view name) {
    // Immutable after first use.
    static const MeshData box = makeBox(), sphere = makeSphere(), cylinder = makeCylinder(),
                          capsule = makeCapsule(), plane = makePlane(), quad = makeQuad();
    if (name == "box" || name == "cube") {
        return &box;
    }
    if (name == "sphere") {
        return &sphere;
    }
    if (name == "cylinder") {
        return &cylinder;
    }
    if (name == "capsule") {
        return &capsule;
    }
    if (name == "plane") {
        return &plane;
    }
    if (name == "quad") {
        return &quad;
    }
    return nullptr;
}

Shape::Shape(const ShapeDesc& desc) : desc_(desc) {
    using Kind = ShapeDesc::Kind;
    // Changes the stored copy, so desc(), convex() and volume() also treat the shape as a box,
    // sized by halfExtents.
    if ((desc_.kind == Kind::ConvexMesh || desc_.kind == Kind::TriangleMesh) && !desc_.mesh) {
        desc_.kind = Kind::Box; // a mesh collider with no mesh still has its bounds
    }
    switch (desc_.kind) {
    case Kind::Box: {
        // The clamped sizes also set the margin: a smallest half extent of 0.1 gives 0.025, and
        // from 0.16 up it is 0.04.
        const Vec3 h{positive(desc_.halfExtents.x), positive(desc_.halfExtents.y),
                     positive(desc_.halfExtents.z)};
        auto box = std::make_unique<btBoxShape>(toBt(h));
        // Bullet keeps the margin inside the box; small boxes need a smaller one.
        box->setMargin(std::min(0.04f, 0.25f * std::min({h.x, h.y, h.z})));
        shape_ = std::move(box);
        break;
    }
    case Kind::Sphere:
        shape_ = std::make_unique<btSphereShape>(positive(desc_.radius));
        break;
    case Kind::Capsule: {
        const float r = positive(desc_.radius);
        // Bullet wants the length between the cap centres, not end to end: height 2 with radius
        // 0.5 gives 1. A height below the diameter gives 0, which leaves a sphere.
        const float cylinder = std::max(std::abs(desc_.height) - 2 * r, 0.0f);
        if (desc_.axis == 0) {
            shape_ = std::make_unique<btCapsuleShapeX>(r, cylinder);
        } else if (desc_.axis == 2) {
            shape_ = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        } else {
            shape_ = std::make_unique<btCapsuleShape>(r, cylinder);
        }
        break;
    }
    case Kind::ConvexMesh: {
        auto hull = std::make_unique<btConvexHullShape>();
        // The hull copies its points, so nothing goes into vertices_. Passing false puts off the
        // bounds update, which recalcLocalAabb() then does once for all points.
        for (const Vec3& v : desc_.mesh->vertices) {
            hull->addPoint(toBt(v * desc_.meshScale), false);
        }
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        // Bullet adds a hull's margin outside its points, so the solid is slightly larger than the
        // mesh.
        hull->setMargin(0.01f);
        shape_ = std::move(hull);
        break;
    }
    case Kind::TriangleMesh: {
        for (const Vec3& v : desc_.mesh->vertices) {
            const Vec3 s = v * desc_.meshScale;
            vertices_.insert(vertices_.end(), {s.x, s.y, s.z});
        }
        indices_ = desc_.mesh->indices;
        // Bullet keeps raw pointers into indices_ and vertices_ and builds its tree from them on
        // the next line. Both must be complete before this and must not be resized or changed
        // afterwards.
        meshInterface_ = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
            static_cast<int>(desc_.mesh->vertices.size()), vertices_.data(), 3 * sizeof(btScalar));
        shape_ = std::make_unique<btBvhTriangleMeshShape>(meshInterface_.get(), true);
        break;
    }
    }
}

// Members go in reverse order of declaration: shape_ first, then meshInterface_, then the arrays
// they point into. Keep that order in the class.
Shape::~Shape() = default;

float Shape::volume() const {
    constexpr float pi = std::numbers::pi_v<float>;
    using Kind = ShapeDesc::Kind;
    switch (desc_.kind) {
    case Kind::Box:
        return 8 * positive(desc_.halfExtents.x) * positive(desc_.halfExtents.y) *
               positive(desc_.halfExtents.z);
    case Kind::Sphere: {
        const float r = positive(desc_.radius);
        return 4.0f / 3.0f * pi * r * r * r;
    }
    case Kind::Capsule: {
        const float r = positive(desc_.radius);
        const float cylinder = std::max(std::abs(desc_.height) - 2 * r, 0.0f);
        return pi * r * r * cylinder + 4.0f / 3.0f * pi * r * r * r;
    }
    case Kind::ConvexMesh:
    case Kind::TriangleMesh: {
        btVector3 lo, hi;
        // Meshes count by their bounding box, which overstates round ones: a hull of the "sphere"
        // primitive comes to over 1 m^3, a Sphere of the same size to about 0.52. The floor keeps
        // a flat mesh above zero.
        shape_->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 d = hi - lo;
        return std::max(d.x() * d.y() * d.z(), kMinExtent * kMinExtent * kMinExtent);
    }
    }
    return 1;
}

// `base` brings the fields a shape can't know, such as trigger, moving and collider; pose, kind
// and sizes are filled in here.
void Shape::describe(const btTransform& pose, const DebugShape& base,
                     std::vector<DebugShape>& out) const {
    DebugShape d = base;
    d.position = toGlm(pose.getOrigin());
    d.rotation = toGlm(pose.getRotation());
    switch (shape_->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        d.kind = DebugShape::Kind::Box;
        d.halfExtents = toGlm(static_cast<const btBoxShape&>(*shape_).getHalfExtentsWithMargin());
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        d.kind = DebugShape::Kind::Sphere;
        d.radius = static_cast<const btSphereShape&>(*shape_).getRadius();
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& c = static_cast<const btCapsuleShape&>(*shape_);
        d.kind = DebugShape::Kind::Capsule;
        d.radius = c.getRadius();
        d.height = 2 * (c.getHalfHeight() + c.getRadius());
        // The debug capsule runs along its local Y.
        if (c.getUpAxis() == 0) {
            // Multiplying on the right turns the capsule in its own frame, before the pose
            // applies. This lays local Y along -X, which looks the same as X because both ends are
            // alike.
            d.rotation = d.rotation * glm::angleAxis(glm::radians(90.0f), Vec3(0, 0, 1));
        } else if (c.getUpAxis() == 2) {
            d.rotation = d.rotation * glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0));
        }
        break;
    }
    default: {
        d.kind = DebugShape::Kind::Lines;
        if (!desc_.mesh) {
            return;
        }
        const auto& m = *desc_.mesh;
        // The source mesh is unscaled, so meshScale is applied here again. The lines end up in
        // world space: position and rotation must not be applied to them a second time.
        auto world = [&](int i) { return toGlm(pose * toBt(m.vertices[i] * desc_.meshScale)); };
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            const Vec3 a = world(m.indices[t]), b = world(m.indices[t + 1]),
                       c = world(m.indices[t + 2]);
            d.lines.insert(d.lines.end(), {{a, b}, {b, c}, {c, a}});
        }
        break;
    }
    }
    out.push_back(std::move(d));
}

// The comparisons for boxes, spheres and capsules are strict, so a point exactly on the surface is
// outside, and a ray starting there can still hit the collider.
bool containsPoint(const btCollisionShape& shape, const btTransform& pose, const btVector3& point) {
    const btVector3 local = pose.invXform(point);
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        return std::abs(local.x()) < h.x() && std::abs(local.y()) < h.y() &&
               std::abs(local.z()) < h.z();
    }
    case SPHERE_SHAPE_PROXYTYPE: {
        const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
        return local.length2() < r * r;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& c = static_cast<const btCapsuleShape&>(shape);
        const int axis = c.getUpAxis();
        btVector3 onAxis(0, 0, 0);
        // Finds the nearest point on the segment between the cap centres. With radius and half
        // height 0.5 along Y, (0, 0.9, 0.2) is measured from (0, 0.5, 0): 0.16 + 0.04 = 0.2 is
        // below 0.25, so it is inside.
        onAxis[axis] = std::clamp(local[axis], -c.getHalfHeight(), c.getHalfHeight());
        return (local - onAxis).length2() < c.getRadius() * c.getRadius();
    }
    default:
        if (shape.isConvex()) {
            btGjkEpaSolver2::sResults results;
            // Takes the world-space point, not `local`, because the solver applies `pose` itself;
            // the distance is negative inside. Compounds are not convex and would give false, so
            // callers pass the child shape with its own pose.
            return btGjkEpaSolver2::SignedDistance(
                       point, 0, static_cast<const btConvexShape*>(&shape), pose, results) < 0;
        }
        return false;
    }
}

} // namespace engine::physics
