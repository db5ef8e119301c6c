/*
 * Walks a loaded world from its roots and reports merging objects whose surroundings would
 * misplace a world-space merge. Each object is judged by its parent's world matrix, then its own
 * rotation and scale, and the counts are summed up the recursion.
 */
#include "tools/scenecheck/MergeRule.h"

#include <cmath>

#include "engine/core/World.h"

namespace scenecheck {

namespace {

constexpr const char* kMergeTypes[] = {"CombineMesh", "CombineMesh2"};

// Covers position too: a parent moved 0.5 along x has m[3][0] = 0.5 and fails.
bool isIdentity(const engine::Mat4& m) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (std::abs(m[c][r] - (c == r ? 1.0f : 0.0f)) > 1e-5f) {
                return false;
            }
        }
    }
    return true;
}

// q and -q are the same rotation, hence the inner abs. A turn of 1 degree gives w of about
// 0.99996, which is beyond the tolerance.
bool isIdentity(const engine::Quat& q) {
    return std::abs(std::abs(q.w) - 1) < 1e-5f;
}

} // namespace

namespace {

int checkObject(const engine::GameObject& o, const std::string& scene, std::FILE* out) {
    int failures = 0;
    for (const engine::Transform* child : o.transform().children()) {
        failures += checkObject(child->gameObject(), scene, out);
    }
    {
        bool merges = false;
        for (const char* type : kMergeTypes) {
            merges = merges || o.getComponent(type) != nullptr;
        }
        // Children were visited first, so their failures must still be returned.
        if (!merges) {
            return failures;
        }
        const engine::Transform& t = o.transform();
        std::string why;
        // The parent's world matrix takes in all ancestors; a root skips this test. The first
        // reason found wins, giving one line per object.
        if (const engine::Transform* parent = t.parent();
            parent && !isIdentity(parent->localToWorld())) {
            why = "its parent \"" + parent->gameObject().path() +
                  "\" is not at the origin unturned and unscaled";
        } else if (!isIdentity(t.localRotation())) {
            why = "it is turned";
        } else if (glm::any(glm::greaterThan(glm::abs(t.localScale() - engine::Vec3(1)),
                                             engine::Vec3(1e-5f)))) {
            why = "it is scaled";
        }
        if (!why.empty()) {
            ++failures;
            std::fprintf(out, "FAIL  %s: \"%s\" merges its meshes in world space, but %s\n",
                         scene.c_str(), o.path().c_str(), why.c_str());
        }
    }
    return failures;
}

} // namespace

int reportMergesOffIdentity(const engine::World& world, const std::string& scene, std::FILE* out) {
    int failures = 0;
    for (const engine::GameObject* root : world.roots()) {
        failures += checkObject(*root, scene, out);
    }
    return failures;
}

} // namespace scenecheck
