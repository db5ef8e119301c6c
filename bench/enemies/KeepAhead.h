#pragma once
// For benchmarks of a chase that must go on: the player steps away to the enemy's farthest
// waypoint whenever she gets close.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/enemies/EnemyAIVexa.h"

namespace enemy_bench {

inline void keepPlayerAhead(const game::EnemyAIVexa& enemy, engine::Transform& player) {
    const engine::Vec3 from = enemy.transform().position();
    if (glm::distance(player.position(), from) > 8.0f) {
        return;
    }
    engine::Vec3 best = player.position();
    for (int k = 1; k <= 16; ++k) {
        if (const engine::Transform* w = enemy.waypoint(k).get();
            w && glm::distance(w->position(), from) > glm::distance(best, from)) {
            best = w->position();
        }
    }
    player.setPosition(best);
}

} // namespace enemy_bench
