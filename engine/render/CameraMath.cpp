/*
 * Maps points and rays between world space and the viewport of a left-handed perspective camera
 * that looks along +z. Functions taking a lens pass it through sanitized() first, and rotations
 * are normalized, so raw component values are accepted. Both directions share the same half-angle
 * scaling, which lets viewportToWorld undo worldToViewport.
 */
#include "engine/render/CameraMath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kMinDepth = 1e-6f;
}

CameraLens sanitized(CameraLens lens) {
    auto finiteOr = [](float v, float fallback) { return std::isfinite(v) ? v : fallback; };
    // Non-finite values are replaced first because clamp would let a NaN through.
    lens.fieldOfView = std::clamp(finiteOr(lens.fieldOfView, 60.0f), 1.0f, 179.0f);
    lens.nearClip = std::max(finiteOr(lens.nearClip, 0.3f), 0.001f);
    // Far stays beyond near, since the projection divides by their difference: near 0.3 forces far
    // to at least 0.3013.
    lens.farClip = std::max(finiteOr(lens.farClip, 1000.0f), lens.nearClip * 1.001f + 0.001f);
    lens.aspect = finiteOr(lens.aspect, 1.0f);
    if (!(lens.aspect > 1e-4f)) {
        lens.aspect = 1.0f;
    }
    return lens;
}

Mat4 viewMatrix(const CameraPose& pose) {
    const Quat q = normalizedOrIdentity(pose.rotation);
    // The conjugate equals the inverse rotation only for a unit quaternion.
    return glm::mat4_cast(glm::conjugate(q)) * glm::translate(Mat4(1.0f), -pose.position);
}

Mat4 projectionMatrix(const CameraLens& raw) {
    const CameraLens lens = sanitized(raw);
    return glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), lens.aspect, lens.nearClip,
                                 lens.farClip);
}

Vec3 worldToViewport(const CameraPose& pose, const CameraLens& raw, const Vec3& world) {
    const CameraLens lens = sanitized(raw);
    const Vec3 c = glm::conjugate(normalizedOrIdentity(pose.rotation)) * (world - pose.position);
    const float tanHalf = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    // Keep the sign of the depth so points behind mirror like a real projection does.
    const float w = std::abs(c.z) < kMinDepth ? std::copysign(kMinDepth, c.z) : c.z;
    // With a 90 degree field and aspect 1, camera-space (1, 0, 2) gives ndcX 0.5 and viewport x
    // 0.75.
    const float ndcX = c.x / (w * tanHalf * lens.aspect);
    const float ndcY = c.y / (w * tanHalf);
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, c.z};
}

Vec3 viewportToWorld(const CameraPose& pose, const CameraLens& raw, const Vec3& viewport) {
    const CameraLens lens = sanitized(raw);
    const float tanHalf = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    const Vec3 c{(viewport.x * 2 - 1) * tanHalf * lens.aspect * viewport.z,
                 (viewport.y * 2 - 1) * tanHalf * viewport.z, viewport.z};
    return pose.position + normalizedOrIdentity(pose.rotation) * c;
}

Ray viewportToRay(const CameraPose& pose, const CameraLens& raw, const Vec2& viewport) {
    const CameraLens lens = sanitized(raw);
    const float tanHalf = std::tan(glm::radians(lens.fieldOfView) * 0.5f);
    const Quat q = normalizedOrIdentity(pose.rotation);
    const Vec3 d{(viewport.x * 2 - 1) * tanHalf * lens.aspect, (viewport.y * 2 - 1) * tanHalf, 1};
    // Scaling d while its z is still 1 puts the origin on the near plane; a normalized d would
    // fall short off-centre.
    return Ray{pose.position + q * (d * lens.nearClip), glm::normalize(q * d)};
}

} // namespace engine
