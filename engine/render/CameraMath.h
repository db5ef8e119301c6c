#pragma once
// Perspective camera math with the engine's axes (X right, Y up, Z forward: left-handed). Pure
// functions of a pose and a lens, so the enemy's sight works headless with no GL context.
#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

struct CameraLens {
    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    float aspect = 16.0f / 9.0f; // width / height
};

struct CameraPose {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
};

// World to camera space: +X right, +Y up, +Z along the view.
Mat4 viewMatrix(const CameraPose& pose);
// Camera space to GL clip space (depth -1 at the near plane, +1 at the far plane).
Mat4 projectionMatrix(const CameraLens& lens);

// x and y in 0..1 from the bottom-left corner of the view, z the distance along the view axis
// (negative behind the camera). A point behind the camera projects through the eye, so its x
// and y come out mirrored, as in the common engines; callers test z first. A point exactly in
// the camera's plane has no projection: it is reported far outside the view.
Vec3 worldToViewport(const CameraPose& pose, const CameraLens& lens, const Vec3& world);
// Inverse of the above for a depth z in front of the camera.
Vec3 viewportToWorld(const CameraPose& pose, const CameraLens& lens, const Vec3& viewport);
// Through a viewport point (0..1 from bottom-left), starting on the near plane.
Ray viewportToRay(const CameraPose& pose, const CameraLens& lens, const Vec2& viewport);

// A lens with its values brought into a usable range (field of view 1..179 degrees, near clip
// above zero, far beyond near, positive aspect) so that nothing downstream divides by zero.
CameraLens sanitized(CameraLens lens);

} // namespace engine
