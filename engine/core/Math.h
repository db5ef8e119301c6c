#pragma once
// Math types of the engine: glm with the game's conventions (X right, Y up, Z forward, Euler
// angles in degrees applied Z, then X, then Y).
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// RGBA; alpha is not clamped (fades overshoot and scripts rely on reading it back).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

// A quaternion edited component by component may have drifted off unit length: use this before
// it rotates anything.
inline Quat normalizedOrIdentity(const Quat& q) {
    const float len2 = glm::dot(q, q);
    if (!(len2 > 1e-12f)) {
        return Quat(1, 0, 0, 0);
    }
    return q / std::sqrt(len2);
}

inline Quat eulerToQuat(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return glm::normalize(qy * qx * qz);
}

// Inverse of eulerToQuat; angles in [0, 360).
Vec3 quatToEuler(const Quat& q);

// Rotation whose forward axis points along `forward` with `up` as the up hint.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);

inline float wrapDegrees360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

} // namespace engine
