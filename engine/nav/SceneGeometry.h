#pragma once
// The walkable geometry of a loaded scene, read from its static colliders, and the bake of it.
//
// Every active object marked static that carries an enabled, non-trigger collider contributes
// the collider's shape in world space. Colliders are read through reflection by their scene type
// names and fields (BoxCollider center/size, SphereCollider center/radius, CapsuleCollider
// center/radius/height/direction, MeshCollider mesh/size), so navigation does not depend on the
// physics code.
#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavBake.h"
#include "engine/nav/TriangleSoup.h"

namespace engine {

class World;

// `warnings` (optional) collects one line per collider that could not be read, naming its
// object path.
TriangleSoup walkableGeometry(const World& world, std::vector<std::string>* warnings = nullptr);

// Bakes the walkable geometry of `world`'s current objects.
std::optional<NavMeshBake> bakeWorld(const World& world, const NavBakeSettings& settings,
                                     std::string& error,
                                     std::vector<std::string>* warnings = nullptr);

} // namespace engine
