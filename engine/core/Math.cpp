#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Vec3 quatToEuler(const Quat& qIn) {
    const Quat q = normalizedOrIdentity(qIn);
    // Rotation matrix of q = qY * qX * qZ; pick the angles back out of it.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; forward axis = m[2], up = m[1], right = m[0].
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::abs(sinX) < 0.9999f) {
        x = std::asin(sinX);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: looking straight up or down; fold the roll into the yaw.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrapDegrees360(glm::degrees(x)), wrapDegrees360(glm::degrees(y)),
            wrapDegrees360(glm::degrees(z))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) {
        return Quat(1, 0, 0, 0);
    }
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        r = glm::cross(kForward, f);
        if (glm::length(r) < 1e-6f) {
            r = kRight;
        }
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

} // namespace engine
