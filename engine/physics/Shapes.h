#pragma once
// Collision shapes on Bullet: the Bullet shape built from a ShapeDesc (Shape, which owns everything
// Bullet refers to) and the small geometric questions the queries need.
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/ShapeDesc.h"

namespace engine::physics {

inline btVector3 toBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline Vec3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat toGlm(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform toBt(const Vec3& p, const Quat& q) {
    return btTransform(toBt(q), toBt(p));
}

// A Bullet shape and the data it points into. Degenerate sizes are clamped to a millimetre so that
// Bullet never sees a zero or negative extent.
class Shape {
public:
    explicit Shape(const ShapeDesc& desc);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    btCollisionShape& bullet() const { return *shape_; }
    const ShapeDesc& desc() const { return desc_; }
    bool convex() const { return desc_.kind != ShapeDesc::Kind::TriangleMesh; }
    // Rough volume in m^3, for sharing a body's mass among its colliders.
    float volume() const;
    // Appends how the debug view draws this shape placed at `pose`.
    void describe(const btTransform& pose, const DebugShape& base,
                  std::vector<DebugShape>& out) const;

private:
    ShapeDesc desc_;
    std::vector<btScalar> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface_;
    std::unique_ptr<btCollisionShape> shape_;
};

// Whether `point` lies inside the shape placed at `pose`. Triangle meshes are surfaces and contain
// nothing.
bool containsPoint(const btCollisionShape& shape, const btTransform& pose, const btVector3& point);

} // namespace engine::physics
