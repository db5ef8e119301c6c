#pragma once
// Glue for a binary that links the renderer and navigation together: the navigation mesh in the
// debug view. Inline, so that engine_render needs no navigation; the includer links engine_nav.
#include "engine/nav/Navigation.h"
#include "engine/render/Renderer.h"

namespace engine {

// Each walkable triangle outlined in blue, lifted a little so it does not hide in the floor.
inline int addNavMeshDebugView(Renderer& renderer, const Navigation& navigation) {
    return renderer.addDebugProvider([&navigation](DebugLines& out) {
        const std::vector<Vec3> corners = navigation.debugTriangles();
        const Vec3 lift{0, 0.03f, 0};
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            out.triangle(corners[i] + lift, corners[i + 1] + lift, corners[i + 2] + lift,
                         Color{0.3f, 0.5f, 1, 0.7f});
        }
    });
}

} // namespace engine
