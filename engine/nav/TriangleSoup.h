#pragma once
// The input of a navigation bake: triangles in world space. The scene's static colliders become
// triangle soup here, so the bake itself knows nothing about objects or components.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TriangleSoup {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices; // three per triangle, counter-clockwise seen from outside

    size_t triangleCount() const { return indices.size() / 3; }
    bool empty() const { return indices.empty(); }

    void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    // Shapes in their local space, placed by `toWorld`. Solids get outward faces; flat shapes
    // (plane, quad) get both faces so that whichever side is up can be walked on.
    void addBox(const Mat4& toWorld, const Vec3& center, const Vec3& size);
    void addSphere(const Mat4& toWorld, const Vec3& center, float radius);
    // `axis` 0 X, 1 Y, 2 Z; `height` end to end, caps included.
    void addCapsule(const Mat4& toWorld, const Vec3& center, float radius, float height, int axis);
    // The unit primitives of the renderer and physics, scaled per axis by `scale`: "box" (or
    // "cube") a 1 m cube, "sphere" 1 m across, "cylinder" and "capsule" 1 m across and 2 m tall
    // along Y, "plane" 10 x 10 m on XZ, "quad" 1 x 1 m on XY. False for any other name.
    bool addPrimitive(const Mat4& toWorld, std::string_view primitive, const Vec3& scale);
    void append(const TriangleSoup& other);
};

// Why a soup cannot be baked (indices out of range, coordinates that are not finite), or empty.
std::string validate(const TriangleSoup& soup);

// Stable 64-bit digest of the triangles, coordinates rounded to a tenth of a millimetre so that
// a re-export of the same scene hashes the same.
uint64_t hashGeometry(const TriangleSoup& soup);

} // namespace engine
