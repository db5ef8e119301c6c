#pragma once
// Lines for the debug view. Providers (physics colliders, the navigation mesh, the app) are
// registered on the Renderer and asked for their lines each frame while the view is on.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct DebugLine {
    Vec3 a{0, 0, 0};
    Vec3 b{0, 0, 0};
    Color color{0, 1, 0, 1};
};

class DebugLines {
public:
    void line(const Vec3& a, const Vec3& b, const Color& color);
    void triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
    // A box of `size` around `center`, turned by `rotation`, all in world space.
    void box(const Vec3& center, const Vec3& size, const Quat& rotation, const Color& color);
    // Three great circles.
    void sphere(const Vec3& center, float radius, const Color& color);
    // Along the local Y axis of `rotation`, `height` from end to end including the caps.
    void capsule(const Vec3& center, float radius, float height, const Quat& rotation,
                 const Color& color);
    // Every edge of a box shape given by a full transform of the unit cube (-0.5..0.5).
    void transformedBox(const Mat4& unitCubeToWorld, const Color& color);

    const std::vector<DebugLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    void circle(const Vec3& center, const Vec3& u, const Vec3& v, float radius, const Color& color,
                float fromAngle = 0, float toAngle = glm::two_pi<float>());
    std::vector<DebugLine> lines_;
};

} // namespace engine
