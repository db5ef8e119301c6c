#pragma once
// The enemy as the player's states see it: `EnemyAIVexa` on the enemy's object, whose public
// flags they write and read (reached with game/common/Require.h).
namespace game {
class EnemyAIVexa;
}

namespace game::enemy {

// The enemy cannot act: knocked out by an arrow, a shot, the car or the sauna, or frozen.
bool knockedOut(const EnemyAIVexa& vexa);

void setHidden(EnemyAIVexa& vexa, bool hidden);

} // namespace game::enemy
