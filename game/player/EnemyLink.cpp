/*
 * One function folds five enemy flags into a yes or no; the other writes two hiding flags
 * together.
 */
#include "game/player/EnemyLink.h"

#include "game/enemies/EnemyAIVexa.h"

namespace game::enemy {

bool knockedOut(const EnemyAIVexa& v) {
    return v.hitByArrow || v.hitByGun || v.hitByCar || v.bastuKilled || v.freeze;
}

void setHidden(EnemyAIVexa& v, bool hidden) {
    v.playerHiding = hidden;
    v.playerInHole = hidden;
}

} // namespace game::enemy
