/*
 * Breaks debug shapes down into coloured segments: every shape ends in line(), which appends to
 * one list that grows until clear() is called. Boxes go through transformedBox, spheres and
 * capsules through circle, which draws 24 straight chords.
 */
#include "engine/render/DebugLines.h"

#include <array>
#include <cmath>

namespace engine {

void DebugLines::line(const Vec3& a, const Vec3& b, const Color& color) {
    lines_.push_back(DebugLine{a, b, color});
}

void DebugLines::triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    line(a, b, color);
    line(b, c, color);
    line(c, a, color);
}

void DebugLines::transformedBox(const Mat4& m, const Color& color) {
    std::array<Vec3, 8> p;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the sign of x, y and z: corner 5 (binary 101) is (0.5, -0.5,
        // 0.5).
        const Vec3 local{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        p[static_cast<size_t>(i)] = Vec3(m * Vec4(local, 1));
    }
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            // Corners joined by an edge differ in one bit; starting where that bit is clear gives
            // each of the 12 edges once, such as 1 to 3.
            if ((i & bit) == 0) {
                line(p[static_cast<size_t>(i)], p[static_cast<size_t>(i | bit)], color);
            }
        }
    }
}

void DebugLines::box(const Vec3& center, const Vec3& size, const Quat& rotation,
                     const Color& color) {
    // Applied right to left: the size has to stretch the cube along its own axes before it is
    // turned.
    transformedBox(glm::translate(Mat4(1), center) * glm::mat4_cast(rotation) *
                       glm::scale(Mat4(1), size),
                   color);
}

void DebugLines::circle(const Vec3& center, const Vec3& u, const Vec3& v, float radius,
                        const Color& color, float fromAngle, float toAngle) {
    constexpr int kSteps = 24;
    Vec3 prev = center + (u * std::cos(fromAngle) + v * std::sin(fromAngle)) * radius;
    for (int i = 1; i <= kSteps; ++i) {
        const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / kSteps;
        const Vec3 p = center + (u * std::cos(a) + v * std::sin(a)) * radius;
        line(prev, p, color);
        prev = p;
    }
}

void DebugLines::sphere(const Vec3& center, float radius, const Color& color) {
    circle(center, kRight, kUp, radius, color);
    circle(center, kRight, kForward, radius, color);
    circle(center, kUp, kForward, radius, color);
}

void DebugLines::capsule(const Vec3& center, float radius, float height, const Quat& rotation,
                         const Color& color) {
    const Vec3 up = rotation * kUp;
    const Vec3 right = rotation * kRight;
    const Vec3 fwd = rotation * kForward;
    // Distance from the middle to each cap's centre: height 2 and radius 0.5 give 0.5. A height
    // below the diameter gives 0, which leaves a sphere's outline.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    const Vec3 top = center + up * half;
    const Vec3 bottom = center - up * half;
    circle(top, right, fwd, radius, color);
    circle(bottom, right, fwd, radius, color);
    for (const Vec3& side : {right, fwd}) {
        line(top + side * radius, bottom + side * radius, color);
        line(top - side * radius, bottom - side * radius, color);
        // Half circles from +side over the end to -side; the lower one takes -up to bulge
        // downwards.
        circle(top, side, up, radius, color, 0, glm::pi<float>());
        circle(bottom, side, -up, radius, color, 0, glm::pi<float>());
    }
}

} // namespace engine
