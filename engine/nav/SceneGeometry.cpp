/*
 * Gathers the scene's static colliders into one triangle soup, which serves both the bake and the
 * key that Navigation compares with the bake's hash on load. The walk goes from each root down
 * through its children and picks a reader from kColliderTypes by the component's type name. Fields
 * are read by name as JSON values, so every reader checks their shape first. A collider that
 * cannot be read is skipped with a warning, and the rest still count.
 */
#include "engine/nav/SceneGeometry.h"

#include <array>
#include <string_view>

#include "engine/core/World.h"

namespace engine {

namespace {

// Yields a value only for an array of exactly three numbers; a missing field, another length or
// one non-number gives nullopt.
std::optional<Vec3> readVec3(const Component& c, std::string_view field) {
    const auto j = readField(c, field);
    if (!j || !j->is_array() || j->size() != 3) {
        return std::nullopt;
    }
    Vec3 v;
    for (int i = 0; i < 3; ++i) {
        if (!(*j)[static_cast<size_t>(i)].is_number()) {
            return std::nullopt;
        }
        v[i] = (*j)[static_cast<size_t>(i)].get<float>();
    }
    return v;
}

std::optional<float> readFloat(const Component& c, std::string_view field) {
    const auto j = readField(c, field);
    return j && j->is_number() ? std::optional<float>(j->get<float>()) : std::nullopt;
}

// Each adds the collider's shape and returns an empty string, or names what it could not read.
std::string readBox(const Component& c, const Mat4& m, TriangleSoup& soup) {
    const auto center = readVec3(c, "center");
    const auto size = readVec3(c, "size");
    if (!center || !size) {
        return "center or size";
    }
    // A negative size describes the same box as a positive one, so the sign is dropped.
    soup.addBox(m, *center, glm::abs(*size));
    return {};
}

std::string readSphere(const Component& c, const Mat4& m, TriangleSoup& soup) {
    const auto center = readVec3(c, "center");
    const auto radius = readFloat(c, "radius");
    if (!center || !radius) {
        return "center or radius";
    }
    soup.addSphere(m, *center, std::abs(*radius));
    return {};
}

std::string readCapsule(const Component& c, const Mat4& m, TriangleSoup& soup) {
    const auto center = readVec3(c, "center");
    const auto radius = readFloat(c, "radius");
    const auto height = readFloat(c, "height");
    const auto direction = readField(c, "direction");
    // The direction has to be stored as an integer: 1 passes, 1.0 does not.
    if (!center || !radius || !height || !direction || !direction->is_number_integer()) {
        return "center, radius, height or direction";
    }
    const int axis = direction->get<int>();
    if (axis < 0 || axis > 2) {
        return "direction (0, 1 or 2)";
    }
    soup.addCapsule(m, *center, std::abs(*radius), std::abs(*height), axis);
    return {};
}

std::string readMesh(const Component& c, const Mat4& m, TriangleSoup& soup) {
    const auto mesh = readField(c, "mesh");
    const auto size = readVec3(c, "size");
    if (!mesh || !mesh->is_string() || !size) {
        return "mesh or size";
    }
    // Only names that addPrimitive knows give triangles; for any other the name goes into the
    // warning.
    if (!soup.addPrimitive(m, mesh->get<std::string>(), *size)) {
        return "mesh (\"" + mesh->get<std::string>() + "\" is not a primitive)";
    }
    return {};
}

// Pairs a type name with its reader. All readers share one signature, so a new collider type needs
// only a function and a row in the table.
struct ColliderType {
    std::string_view name;
    std::string (*read)(const Component&, const Mat4&, TriangleSoup&);
};

constexpr std::array<ColliderType, 4> kColliderTypes{{
    {"BoxCollider", readBox},
    {"SphereCollider", readSphere},
    {"CapsuleCollider", readCapsule},
    {"MeshCollider", readMesh},
}};

void collect(const GameObject& o, TriangleSoup& soup, std::vector<std::string>* warnings) {
    // An inactive or destroyed object takes its whole subtree with it. Being static is not passed
    // down: a non-static parent adds nothing itself, but its children are still visited below.
    if (!o.activeInHierarchy() || o.isDestroyed()) {
        return;
    }
    if (o.isStatic()) {
        for (const auto& component : o.components()) {
            const Component& c = *component;
            if (c.isDestroyed() || !c.enabled()) {
                continue;
            }
            for (const ColliderType& type : kColliderTypes) {
                if (c.typeName() != type.name) {
                    continue;
                }
                const auto trigger = readField(c, "isTrigger");
                // Triggers hold nothing up, so they give no ground. A missing or non-boolean
                // isTrigger counts as solid.
                if (trigger && trigger->is_boolean() && trigger->get<bool>()) {
                    // Leaves only the search through the types; the object's next component is
                    // still looked at.
                    break;
                }
                // The reader runs whether or not warnings are wanted, so the soup is the same
                // either way; a null list loses only the messages.
                if (auto bad = type.read(c, o.transform().localToWorld(), soup);
                    !bad.empty() && warnings) {
                    warnings->push_back(o.path() + ": " + std::string(type.name) +
                                        ": cannot read " + bad +
                                        "; left out of the navigation mesh");
                }
                break;
            }
        }
    }
    for (const Transform* child : o.transform().children()) {
        collect(child->gameObject(), soup, warnings);
    }
}

} // namespace

TriangleSoup walkableGeometry(const World& world, std::vector<std::string>* warnings) {
    TriangleSoup soup;
    for (const GameObject* root : world.roots()) {
        collect(*root, soup, warnings);
    }
    return soup;
}

// Takes its triangles from walkableGeometry, as the check on scene load does; if the two collected
// differently, a fresh bake would be reported as stale.
std::optional<NavMeshBake> bakeWorld(const World& world, const NavBakeSettings& settings,
                                     std::string& error, std::vector<std::string>* warnings) {
    return bakeNavMesh(walkableGeometry(world, warnings), settings, error);
}

} // namespace engine
