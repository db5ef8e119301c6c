/*
 * Builds the primitive meshes and merges meshes into one another. makePrimitive picks a shape's
 * builder; the builders lay out vertices through addGrid and addDisc, which hand their triangles
 * to addTriangle, where the winding is settled from the vertex normals. Vertices therefore have to
 * be in the mesh, normals included, before their triangles are added. The builders leave the
 * bounds alone and makePrimitive computes them at the end, while append keeps them current itself.
 * PrimitiveCache builds a shape and level on first request and shares it afterwards.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Tessellation of the round shapes per detail level: segments around the Y axis and rings from
// pole to pole.
struct Tessellation {
    int segments;
    int rings;
};
// Ring counts are even because makeCapsule gives half of them to each cap; an odd count would lose
// a ring. Level 0 makes a sphere of 25 x 17 = 425 vertices and 720 triangles, after the 48 that
// collapse at the poles are skipped.
constexpr Tessellation kDetail[kPrimitiveDetailLevels] = {{24, 16}, {12, 8}, {8, 6}};

// Adds a triangle wound to face along the vertices' normals; a degenerate one is skipped.
void addTriangle(MeshGeometry& m, uint32_t a, uint32_t b, uint32_t c) {
    const auto& va = m.vertices[a];
    const auto& vb = m.vertices[b];
    const auto& vc = m.vertices[c];
    const Vec3 n = glm::cross(vb.position - va.position, vc.position - va.position);
    // The length of n is twice the triangle's area, so this drops slivers such as those where a
    // sphere's row shrinks to a pole.
    if (glm::dot(n, n) < 1e-14f) {
        return;
    }
    // Pointing against the summed normals means the winding is inside out; swapping two corners
    // turns it round, so callers can pass either order.
    if (glm::dot(n, va.normal + vb.normal + vc.normal) < 0) {
        std::swap(b, c);
    }
    m.indices.insert(m.indices.end(), {a, b, c});
}

uint32_t addVertex(MeshGeometry& m, Vec3 p, Vec3 n, Vec2 uv) {
    m.vertices.push_back(MeshVertex{p, n, uv, Vec4(1)});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// A grid of (rows + 1) x (cols + 1) vertices from `at(u, v)` with u, v in 0..1.
template <class F> void addGrid(MeshGeometry& m, int cols, int rows, F at) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (int r = 0; r <= rows; ++r) {
        // The inclusive bound repeats a round shape's first column at u = 1; reusing the u = 0
        // vertices would squeeze the whole texture backwards into the last segment.
        for (int c = 0; c <= cols; ++c) {
            const Vec2 uv{static_cast<float>(c) / static_cast<float>(cols),
                          static_cast<float>(r) / static_cast<float>(rows)};
            const auto [p, n] = at(uv.x, uv.y);
            addVertex(m, p, n, uv);
        }
    }
    const auto stride = static_cast<uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // With base 0 and 24 columns the stride is 25: row 1, column 2 gives i = 27 and the
            // triangles 27, 52, 53 and 27, 53, 28, before any swap.
            const uint32_t i = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
            addTriangle(m, i, i + stride, i + stride + 1);
            addTriangle(m, i, i + stride + 1, i + 1);
        }
    }
}

struct PosNormal {
    Vec3 p;
    Vec3 n;
};

// Each face has four vertices of its own, 24 in all, which keeps the normals flat and the edges
// sharp.
MeshGeometry makeBox() {
    MeshGeometry m;
    // Each face: normal, and two axes spanning it.
    const std::array<std::array<Vec3, 3>, 6> faces{{
        {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)},
        {Vec3(-1, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0)},
        {Vec3(0, 1, 0), Vec3(1, 0, 0), Vec3(0, 0, 1)},
        {Vec3(0, -1, 0), Vec3(1, 0, 0), Vec3(0, 0, -1)},
        {Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 1, 0)},
        {Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(0, 1, 0)},
    }};
    for (const auto& face : faces) {
        // Named copies: clang 14 cannot capture structured bindings in a lambda.
        const Vec3 n = face[0], u = face[1], v = face[2];
        addGrid(m, 1, 1, [&](float s, float t) {
            return PosNormal{n * 0.5f + u * (s - 0.5f) + v * (t - 0.5f), n};
        });
    }
    return m;
}

// `u` runs once round the Y axis, starting at -Z and passing +X at 0.25; `v` runs from the bottom
// pole at 0 over the equator at 0.5 to the top pole at 1.
PosNormal spherePoint(float u, float v, float radius, float centerY) {
    const float lon = u * glm::two_pi<float>();
    const float lat = (v - 0.5f) * glm::pi<float>();
    const Vec3 n{std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * -std::cos(lon)};
    return {n * radius + Vec3(0, centerY, 0), n};
}

MeshGeometry makeSphere(Tessellation t) {
    MeshGeometry m;
    addGrid(m, t.segments, t.rings, [](float u, float v) { return spherePoint(u, v, 0.5f, 0); });
    return m;
}

// The rim has its own vertices facing along `normal`, so a cylinder's edge is shaded sharply. Its
// angles follow spherePoint's longitude, which lines the rim up with the side wall.
void addDisc(MeshGeometry& m, float y, float radius, Vec3 normal, int segments) {
    const uint32_t center = addVertex(m, Vec3(0, y, 0), normal, Vec2(0.5f, 0.5f));
    const auto first = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        const Vec2 d{std::sin(a), -std::cos(a)};
        addVertex(m, Vec3(d.x * radius, y, d.y * radius), normal, d * 0.5f + 0.5f);
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        addTriangle(m, center, first + i, first + i + 1);
    }
}

MeshGeometry makeCylinder(Tessellation t) {
    MeshGeometry m;
    addGrid(m, t.segments, 1, [](float u, float v) {
        // v = 0.5 is the equator, a flat ring with outward normals, which is then stretched from y
        // = -1 to 1.
        const PosNormal ring = spherePoint(u, 0.5f, 0.5f, 0);
        return PosNormal{ring.p + Vec3(0, v * 2 - 1, 0), ring.n};
    });
    addDisc(m, 1, 0.5f, Vec3(0, 1, 0), t.segments);
    addDisc(m, -1, 0.5f, Vec3(0, -1, 0), t.segments);
    return m;
}

MeshGeometry makeCapsule(Tessellation t) {
    MeshGeometry m;
    // Lower cap, the side, the upper cap; the side's seams share positions and normals with the
    // caps' equators, so the shading is smooth.
    const int half = t.rings / 2;
    // v * 0.5 covers only the lower half of a sphere centred at y = -0.5, so the capsule ends at
    // -1.
    addGrid(m, t.segments, half,
            [](float u, float v) { return spherePoint(u, v * 0.5f, 0.5f, -0.5f); });
    addGrid(m, t.segments, 1, [](float u, float v) {
        const PosNormal ring = spherePoint(u, 0.5f, 0.5f, 0);
        return PosNormal{ring.p + Vec3(0, v - 0.5f, 0), ring.n};
    });
    addGrid(m, t.segments, half,
            [](float u, float v) { return spherePoint(u, 0.5f + v * 0.5f, 0.5f, 0.5f); });
    return m;
}

MeshGeometry makePlane() {
    MeshGeometry m;
    addGrid(m, 10, 10, [](float u, float v) {
        return PosNormal{Vec3(u * 10 - 5, 0, v * 10 - 5), Vec3(0, 1, 0)};
    });
    return m;
}

MeshGeometry makeQuad() {
    MeshGeometry m;
    addGrid(m, 1, 1, [](float u, float v) {
        return PosNormal{Vec3(u - 0.5f, v - 0.5f, 0), Vec3(0, 0, -1)};
    });
    return m;
}

} // namespace

void MeshGeometry::computeBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = Vec3(0);
        return;
    }
    growBounds(0);
}

void MeshGeometry::growBounds(size_t from) {
    // Starts from a real vertex: from the default zeros, the box would take in the origin even
    // when the mesh lies away from it.
    if (from == 0 && !vertices.empty()) {
        boundsMin = boundsMax = vertices.front().position;
    }
    for (size_t i = from; i < vertices.size(); ++i) {
        boundsMin = glm::min(boundsMin, vertices[i].position);
        boundsMax = glm::max(boundsMax, vertices[i].position);
    }
}

void MeshGeometry::append(const MeshGeometry& other, const Mat4& transform, const Vec4& tint) {
    const auto base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to the surface under uneven scale, where
    // the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (const auto& v : other.vertices) {
        MeshVertex out = v;
        out.position = Vec3(transform * Vec4(v.position, 1));
        const Vec3 n = normalMatrix * v.normal;
        out.normal = glm::dot(n, n) > 1e-20f ? glm::normalize(n) : v.normal;
        out.color = v.color * tint;
        vertices.push_back(out);
    }
    // A negative determinant means an odd number of mirrored axes: scale (-1, 1, 1) flips the
    // winding, (-1, -1, 1) does not.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    // Written as i + 2 < size because size - 2 would wrap round on an empty list; one or two
    // leftover indices are ignored.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const uint32_t a = base + other.indices[i];
        const uint32_t b = base + other.indices[i + 1];
        const uint32_t c = base + other.indices[i + 2];
        if (mirrored) {
            indices.insert(indices.end(), {a, c, b});
        } else {
            indices.insert(indices.end(), {a, b, c});
        }
    }
    growBounds(base); // by the new vertices only: merging many meshes stays linear
}

std::optional<PrimitiveShape> primitiveFromName(std::string_view name) {
    if (name == "cube") {
        return PrimitiveShape::Box;
    }
    for (PrimitiveShape s : kAllPrimitiveShapes) {
        if (primitiveName(s) == name) {
            return s;
        }
    }
    return std::nullopt;
}

std::string_view primitiveName(PrimitiveShape shape) {
    switch (shape) {
    case PrimitiveShape::Box:
        return "box";
    case PrimitiveShape::Sphere:
        return "sphere";
    case PrimitiveShape::Cylinder:
        return "cylinder";
    case PrimitiveShape::Capsule:
        return "capsule";
    case PrimitiveShape::Plane:
        return "plane";
    case PrimitiveShape::Quad:
        return "quad";
    }
    return "box";
}

MeshGeometry makePrimitive(PrimitiveShape shape, int detail) {
    const Tessellation t = kDetail[std::clamp(detail, 0, kPrimitiveDetailLevels - 1)];
    MeshGeometry m;
    switch (shape) {
    case PrimitiveShape::Box:
        m = makeBox();
        break;
    case PrimitiveShape::Sphere:
        m = makeSphere(t);
        break;
    case PrimitiveShape::Cylinder:
        m = makeCylinder(t);
        break;
    case PrimitiveShape::Capsule:
        m = makeCapsule(t);
        break;
    case PrimitiveShape::Plane:
        m = makePlane();
        break;
    case PrimitiveShape::Quad:
        m = makeQuad();
        break;
    }
    m.computeBounds();
    return m;
}

std::shared_ptr<const MeshGeometry> PrimitiveCache::get(PrimitiveShape shape, int detail) {
    // Clamped before it becomes an array index, which also makes levels 2 and 7 share one slot.
    detail = std::clamp(detail, 0, kPrimitiveDetailLevels - 1);
    auto& slot = meshes_[static_cast<size_t>(shape)][static_cast<size_t>(detail)];
    if (!slot) {
        slot = std::make_shared<const MeshGeometry>(makePrimitive(shape, detail));
    }
    return slot;
}

} // namespace engine
