#pragma once
// What a collider describes, free of Bullet: shape kinds and sizes, the collision meshes of the
// primitive names, and the debug view's description of a collider.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace engine::physics {

// Triangles with outward (counter-clockwise) winding.
struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
};

// The collision mesh of a primitive at unit size, or null for an unknown name. Sizes follow the
// renderer's primitives: "box" a 1 m cube, "sphere" 1 m across, "cylinder" and "capsule" 1 m across
// and 2 m tall along Y, "plane" 10 x 10 m facing +Y, "quad" 1 x 1 m in XY facing -Z.
const MeshData* primitiveMesh(std::string_view name);

// A collider as the debug view draws it, in world space.
struct DebugShape {
    enum class Kind : uint8_t { Box, Sphere, Capsule, Lines };
    Kind kind = Kind::Box;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfExtents{0, 0, 0}; // Box
    float radius = 0;          // Sphere, Capsule
    float height = 0;          // Capsule: end to end along its local Y after `rotation`
    std::vector<std::pair<Vec3, Vec3>> lines; // Lines: mesh edges in world space
    bool trigger = false;
    bool moving = false;                // part of a rigid body or the character capsule
    const Collider* collider = nullptr; // valid during the debugShapes call
};

struct ShapeDesc {
    enum class Kind : uint8_t { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f}; // Box
    float radius = 0.5f;                // Sphere, Capsule
    float height = 2.0f;                // Capsule: end to end, caps included
    int axis = 1;                       // Capsule: 0 X, 1 Y, 2 Z
    const MeshData* mesh = nullptr;     // ConvexMesh, TriangleMesh
    Vec3 meshScale{1, 1, 1};            // ConvexMesh, TriangleMesh

    friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

} // namespace engine::physics

namespace engine {
using DebugShape = physics::DebugShape;
}
