/*
 * Turns shapes into world-space triangles, then checks and digests them. Round solids are outlines
 * spun by addLathe; these and boxes pass through addFacingOut, which settles the winding after the
 * transform. Flat shapes have no inside, so they go in with both windings. Triangles arrive
 * through addTriangle, or in bulk through append, and both offset the indices by the vertices
 * already present. validate and hashGeometry only read a soup.
 */
#include "engine/nav/TriangleSoup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr int kRoundSegments = 16; // around a sphere, capsule or cylinder: plenty for walking

Vec3 place(const Mat4& toWorld, const Vec3& p) {
    return Vec3(toWorld * Vec4(p, 1.0f));
}

// Adds a triangle of a convex solid facing away from `inside` (a point within the solid), so that
// mirrored transforms and the order a generator happens to produce cannot flip a face.
void addFacingOut(TriangleSoup& soup, const Vec3& a, const Vec3& b, const Vec3& c,
                  const Vec3& inside) {
    const Vec3 n = glm::cross(b - a, c - a);
    // NaN corners fail this comparison and the next, so such a triangle is kept for validate to
    // report.
    if (glm::dot(n, n) <= 0.0f) {
        return; // degenerate (the tip of a cap)
    }
    // The centroid stands for the face: if the normal points back towards the inside, swapping b
    // and c reverses it. A mirroring transform flips the cross product, and this test undoes that.
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) {
        soup.addTriangle(a, c, b);
    } else {
        soup.addTriangle(a, b, c);
    }
}

// A solid of revolution around local Y: `profile` holds (radius, y) from bottom to top.
void addLathe(TriangleSoup& soup, const Mat4& toWorld, const std::vector<Vec2>& profile) {
    // The profile must not be empty. The middle of its axis lies inside the solid for the
    // symmetric profiles used here.
    const Vec3 inside = place(toWorld, Vec3(0, 0.5f * (profile.front().y + profile.back().y), 0));
    auto point = [&](size_t ring, int segment) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) /
                            static_cast<float>(kRoundSegments);
        const Vec2 rp = profile[ring];
        return place(toWorld, Vec3(rp.x * std::cos(angle), rp.y, rp.x * std::sin(angle)));
    };
    // Neighbouring rings make a band of 16 quads, two triangles each. Where a ring has radius 0
    // its points coincide, so one triangle of each quad has no area and is dropped.
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        for (int s = 0; s < kRoundSegments; ++s) {
            const Vec3 a = point(ring, s), b = point(ring, s + 1);
            const Vec3 c = point(ring + 1, s + 1), d = point(ring + 1, s);
            addFacingOut(soup, a, b, c, inside);
            addFacingOut(soup, a, c, d, inside);
        }
    }
}

// Gives ten points, five per cap. Radius 0.5 and cylinderHalf 0.5 run from (0, -1) through (0.5,
// -0.5) and (0.5, 0.5) to (0, 1), and addLathe fills the straight side between the equators.
std::vector<Vec2> capsuleProfile(float radius, float cylinderHalf) {
    constexpr int kCapRings = 4;
    std::vector<Vec2> profile;
    for (int i = 0; i <= kCapRings; ++i) { // bottom cap, from the pole to the equator
        const float a = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / kCapRings;
        profile.emplace_back(radius * std::sin(a), -cylinderHalf - radius * std::cos(a));
    }
    for (int i = kCapRings; i >= 0; --i) { // top cap, from the equator to the pole
        const float a = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / kCapRings;
        profile.emplace_back(radius * std::sin(a), cylinderHalf + radius * std::cos(a));
    }
    return profile;
}

void addDoubleSidedQuad(TriangleSoup& soup, const Vec3& a, const Vec3& b, const Vec3& c,
                        const Vec3& d) {
    soup.addTriangle(a, b, c);
    soup.addTriangle(a, c, d);
    soup.addTriangle(a, c, b);
    soup.addTriangle(a, d, c);
}

// A word at a time: a house of a thousand boxes hashes in well under a millisecond.
struct Digest {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    void mix(uint64_t word) {
        h ^= word;
        h *= 0xFF51AFD7ED558CCDull;
        // Multiplication carries a change only to higher bits; the shift brings the upper half
        // back down.
        h ^= h >> 32;
    }
};

int64_t quantize(float v) {
    // Tenths of a millimetre; anything not finite hashes as one odd value.
    const double scaled = std::clamp(static_cast<double>(v) * 1e4, -9e18, 9e18);
    if (!std::isfinite(scaled)) {
        return INT64_MIN;
    }
    // The clamp keeps the cast in range, as 9e18 is below the int64_t limit of about 9.22e18. An
    // input of -0.00017 scales to -1.7, becomes -2.2 and truncates to -2.
    return static_cast<int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5)); // round half away from 0
}

} // namespace

void TriangleSoup::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

void TriangleSoup::addBox(const Mat4& toWorld, const Vec3& center, const Vec3& size) {
    const Vec3 h = 0.5f * size;
    const Vec3 inside = place(toWorld, center);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // n reaches the face, while u and v span it along the other two axes. For axis 2 and
            // side 1, n is (0, 0, h.z), u lies along X and v along Y.
            Vec3 n(0), u(0), v(0);
            n[axis] = side * h[axis];
            u[(axis + 1) % 3] = h[(axis + 1) % 3];
            v[(axis + 2) % 3] = h[(axis + 2) % 3];
            const Vec3 f = center + n;
            const std::array<Vec3, 4> q = {place(toWorld, f - u - v), place(toWorld, f + u - v),
                                           place(toWorld, f + u + v), place(toWorld, f - u + v)};
            addFacingOut(*this, q[0], q[1], q[2], inside);
            addFacingOut(*this, q[0], q[2], q[3], inside);
        }
    }
}

void TriangleSoup::addSphere(const Mat4& toWorld, const Vec3& center, float radius) {
    addLathe(*this, toWorld * glm::translate(Mat4(1.0f), center), capsuleProfile(radius, 0.0f));
}

void TriangleSoup::addCapsule(const Mat4& toWorld, const Vec3& center, float radius, float height,
                              int axis) {
    // Along Y, then turned onto the asked axis.
    Mat4 local = glm::translate(Mat4(1.0f), center);
    // The direction of the quarter turn does not matter, because both ends of a capsule are alike.
    // Other axis values leave it along Y.
    if (axis == 0) {
        local = local * glm::rotate(Mat4(1.0f), std::numbers::pi_v<float> / 2, Vec3(0, 0, 1));
    } else if (axis == 2) {
        local = local * glm::rotate(Mat4(1.0f), std::numbers::pi_v<float> / 2, Vec3(1, 0, 0));
    }
    // Height 2 and radius 0.5 leave a half cylinder of 0.5; a height under two radii gives 0, a
    // sphere.
    const float half = std::max(0.0f, 0.5f * height - radius);
    addLathe(*this, toWorld * local, capsuleProfile(radius, half));
}

bool TriangleSoup::addPrimitive(const Mat4& toWorld, std::string_view primitive,
                                const Vec3& scale) {
    // The scale acts in the shape's own axes, before toWorld, so an uneven one stretches a sphere
    // into an ellipsoid.
    const Mat4 m = toWorld * glm::scale(Mat4(1.0f), scale);
    if (primitive == "box" || primitive == "cube") {
        addBox(m, Vec3(0), Vec3(1));
    } else if (primitive == "sphere") {
        addSphere(m, Vec3(0), 0.5f);
    } else if (primitive == "capsule") {
        addCapsule(m, Vec3(0), 0.5f, 2.0f, 1);
    } else if (primitive == "cylinder") {
        addLathe(*this, m, {{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}});
    } else if (primitive == "plane") {
        addDoubleSidedQuad(*this, place(m, {-5, 0, -5}), place(m, {-5, 0, 5}), place(m, {5, 0, 5}),
                           place(m, {5, 0, -5}));
    } else if (primitive == "quad") {
        addDoubleSidedQuad(*this, place(m, {-0.5f, -0.5f, 0}), place(m, {0.5f, -0.5f, 0}),
                           place(m, {0.5f, 0.5f, 0}), place(m, {-0.5f, 0.5f, 0}));
    } else {
        return false;
    }
    return true;
}

void TriangleSoup::append(const TriangleSoup& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t i : other.indices) {
        indices.push_back(base + i);
    }
}

// Reports the first problem found. An empty soup passes, as do triangles without area.
std::string validate(const TriangleSoup& soup) {
    if (soup.indices.size() % 3 != 0) {
        return "the index count " + std::to_string(soup.indices.size()) +
               " is not a multiple of three";
    }
    for (size_t i = 0; i < soup.indices.size(); ++i) {
        if (soup.indices[i] >= soup.vertices.size()) {
            return "index " + std::to_string(i) + " refers to vertex " +
                   std::to_string(soup.indices[i]) + " of " + std::to_string(soup.vertices.size());
        }
    }
    for (size_t i = 0; i < soup.vertices.size(); ++i) {
        const Vec3& v = soup.vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            return "vertex " + std::to_string(i) + " is not a finite point";
        }
    }
    return {};
}

uint64_t hashGeometry(const TriangleSoup& soup) {
    Digest d;
    // Per triangle, by value: the same triangles hash the same whatever the vertex sharing.
    for (const uint32_t index : soup.indices) {
        // An index out of range reads as the origin, so a soup that has not passed validate can be
        // hashed too. Corner and triangle order both affect the result.
        const Vec3 v = index < soup.vertices.size() ? soup.vertices[index] : Vec3(0);
        d.mix(static_cast<uint64_t>(quantize(v.x)));
        d.mix(static_cast<uint64_t>(quantize(v.y)));
        d.mix(static_cast<uint64_t>(quantize(v.z)));
    }
    d.mix(soup.indices.size());
    return d.h;
}

} // namespace engine
