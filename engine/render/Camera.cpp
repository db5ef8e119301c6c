/*
 * Gathers the transform, lens fields and screen size on each call and hands them to the CameraMath
 * functions, which do the projection. Nothing is cached, so a result reflects the camera as it is
 * now. Viewport coordinates are the common form, and the pixel methods only scale to or from them
 * by pixelSize().
 */
#include "engine/render/Camera.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace engine {

CameraPose Camera::pose() const {
    const Transform& t = transform();
    return CameraPose{t.position(), t.rotation()};
}

// Falls through when a service is absent or reports a zero side, so callers can divide by either
// component.
Vec2 Camera::pixelSize() const {
    if (const auto* r = world().findService<Renderer>()) {
        const glm::ivec2 s = r->screenSize();
        if (s.x > 0 && s.y > 0) {
            return Vec2(s);
        }
    }
    if (const auto* in = world().findService<Input>()) {
        const Vec2 s = in->screenSize();
        if (s.x > 0 && s.y > 0) {
            return s;
        }
    }
    return {1280, 720};
}

float Camera::aspectRatio() const {
    if (aspect > 0) {
        return aspect;
    }
    const Vec2 s = pixelSize();
    return s.x / s.y;
}

CameraLens Camera::lens() const {
    return sanitized(CameraLens{fieldOfView, nearClipPlane, farClipPlane, aspectRatio()});
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    return worldToViewport(pose(), lens(), world);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec3 v = worldToViewportPoint(world);
    const Vec2 s = pixelSize();
    return {v.x * s.x, v.y * s.y, v.z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& viewport) const {
    return viewportToWorld(pose(), lens(), viewport);
}

Ray Camera::viewportPointToRay(const Vec2& viewport) const {
    return viewportToRay(pose(), lens(), viewport);
}

// On a 1280x720 screen, pixel (640, 360) becomes viewport (0.5, 0.5), the view axis.
Ray Camera::screenPointToRay(const Vec2& pixels) const {
    return viewportPointToRay(pixels / pixelSize());
}

// The tag search ignores depth, so a tagged camera wins over a deeper untagged one.
Camera* Camera::main(World& world) {
    for (GameObject* o : world.findAllWithTag("MainCamera")) {
        for (Camera* c : o->getComponents<Camera>()) {
            if (c->isActiveAndEnabled()) {
                return c;
            }
        }
    }
    Camera* best = nullptr;
    for (Camera* c : world.live<Camera>()) {
        if (!best || c->depth > best->depth) {
            best = c;
        }
    }
    return best;
}

} // namespace engine
