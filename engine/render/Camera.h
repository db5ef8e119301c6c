#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Ray.h"

namespace engine {

class World;

// A perspective camera. Of the enabled cameras the one with the highest `depth` is seen (the
// later created on a tie); it clears to `clearColor` first, and the others are not drawn. The math
// works headless: the screen size then comes from Input (1280x720 when there is none).
class Camera : public Component {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Color clearColor{0, 0, 0, 1};
    // Width / height of the view; 0 follows the screen. A sensor camera (the enemy's eye) may fix
    // its own.
    float aspect = 0;

    // ---- math
    CameraPose pose() const;
    CameraLens lens() const;
    float aspectRatio() const;
    // Pixel size of the screen this camera draws to.
    Vec2 pixelSize() const;
    Mat4 viewMatrix() const { return engine::viewMatrix(pose()); }
    Mat4 projectionMatrix() const { return engine::projectionMatrix(lens()); }

    // x, y in 0..1 from bottom-left, z the distance along the view axis (negative behind).
    Vec3 worldToViewportPoint(const Vec3& world) const;
    // x, y in pixels from bottom-left, z as above.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    Vec3 viewportToWorldPoint(const Vec3& viewport) const;
    Ray viewportPointToRay(const Vec2& viewport) const;
    Ray screenPointToRay(const Vec2& pixels) const;

    // The enabled camera of an active object tagged "MainCamera", else the enabled camera with
    // the highest depth (the first created on a tie), else null.
    static Camera* main(World& world);
};

} // namespace engine
