#include "bench/nav/HouseLevel.h"

#include <cstdint>

namespace navbench {

namespace {

using engine::Vec3;

constexpr float kStorey = 3.0f;
constexpr float kRoom = 10.0f;
constexpr int kRoomsX = 6, kRoomsZ = 4;
constexpr float kDoor = 1.2f;
constexpr float kWallHeight = 2.8f;

// Boxes spanning [lo, hi].
Box span(const Vec3& lo, const Vec3& hi) {
    return {(lo + hi) * 0.5f, hi - lo};
}

// A small deterministic generator so the level is the same on every run.
struct Lcg {
    uint32_t state = 12345;
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float in(float a, float b) { return a + (b - a) * next(); }
};

// A wall along X or Z from `a` to `b` at floor height `y`, with a doorway in the middle.
void wallWithDoor(std::vector<Box>& out, bool alongX, float fixed, float a, float b, float y) {
    const float mid = 0.5f * (a + b);
    for (const auto& [from, to] : {std::pair{a, mid - kDoor / 2}, std::pair{mid + kDoor / 2, b}}) {
        if (alongX) {
            out.push_back(span({from, y, fixed - 0.1f}, {to, y + kWallHeight, fixed + 0.1f}));
        } else {
            out.push_back(span({fixed - 0.1f, y, from}, {fixed + 0.1f, y + kWallHeight, to}));
        }
    }
}

// A flight of 12 steps of 0.25 x 0.3 m rising along +Z from (x0, y0, z0), 2 m wide.
void flight(std::vector<Box>& out, float x0, float y0, float z0) {
    for (int i = 0; i < 12; ++i) {
        const float z = z0 + 0.3f * static_cast<float>(i);
        out.push_back(
            span({x0, y0, z}, {x0 + 2.0f, y0 + 0.25f * static_cast<float>(i + 1), z + 0.3f}));
    }
}

} // namespace

std::vector<Box> houseBoxes() {
    std::vector<Box> out;
    Lcg rng;
    const float w = kRoomsX * kRoom, d = kRoomsZ * kRoom;
    for (int s = 0; s < 3; ++s) {
        const float y = kStorey * static_cast<float>(s);
        out.push_back(span({0, y - 0.2f, 0}, {w, y, d})); // floor
        for (int i = 0; i <= kRoomsX; ++i) {
            for (int j = 0; j < kRoomsZ; ++j) {
                wallWithDoor(out, false, kRoom * static_cast<float>(i),
                             kRoom * static_cast<float>(j), kRoom * static_cast<float>(j + 1), y);
            }
        }
        for (int j = 0; j <= kRoomsZ; ++j) {
            for (int i = 0; i < kRoomsX; ++i) {
                wallWithDoor(out, true, kRoom * static_cast<float>(j),
                             kRoom * static_cast<float>(i), kRoom * static_cast<float>(i + 1), y);
            }
        }
        // Furniture, kept off the doorways: beds, tables, cupboards.
        for (int i = 0; i < kRoomsX; ++i) {
            for (int j = 0; j < kRoomsZ; ++j) {
                for (int k = 0; k < 9; ++k) {
                    const Vec3 size(rng.in(0.4f, 2.0f), rng.in(0.3f, 1.8f), rng.in(0.4f, 2.0f));
                    const float x = kRoom * static_cast<float>(i) + rng.in(1.5f, kRoom - 1.5f);
                    const float z = kRoom * static_cast<float>(j) + rng.in(1.5f, kRoom - 1.5f);
                    out.push_back({{x, y + size.y / 2, z}, size});
                }
            }
        }
    }
    // Outside: a strip of ground along the east side, balconies above it, and two flights.
    out.push_back(span({w, -0.2f, 0}, {w + 3, 0, d}));
    out.push_back(span({w, kStorey - 0.2f, 0}, {w + 3, kStorey, 19.5f}));
    out.push_back(span({w, kStorey - 0.2f, 23.6f}, {w + 3, kStorey, d}));
    out.push_back(span({w, 2 * kStorey - 0.2f, 0}, {w + 3, 2 * kStorey, 29.5f}));
    out.push_back(span({w, 2 * kStorey - 0.2f, 33.6f}, {w + 3, 2 * kStorey, d}));
    flight(out, w + 0.5f, 0, 20.0f);
    flight(out, w + 0.5f, kStorey, 30.0f);
    return out;
}

engine::TriangleSoup soupOf(const std::vector<Box>& boxes) {
    engine::TriangleSoup soup;
    const engine::Mat4 identity(1.0f);
    for (const Box& b : boxes) {
        soup.addBox(identity, b.center, b.size);
    }
    return soup;
}

} // namespace navbench
