#pragma once
// Turning helpers shared by the enemy and the cameras that follow it.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace game {

// `from` turned towards the direction of `to` by at most `maxRadians`, keeping the length of
// `from`. A `to` of no length leaves `from` as it is; exactly opposite directions turn about the
// world up axis (or the right axis when `from` is vertical), so the result is always defined.
inline engine::Vec3 rotateTowards(const engine::Vec3& from, const engine::Vec3& to,
                                  float maxRadians) {
    const float fromLen = glm::length(from);
    const float toLen = glm::length(to);
    if (!(fromLen > 1e-9f) || !(toLen > 1e-9f)) {
        return from;
    }
    const engine::Vec3 a = from / fromLen;
    const engine::Vec3 b = to / toLen;
    const float cosAngle = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float angle = std::acos(cosAngle);
    if (angle <= maxRadians) {
        return b * fromLen;
    }
    engine::Vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: turn about the world up axis (its part across `from`), or about
        // the right axis for a vertical `from`.
        axis = engine::kUp - glm::dot(engine::kUp, a) * a;
        if (glm::length(axis) < 1e-6f) {
            axis = engine::kRight - glm::dot(engine::kRight, a) * a;
        }
    }
    axis = glm::normalize(axis);
    return glm::angleAxis(std::max(maxRadians, 0.0f), axis) * a * fromLen;
}

} // namespace game
