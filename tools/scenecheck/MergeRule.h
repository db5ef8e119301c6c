#pragma once
// The mesh-merging components put the merged mesh in world space and then stand their object at
// local position 0, which is right only when nothing above or on the object moves, turns or
// scales it: its parents' transforms and its own rotation and scale must be identities.
#include <cstdio>
#include <string>

namespace engine {
class World;
}

namespace scenecheck {

// Prints one FAIL line for each merging object of the loaded `scene` that breaks the rule;
// returns how many.
int reportMergesOffIdentity(const engine::World& world, const std::string& scene, std::FILE* out);

} // namespace scenecheck
