#pragma once
// Small levels built in code for the navigation tests: floors and walls as triangle soup.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/nav/NavBake.h"
#include "engine/nav/NavMesh.h"

namespace navtest {

using engine::Vec3;

inline const engine::Mat4 kIdentity{1.0f};

// Names table-driven cases by their `name` member.
struct CaseName {
    template <class T> std::string operator()(const testing::TestParamInfo<T>& info) const {
        return info.param.name;
    }
};

// A slab whose top is at y = 0.
inline void addFloor(engine::TriangleSoup& soup, float x0, float z0, float x1, float z1,
                     float top = 0.0f) {
    soup.addBox(kIdentity, Vec3((x0 + x1) / 2, top - 0.1f, (z0 + z1) / 2),
                Vec3(x1 - x0, 0.2f, z1 - z0));
}

// A wall 3 m high standing on y = 0, from (x0, z0) to (x1, z1) in plan.
inline void addWall(engine::TriangleSoup& soup, float x0, float z0, float x1, float z1) {
    soup.addBox(kIdentity, Vec3((x0 + x1) / 2, 1.5f, (z0 + z1) / 2), Vec3(x1 - x0, 3.0f, z1 - z0));
}

// Two rooms 10 x 10 m side by side along X, split at x = 0 by a wall with one doorway of
// `doorWidth` metres centred on z = `doorZ`.
inline engine::TriangleSoup twoRooms(float doorWidth = 1.2f, float doorZ = 0.0f) {
    engine::TriangleSoup soup;
    addFloor(soup, -10, -5, 10, 5);
    addWall(soup, -0.1f, -5, 0.1f, doorZ - doorWidth / 2);
    addWall(soup, -0.1f, doorZ + doorWidth / 2, 0.1f, 5);
    return soup;
}

inline engine::NavMeshBake bakeOrFail(const engine::TriangleSoup& soup,
                                      const engine::NavBakeSettings& settings = {}) {
    std::string error;
    auto bake = engine::bakeNavMesh(soup, settings, error);
    EXPECT_TRUE(bake) << error;
    return bake ? std::move(*bake) : engine::NavMeshBake{};
}

inline std::unique_ptr<engine::TiledNavMesh> meshOrFail(const engine::NavMeshBake& bake) {
    std::string error;
    auto mesh = engine::TiledNavMesh::create(bake, error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

} // namespace navtest
