#pragma once
// Mesh geometry made in code: the primitives scene data composes furniture, doors, the enemy and
// items from. Sizes follow the common engines so scene data reads the same: box 1x1x1, sphere of
// diameter 1, cylinder and capsule 2 high with diameter 1 (along Y), plane 10x10 on XZ facing up,
// quad 1x1 on XY facing -Z (towards a camera that looks along +Z). All centred on the origin.
// Triangles wind so that cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};
    Vec4 color{1, 1, 1, 1}; // multiplies the material colour (merged meshes keep each part's)
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices; // triangles
    Vec3 boundsMin{0, 0, 0};
    Vec3 boundsMax{0, 0, 0};

    size_t triangleCount() const { return indices.size() / 3; }
    void computeBounds();
    // Grows the bounds by the vertices from `from` on (from 0: the bounds of those alone).
    void growBounds(size_t from);
    Vec3 boundsCenter() const { return (boundsMin + boundsMax) * 0.5f; }
    float boundsRadius() const { return glm::length(boundsMax - boundsMin) * 0.5f; }
    // Adds `other` moved by `transform`, its vertex colours multiplied by `tint`. A mirroring
    // transform flips the triangles so they still face outwards. The bounds grow to hold it.
    void append(const MeshGeometry& other, const Mat4& transform, const Vec4& tint = Vec4(1));
};

enum class PrimitiveShape { Box, Sphere, Cylinder, Capsule, Plane, Quad };

inline constexpr PrimitiveShape kAllPrimitiveShapes[] = {
    PrimitiveShape::Box,     PrimitiveShape::Sphere, PrimitiveShape::Cylinder,
    PrimitiveShape::Capsule, PrimitiveShape::Plane,  PrimitiveShape::Quad};

// "box" (also "cube"), "sphere", "cylinder", "capsule", "plane", "quad"; empty for anything else.
std::optional<PrimitiveShape> primitiveFromName(std::string_view name);
std::string_view primitiveName(PrimitiveShape shape);

// Round shapes come in levels of detail: 0 is the full mesh, higher levels have fewer triangles
// for things that cover few pixels. Box, plane and quad are the same at every level.
inline constexpr int kPrimitiveDetailLevels = 3;
MeshGeometry makePrimitive(PrimitiveShape shape, int detail = 0);

// One shared copy per shape and detail level, made on first use.
class PrimitiveCache {
public:
    std::shared_ptr<const MeshGeometry> get(PrimitiveShape shape, int detail = 0);

private:
    std::shared_ptr<const MeshGeometry> meshes_[std::size(kAllPrimitiveShapes)]
                                               [kPrimitiveDetailLevels];
};

} // namespace engine
