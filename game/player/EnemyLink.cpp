#include "game/player/EnemyLink.h"

#include "game/enemies/EnemyAIVexa.h"
#include "game/common/Peers.h"
#include "game/common/Require.h"

namespace game::enemy {

EnemyAIVexa& of(const engine::GameObject& vexa) {
    return require<EnemyAIVexa>(vexa);
}

bool knockedOut(const EnemyAIVexa& v) {
    return v.hitByArrow || v.hitByGun || v.hitByCar || v.bastuKilled || v.freeze;
}

void setHidden(EnemyAIVexa& v, bool hidden) {
    v.playerHiding = hidden;
    v.playerInHole = hidden;
}

void setSeeRange(const engine::GameObject& eye, float range) {
    peers::set(eye, "EnemyEye", "seeRange", range);
}

} // namespace game::enemy
